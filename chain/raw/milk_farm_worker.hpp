#pragma once
// A milk farm worker: a scene marker.

#include "platform/engine/component.hpp"

class 奶厂工人 : public platform::engine::Component {
 public:
};
