package com.cradle.testhost;

import android.app.Activity;

/** A host activity: answers the ad mode and takes analytics events. */
public class TestActivity extends Activity {
  public static int ggtype = 0;
  private static int made = 0;
  private final int id = ++made;

  static void reset() {
    ggtype = 0;
    made = 0;
  }

  public int getGGtype() {
    HostLog.recordOn(this, "getGGtype");
    return ggtype;
  }

  public static void UmentCollectionEvent(String eventName, String key) {
    HostLog.record("UmentCollectionEvent", eventName, key);
  }

  @Override
  public String toString() {
    return "TestActivity#" + id;
  }
}
