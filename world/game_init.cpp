#include "world/game_init.hpp"

#include "data/config_parser.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "world/ui_strings.hpp"

void GameInit::declare(platform::engine::Declaration<GameInit>& d) {
  chain::Stations::visit_fields(d);
  d.op<&GameInit::保存离线时间>("保存离线时间");
  d.op<&GameInit::刷新游戏数据>("刷新游戏数据");
  d.op<&GameInit::Init>("Init");
  d.op<&GameInit::刷新任务列表>("刷新任务列表");
}

GameInit::~GameInit() {
  if (Ptr() == this) Ptr() = nullptr;
  if (chain::Stations::current() == this) chain::Stations::current() = nullptr;
}

void GameInit::on_created() {
  Ptr() = this;
  chain::Stations::current() = this;
  auto& engine = this->engine();
  GameGlobal::bind(engine.log(), engine.preferences());
  GameGlobal::world_refresh() = [] {
    if (Ptr()) Ptr()->刷新游戏数据();
  };
  install_ui_strings();
  load_record();
  ConfigParser::LoadAll(engine.resources(), engine.log());
  settle_record();
  刷新任务列表();
  刷新游戏数据();
}

void GameInit::install_ui_strings() {
  auto& engine = this->engine();
  auto* strings = engine.service<world::UiStrings>();
  const std::string_view file = strings ? strings->strings_file() : world::english().strings_file;
  const auto text = engine.resources().load_text(file);
  if (!text) return;
  if (!strings) {
    engine.log().info("{}: no interface to hand the strings to", file);
    return;
  }
  strings->set_strings_source(file, *text);
}

void GameInit::on_first_frame() {
  invoke_repeating("保存离线时间", 1, 5);
}

void GameInit::保存离线时间() {
  GameGlobal::当前角色().离线时间 = player::DateTime::from(engine().utc_now());
  GameGlobal::Save();
}

void GameInit::on_application_quit() {
  shut_down();
}

void GameInit::on_destroyed() {
  shut_down();
}

// Runs at quit and again at destruction, each time complete, so that what other objects change
// at quit is saved too: the main screen pays the offline earnings only once a run, so only the
// first of the two pays. Only the first tells the log; the second would repeat its lines.
void GameInit::shut_down() {
  if (collect_offline_earnings()) collect_offline_earnings()(1);
  auto& log = engine().log();
  const bool tell = !exit_save_logged_;
  exit_save_logged_ = true;
  if (tell) log.info("退出游戏保存数据");
  const auto now = player::DateTime::from(engine().utc_now());
  GameGlobal::当前角色().离线时间 = now;
  if (tell) log.info("离线时间  {}", now.to_iso_text());
  GameGlobal::Save();
}
