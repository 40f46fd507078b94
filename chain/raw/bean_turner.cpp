/*
 * Walks a worker round a looped path, one waypoint per patrol call, with on_frame moving it until
 * it stands again.
 */
#include "chain/raw/bean_turner.hpp"

void 晾晒场翻豆工::declare(platform::engine::Declaration<晾晒场翻豆工>& d) {
  d.field("翻豆工巡逻路径", &晾晒场翻豆工::翻豆工巡逻路径);
  d.field("移动速度", &晾晒场翻豆工::移动速度);
  d.op<&晾晒场翻豆工::巡逻>("巡逻");
  d.op<&晾晒场翻豆工::继续巡逻>("继续巡逻");
}

void 晾晒场翻豆工::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
  invoke_repeating("巡逻", 0, 10);
}

void 晾晒场翻豆工::on_frame() {
  if (state == State::巡逻中) 移动("无货物走", 50, State::站着, "翻可可豆");
}

void 晾晒场翻豆工::巡逻() {
  if (state != State::站着 || 翻豆工巡逻路径.empty()) return;
  target = 翻豆工巡逻路径[static_cast<std::size_t>(index)];
  // index already names the next waypoint while target holds the current one; three points are
  // visited as 0, 1, 2, 0.
  if (++index >= static_cast<int>(翻豆工巡逻路径.size())) index = 0;
  state = State::巡逻中;
}

void 晾晒场翻豆工::移动(std::string_view 动画名, int 停止距离, State 到目标后的状态,
                        std::string_view 到目标后的动画名) {
  chain::move_agent(*this, 动画名, 停止距离, 移动速度, 到目标后的状态, 到目标后的动画名);
}
