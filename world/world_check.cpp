/*
 * Searches the scene's object trees for GameInit components and, when there is exactly one, tests
 * its references and turns each problem into a line of text. check_world gathers the owners;
 * check_owner then runs a Checker over the fields that chain::Stations::visit_fields hands it and
 * over the lists with further demands. The Checker's methods append to one shared vector and carry
 * on, so a single run can report many problems. The demanded counts come from the production
 * table's rows, which have to be loaded beforehand.
 */
#include "world/world_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "chain/factory/truck.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/harvester.hpp"
#include "data/production_table.hpp"
#include "platform/engine/engine.hpp"
#include "world/game_init.hpp"

namespace world {

namespace {

using platform::engine::ObjectRef;
using platform::engine::SceneObject;

// Depth first: an object's own components come before those of its children, and each GameInit
// found is appended, so two on one object count as two.
void collect(SceneObject& object, std::vector<GameInit*>& found) {
  for (const auto& component : object.components()) {
    if (auto* owner = dynamic_cast<GameInit*>(component.get())) found.push_back(owner);
  }
  for (SceneObject* child : object.children()) collect(*child, found);
}

// The highest count a technology reaches in the production table, truncated as the refresh
// truncates it, and the level that asks for it.
struct Demand {
  double count = 0;
  std::int32_t level = 0;
};

Demand highest(std::string_view technology) {
  Demand demand;
  for (const auto& row : 生产配置表::rows()) {
    const double count = std::trunc(static_cast<double>(row.数值));
    // Only a strictly higher count replaces the demand, so the first row to reach it gives the
    // level: 2.0 at level 5 followed by 2.7 at level 6 stays 2 at level 5. A technology without
    // rows demands 0.
    if (row.科技名 == technology && count > demand.count) demand = {count, row.等级};
  }
  return demand;
}

// Visits every reference of the world owner: each must be set (lists: every entry, and at
// least one); then the lists that the refresh reads by index or counts are checked further.
class Checker {
 public:
  // Keeps references to the engine, the owner and the problems vector, so all three must outlive
  // the Checker. The owner's path is put into the prefix once, for every line reported.
  Checker(const platform::engine::Engine& engine, const GameInit& owner,
          std::vector<std::string>& problems)
      : engine_(engine),
        owner_(owner),
        where_("GameInit (" + owner.object().path() + ")"),
        problems_(problems) {}

  // The overloads of field share one name so that visit_fields can pass any member pointer and the
  // member's type selects the test.
  void field(std::string_view name, ObjectRef chain::Stations::*member) {
    if (!(owner_.*member)) unset(name);
  }
  template <class T>
  void field(std::string_view name, platform::engine::Ref<T> chain::Stations::*member) {
    if (!(owner_.*member)) unset(name);
  }
  void field(std::string_view name, std::string chain::Stations::*member) {
    if ((owner_.*member).empty()) unset(name);
  }
  void field(std::string_view name, platform::engine::TemplateRef chain::Stations::*member) {
    const auto& ref = owner_.*member;
    // A set template reference can still name a path that does not resolve; resolve then supplies
    // the reason that is reported. An unset one is reported without trying.
    std::string reason;
    if (!ref)
      unset(name);
    else if (!engine_.resources().resolve(ref.path, &reason))
      report("{}: {}", name, reason);
  }
  template <class Entry>
  void field(std::string_view name, std::vector<Entry> chain::Stations::*member) {
    const auto& entries = owner_.*member;
    // An empty list gives this one line, as the loop below then has nothing to visit.
    if (entries.empty()) report("{} is empty", name);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i]) report("{}[{}] is not set", name, i);
    }
  }

  // The refresh reads entries 0 and 1 of these.
  void at_least_two(std::string_view name, const std::vector<ObjectRef>& entries) {
    if (entries.size() < 2) report("{} holds {}, the world refresh needs 2", name, entries.size());
  }

  // Objects that must each carry a component of class T, as many distinct ones as the highest
  // count of the technology in the production table.
  template <class T>
  void carriers(std::string_view name, const std::vector<ObjectRef>& objects,
                std::string_view class_name, std::string_view technology) {
    // An object listed twice counts once, because the refresh shows or hides it by its first place
    // in the list and a repeat adds no worker or vehicle.
    std::vector<const SceneObject*> distinct;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const SceneObject* object = objects[i].get();
      // An empty entry has no object to ask for a component and adds nothing to the count.
      if (!object) continue;
      if (!object->get<T>()) {
        report("{}[{}] ({}) has no {}", name, i, object->path(), class_name);
        continue;
      }
      if (std::find(distinct.begin(), distinct.end(), object) == distinct.end())
        distinct.push_back(object);
    }
    const Demand demand = highest(technology);
    // With the list A, A, B, all carrying T, distinct holds 2: a demand of 2 passes, a demand of 3
    // is reported with the level that asks for it.
    if (demand.count > static_cast<double>(distinct.size())) {
      report("{} holds {} {}, but {} at level {} of the production table asks for {}", name,
             distinct.size(), class_name, technology, demand.level, demand.count);
    }
  }

 private:
  void unset(std::string_view name) { report("{} is not set", name); }
  template <class... Args>
  void report(fmt::format_string<Args...> format, Args&&... args) {
    problems_.push_back(where_ + ": " + fmt::format(format, std::forward<Args>(args)...));
  }

  const platform::engine::Engine& engine_;
  const GameInit& owner_;
  std::string where_;
  std::vector<std::string>& problems_;
};

void check_owner(const platform::engine::Engine& engine, const GameInit& g,
                 std::vector<std::string>& problems) {
  Checker c(engine, g, problems);
  // Calls back into the field overloads of c; the calls after it add only what a test of single
  // references cannot tell.
  chain::Stations::visit_fields(c);
  c.at_least_two("生产线列表", g.生产线列表);
  c.at_least_two("生产线锁列表", g.生产线锁列表);
  c.carriers<采树工>("采树工列表", g.采树工列表, "采树工", "人工数量");
  c.carriers<叉车>("叉车列表", g.叉车列表, "叉车", "叉车数量");
  c.carriers<货车>("货车列表", g.货车列表, "货车", "货车数量");
}

}  // namespace

std::vector<std::string> check_world(const platform::engine::Engine& engine,
                                     const std::vector<SceneObject*>& roots, Owners wanted) {
  std::vector<GameInit*> owners;
  for (SceneObject* root : roots) collect(*root, owners);
  // No owner is accepted only under at_most_one. Two or more fall to the next test and are
  // reported in both modes, without any check of their fields.
  if (owners.empty() && wanted == Owners::at_most_one) return {};
  if (owners.size() != 1) {
    return {fmt::format("the scene holds {} GameInit objects; the game needs exactly one",
                        owners.size())};
  }
  std::vector<std::string> problems;
  // Exactly one owner is left at this point, so front() is valid.
  check_owner(engine, *owners.front(), problems);
  return problems;
}

}  // namespace world
