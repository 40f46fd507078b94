/*
 * Round-trips an image through a PNG file, counts differing pixels under a tolerance, and expects
 * failed reads and writes to throw an error holding the path.
 */
#include "frontend/image.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/files.hpp"

using frontend::Image;

namespace {

TEST(ImageTest, PngRoundTripsAndDifferencesAreCounted) {
  Image image(3, 2);
  image.set_pixel(0, 0, {255, 0, 0, 255});
  image.set_pixel(2, 1, {1, 2, 3, 128});
  const test::TestFolder dir("cocoa-image");
  frontend::write_png(image, dir / "image.png");
  const Image back = frontend::read_png(dir / "image.png");
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, image.rgba);

  Image changed = image;
  changed.set_pixel(1, 0, {0, 0, 5, 0});
  // One channel is off by 5, which counts at tolerance 4 but not at 5.
  EXPECT_EQ(frontend::count_differing_pixels(image, changed, 4), 1u);
  EXPECT_EQ(frontend::count_differing_pixels(image, changed, 5), 0u);
  // No channel can differ by more than 255, so the unequal sizes alone make all 4 x 4 pixels
  // count.
  EXPECT_EQ(frontend::count_differing_pixels(image, Image(4, 4), 255), 16u);
}

TEST(ImageTest, FailuresNameTheFile) {
  const std::string missing = "/nonexistent/dir/picture.png";
  // The unary plus turns each lambda into a plain function pointer; two distinct closure types
  // could not share one list.
  for (const auto& attempt : {+[](const std::string& p) { frontend::write_png(Image(1, 1), p); },
                              +[](const std::string& p) { frontend::read_png(p); }}) {
    try {
      attempt(missing);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
  }
}

}  // namespace
