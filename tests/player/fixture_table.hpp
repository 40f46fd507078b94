#pragma once
// A small production table with a row for every technology at the levels the record tests
// use, and distinct values so each derived value shows where it came from; and a test base
// that loads it with the global settings bound to a quiet log and an in-memory store.

#include <gtest/gtest.h>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "tests/data/table_fixture.hpp"

namespace test {

// Columns: area, technology, description, level, value, cost, cap, area name, area level.
inline constexpr const char* kFixtureProduction =
    "//区域\t科技名\t描述\t等级\t数值\t消耗金币\t等级上限\t区域名称限制\t区域等级限制\n"
    "种植区\t采集速度\tHarvest 7s\t1\t1\t50\t2\t种植区\t1\n"
    "种植区\t采集速度\tHarvest 3.5s\t2\t0.5\t80\t2\t种植区\t1\n"
    "种植区\t采集速度\tHarvest 2.1s\t3\t0.3\t0\t3\t种植区\t10\n"
    "种植区\t人工数量\t2 harvesters\t1\t2\t60\t3\t种植区\t1\n"
    "种植区\t人工数量\t3 harvesters\t3\t3\t0\t3\t种植区\t10\n"
    "种植区\t叉车容量\t6 per box\t1\t6\t70\t2\t种植区\t1\n"
    "种植区\t叉车数量\t2 forklifts\t1\t2\t90\t2\t种植区\t1\n"
    "种植区\t生长时间\tGrowth 10s\t1\t10\t20\t1\t种植区\t1\n"
    "生产区\t货车容量\tLoad 10\t1\t10\t40\t2\t生产区\t1\n"
    "生产区\t货车数量\t3 trucks\t1\t3\t100\t2\t生产区\t1\n"
    "生产区\t生产线1\tLine 1 holds 20\t1\t20\t30\t2\t生产区\t1\n"
    "生产区\t生产线2\tLine 2 (locked)\t0\t0\t500\t1\t生产区\t2\n"
    "生产区\t生产线2\tLine 2 holds 15\t1\t15\t600\t1\t生产区\t2\n"
    "生产区\t生产线3\tLine 3 holds 12\t1\t12\t900\t1\t生产区\t3\n"
    "生产区\t搅拌机\tMixer (locked)\t0\t0\t700\t1\t生产区\t2\n"
    "生产区\t搅拌机\tMixer\t1\t1\t0\t1\t生产区\t2\n"
    "管理区\t商品售价\tPrice 5\t1\t5\t45\t2\t管理区\t1\n"
    "管理区\t工人移动速度\tWalk 4\t1\t4\t35\t2\t管理区\t1\n"
    "管理区\t叉车移动速度\tDrive 8\t1\t8\t55\t2\t管理区\t1\n"
    "管理区\t卡车移动速度\tDrive 6\t1\t6\t65\t2\t管理区\t1\n"
    "管理区\t牛奶巧克力\tMilk chocolate (locked)\t0\t0\t800\t1\t管理区\t2\n"
    "管理区\t牛奶巧克力\tMilk chocolate +2\t1\t2\t0\t1\t管理区\t2\n";

class FixtureTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameGlobal::reset();
    capture_all(log_);
    GameGlobal::bind(log_, preferences_);
    load_tables(log_, kFixtureProduction);
  }
  void TearDown() override {
    ConfigParser::reset();
    GameGlobal::reset();
  }

  platform::engine::Log log_;
  platform::engine::PreferenceStore preferences_{"", log_};
};

}  // namespace test
