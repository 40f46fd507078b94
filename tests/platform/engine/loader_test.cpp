// The scene and template loader: fields by name, references, and every problem reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "probe.hpp"
#include "tests/support/files.hpp"

using namespace engine_test;

namespace {

// Each test loads a scene or template by its path and checks the objects that come out, or the
// error texts in the returned report, through the fields of Probe components. The first tests use
// scene files kept on disk with a TestEngine. The later ones write their own files into a test
// folder and start a plain Engine there, which has to be given the Probe type before it loads
// anything. A failed load is a result to inspect, not an exception.
TEST(Loader, SetsFieldsAndResolvesReferences) {
  TestEngine t;
  auto report = t.engine.load_scene("Scenes/lifecycle.json");
  // The text after << is evaluated only when the assertion fails, so front() is not called on an
  // empty error list.
  ASSERT_TRUE(report.ok()) << report.errors.front();
  Probe* d = t.probe("/D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->count, 3);
  EXPECT_FLOAT_EQ(d->speed, 2.5f);
  EXPECT_TRUE(d->friend_object.is(t.engine.scene().find_path("/A/B/C")));
  ASSERT_EQ(d->others.size(), 2u);
  EXPECT_TRUE(d->others[1].is(t.engine.scene().find_path("/A/B")));
  // A partner is a component where friend_object is an object, so this compares with the Probe on
  // /A and not with /A itself.
  EXPECT_EQ(d->partner.get(), t.probe("/A"));
}

TEST(Loader, ManifestLoadsFilesAsOneScene) {
  TestEngine t;
  auto report = t.engine.load_scene("Scenes/manifest");
  ASSERT_TRUE(report.ok()) << report.errors.front();
  SceneObject* worker = t.engine.scene().find_path("/Factory/Yard/Worker");
  ASSERT_NE(worker, nullptr);
  EXPECT_FLOAT_EQ(worker->position().x, 10);
  EXPECT_TRUE(worker->get<Probe>()->friend_object.is(t.engine.scene().find_path("/Factory")));
}

TEST(Loader, ReportsEveryProblemWithFileAndPath) {
  TestEngine t;
  auto report = t.engine.load_scene("Scenes/broken");
  // The order is part of the check: unknown types, fields and members of objects 0 to 2 come
  // first, then the bad values, starting again from object 0. A reference such as "/Y" can name an
  // object further down the file, so it is judged once the objects exist.
  std::vector<std::string> expected = {
      "Scenes/broken: objects[0].components[0]: unknown component type \"Nope\"",
      "Scenes/broken: objects[0].components[1].colour: Probe has no field \"colour\"",
      "Scenes/broken: objects[2].nam: unknown object member",
      "Scenes/broken: objects[2].name: every object needs a name",
      "Scenes/broken: objects[0].components[1].tag: expected a string, got 5",
      "Scenes/broken: objects[0].components[1].friend: no object at \"/Missing/Object\"",
      "Scenes/broken: objects[0].components[1].partner: object \"/Y\" has no component of the "
      "field's kind",
      "Scenes/broken: objects[1].components[0].size: expected 3 numbers, got [1,2]",
  };
  EXPECT_EQ(report.errors, expected);
  // Each problem is an error line too, and what could be loaded runs.
  EXPECT_EQ(t.engine.log().captured().size(), expected.size());
  EXPECT_NE(t.engine.scene().find("Y"), nullptr);
}

TEST(Loader, SyntaxErrorNamesLineAndColumn) {
  TestEngine t;
  auto report = t.engine.load_scene("Scenes/syntax");
  ASSERT_EQ(report.errors.size(), 1u);
  // rfind with position 0 can match only at the start, so this means "begins with"; the column
  // itself is left open.
  EXPECT_EQ(report.errors[0].rfind("Scenes/syntax: line 3 column", 0), 0u) << report.errors[0];
}

// A double ends near 1.8e308, so 1e999 has no finite value; the error has to quote the number as
// written.
TEST(Loader, NumberBeyondADoubleIsAnErrorOfTheFile) {
  TestEngine t;
  auto report = t.engine.load_scene("Scenes/number_overflow");
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0].rfind("Scenes/number_overflow: ", 0), 0u) << report.errors[0];
  EXPECT_NE(report.errors[0].find("1e999"), std::string::npos) << report.errors[0];
}

TEST(Loader, MissingOrEscapingPathsAreErrorsNotCrashes) {
  TestEngine t;
  // One path that names nothing, one that climbs out with "..", and one that is absolute.
  for (const char* path : {"Scenes/none", "../lifecycle_test.cpp", "/etc/hostname"}) {
    auto report = t.engine.load_scene(path);
    EXPECT_EQ(report.errors.size(), 1u) << path;
  }
  // instantiate returns no report, so a failure shows as a null pointer and a line in the log.
  EXPECT_EQ(t.engine.instantiate("Prefab/none"), nullptr);
  EXPECT_TRUE(t.engine.log().captured_contains("cannot make template \"Prefab/none\""));
}

TEST(Templates, InstantiateUnderAParentWithRelativeReferences) {
  TestEngine t;
  SceneObject* holder = t.engine.scene().create("holder");
  holder->set_local_position({100, 0, 0});
  SceneObject* box = t.engine.instantiate("Prefab/box", holder);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), holder);
  // position() includes the parent's place: 100 from the holder plus the box's own 1.
  EXPECT_FLOAT_EQ(box->position().x, 101);
  EXPECT_TRUE(box->get<Probe>()->friend_object.is(box->child("Lid")));
  // Read before the second copy is made, since that copy's Probe could add entries of its own.
  EXPECT_EQ(journal(), (std::vector<std::string>{"Box:created", "Box:active"}));
  // A second copy is independent of the first.
  SceneObject* second = t.engine.instantiate("Prefab/box");
  // A reference resolved once for the template, and not for each copy, would still point at the
  // first box's Lid.
  EXPECT_TRUE(second->get<Probe>()->friend_object.is(second->child("Lid")));
  EXPECT_EQ(second->parent(), nullptr);
}

// A scene object made from a template: the template's tree at the object's own name and place,
// its references inside each copy, the object's own parts added; a template that is missing or
// made of itself is one error naming the scene's file and the place.
TEST(Templates, SceneObjectsMadeFromATemplate) {
  const test::TestFolder root("cocoa-scene-templates");
  std::filesystem::create_directories(root / "Scenes");
  std::filesystem::create_directories(root / "Prefab");
  const auto write = [&](const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before an
    // engine reads it.
    std::ofstream(root / name, std::ios::binary) << text;
  };
  write("Prefab/box.json", R"({"object": {"name": "Box", "position": [1, 2, 3],
      "components": [{"type": "Probe", "tag": "Box", "friend": "Lid"}],
      "children": [{"name": "Lid"}]}})");
  // The template names itself, so expanding it would not end without a limit on depth.
  write("Prefab/loop.json", R"({"object": {"name": "Loop", "template": "Prefab/loop"}})");
  // A gives its own position, B leaves it out but is inactive and adds a child, C names a missing
  // template and D the endless one.
  write("Scenes/boxes.json", R"({"objects": [
      {"name": "A", "position": [10, 0, 0], "template": "Prefab/box"},
      {"name": "B", "active": false, "template": "Prefab/box", "children": [{"name": "Extra"}]},
      {"name": "C", "template": "Prefab/none"},
      {"name": "D", "template": "Prefab/loop"}]})");

  Engine engine(EngineConfig{root, {}, "test"});
  engine.log().set_stderr_level(LogLevel::off);
  // Must come before the load: an unregistered type is reported as an unknown component type.
  engine.registry().add<Probe>("Probe");
  auto report = engine.load_scene("Scenes/boxes");
  // One error for C and one for D; the endless template does not report once for each level.
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_NE(report.errors[0].find("Scenes/boxes: objects[2].template: "), std::string::npos)
      << report.errors[0];
  EXPECT_NE(report.errors[1].find("Scenes/boxes: objects[3].template: templates made of "
                                  "templates more than 8 deep"),
            std::string::npos)
      << report.errors[1];
  Scene& scene = engine.scene();
  SceneObject* a = scene.find_path("/A");
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->position().x, 10);
  EXPECT_TRUE(a->get<Probe>()->friend_object.is(a->child("Lid")));
  SceneObject* b = scene.find_path("/B");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->active_self());
  // B gives no position, so the template's x of 1 stays, where A's own 10 replaced it.
  EXPECT_FLOAT_EQ(b->position().x, 1);
  EXPECT_NE(b->child("Lid"), nullptr);
  // The object's own children join those of the template and do not replace them.
  EXPECT_NE(b->child("Extra"), nullptr);
  EXPECT_TRUE(b->get<Probe>()->friend_object.is(b->child("Lid")));
}

// Scenes from outside are bounded: a scene nested thousands of levels deep, a string or a file
// beyond reason, a part included twice or without end is each one error naming the file and
// the place, and the engine goes on.
TEST(Loader, ScenesBeyondTheLimitsAreErrorsOfTheirFile) {
  const test::TestFolder root("cocoa-scene-limits");
  std::filesystem::create_directories(root / "Scenes");
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(root / "Scenes" / name, std::ios::binary) << text;
  };
  std::string deep = R"({"objects": [)";
  // Each round opens an object and a list, two levels, so the limit of 64 is passed after little
  // more than thirty rounds.
  for (int i = 0; i < 5000; ++i) deep += R"({"name": "o", "children": [)";
  deep += std::string(5000, ']') + "]}";  // not closed whole: the limit comes first
  write("deep.json", deep);
  // The error points at the opening quote of the long string: {"objects": [{"name": takes 21
  // characters and a space, which puts the quote in column 23.
  write("long_name.json", R"({"objects": [{"name": ")" + std::string(100'000, 'x') + R"("}]})");
  // One byte over the limit. The size has to be what is reported, not the lack of any JSON in a
  // file of spaces.
  write("huge.json", std::string(ResourceStore::kMaxTextBytes + 1, ' '));
  write("part.json", R"({"objects": [{"name": "p"}]})");
  // The same part with and without its ending: both spellings must count as one, or the second
  // would load again.
  write("twice.json", R"({"include": ["Scenes/part.json", "Scenes/part"]})");
  std::string many = R"({"include": [)";
  // Every part exists and is valid, so the number of parts is all that can fail. Indexes 0 to 255
  // are allowed and include[256] is the first refused, with one error for all the rest.
  for (int i = 0; i < 300; ++i) {
    write("p" + std::to_string(i) + ".json", R"({"objects": []})");
    many += (i ? ",\"" : "\"") + std::string("Scenes/p") + std::to_string(i) + "\"";
  }
  write("many.json", many + "]}");

  // One engine takes all the cases in turn, so each load also shows that the failure before it
  // left the engine usable.
  Engine engine(EngineConfig{root, {}, "test"});
  engine.log().set_stderr_level(LogLevel::off);
  const std::pair<const char*, const char*> cases[] = {
      {"Scenes/deep", "values nested deeper than 64 levels"},
      {"Scenes/long_name", "Scenes/long_name: line 1 column 23: a string longer than 65536 bytes"},
      {"Scenes/huge", "more than the 8388608 this game reads"},
      {"Scenes/twice", "Scenes/twice: include[1]: \"Scenes/part\" is included already"},
      {"Scenes/many", "Scenes/many: include[256]: more than 256 parts"},
  };
  for (const auto& [scene, error] : cases) {
    auto report = engine.load_scene(scene);
    ASSERT_EQ(report.errors.size(), 1u) << scene;
    EXPECT_NE(report.errors[0].find(error), std::string::npos) << report.errors[0];
  }
  // Looked up after the last case, so the failed load of "many" has not removed it either.
  EXPECT_NE(engine.scene().find("p"), nullptr);  // the first of the twice-included part loaded
}

}  // namespace
