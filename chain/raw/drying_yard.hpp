#pragma once
// The drying yard itself: only the battery-unlock prompt.

#include "platform/engine/component.hpp"

class 晾晒场 : public platform::engine::Component {
 public:
};
