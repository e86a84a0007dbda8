package com.cradle.testhost;

import android.app.Activity;

/** An activity of a host that lacks the game's methods. */
public class BareActivity extends Activity {}
