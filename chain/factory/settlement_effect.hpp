#pragma once
// The effect shown at each sale.

#include "platform/engine/component.hpp"

class 结算特效 : public platform::engine::Component {
 public:
};
