#pragma once
// The rising money text shown at each sale.

#include "platform/engine/component.hpp"

class 加钱特效 : public platform::engine::Component {
 public:
};
