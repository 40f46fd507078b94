#pragma once
// A spinning blade of the drying yard's blowers; decoration only.

#include "platform/engine/component.hpp"

class 刀片 : public platform::engine::Component {
 public:
};
