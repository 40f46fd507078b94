#pragma once
// An RGBA picture in memory: the framebuffer read back, PNG files written and read, and the
// comparison that golden-picture tests use.

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/gl_api.hpp"

namespace frontend {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width == 0 || height == 0; }
  glm::u8vec4 pixel(int x, int y) const;
  void set_pixel(int x, int y, glm::u8vec4 colour);
};

// The current framebuffer's colour, with the top row first.
Image read_framebuffer(const GlApi& gl, int width, int height);

// Throws std::runtime_error naming the file when it cannot be written or read.
void write_png(const Image& image, const std::filesystem::path& path);
// The PNG file's bytes; empty for an empty image.
std::string encode_png(const Image& image);
Image read_png(const std::filesystem::path& path);

// How many pixels differ by more than `tolerance` in some channel; images of different sizes
// differ in every pixel of the larger one.
std::size_t count_differing_pixels(const Image& a, const Image& b, int tolerance);

}  // namespace frontend
