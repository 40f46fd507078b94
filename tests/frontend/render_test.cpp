// Draws into an offscreen framebuffer and reads it back. Needs an OpenGL context: on a machine
// without one (no driver at all) these tests are skipped with the reason.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "frontend/colour.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/image.hpp"
#include "frontend/renderer.hpp"
#include "tests/frontend/hidden_window.hpp"

using namespace frontend;

namespace {

constexpr int width = 150;
constexpr int height = 325;  // the design's portrait shape at a fifth of its size

class RenderTest : public ::testing::Test {
 protected:
  static RendererOptions options(bool opengl_es = false) {
    return frontend_test::hidden_window(width, height, opengl_es);
  }
  static void SetUpTestSuite() {
    window_.open(options());
    renderer_ = window_.get();
  }
  static void TearDownTestSuite() {
    renderer_ = nullptr;
    window_.close();
  }
  void SetUp() override {
    if (renderer_ == nullptr) GTEST_SKIP() << window_.why();
    renderer_->window().make_current();
    ASSERT_EQ(renderer_->window().drawable_size(), glm::ivec2(width, height));
  }

  const GlApi& api() { return renderer_->window().gl(); }
  Image render(const SceneView& view, const UiDrawList& ui = {}) {
    renderer_->draw(view, ui);
    EXPECT_EQ(api().GetError(), GLenum(GL_NO_ERROR));
    return renderer_->read_pixels();
  }
  Image render_ui(const UiDrawList& ui) {
    SceneView empty;
    empty.ground = {0, 0, 0, 1};
    return render(empty, ui);
  }

  static frontend_test::SuiteRenderer window_;
  static Renderer* renderer_;
};
frontend_test::SuiteRenderer RenderTest::window_;
Renderer* RenderTest::renderer_ = nullptr;

// Looking along +Z from z = -1000, 100 units above the ground, 200 world units tall.
SceneView small_scene() {
  SceneView v;
  v.camera.position = {0, 0, -1000};
  v.camera.orthographic_size = 100.0f;
  v.ground = rgb(0x204020);
  return v;
}

ShapeInstance box_at(glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
  ShapeInstance s;
  s.model = glm::translate(glm::mat4(1.0f), at);
  s.size = size;
  s.colour = colour;
  return s;
}

glm::ivec3 rgb_of(glm::u8vec4 p) {
  return {p.x, p.y, p.z};
}

bool near_colour(glm::u8vec4 p, glm::ivec3 want, int tolerance) {
  const glm::ivec3 d = glm::abs(rgb_of(p) - want);
  return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

std::size_t pixels_unlike(const Image& image, glm::u8vec4 background) {
  std::size_t n = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      n += !near_colour(image.pixel(x, y), rgb_of(background), 2);
  }
  return n;
}

TEST_F(RenderTest, ClearsToTheBackgroundAndDrawsShapesOverIt) {
  SceneView view = small_scene();
  const Image empty = render(view);
  EXPECT_TRUE(near_colour(empty.pixel(10, 10), {0x20, 0x40, 0x20}, 1));
  EXPECT_EQ(pixels_unlike(empty, empty.pixel(0, 0)), 0u);

  for (int k = 0; k < shape_kind_count; ++k) {
    ShapeInstance s = box_at({-37.5f + 15.0f * k, 0, 0}, {12, 12, 12}, rgb(0xFFFFFF));
    s.kind = ShapeKind(k);
    if (s.kind == ShapeKind::plane) s.model = glm::rotate(s.model, -1.2f, glm::vec3(1, 0, 0));
    view.instances.push_back(s);
  }
  const Image full = render(view);
  EXPECT_GT(pixels_unlike(full, empty.pixel(0, 0)), 6u * 100u);
  // One call a kind (the ground among the planes). The camera looks along the ground, so the
  // ground it sees lies at the far plane, far from every caster: the shadow passes draw none.
  EXPECT_EQ(renderer_->scene().draw_calls(), shape_kind_count);
}

TEST_F(RenderTest, UnknownShapeKindsAreLeftOut) {
  SceneView view = small_scene();
  view.instances.push_back(box_at({0, 0, 0}, {40, 40, 40}, rgb(0xFFFFFF)));
  const Image one = render(view);
  view.instances.push_back(box_at({-30, 0, 0}, {40, 40, 40}, rgb(0xFF0000)));
  view.instances.back().kind = ShapeKind(200);
  EXPECT_EQ(count_differing_pixels(one, render(view), 0), 0u);
}

// The scene's world is left-handed: +X is to the camera's right and +Y up, and a closed shape
// shows its near, lit side (a mirrored view or inverted culling would show the far one).
TEST_F(RenderTest, WorldAxesAndFacesComeOutTheRightWay) {
  SceneView view = small_scene();
  view.instances.push_back(box_at({30, 0, 0}, {20, 20, 20}, rgb(0xFF0000)));
  view.instances.push_back(box_at({0, 60, 0}, {20, 20, 20}, rgb(0x0000FF)));
  const Image image = render(view);
  // A pixel is 200/325 world units, so x = 30 is 49 pixels right of the centre.
  const glm::u8vec4 red = image.pixel(75 + 49, 162);
  const glm::u8vec4 mirrored = image.pixel(75 - 49, 162);
  EXPECT_GT(red.x, 100) << "red box not at the right";
  EXPECT_TRUE(near_colour(mirrored, {0x20, 0x40, 0x20}, 2));
  EXPECT_GT(image.pixel(75, 162 - 97).z, 100) << "blue box not above";

  // A white box seen from straight above shows its top, which faces the light.
  SceneView above = small_scene();
  above.camera.position = {0, 1000, 0};
  above.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  above.instances.push_back(box_at({0, 0, 0}, {60, 60, 60}, rgb(0xFFFFFF)));
  const glm::u8vec4 top = render(above).pixel(75, 162);
  EXPECT_GT(top.x, 200) << "the dark underside was drawn";
}

TEST_F(RenderTest, ChangesToTheSceneChangeThePicture) {
  SceneView view = small_scene();
  ShapeInstance belt = box_at({0, 0, 0}, {60, 100, 2}, rgb(0x808080));
  belt.model = glm::rotate(belt.model, glm::radians(180.0f), glm::vec3(0, 1, 0));
  belt.pattern = Pattern::stripes;
  belt.uv_tiling = {1, 5};
  view.instances.push_back(belt);
  const Image base = render(view);

  SceneView moved = view;
  moved.instances[0].model = glm::translate(moved.instances[0].model, glm::vec3(10, 0, 0));
  SceneView recoloured = view;
  recoloured.instances[0].colour = rgb(0x80FF80);
  SceneView scrolled = view;
  scrolled.instances[0].uv_offset = {0, 0.5f};
  SceneView plain = view;
  plain.instances[0].pattern = Pattern::none;
  for (const SceneView* changed : {&moved, &recoloured, &scrolled, &plain}) {
    EXPECT_GT(count_differing_pixels(base, render(*changed), 8), 200u);
  }
  EXPECT_EQ(count_differing_pixels(base, render(view), 0), 0u) << "the same input drew differently";
}

// Grey ground seen from straight above, under a sun from high over the -X side.
SceneView seen_from_above_under_a_side_sun() {
  SceneView view = small_scene();
  view.camera.position = {0, 1000, 0};
  view.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  view.ground = rgb(0xC0C0C0);
  view.light.direction = glm::normalize(glm::vec3(1, -1, 0));
  return view;
}

// A tall box under a sun from straight above the -X side darkens the ground on its +X side, and
// only with shadows on.
TEST_F(RenderTest, ShapesCastShadowsOnTheGround) {
  SceneView view = seen_from_above_under_a_side_sun();
  view.instances.push_back(box_at({-20, 40, 0}, {10, 80, 10}, rgb(0xFF0000)));
  // 325/200 pixels a world unit: the ground 30 units right of the box, and 20 to its left.
  const glm::ivec2 shadowed(75 + 16, 162), open(75 - 65, 162);
  const Image with = render(view);
  EXPECT_LT(with.pixel(shadowed.x, shadowed.y).x + 30, with.pixel(open.x, open.y).x);

  TierLook no_shadows = renderer_->scene().look();
  no_shadows.shadow_map_size = 0;
  SceneRenderer unshadowed(api(), renderer_->font_texture(), no_shadows);
  unshadowed.draw(view, {width, height});
  const Image without = read_framebuffer(api(), width, height);
  EXPECT_NEAR(without.pixel(shadowed.x, shadowed.y).x, without.pixel(open.x, open.y).x, 2);
  EXPECT_EQ(unshadowed.draw_calls(), 2);  // the ground and the box, no shadow pass
  EXPECT_EQ(renderer_->scene().draw_calls(), 3);
}

// Frame after frame, the cached shadows of what stands still and the shadows of what moves make
// the picture that the frame drawn alone by a renderer of its own makes: no shadow left behind
// where a caster was, none missing where it is. The still shadows are drawn again only when a
// caster joins them (it kept still long enough) or leaves them (it moved).
TEST_F(RenderTest, ShadowsFollowWhatMovesAndStayWhereNothingDoes) {
  SceneView view = seen_from_above_under_a_side_sun();
  view.instances.push_back(box_at({-30, 30, -60}, {10, 60, 10}, rgb(0xFF0000)));
  view.instances.push_back(box_at({-10, 30, 40}, {10, 60, 10}, rgb(0x0000FF)));
  const auto move = [&view] { view.instances[1].model[3].x += 2.0f; };
  const auto drawn_alone = [&] {
    SceneRenderer alone(api(), renderer_->font_texture(), renderer_->scene().look());
    alone.draw(view, {width, height});
    return read_framebuffer(api(), width, height);
  };
  SceneRenderer& scene = renderer_->scene();
  render(SceneView{});  // a scene of its own: everything in its first frame counts as still
  const int redraws = scene.still_shadow_redraws();
  render(view);
  for (int frame = 0; frame < 5; ++frame) {
    move();
    render(view);
  }
  EXPECT_EQ(scene.still_shadow_redraws(), redraws + 2) << "the first frame, and the blue box left";
  Image cached = renderer_->read_pixels();
  EXPECT_EQ(count_differing_pixels(cached, drawn_alone(), 1), 0u) << "moving";

  for (std::uint32_t frame = 0; frame < SceneRenderer::frames_to_settle; ++frame) render(view);
  EXPECT_EQ(scene.still_shadow_redraws(), redraws + 3) << "the blue box joined the still ones";
  render(view);
  EXPECT_EQ(scene.draw_calls(), 2) << "a steady frame draws no shadows: the ground and the boxes";
  cached = renderer_->read_pixels();
  EXPECT_EQ(count_differing_pixels(cached, drawn_alone(), 1), 0u) << "settled";

  move();
  cached = render(view);
  EXPECT_EQ(scene.still_shadow_redraws(), redraws + 4) << "the blue box left again";
  EXPECT_EQ(count_differing_pixels(cached, drawn_alone(), 1), 0u) << "moving again";
}

// The still shadows are drawn again only where a caster left or joined them: a neighbour whose
// shadow shares those texels keeps it, the one that left leaves none, and the one that joins
// casts its own.
TEST_F(RenderTest, StillShadowsRedrawnInPartKeepTheirNeighbours) {
  SceneView view = seen_from_above_under_a_side_sun();
  view.instances.push_back(box_at({-20, 30, 0}, {10, 60, 10}, rgb(0xFF0000)));
  view.instances.push_back(box_at({-12, 30, 6}, {10, 60, 10}, rgb(0x0000FF)));
  const auto drawn_alone = [&] {
    SceneRenderer alone(api(), renderer_->font_texture(), renderer_->scene().look());
    alone.draw(view, {width, height});
    return read_framebuffer(api(), width, height);
  };
  render(SceneView{});
  render(view);
  view.instances[1].model[3].x += 40.0f;
  Image drawn = render(view);
  EXPECT_EQ(count_differing_pixels(drawn, drawn_alone(), 1), 0u) << "the blue box left";
  for (std::uint32_t frame = 0; frame <= SceneRenderer::frames_to_settle; ++frame) render(view);
  drawn = renderer_->read_pixels();
  EXPECT_EQ(count_differing_pixels(drawn, drawn_alone(), 1), 0u) << "and joined again there";
}

// A frame built but never drawn still hands its change of the still shadows to the next one.
TEST_F(RenderTest, AFrameBuiltButNotDrawnLeavesNoShadowBehind) {
  SceneView view = seen_from_above_under_a_side_sun();
  view.instances.push_back(box_at({-10, 30, 0}, {10, 60, 10}, rgb(0x0000FF)));
  render(SceneView{});
  render(view);  // the box's shadow among the still ones
  view.instances[0].model[3].x += 20.0f;
  renderer_->scene().build(view, {width, height});  // the box left them
  const Image drawn = render(view);
  SceneRenderer alone(api(), renderer_->font_texture(), renderer_->scene().look());
  alone.draw(view, {width, height});
  EXPECT_EQ(count_differing_pixels(drawn, read_framebuffer(api(), width, height), 1), 0u);
}

// Shapes wholly outside the camera's view are left out; one that reaches into it, however it is
// turned and whatever its kind's bounds, is drawn.
TEST_F(RenderTest, OnlyShapesTheCameraSeesAreDrawn) {
  // The view spans x from -46 to 46 and y from -100 to 100, and z from -999 to 9000.
  const auto turned = [](ShapeInstance s) {
    s.model = glm::rotate(s.model, glm::radians(90.0f), glm::vec3(0, 1, 0));
    return s;
  };
  const auto capsule = [](ShapeInstance s) {
    s.kind = ShapeKind::capsule;
    return s;
  };
  const glm::vec4 white = rgb(0xFFFFFF);
  const struct {
    const char* what;
    ShapeInstance shape;
    bool seen;
  } cases[] = {
      {"in the middle", box_at({0, 0, 0}, {20, 20, 20}, white), true},
      {"right of the view", box_at({70, 0, 0}, {20, 20, 20}, white), false},
      {"above the view", box_at({0, 130, 0}, {20, 20, 20}, white), false},
      {"beyond the far plane", box_at({0, 0, 9100}, {20, 20, 20}, white), false},
      {"behind the camera", box_at({0, 0, -1100}, {20, 20, 20}, white), false},
      {"its edge reaching in", box_at({60, 0, 0}, {40, 20, 20}, white), true},
      {"lying along the view's depth", box_at({80, 0, 0}, {10, 10, 200}, white), false},
      {"turned so that its length reaches in", turned(box_at({80, 0, 0}, {10, 10, 200}, white)),
       true},
      {"a capsule shorter than it is wide", capsule(box_at({0, 125, 0}, {60, 4, 60}, white)), true},
  };
  for (const auto& c : cases) {
    SceneView view = small_scene();
    view.instances.push_back(c.shape);
    render(view);
    EXPECT_EQ(renderer_->scene().shapes_seen(), c.seen ? 2u : 1u) << c.what;  // and the ground
  }
}

TEST_F(RenderTest, WorldLabelsDrawTheirText) {
  SceneView view = small_scene();
  WorldLabel label;
  label.position = {0, 0, 0};
  label.text = "Lv.5 种植区";
  label.size = 30.0f;
  label.colour = rgb(0xFFFF00);
  view.labels.push_back(label);
  const Image image = render(view);
  std::size_t yellow = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) yellow += near_colour(image.pixel(x, y), {255, 255, 0}, 40);
  }
  EXPECT_GT(yellow, 60u);
  EXPECT_EQ(renderer_->scene().draw_calls(), 2);  // the ground and one batch of text
}

TEST_F(RenderTest, InterfaceQuadsLandWhereTheDesignPutsThem) {
  // The design's top half red, then a half-transparent white square over the middle.
  const Image image = render_ui({FillRect{{{0, 0}, {750, 812}}, rgb(0xFF0000)},
                                 FillRect{{{275, 712}, {200, 200}}, rgb(0xFFFFFF, 0.5f)}});
  EXPECT_TRUE(near_colour(image.pixel(75, 20), {255, 0, 0}, 1)) << "the top rows come first";
  EXPECT_TRUE(near_colour(image.pixel(75, 300), {0, 0, 0}, 1));
  EXPECT_TRUE(near_colour(image.pixel(75, 155), {255, 128, 128}, 2));
  EXPECT_TRUE(near_colour(image.pixel(75, 170), {128, 128, 128}, 2));
}

TEST_F(RenderTest, PanelsAreRoundedBorderedAndClipped) {
  Panel panel;
  panel.rect = {{100, 400}, {550, 400}};
  panel.fill = rgb(0x00FF00);
  panel.radius = 100;
  panel.border_width = 20;
  panel.border_colour = rgb(0x0000FF);
  const Image image = render_ui({panel});
  const auto at = [](float x, float y) { return glm::ivec2(glm::vec2(x, y) * 0.2f); };
  const auto pixel = [&](glm::ivec2 p) { return image.pixel(p.x, p.y); };
  EXPECT_TRUE(near_colour(pixel(at(375, 600)), {0, 255, 0}, 2));  // inside
  EXPECT_TRUE(near_colour(pixel(at(375, 410)), {0, 0, 255}, 2));  // the border
  EXPECT_TRUE(near_colour(pixel(at(105, 405)), {0, 0, 0}, 2));    // the cut corner
  EXPECT_TRUE(near_colour(pixel(at(375, 390)), {0, 0, 0}, 2));    // outside

  // The same panel within a clip of its left half.
  const Image clipped = render_ui({PushClip{{{0, 0}, {375, 1624}}}, panel, PopClip{},
                                   FillRect{{{700, 0}, {50, 50}}, rgb(0xFFFFFF)}});
  EXPECT_TRUE(near_colour(clipped.pixel(at(300, 600).x, at(300, 600).y), {0, 255, 0}, 2));
  EXPECT_TRUE(near_colour(clipped.pixel(at(450, 600).x, at(450, 600).y), {0, 0, 0}, 2));
  EXPECT_TRUE(near_colour(clipped.pixel(at(725, 25).x, at(725, 25).y), {255, 255, 255}, 2))
      << "the clip outlived its pop";
}

TEST_F(RenderTest, TextStaysInItsBoxAndFollowsItsAlignment) {
  const auto run = [](Align align) {
    TextRun t;
    t.box = {{100, 100}, {550, 200}};
    t.text = "Sale 售价";
    t.size = 60;
    t.align = align;
    t.vertical_align = Align::centre;
    t.colour = rgb(0xFFFFFF);
    return t;
  };
  // Column range of lit pixels.
  const auto lit_columns = [](const Image& image) {
    glm::ivec2 range(width, -1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (image.pixel(x, y).x > 60) {
          range.x = std::min(range.x, x);
          range.y = std::max(range.y, x);
          EXPECT_GE(y, 19);
          EXPECT_LE(y, 61);
        }
      }
    }
    return range;
  };
  const glm::ivec2 left = lit_columns(render_ui({run(Align::start)}));
  const glm::ivec2 centre = lit_columns(render_ui({run(Align::centre)}));
  const glm::ivec2 right = lit_columns(render_ui({run(Align::end)}));
  ASSERT_GE(left.y, 0) << "no text drawn";
  EXPECT_NEAR(left.x, 20, 2);
  EXPECT_NEAR(right.y, 130, 2);
  EXPECT_NEAR((centre.x + centre.y) / 2.0, 75.0, 2.0);
}

TEST_F(RenderTest, OneBatchUntilAnImageOrClipChanges) {
  const Image picture(4, 4);
  GlTexture texture = upload_texture(api(), picture);
  UiDrawList list{FillRect{{{0, 0}, {10, 10}}, rgb(0xFFFFFF)}, Panel{},
                  IconQuad{{{0, 0}, {50, 50}}, Icon::star},
                  TextRun{{{0, 0}, {300, 50}}, "Text", 30}};
  render_ui(list);
  EXPECT_EQ(renderer_->ui().draw_calls(), 1);
  list.push_back(ImageQuad{{{0, 0}, {20, 20}}, texture.id()});
  list.push_back(IconQuad{{{0, 0}, {50, 50}}, Icon::coin});
  render_ui(list);
  EXPECT_EQ(renderer_->ui().draw_calls(), 3);
  list.push_back(PushClip{{{0, 0}, {100, 100}}});
  list.push_back(FillRect{{{0, 0}, {10, 10}}, rgb(0xFFFFFF)});
  render_ui(list);
  EXPECT_EQ(renderer_->ui().draw_calls(), 4);
}

TEST_F(RenderTest, ShaderErrorsNameTheProgram) {
  try {
    build_program(api(), "broken one", "void main() { gl_Position = vec4(0.0); }",
                  "void main() { this is not glsl; }");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("broken one: fragment"), std::string::npos) << e.what();
  }
}

struct Frame {
  SceneView scene;
  UiDrawList ui;
};

// A small factory and its interface: every kind of shape, a pattern, a label, a panel with
// its shadow, bold text with Chinese, and an icon.
Frame small_factory() {
  Frame frame{small_scene(), {}};
  SceneView& view = frame.scene;
  view.camera.rotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
  view.camera.position = view.camera.forward() * -1200.0f;
  view.camera.orthographic_size = 150.0f;
  const glm::vec4 colours[] = {rgb(0xFF8A3D), rgb(0x3D8BFF), rgb(0x4CB050),
                               rgb(0xFFC21A), rgb(0xF0524D), rgb(0xB8C4CF)};
  ShapeInstance ground = box_at({0, -2, 0}, {260, 4, 260}, rgb(0xDCD6CA));
  ground.pattern = Pattern::dashes;
  ground.uv_tiling = {1, 3};
  view.instances.push_back(ground);
  for (int k = 0; k < shape_kind_count; ++k) {
    ShapeInstance s = box_at({-80.0f + 32.0f * k, 20, 20.0f * (k % 2)}, {26, 40, 26}, colours[k]);
    s.kind = ShapeKind(k);
    view.instances.push_back(s);
  }
  WorldLabel label;
  label.position = {0, 70, 0};
  label.text = "生产区";
  label.size = 30;
  view.labels.push_back(label);
  Panel panel;
  panel.rect = {{40, 1300}, {670, 260}};
  panel.fill = rgb(0xFFF8EC);
  panel.fill_bottom = rgb(0xFCE9CF);
  panel.radius = 40;
  panel.shadow_blur = 20;
  frame.ui = {panel,
              TextRun{{{40, 1300}, {670, 260}},
                      "1.25m 金币",
                      90,
                      rgb(0x3B2A20),
                      Align::centre,
                      Align::centre,
                      true},
              IconQuad{{{40, 40}, {160, 160}}, Icon::coin}};
  return frame;
}

const std::filesystem::path golden_picture =
    std::filesystem::path(COCOA_TEST_FIXTURES) / "frontend" / "small_factory.png";

// Mesa's software renderer draws alike from run to run; a few pixels of slack cover other
// processors' rounding.
void expect_golden(const Image& image, const std::string& name) {
  const Image expected = read_png(golden_picture);
  const std::size_t differing = count_differing_pixels(image, expected, 6);
  if (differing > std::size_t(width * height / 200)) {
    const auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
    write_png(image, actual);
    ADD_FAILURE() << differing << " pixels differ from " << golden_picture << "; this run drew "
                  << actual;
  }
}

// Run with COCOA_UPDATE_GOLDEN=1 to store a new picture after a deliberate change.
TEST_F(RenderTest, MatchesTheStoredPicture) {
  const Frame frame = small_factory();
  const Image image = render(frame.scene, frame.ui);
  if (std::getenv("COCOA_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(golden_picture.parent_path());
    write_png(image, golden_picture);
    GTEST_SKIP() << "stored " << golden_picture;
  }
  expect_golden(image, "small_factory");
}

// The same shaders under "#version 300 es", as a phone would build them.
TEST_F(RenderTest, OpenGlEsDrawsTheSamePicture) {
  std::unique_ptr<Renderer> es;
  try {
    es = std::make_unique<Renderer>(options(true));
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << e.what();
  }
  ASSERT_TRUE(es->window().gl().es);
  const Frame frame = small_factory();
  es->draw(frame.scene, frame.ui);
  EXPECT_EQ(es->window().gl().GetError(), GLenum(GL_NO_ERROR));
  expect_golden(es->read_pixels(), "small_factory_es");
}

}  // namespace
