#pragma once
// Which SDK the game talks to. On Android, the real one through its bridge. Elsewhere the
// setting COCOA_SDK_BRIDGE decides: "jvm" is the Java bridge on a desktop VM (whose class path
// must hold the bridge class), anything else the local stand-in, so that the game never
// needs a VM to play.

#include "platform/engine/log.hpp"
#include "sdk/kesto_hw_sdk.hpp"

// `setting` is the value of COCOA_SDK_BRIDGE, null when unset. An unknown value is logged as
// an error and gives the stand-in.
KestoHwSDK& publisher_sdk(const char* setting, platform::engine::Log& log);
