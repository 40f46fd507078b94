/*
 * Creates and deletes GL objects through the function table, with the object kind choosing the GL
 * call at compile time. It also fills the quad index buffer and turns a pair of shader sources
 * into a linked program. A program build compiles the vertex stage, then the fragment stage, and
 * holds the result in an owning object before linking, so a thrown error leaves no GL names
 * behind.
 */
#include "frontend/gl_objects.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace frontend {

template <GlKind kind>
GlName<kind>::GlName(const GlApi& gl) : gl_(&gl) {
  if constexpr (kind == GlKind::buffer) gl.GenBuffers(1, &id_);
  if constexpr (kind == GlKind::vertex_array) gl.GenVertexArrays(1, &id_);
  if constexpr (kind == GlKind::texture) gl.GenTextures(1, &id_);
  if constexpr (kind == GlKind::framebuffer) gl.GenFramebuffers(1, &id_);
  if constexpr (kind == GlKind::renderbuffer) gl.GenRenderbuffers(1, &id_);
  if constexpr (kind == GlKind::program) id_ = gl.CreateProgram();
}

template <GlKind kind>
void GlName<kind>::reset() {
  // Comes before any use of gl_, which is null in a default-constructed object; a moved-from
  // object also stops here, as its id is 0.
  if (id_ == 0) return;
  if constexpr (kind == GlKind::buffer) gl_->DeleteBuffers(1, &id_);
  if constexpr (kind == GlKind::vertex_array) gl_->DeleteVertexArrays(1, &id_);
  if constexpr (kind == GlKind::texture) gl_->DeleteTextures(1, &id_);
  if constexpr (kind == GlKind::framebuffer) gl_->DeleteFramebuffers(1, &id_);
  if constexpr (kind == GlKind::renderbuffer) gl_->DeleteRenderbuffers(1, &id_);
  if constexpr (kind == GlKind::program) gl_->DeleteProgram(id_);
  id_ = 0;
}

// The member templates are defined in this source file, so other files can link only the kinds
// instantiated here. A new kind needs a line here as well as its branches in the constructor and
// reset().
template class GlName<GlKind::buffer>;
template class GlName<GlKind::vertex_array>;
template class GlName<GlKind::texture>;
template class GlName<GlKind::framebuffer>;
template class GlName<GlKind::renderbuffer>;
template class GlName<GlKind::program>;

void QuadIndexBuffer::reserve(std::size_t quads) {
  // Bound even when the buffer is already large enough, because the element buffer binding belongs
  // to the current vertex array.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_.id());
  if (quads <= capacity_) return;
  // At least doubles, so slow growth seldom uploads again: from 100, a request for 101 gives 200,
  // and one for 500 gives 500.
  capacity_ = std::max<std::size_t>(quads, 2 * capacity_);
  std::vector<std::uint32_t> indices;
  indices.reserve(capacity_ * 6);
  for (std::uint32_t v = 0; v < capacity_ * 4; v += 4) {
    // The second quad (v = 4) gives 4, 5, 6 and 4, 6, 7. Indices are 32-bit, so draws must pass
    // GL_UNSIGNED_INT.
    indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

std::string_view glsl_header(const GlApi& gl) {
  return gl.es ? "#version 300 es\n" : "#version 330 core\n";
}

namespace {

GLuint compile_stage(const GlApi& gl, GLenum stage, std::string_view program_name,
                     std::string_view source) {
  const GLuint shader = gl.CreateShader(stage);
  const std::string_view header = glsl_header(gl);
  // The header goes first because GLSL wants #version before anything else; explicit lengths are
  // passed since a string_view need not end in a null.
  const GLchar* parts[] = {header.data(), source.data()};
  const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(source.size())};
  gl.ShaderSource(shader, 2, parts, lengths);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  gl.GetShaderInfoLog(shader, length, nullptr, log.data());
  gl.DeleteShader(shader);
  throw std::runtime_error(std::string(program_name) +
                           (stage == GL_VERTEX_SHADER ? ": vertex" : ": fragment") +
                           " shader does not compile: " + log.c_str());
}

}  // namespace

GlProgram build_program(const GlApi& gl, std::string_view name, std::string_view vertex_source,
                        std::string_view fragment_source) {
  const GLuint vertex = compile_stage(gl, GL_VERTEX_SHADER, name, vertex_source);
  GLuint fragment = 0;
  try {
    fragment = compile_stage(gl, GL_FRAGMENT_SHADER, name, fragment_source);
  } catch (...) {
    gl.DeleteShader(vertex);
    throw;
  }
  GlProgram program(gl);
  gl.AttachShader(program.id(), vertex);
  gl.AttachShader(program.id(), fragment);
  gl.LinkProgram(program.id());
  // GL only marks an attached shader for deletion, and frees it once the program goes.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(program.id(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    gl.GetProgramiv(program.id(), GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    gl.GetProgramInfoLog(program.id(), length, nullptr, log.data());
    throw std::runtime_error(std::string(name) + ": shaders do not link: " + log.c_str());
  }
  return program;
}

}  // namespace frontend
