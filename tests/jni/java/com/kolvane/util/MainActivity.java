package com.kolvane.util;

import android.app.Activity;
import com.cradle.player.CradlePlayer;
import com.cradle.testhost.HostLog;

/** The publisher agent: a new one per call, each method given the current activity. */
public class MainActivity {
  private static int made = 0;
  private final int id;

  public static void reset() {
    made = 0;
  }

  public MainActivity() {
    id = ++made;
    HostLog.recordOn(this, "<init>");
  }

  private void record(String method, Activity act) {
    HostLog.recordOn(this, method, act);
  }

  public void CallPackageType(Activity act) {
    record("CallPackageType", act);
    // A phone host answers on the game's own call.
    CradlePlayer.sendMessage("ZentrixAdsManager", "CallBackPackageType", "AD");
  }

  public void CallChannelID(Activity act) {
    record("CallChannelID", act);
  }

  public void CallSplashAd(Activity act) {
    record("CallSplashAd", act);
  }

  public void CallBannerAd(Activity act) {
    record("CallBannerAd", act);
  }

  public void CallInterstialAd(Activity act) {
    record("CallInterstialAd", act);
  }

  public void CallVedioRewardAd(Activity act) {
    record("CallVedioRewardAd", act);
  }

  public void CallFullScreenAd(Activity act) {
    record("CallFullScreenAd", act);
  }

  public void CallMoreGameSwitch(Activity act) {
    record("CallMoreGameSwitch", act);
  }

  public void moreGame(Activity act) {
    record("moreGame", act);
  }

  public void BackPressed(Activity act) {
    record("BackPressed", act);
  }

  public void ApplicationPause(Activity act) {
    record("ApplicationPause", act);
  }

  @Override
  public String toString() {
    return "MainActivity#" + id;
  }
}
