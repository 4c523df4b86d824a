// The raster images' off-screen formats without a server: the mode and
// size words, the buffer's rows and words, the slots of grey and RGB
// pixels, spreading, the background and the renderer's extent.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gui/x11/ximage.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Ximage, OffScreenFormats) {
  hxtest::Session s;
  hxint m = -1;
  imgmode(m);
  EXPECT_EQ(m, imgkind::window);
  m = imgkind::rgb;
  imgmode(m);
  m = 5;
  imgmode(m);  // not a mode: nothing changes
  m = -1;
  imgmode(m);
  EXPECT_EQ(m, imgkind::rgb);
  hxint w = -1, h = -1;
  imgsize(w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 1024);
  w = 640;
  h = 480;
  imgsize(w, h);
  EXPECT_EQ(imgdepth(), 32);
  EXPECT_EQ(imgwidth(), 640);
  EXPECT_EQ(imgbytes(), 307200);
  ASSERT_EQ(imgcreate(), 1);
  std::uint32_t masks[4];
  imgmasks(masks);
  EXPECT_EQ(masks[0], 0xffffffffu);
  EXPECT_EQ(masks[1], 0u);
  double e[4];
  rasterext(e);
  EXPECT_EQ(e[0], 639.0);
  EXPECT_EQ(e[1], 479.0);
  EXPECT_EQ(e[3], 0.0);
  std::vector<std::uint32_t> buf(static_cast<std::size_t>(imgbytes()), 7);
  imgclear(buf.data(), 0, 0);
  EXPECT_EQ(buf.front(), 0xffffffffu);
  EXPECT_EQ(buf.back(), 0xffffffffu);
  std::uint32_t v[2] = {0x12, 0x3456};
  imgreplicate(v, 2);  // 32-bit pixels stay
  EXPECT_EQ(v[0], 0x12u);

  m = imgkind::grey;
  imgmode(m);
  EXPECT_EQ(imgdepth(), 8);
  EXPECT_EQ(imgbytes(), 76800);
  ASSERT_EQ(imgcreate(), 1);
  imgmasks(masks);
  EXPECT_EQ(masks[0], 0xffu);
  EXPECT_EQ(masks[3], 0xff000000u);
  std::uint32_t out[4];
  imgpixelword(0x5a, masks, out);
  EXPECT_EQ(out[0], 0x5au);
  EXPECT_EQ(out[1], 0x5a00u);
  EXPECT_EQ(out[3], 0x5a000000u);
  imgreplicate(v, 1);
  EXPECT_EQ(v[0], 0x12121212u);
  buf.assign(static_cast<std::size_t>(imgbytes()), 0);
  imgclear(buf.data(), 0, 0);
  EXPECT_EQ(buf[76799], 0xffffffffu);  // grey white, four to a word

  // The shaded colours' table: its ends and a value outside it.
  EXPECT_EQ(imgshadedindex(1), 1);
  EXPECT_EQ(imgshadedindex(10), 0);
  EXPECT_EQ(imgshadedindex(66), 34);
  EXPECT_EQ(imgshadedindex(67), -1);
  // Without a display nothing has a colour.
  EXPECT_FALSE(imgrgb(63, masks, out));
  EXPECT_EQ(out[0], 0u);
}

}  // namespace
