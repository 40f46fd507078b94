#pragma once
// The publisher SDK in the running game: which one it talks to, and how its answers reach
// their scene objects.

#include "platform/android/java_message_queue.hpp"
#include "platform/engine/engine.hpp"
#include "sdk/kesto_hw_sdk.hpp"

// On Android, the real SDK through its bridge. Elsewhere `setting`, the value of
// COCOA_SDK_BRIDGE (null when unset), decides: "jvm" is the Java bridge on a desktop VM
// (whose class path must hold the bridge class), anything else the local stand-in, so that
// the game never needs a VM to play. An unknown value, or "jvm" in a build made without a
// JDK, is logged as an error and gives the local stand-in.
KestoHwSDK& publisher_sdk(const char* setting, platform::engine::Log& log);

// Registers ThirdSDK, makes `sdk` the engine's SDK, and delivers the SDK's queued answers
// once per frame, each to the operation it names on the scene object it names.
void install_publisher_sdk(
    platform::engine::Engine& engine, KestoHwSDK& sdk,
    platform::android::JavaMessageQueue& answers = platform::android::java_messages());
