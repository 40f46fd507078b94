package com.cocoafactory.sdk;

import com.cocoafactory.platform.GameMessages;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in for the publisher SDK's bridge class. Records every call as one line, its method
 * name and arguments with their Java types; answers init and login on a thread of its own,
 * as the SDK does. A String argument "throw:TEXT" makes the call throw.
 */
public final class SdkBridge {
  private static final SdkBridge INSTANCE = new SdkBridge();
  private static final List<String> calls = new ArrayList<>();
  private static final List<Thread> answerThreads = new ArrayList<>();
  private static boolean recording = true;
  private static String callbackObject = "";
  // The last String argument and String result, held weakly: each is collectable once the
  // native side has released its reference to it.
  private static WeakReference<String> lastArgument = new WeakReference<>(null);
  private static WeakReference<String> lastResult = new WeakReference<>(null);

  private SdkBridge() {}

  public static SdkBridge getInstance() {
    return INSTANCE;
  }

  // ---- test controls ----

  /** The calls recorded since the last take, one per line. */
  public static synchronized String takeCalls() {
    String text = String.join("\n", calls);
    calls.clear();
    return text;
  }

  public static synchronized void setRecording(boolean on) {
    recording = on;
  }

  /** Waits for every answer sent so far to have been handed to the game. */
  public static void awaitAnswers() throws InterruptedException {
    List<Thread> threads;
    synchronized (SdkBridge.class) {
      threads = new ArrayList<>(answerThreads);
      answerThreads.clear();
    }
    for (Thread thread : threads) thread.join();
  }

  /** Sends "1".."count" to objName from one thread of its own, in that order. */
  public static void sendNumbered(String objName, int count) {
    answer(() -> {
      for (int i = 1; i <= count; ++i) GameMessages.send(objName, "kestoHwSDKCallback", "" + i);
    });
  }

  /** "collected" once the last String argument and result are gone, else which is alive. */
  public static String lastCrossedState() {
    for (int i = 0; i < 5 && (lastArgument.get() != null || lastResult.get() != null); ++i) {
      System.gc();
    }
    if (lastArgument.get() != null) return "argument alive";
    return lastResult.get() != null ? "result alive" : "collected";
  }

  // ---- the operations ----

  public void init(String objName, String appv, String options) {
    record("init", objName, appv, options);
    synchronized (SdkBridge.class) {
      callbackObject = objName;
    }
    send("{\"event\":0,\"data\":{\"ret\":1,\"msg\":\"初始化成功\"}}");
  }

  public void login() {
    record("login");
    send("{\"event\":1,\"data\":{\"ret\":1,\"msg\":\"登录成功\",\"token\":\"tk-5e3a\","
        + "\"user\":{\"uid\":48151623,\"msg\":\"你好\"}}}");
  }

  public void customLoginToken() { record("customLoginToken"); }
  public void customLogin(String type) { record("customLogin", type); }
  public String getLinkedList() {
    record("getLinkedList");
    return crossing("google,\uD83C\uDF6B巧克力");
  }
  public void link(String type, boolean sw) { record("link", type, sw); }
  public void logout() { record("logout"); }
  public void pushEvent(String event, String data, boolean media) {
    record("pushEvent", event, data, media);
  }
  public void rewardAdPreload(String unionId) { record("rewardAdPreload", unionId); }
  public void rewardAdShow(String unionId, String pname, String options) {
    record("rewardAdShow", unionId, pname, options);
  }
  public void fullVideoAdPreload(String unionId) { record("fullVideoAdPreload", unionId); }
  public void fullVideoAdShow(String unionId, String pname, String options) {
    record("fullVideoAdShow", unionId, pname, options);
  }
  public void nativeAdPreload(String unionId, int width, int height) {
    record("nativeAdPreload", unionId, width, height);
  }
  public void nativeAdShow(String unionId, String pname, int width, int height, int x, int y) {
    record("nativeAdShow", unionId, pname, width, height, x, y);
  }
  public void nativeAdClose(String unionId, String pname) {
    record("nativeAdClose", unionId, pname);
  }
  public void pageBannerAdShow(String data) { record("pageBannerAdShow", data); }
  public void showPrivate() { record("showPrivate"); }
  public void showUser() { record("showUser"); }
  public void remoteDataSave(String roleid, String data) { record("remoteDataSave", roleid, data); }
  public void remoteDataRead(String roleid) { record("remoteDataRead", roleid); }
  public void requestReview() { record("requestReview"); }
  public void abtestConfig() { record("abtestConfig"); }
  public int getCutoutHeight(int defaultPercent) {
    record("getCutoutHeight", defaultPercent);
    return defaultPercent + 1000;
  }
  public String getUserInfo() {
    record("getUserInfo");
    return crossing("{\"name\":\"可可\uD83D\uDE00\"}");
  }
  public void updateUserInfo(String data) { record("updateUserInfo", data); }
  public void socialInvite(String type) { record("socialInvite", type); }
  public void socialInviteCount() { record("socialInviteCount"); }
  public int socialFromType() { record("socialFromType"); return -7; }
  public void socialInviteReward() { record("socialInviteReward"); }
  public void leaderboardScore(int score) { record("leaderboardScore", score); }
  public void leaderboardQueryInit(String type, int size, String options) {
    record("leaderboardQueryInit", type, size, options);
  }
  public void leaderboardQuery(String type, boolean up) { record("leaderboardQuery", type, up); }
  public void getTime() { record("getTime"); }

  // ---- recording ----

  private static synchronized void record(String method, Object... args) {
    for (Object arg : args) {
      if (arg instanceof String) {
        String text = (String) arg;
        lastArgument = new WeakReference<>(text);
        if (text.startsWith("throw:")) throw new IllegalStateException(text.substring(6));
      }
    }
    if (!recording) return;
    StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(", ");
      line.append(describe(args[i]));
    }
    calls.add(line.append(')').toString());
  }

  // Written in ASCII with code points spelled out, so that what arrived can be read back
  // whatever the string conversion does.
  private static String describe(Object arg) {
    if (arg instanceof Integer) return "int " + arg;
    if (arg instanceof Boolean) return "boolean " + arg;
    StringBuilder text = new StringBuilder("String \"");
    ((String) arg).codePoints().forEach(cp -> {
      if (cp >= 0x20 && cp < 0x7F && cp != '\\' && cp != '"') text.append((char) cp);
      else text.append(String.format("\\u{%X}", cp));
    });
    return text.append('"').toString();
  }

  private static synchronized String crossing(String text) {
    String fresh = new String(text);
    lastResult = new WeakReference<>(fresh);
    return fresh;
  }

  private static void send(String json) {
    String target;
    synchronized (SdkBridge.class) {
      target = callbackObject;
    }
    answer(() -> GameMessages.send(target, "kestoHwSDKCallback", json));
  }

  private static synchronized void answer(Runnable work) {
    Thread thread = new Thread(work, "sdk-answer");
    answerThreads.add(thread);
    thread.start();
  }
}
