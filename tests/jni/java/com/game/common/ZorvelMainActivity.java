package com.game.common;

import com.cradle.testhost.HostLog;

/** The scheduler's host class: static methods only. */
public final class ZorvelMainActivity {
  private ZorvelMainActivity() {}

  public static void showBanner() {
    HostLog.record("showBanner");
  }

  public static void hideBanner() {
    HostLog.record("hideBanner");
  }

  public static void showInsert() {
    HostLog.record("showInsert");
  }

  public static void showInsertIdIndex(int id) {
    HostLog.record("showInsertIdIndex", id);
  }

  public static void showInsertId(String id) {
    HostLog.record("showInsertId", id);
  }

  public static void showInsertSzie(int size) {
    HostLog.record("showInsertSzie", size);
  }

  public static void FullScreenVideo() {
    HostLog.record("FullScreenVideo");
  }

  public static void showVideo() {
    HostLog.record("showVideo");
  }

  public static void showNative(int x, int y, int size) {
    HostLog.record("showNative", x, y, size);
  }

  public static void hideNative() {
    HostLog.record("hideNative");
  }

  public static void showNativeImage_self() {
    HostLog.record("showNativeImage_self");
  }

  public static void showNativeImage_selfId(String id, String adstr, String btnstr, int index) {
    HostLog.record("showNativeImage_selfId", id, adstr, btnstr, index);
  }

  public static void nativeImageBtnClicked_self() {
    HostLog.record("nativeImageBtnClicked_self");
  }

  public static void onEvent(String str) {
    HostLog.record("onEvent", str);
  }

  public static void yszc() {
    HostLog.record("yszc");
  }

  public static void more() {
    HostLog.record("more");
  }

  public static void slts(int age, String content) {
    HostLog.record("slts", age, content);
  }

  public static void haoping() {
    HostLog.record("haoping");
  }

  public static void androidToast(String str) {
    HostLog.record("androidToast", str);
  }

  public static void enterVivoGameCenter() {
    HostLog.record("enterVivoGameCenter");
  }

  public static void exitGame() {
    HostLog.record("exitGame");
  }
}
