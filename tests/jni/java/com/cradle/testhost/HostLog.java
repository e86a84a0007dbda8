package com.cradle.testhost;

import android.app.Activity;
import com.cradle.player.CradlePlayer;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * What the test host classes were asked, one line per call ("method(arg,arg)"), and which
 * calls throw. The test reads and steers it through JNI.
 */
public final class HostLog {
  private static final List<String> calls = Collections.synchronizedList(new ArrayList<>());
  private static final Set<String> throwing = Collections.synchronizedSet(new HashSet<>());

  private HostLog() {}

  /** Records "target.method(args)" (no "target." when it is empty). */
  public static void recordOn(Object target, String method, Object... args) {
    StringBuilder line = new StringBuilder(target == null ? "" : target + ".").append(method);
    line.append('(');
    for (int i = 0; i < args.length; ++i) line.append(i == 0 ? "" : ",").append(args[i]);
    calls.add(line.append(')').toString());
    if (throwing.contains(method)) throw new IllegalStateException(method + " failed in the host");
  }

  public static void record(String method, Object... args) {
    recordOn(null, method, args);
  }

  public static String calls() {
    synchronized (calls) {
      return String.join("\n", calls);
    }
  }

  public static void reset() {
    calls.clear();
    throwing.clear();
    TestActivity.reset();
    com.kolvane.util.MainActivity.reset();
    CradlePlayer.currentActivity = new TestActivity();
  }

  public static void throwFrom(String method) {
    throwing.add(method);
  }

  public static void useActivity(String className) throws ReflectiveOperationException {
    CradlePlayer.currentActivity =
        className.isEmpty()
            ? null
            : (Activity) Class.forName(className).getDeclaredConstructor().newInstance();
  }

  /** A callback as a host sends it from one of its own threads. */
  public static void sendFromThread(String object, String op, String arg)
      throws InterruptedException {
    Thread sender = new Thread(() -> CradlePlayer.sendMessage(object, op, arg));
    sender.start();
    sender.join();
  }
}
