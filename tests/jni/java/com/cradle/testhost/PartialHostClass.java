package com.cradle.testhost;

/** A scheduler host class of an older host: some methods, one with other argument types. */
public final class PartialHostClass {
  private PartialHostClass() {}

  public static void showBanner() {
    HostLog.record("showBanner");
  }

  public static void showNative(int x, int y) {
    HostLog.record("showNative", x, y);
  }
}
