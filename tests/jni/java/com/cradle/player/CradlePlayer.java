package com.cradle.player;

import android.app.Activity;

/** The player class the game reads the current activity from and calls back through. */
public final class CradlePlayer {
  public static Activity currentActivity;

  public static native void sendMessage(String object, String op, String arg);

  private CradlePlayer() {}
}
