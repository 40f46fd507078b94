#pragma once
// A cocoa tree: two harvests, then bare until it regrows after 复活最大时间 seconds. The three
// looks each carry an animator that the tree switches on and off as a whole.

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class Tree : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<Tree>& d);

  // Harvestable: a harvest is left and nobody holds the tree.
  bool 可采集() const { return 采集次数 > 0 && !占用中; }

  platform::engine::ObjectRef 空状态;
  platform::engine::ObjectRef 半状态;
  platform::engine::ObjectRef 满状态;
  platform::engine::ObjectRef duang状态;
  float 复活最大时间 = 300;
  std::int32_t time = 0;
  bool 采集中 = false;
  platform::engine::ObjectRef curUIPanel;
  bool 占用中 = false;
  std::int32_t 采集次数 = 2;
};
