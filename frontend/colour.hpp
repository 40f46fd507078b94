#pragma once
// Colours as the front end writes them: 0..1 floats with alpha, packed to bytes for vertices.

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace frontend {

// 0xRRGGBB as a colour.
constexpr glm::vec4 rgb(std::uint32_t hex, float alpha = 1.0f) {
  return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f,
          float(hex & 0xFF) / 255.0f, alpha};
}

// Four bytes in memory order r, g, b, a, for a normalised GL_UNSIGNED_BYTE attribute.
inline std::uint32_t pack_rgba8(glm::vec4 c) {
  const glm::vec4 b = glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f);
  return std::uint32_t(b.x) | std::uint32_t(b.y) << 8 | std::uint32_t(b.z) << 16 |
         std::uint32_t(b.w) << 24;
}

}  // namespace frontend
