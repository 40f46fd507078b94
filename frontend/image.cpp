/*
 * Moves RGBA pictures between the framebuffer, PNG data and memory, and compares them. Everything
 * shares one layout, four bytes a pixel with no gaps between rows and the top row first, so whole
 * buffers can be handed to stb or copied at once.
 */
#include "frontend/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace frontend {

glm::u8vec4 Image::pixel(int x, int y) const {
  // The coordinates must lie inside the picture. Widening y first keeps the product out of int
  // range limits.
  const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, glm::u8vec4 colour) {
  std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = colour.x;
  p[1] = colour.y;
  p[2] = colour.z;
  p[3] = colour.w;
}

Image read_framebuffer(const GlApi& gl, int width, int height) {
  Image image(width, height);
  // The buffer has no row padding; an alignment of 8 would pad a 3-pixel row from 12 to 16 bytes.
  // The setting stays in the context afterwards.
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows start at the bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in; with height 5, rows 0 and 4 then 1 and 3 change places, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = &image.rgba[y * row];
    std::uint8_t* bottom = &image.rgba[(height - 1 - y) * row];
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return image;
}

void write_png(const Image& image, const std::filesystem::path& path) {
  if (image.empty() || stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                                      image.width * 4) == 0) {
    throw std::runtime_error("cannot write picture " + path.string());
  }
}

std::string encode_png(const Image& image) {
  std::string bytes;
  if (image.empty()) return bytes;
  // Captures nothing, so that it converts to the plain function pointer stb takes; the string
  // travels through `context`.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(),
                             image.width * 4) == 0)
    bytes.clear();
  return bytes;
}

Image read_png(const std::filesystem::path& path) {
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes stb expand other formats to RGBA. The owner frees the pixels even
  // if making the image throws.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) {
    throw std::runtime_error("cannot read picture " + path.string() + ": " + stbi_failure_reason());
  }
  Image image(width, height);
  std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
  return image;
}

std::size_t count_differing_pixels(const Image& a, const Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) {
    return static_cast<size_t>(std::max(a.width * a.height, b.width * b.height));
  }
  std::size_t differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      // A difference equal to the tolerance passes: with 2, 10 against 12 matches and 10 against
      // 13 counts. The break counts a pixel once.
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

}  // namespace frontend
