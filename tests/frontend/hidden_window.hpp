#pragma once
// Windows for drawing tests: hidden, of a given size, no vsync; one may serve a whole suite.

#include <memory>
#include <stdexcept>
#include <string>

#include "frontend/renderer.hpp"

namespace frontend_test {

inline frontend::RendererOptions hidden_window(int width, int height, bool opengl_es = false) {
  frontend::RendererOptions o;
  o.window.width = width;
  o.window.height = height;
  o.window.hidden = true;
  o.window.vsync = false;
  o.window.opengl_es = opengl_es;
  return o;
}

// The renderer of a suite, made in SetUpTestSuite and dropped in TearDownTestSuite; where no
// OpenGL context can be made at all it is null and says why, for the tests to skip.
class SuiteRenderer {
 public:
  void open(const frontend::RendererOptions& options) {
    try {
      renderer_ = std::make_unique<frontend::Renderer>(options);
    } catch (const std::runtime_error& e) {
      why_ = std::string("no OpenGL context can be made: ") + e.what();
    }
  }
  void close() { renderer_.reset(); }
  frontend::Renderer* get() const { return renderer_.get(); }
  const std::string& why() const { return why_; }

 private:
  std::unique_ptr<frontend::Renderer> renderer_;
  std::string why_;
};

}  // namespace frontend_test
