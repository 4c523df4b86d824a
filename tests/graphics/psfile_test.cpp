// The PostScript picture files read back: the preview raster and its
// settings, the stroke font, the hex preview, the binary form with its TIFF
// preview and EPS header, the raster image of shaded pictures; Ghostscript
// renders what was written and tiffinfo reads the TIFF preview.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/preview.h"
#include "graphics/devices/psfile.h"
#include "graphics/devices/tiffprev.h"
#include "graphics/shaded/psimage.h"
#include "gui/pictures/pictext.h"
#include "input/picstate.h"
#include "tests/support/capture.h"
#include "tests/support/picread.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Preview, ResolutionAndByteOrderSettings) {
  graphics::prevsettings = Prevsettings{};
  const struct {
    hxint in, res;
  } res[] = {{0, 16}, {15, 16}, {600, 512}, {300, 300}, {-1, 300}, {256, 256}};
  for (const auto& c : res) EXPECT_EQ(epsxyres(c.in), c.res) << c.in;
  prevsetup(32, 300, 300, 0);
  EXPECT_EQ(prevraster.rowwords, 10);
  EXPECT_EQ(epsbyteorder(2), 2);
  EXPECT_EQ(epsbyteorder(3), 2);
  EXPECT_EQ(epsbyteorder(-1), 2);
  EXPECT_EQ(epsbyteorder(0), 0);
}

// The pixels set by segments on a 17 by 17 raster: picture units to raster
// columns and rows (row 0 at the top), nearest whole numbers, clipped to
// the raster.
TEST(Preview, LineRasteriser) {
  struct Case {
    double x1, y1, x2, y2;
    std::vector<std::pair<int, int>> pixels;  // (column, row), all and only these
  } cases[] = {
      {0.0, 1.0, 0.0, 1.0, {{0, 0}}},                                      // a point
      {0.25, 0.0, 0.25, 0.25, {{4, 16}, {4, 15}, {4, 14}, {4, 13}, {4, 12}}},  // a row each
      {0.0, 0.0, 1.0, 1.0, {{0, 16}, {1, 15}, {2, 14}, {3, 13}, {4, 12}, {5, 11}, {6, 10},
                            {7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}, {12, 4}, {13, 3}, {14, 2},
                            {15, 1}, {16, 0}}},
      {-1.0, 0.5, 0.125, 0.5, {{0, 8}, {1, 8}, {2, 8}}},  // cut at x = 0
      {1.2, 0.5, 1.5, 0.6, {}},                             // wholly outside
      // Rows 1.5, 1, 0.5, 0: halves go away from zero.
      {0.0, 0.90625, 0.1875, 1.0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
  };
  for (const Case& c : cases) {
    prevsetup(32, 17, 17, 0);
    prevline(graphics::prevraster, c.x1, c.y1, c.x2, c.y2);
    int n = 0;
    for (int r = 0; r < 17; ++r)
      for (int col = 0; col < 17; ++col) n += prevraster.pixel(col, r) ? 1 : 0;
    EXPECT_EQ(n, static_cast<int>(c.pixels.size())) << c.x1 << " " << c.y1;
    for (const auto& [col, r] : c.pixels) EXPECT_TRUE(prevraster.pixel(col, r)) << col << "," << r;
  }
  // The binary form draws 0 on 1.
  prevsetup(32, 16, 16, 1);
  prevline(graphics::prevraster, 0.5, 0.5, 0.5, 0.5);
  EXPECT_FALSE(prevraster.pixel(8, 8));
  EXPECT_TRUE(prevraster.pixel(7, 8));
}

TEST(Preview, StrokeFont) {
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(glyphstrokes('A'), (P{{0, 2}, {3, 11}, {6, 2}, {-1, -1}, {1, 5}, {5, 5}}));
  EXPECT_EQ(glyphstrokes('H'), (P{{0, 2}, {0, 11}, {-1, -1}, {6, 2}, {6, 11}, {-1, -1}, {0, 7}, {6, 7}}));
  EXPECT_EQ(glyphstrokes('1'), (P{{3, 2}, {3, 11}, {1, 9}}));
  EXPECT_TRUE(glyphstrokes(' ').empty());
  for (int c = 33; c <= 126; ++c) {
    const P g = glyphstrokes(c);
    EXPECT_FALSE(g.empty()) << c;
    for (const auto& [x, y] : g) {
      if (x >= 0) {
        EXPECT_TRUE(x <= 6 && y >= 0 && y <= 11) << c;
      }
    }
  }
  // A blank draws nothing but keeps its 8 units: "I I" is "I" twice, 16
  // units apart.
  prevsetup(32, 64, 64, 0);
  prevcharsize(8.0 / 63.0, 12.0 / 63.0);  // one font unit a pixel
  prevorigin(0.0, 0.0);
  prevtext(graphics::prevraster, "I I");
  EXPECT_DOUBLE_EQ(prevraster.x0, 24.0 / 63.0);
  EXPECT_TRUE(prevraster.pixel(3, 55));   // the first I's stem
  EXPECT_FALSE(prevraster.pixel(11, 55));  // the blank
  EXPECT_TRUE(prevraster.pixel(19, 55));  // the second I
}

// The TIFF layout: 14 entries without a date, 15 with; the rows of a
// 300-pixel preview take 40 bytes and count 38.
TEST(Tiffprev, LayoutOfTheSection) {
  const std::vector<unsigned char> t = prevtiffbytes(false, 300, 300, "");
  EXPECT_EQ(t[0], 'I');
  EXPECT_EQ(t[8] | t[9] << 8, 14);
  const hxint d = static_cast<hxint>(t.size());
  EXPECT_EQ(prevsize(300, 300, ""), d + 40 * 300);
  EXPECT_EQ(d, 14 + 12 * 14 + 18 + 4 * 300 + 2 * 300 + 10);
  const std::vector<unsigned char> dated = prevtiffbytes(true, 256, 256, tiffdate(2026, 3, 4, 5, 6, 7));
  EXPECT_EQ(dated[0], 'M');
  EXPECT_EQ(dated[8] << 8 | dated[9], 15);
  const std::string tail(dated.end() - 20, dated.end());
  EXPECT_EQ(tail, std::string("2026:03:04 05:06:07") + '\0');
  const std::vector<unsigned char> h = epsdosbytes(1000, 2000, 0, 0, 30, 970);
  ASSERT_EQ(h.size(), 30u);
  EXPECT_EQ(h[0], 0xC5);
  EXPECT_EQ(h[3], 0xC6);
  EXPECT_EQ(h[4] | h[5] << 8, 1000);
  EXPECT_EQ(h[8] | h[9] << 8, 2000);
  EXPECT_EQ(h[20], 30);
  EXPECT_EQ(h[28], 0xFF);
  EXPECT_EQ(h[29], 0xFF);
}

struct Picfiles : ::testing::Test {
  hxtest::Tempdir dir{"hxeps"};
  void SetUp() override {
    graphics::picout = Picout{};
    graphics::psfile = Psfile{};
    graphics::vptab = Vptab{};
    graphics::prevsettings = Prevsettings{};
    input::picstate = Picstate{};
    putfield(graphics::picout.psfamname, 80, dir.path("pic"));
    graphics::picout.psfamlen = static_cast<hxint>(dir.path("pic").size());
    if (!hxtest::havetool("gs") || !hxtest::havetool("tiffinfo"))
      FAIL() << "Ghostscript and tiffinfo are needed: run scripts/setup";
  }
  // A picture of a square frame, a diagonal and a text; the file's name.
  std::string picture(std::string_view text) {
    picopen();
    drawseg(0.25, 0.25, 0.75, 0.25);
    drawseg(0.75, 0.25, 0.75, 0.75);
    drawseg(0.75, 0.75, 0.25, 0.75);
    drawseg(0.25, 0.75, 0.25, 0.25);
    drawseg(0.1, 0.9, 0.9, 0.1);
    drawtext(0.3, 0.5, text, 0);
    const std::string name(trimmed(picout.psfilename, 80));
    picclose();
    return name;
  }
  // The segments at their pixels of a 576-pixel rendering (72 dots an inch).
  static void segmentsrendered(const hxtest::Rgbimage& img) {
    ASSERT_EQ(img.w, 576);
    ASSERT_EQ(img.h, 576);
    for (double t = 0.3; t < 0.71; t += 0.1) {
      const int a = static_cast<int>(576 * t), lo = 432, hi = 144;  // y 0.25 and 0.75
      EXPECT_TRUE(img.darknear(a, lo, 2)) << t;
      EXPECT_TRUE(img.darknear(a, hi, 2)) << t;
      EXPECT_TRUE(img.darknear(hi, a, 2)) << t;
      EXPECT_TRUE(img.darknear(lo, a, 2)) << t;
      EXPECT_TRUE(img.darknear(a, a, 2)) << t;  // the diagonal
    }
    EXPECT_FALSE(img.darknear(500, 288, 5));  // inside nothing is drawn there
    EXPECT_FALSE(img.darknear(288, 400, 5));
  }
};

// The hex form: the preview block between the comments and the prologue,
// one line of "%" and 64 hex digits a row, which decodes to the drawn
// segments; Ghostscript renders the segments at their places.
TEST_F(Picfiles, HexPreviewAndRendering) {
  const std::string name = picture("Hexmaker");
  const std::string text = hxtest::readfile(name);
  std::vector<std::string> lines;
  {
    std::ifstream in(name);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::size_t b = 0;
  while (b < lines.size() && lines[b].rfind("%%BeginPreview:", 0) != 0) ++b;
  ASSERT_LT(b + 257, lines.size());
  EXPECT_EQ(lines[b - 1], "%%EndComments");
  EXPECT_EQ(lines[b], "%%BeginPreview:  256  256 1  256");
  EXPECT_EQ(lines[b + 257], "%%EndPreview");
  EXPECT_EQ(lines[b + 258], "%%BeginProlog");
  EXPECT_EQ(text.find("%%For"), std::string::npos);
  auto bit = [&](int c, int r) {
    const std::string& l = lines[b + 1 + static_cast<std::size_t>(r)];
    const int byte = std::stoi(l.substr(1 + 2 * static_cast<std::size_t>(c / 8), 2), nullptr, 16);
    return (byte >> (7 - c % 8) & 1) != 0;
  };
  for (int r = 0; r < 256; ++r) {
    ASSERT_EQ(lines[b + 1 + static_cast<std::size_t>(r)].size(), 65u);
    EXPECT_EQ(lines[b + 1 + static_cast<std::size_t>(r)][0], '%');
  }
  // y = 0.25 is row nint(0.75 * 255) = 191; x = 0.25 column 64.
  for (int c = 64; c <= 191; c += 16) EXPECT_TRUE(bit(c, 191)) << c;
  EXPECT_TRUE(bit(64, 100));
  EXPECT_TRUE(bit(128, 128));  // the diagonal through the centre
  EXPECT_FALSE(bit(200, 128));
  int st = 0;
  const hxtest::Rgbimage img = hxtest::gsrender(name, dir.path("hex.png"), 72, st);
  EXPECT_EQ(st, 0);
  segmentsrendered(img);
}

// A title with PostScript's own characters is escaped in the file and
// Ghostscript shows it as typed (a ")" in it would otherwise end the
// string and run the rest as PostScript).
TEST_F(Picfiles, TextsRenderAsTyped) {
  const std::string typed = "x) show quit (a\\b";
  const std::string name = picture(typed);
  EXPECT_NE(hxtest::readfile(name).find("m (x\\) show quit \\(a\\\\b) show"), std::string::npos);
  int st = 0;
  const std::string shown = hxtest::gstext(name, st);
  EXPECT_EQ(st, 0) << shown;
  EXPECT_NE(shown.find(typed), std::string::npos) << shown;
  // The limit of 101 characters counts the text as typed.
  const std::string longtext(120, '(');
  const std::string cut = picture(longtext);
  EXPECT_NE(hxtest::readfile(cut).find(" m (" + psescape(std::string(101, '(')) + ") show"),
            std::string::npos);
}

// The binary form: the EPS header, the TIFF preview that tiffinfo reads
// (256 by 256, 512 at "xyres 1000", 1 bit, "II" or "MM", no user or host),
// and the PostScript text that Ghostscript renders.
TEST_F(Picfiles, BinaryFormWithTiffPreview) {
  setepsf(-1);
  for (const auto& [res, order, magic] :
       {std::tuple<hxint, hxint, char>{256, 1, 'I'}, {1000, 2, 'M'}}) {
    epsxyres(res);
    epsbyteorder(order);
    const std::string name = picture("Hexmaker");
    const std::string bytes = hxtest::readfile(name);
    ASSERT_GT(bytes.size(), 30u);
    auto le32 = [&](std::size_t at) {
      return static_cast<hxint>(static_cast<unsigned char>(bytes[at]) |
                                static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
    };
    EXPECT_EQ(bytes.substr(0, 4), "\xC5\xD0\xD3\xC6");
    const hxint psoff = le32(4), pslen = le32(8), tiffoff = le32(20), tifflen = le32(24);
    EXPECT_EQ(tiffoff, 30);
    EXPECT_EQ(psoff, 30 + tifflen);
    EXPECT_EQ(psoff + pslen, static_cast<hxint>(bytes.size()));
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(psoff), 23), "%!PS-Adobe-2.0 EPSF-2.0");
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "%%EOF\n");
    EXPECT_EQ(bytes.find("showpage"), std::string::npos);
    EXPECT_EQ(bytes[30], magic);
    hxtest::writefile(dir.path("prev.tif"), bytes.substr(30, static_cast<std::size_t>(tifflen)));
    int st = 0;
    const std::string info = hxtest::commandout("tiffinfo '" + dir.path("prev.tif") + "' 2>&1", st);
    EXPECT_EQ(st, 0) << info;
    const std::string side = std::to_string(res > 512 ? 512 : res);
    EXPECT_NE(info.find("Image Width: " + side + " Image Length: " + side), std::string::npos) << info;
    EXPECT_NE(info.find("Bits/Sample: 1"), std::string::npos) << info;
    EXPECT_NE(info.find("Hexmaker Preview"), std::string::npos) << info;
    EXPECT_EQ(info.find("Artist"), std::string::npos) << info;
    EXPECT_EQ(info.find("Host"), std::string::npos) << info;
    // The ASCII values end in one zero or, for an even length, two (an empty
    // second string, which libtiff mentions).
    EXPECT_EQ(info.find("rror"), std::string::npos) << info;
    const hxtest::Rgbimage img = hxtest::gsrender(name, dir.path("bin.png"), 72, st);
    EXPECT_EQ(st, 0);
    segmentsrendered(img);
  }
}

// A write that fails is reported once, and the file is not written on.
TEST_F(Picfiles, FailedWritesAreReported) {
  picopen();
  ASSERT_TRUE(psisopen());
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  ::dup2(full, static_cast<int>(psfile.fd));
  ::close(full);
  int status = 0;
  setguiflag(0);
  const std::vector<std::string> out = hxtest::capturestdout(
      [] {
        for (int k = 0; k < 20000; ++k) drawseg(0.1, 0.1 + k * 1e-5, 0.9, 0.2);
        picclose();
        (void)unitflush(termout);
      },
      status);
  setguiflag(1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rfind(" error - cannot write the PostScript picture file ", 0), 0u) << out[0];
}

// The X layer of a shaded picture: its image mode and size, a window of 600
// pixels with characters 6 pixels wide.
struct Imagelayer {
  hxint mode = 0, w = 0, h = 0;
};
Imagelayer imagelayer;

struct Imagefiles : ::testing::Test {
  hxtest::Tempdir dir{"hximg"};
  void TearDown() override { setxpicture(Xpicture{}); }
  std::string write(hxint mode, hxint w, hxint h, const std::vector<std::uint32_t>& raster) {
    imagelayer = {mode, w, h};
    Xpicture x;
    x.imgmode = [] { return imagelayer.mode; };
    x.imgsize = [](hxint& iw, hxint& ih) {
      iw = imagelayer.w;
      ih = imagelayer.h;
    };
    x.winsize = [](hxint& ww, hxint& wh) { ww = wh = 600; };
    x.charwidth = [](std::string_view t) { return 6 * static_cast<hxint>(t.size()); };
    setxpicture(x);
    const std::string name = dir.path("hximage.ps");
    psimagebegin(raster.data(), name);
    drawtext(0.1, 0.9, std::string(100, 'T'), 0);
    psimageend();
    return name;
  }
  static std::string datalines(const std::string& text, std::string& count) {
    const std::size_t b = text.find("%%BeginData: ");
    const std::size_t e = text.find("%%EndData");
    if (b == std::string::npos || e == std::string::npos) return "";
    const std::size_t nl = text.find('\n', b);
    count = text.substr(b + 13, 6);
    const std::size_t first = text.find('\n', nl + 1);  // after "image_raster"
    return text.substr(first + 1, e - first - 1);
  }
};

// Grey: exactly W H bytes of data (no padding bytes that PostScript would
// run as tokens); colour: three bytes a pixel; texts cut at 80; Ghostscript
// reads both without an error and shows the grey pixels.
TEST_F(Imagefiles, GreyAndColourImages) {
  std::vector<std::uint32_t> grey = {0x00ff00ffu, 0x00ff00ffu, 0xffffff00u};
  std::string count;
  std::string text = hxtest::readfile(write(1, 3, 3, grey));
  EXPECT_EQ(datalines(text, count), "ff00ff00ff00ff0000\n");
  EXPECT_EQ(count, "     2");
  EXPECT_NE(text.find("%%BoundingBox:     17   108   594   685\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  (" + std::string(80, 'T') + ")  0.1000  0.9000 t"), std::string::npos);
  EXPECT_EQ(text.find("%%For"), std::string::npos);
  int st = 0;
  const hxtest::Rgbimage img = hxtest::gsrender(dir.path("hximage.ps"), dir.path("g.png"), 72, st);
  EXPECT_EQ(st, 0);
  ASSERT_GT(img.w, 500);
  // The first pixel (the low byte of the first word, ff) is the bottom left,
  // white; the second (00) the bottom middle, black.
  EXPECT_FALSE(img.dark(40, img.h - 40));
  EXPECT_TRUE(img.dark(img.w / 2, img.h - 40));
  std::vector<std::uint32_t> colour(100 * 100, 0x00204080u);
  text = hxtest::readfile(write(2, 100, 100, colour));
  EXPECT_EQ(datalines(text, count).substr(0, 49), std::string(8, ' ').replace(0, 8, "80402080") +
                                                      "4020804020804020804020804020804020804020\n");
  EXPECT_EQ(count, "  1251");
  (void)hxtest::gsrender(dir.path("hximage.ps"), dir.path("c.png"), 36, st);
  EXPECT_EQ(st, 0);
  // Image mode 0 writes nothing.
  ::unlink(dir.path("hximage.ps").c_str());
  (void)write(0, 10, 10, colour);
  EXPECT_FALSE(hxtest::fileexists(dir.path("hximage.ps")));
}

}  // namespace

namespace {

// The primitives reach the X layer only while it has a display open and the
// graphics value is not "nogui"; the PostScript file is written either way.
bool displayup = false;
std::vector<std::string> xcalls;

TEST(Xguard, PrimitivesReachTheXLayerOnlyWithADisplay) {
  hx::Xpicture x;
  x.displayopen = [] { return displayup; };
  x.penindex = [](hx::hxint) { xcalls.emplace_back("pen"); };
  x.linewidth = [](hx::hxint) { xcalls.emplace_back("width"); };
  x.clearwin = [] { xcalls.emplace_back("clear"); };
  x.polyline = [](const double*, const double*, hx::hxint) { xcalls.emplace_back("line"); };
  x.picwinready = [](hx::hxint) -> hx::hxint {
    xcalls.emplace_back("ready");
    return 1;
  };
  x.winflush = [](hx::hxint) { xcalls.emplace_back("flush"); };
  hx::setxpicture(x);
  for (const bool display : {false, true}) {
    for (const char* g : {"", "nogui"}) {
      displayup = display;
      xcalls.clear();
      hx::core::runmode.names.put(5, g);
      hx::graphics::vptab = hx::Vptab{};
      (void)hx::vpselect(1);
      hx::picopen();
      hx::pencolor(2);
      hx::drawseg(0.1, 0.1, 0.5, 0.5);
      hx::picclose();
      const bool on = display && std::string_view(g).empty();
      EXPECT_EQ(xcalls.empty(), !on) << display << " " << g;
    }
  }
  hx::core::runmode.names.put(5, "");
  hx::setxpicture(hx::Xpicture{});
}

}  // namespace
