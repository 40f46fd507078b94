#pragma once
// Move-only owners of GL object names, and the shader program builder. Each deletes its name
// through the table it was made with; the context must still be current then.

#include <cstddef>
#include <string_view>
#include <utility>

#include "frontend/gl_api.hpp"

namespace frontend {

enum class GlKind { buffer, vertex_array, texture, framebuffer, renderbuffer, program };

template <GlKind kind>
class GlName {
 public:
  GlName() = default;
  explicit GlName(const GlApi& gl);
  GlName(const GlApi& gl, GLuint id) : gl_(&gl), id_(id) {}
  ~GlName() { reset(); }
  GlName(GlName&& other) noexcept : gl_(other.gl_), id_(std::exchange(other.id_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    if (this != &other) {
      reset();
      gl_ = other.gl_;
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  GLuint id() const { return id_; }
  void reset();

 private:
  const GlApi* gl_ = nullptr;
  GLuint id_ = 0;
};

using GlBuffer = GlName<GlKind::buffer>;
using GlVertexArray = GlName<GlKind::vertex_array>;
using GlTexture = GlName<GlKind::texture>;
using GlFramebuffer = GlName<GlKind::framebuffer>;
using GlRenderbuffer = GlName<GlKind::renderbuffer>;
using GlProgram = GlName<GlKind::program>;

// An index buffer of quads, two triangles for each four vertices, grown as needed.
class QuadIndexBuffer {
 public:
  explicit QuadIndexBuffer(const GlApi& gl) : gl_(gl), buffer_(gl) {}
  // Binds it to the current vertex array with room for at least `quads` quads.
  void reserve(std::size_t quads);

 private:
  const GlApi& gl_;
  GlBuffer buffer_;
  std::size_t capacity_ = 0;
};

// The GLSL version line for the context. Shader sources carry no version line and keep to
// what GLSL ES 3.00 accepts (precision statements included), so the line is all that differs
// between desktop and ES.
std::string_view glsl_header(const GlApi& gl);

// Compiles and links a program; throws std::runtime_error naming the program and quoting the
// driver's log when a stage fails.
GlProgram build_program(const GlApi& gl, std::string_view name, std::string_view vertex_source,
                        std::string_view fragment_source);

}  // namespace frontend
