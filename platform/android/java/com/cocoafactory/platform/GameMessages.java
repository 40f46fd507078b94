package com.cocoafactory.platform;

/** Sends a message to a scene object of the game; safe from any thread. */
public final class GameMessages {
  private GameMessages() {}

  /** Queues a call of {@code method} with {@code data} on the scene object {@code objName}. */
  public static native void send(String objName, String method, String data);
}
