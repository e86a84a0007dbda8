package android.app;

/** Stands in for the Android activity type, which the host contract's signatures name. */
public class Activity {}
