// Interface start-up: the data-file directory, the window-size table, the
// redraw delay and the X options.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/units.h"
#include "gui/x11/xdisplay.h"
#include "main/guistart.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// A directory holding the given data files, and the environment variables
// of the search set for one test.
struct Datadirs : ::testing::Test {
  hxtest::Hxrun tmp;
  std::vector<std::string> saved;
  void SetUp() override {
    for (const char* v : {"OCWDHX", "HXHOME", "LCHXEX", "HOME"}) {
      const char* old = std::getenv(v);
      saved.push_back(old != nullptr ? std::string(old) : std::string("\x01"));
      ::unsetenv(v);
    }
  }
  void TearDown() override {
    int i = 0;
    for (const char* v : {"OCWDHX", "HXHOME", "LCHXEX", "HOME"}) {
      if (saved[i] == "\x01") ::unsetenv(v);
      else ::setenv(v, saved[i].c_str(), 1);
      ++i;
    }
  }
  std::string makedir(const std::string& name, std::vector<std::string> files) {
    const std::string d = tmp.path(name);
    ::mkdir(d.c_str(), 0755);
    for (const std::string& f : files) hxtest::writefile(d + "/" + f, "");
    return d;
  }
  static std::vector<std::string> all() {
    return {"menu.data1", "menu.data2", "menu.data3", "box.data1", "box.data2", "box.data3"};
  }
  // The directory found, or "exit" when the search ended the program; the
  // build's places are the given ones.
  static std::string search(std::string& out, const std::vector<std::string>& built = {}) {
    char dir[257];
    hxint len = 0;
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    std::string found;
    try {
      finddatadir(dir, len, 257, built);
      found = std::string(dir, static_cast<std::size_t>(len));
    } catch (const RunEnd& e) {
      found = "exit " + std::to_string(e.status);
    }
    (void)unitflush(termout);
    out = testing::internal::GetCapturedStdout();
    return found;
  }
};

TEST_F(Datadirs, OrderOfTheSearchAndTheWarning) {
  const std::string good = makedir("good", all());
  const std::string other = makedir("other", all());
  const std::string half = makedir("half", {"menu.data1", "box.data1"});
  const std::string nobox3 = makedir("nobox3", {"menu.data1", "menu.data2", "menu.data3",
                                                "box.data1", "box.data2"});
  std::string out;

  // OCWDHX wins over a good HXHOME, with no warning.
  ::setenv("OCWDHX", good.c_str(), 1);
  ::setenv("HXHOME", other.c_str(), 1);
  EXPECT_EQ(search(out), good + "/");
  EXPECT_EQ(out, "");

  // HXHOME without a trailing "/" is accepted and ends in "/".
  ::unsetenv("OCWDHX");
  EXPECT_EQ(search(out), other + "/");

  // HXHOME lacking files: the warning, then LCHXEX, then HOME.
  ::setenv("HXHOME", half.c_str(), 1);
  ::setenv("HOME", good.c_str(), 1);
  EXPECT_EQ(search(out), good + "/");
  const std::string b(17, ' ');
  EXPECT_EQ(out, b + "The Environment Variable HXHOME is currently\n" + b + "set to:\n\n" + b +
                     std::string(8, ' ') + half + "\n\n" + b +
                     "This directory does not contain the necessary data files\n\n");
  ::setenv("LCHXEX", other.c_str(), 1);
  EXPECT_EQ(search(out), other + "/");

  // A directory without box.data3 is rejected.
  ::unsetenv("HXHOME");
  ::unsetenv("LCHXEX");
  ::setenv("HOME", nobox3.c_str(), 1);
  EXPECT_NE(search(out), nobox3 + "/");
}

TEST_F(Datadirs, TheBuildsPlacesAfterTheFixedOnes) {
  // With no variable set, the install prefix's data/ and then the source
  // tree's: the first that holds the files.
  const std::string install = makedir("install", {"menu.data1"});
  const std::string source = makedir("source", all());
  std::string out;
  EXPECT_EQ(search(out, {install + "/", source}), source + "/");
  EXPECT_EQ(out, "");
  // The build itself names the data/ beside the program's folder (an
  // installation's bin/), the install prefix's and the source tree's
  // data/ last, which a clone holds.
  const std::vector<std::string> built = builtdatadirs();
  const char* src = std::getenv("HX_SOURCE_DIR");
  ASSERT_EQ(built.size(), 3u);
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(built[0], programdir() + "../data/");
  EXPECT_EQ(built[2], std::string(src) + "/data/");
  const std::string found = search(out, built);
  EXPECT_TRUE(found == built[0] || found == built[1] || found == built[2]) << found;
  EXPECT_EQ(out, "");
}

TEST_F(Datadirs, NoneFoundPrintsWhereItLookedAndExits) {
  ::setenv("HOME", tmp.dir.c_str(), 1);
  std::string out;
  if (hxtest::fileexists("/usr/hexmaker/menu.data1") || hxtest::fileexists("/usr/Hexmaker/menu.data1") ||
      hxtest::fileexists("/usr/HEXMAKER/menu.data1"))
    GTEST_SKIP() << "an installation directory exists on this machine";
  EXPECT_EQ(search(out, {tmp.path("nothing") + "/"}), "exit 1");
  const std::string b(17, ' ');
  EXPECT_EQ(out.substr(0, b.size() + 28), b + "Data files are not found in\n");
  EXPECT_NE(out.find(b + "   (g) /usr/HEXMAKER\n" + b + "   (h) " + tmp.path("nothing") + "/\n"), std::string::npos);
  EXPECT_NE(out.find(b + "Do this using the UNIX \"setenv\" command.\n  \n"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 38), "   E R R O R   T E R M I N A T I O N \n");
}

TEST(Guistart, DefaultGraphicsSizeByScreenWidth) {
  struct Case {
    hxint w, h, size, w1, w2;
  };
  const Case cases[] = {{640, 480, 352, 1, 0},   {641, 480, 475, 1, 1},   {800, 600, 475, 1, 1},
                        {900, 700, 525, 1, 1},   {1024, 768, 585, 5, 2},  {1152, 864, 640, 5, 4},
                        {1280, 1024, 750, 5, 4}, {1600, 1200, 926, 5, 4}, {1400, 900, 750, 5, 4},
                        {3000, 1100, 826, 5, 4}};
  for (const Case& c : cases) {
    hxint s = 0, w1 = -1, w2 = -1;
    gfxwinsize(c.w, c.h, s, w1, w2);
    EXPECT_EQ(s, c.size) << c.w << "x" << c.h;
    EXPECT_EQ(w1, c.w1) << c.w;
    EXPECT_EQ(w2, c.w2) << c.w;
  }
}

TEST(Guistart, RedrawDelay) {
  EXPECT_EQ(hxdelayvalue("2s5", 7), 25);
  EXPECT_EQ(hxdelayvalue("0", 7), 1);
  EXPECT_EQ(hxdelayvalue(nullptr, 7), 7);
  EXPECT_EQ(hxdelayvalue(nullptr, 0), 1);
  EXPECT_EQ(hxdelayvalue(std::string(40, '9').c_str(), 1) > 0, true);
}

TEST(Guistart, XOptionsBackingStoreAndLentrim0) {
  EXPECT_EQ(lentrim0("abc  ", 5), 3);
  EXPECT_EQ(lentrim0("ab\0  ", 5), 2);
  EXPECT_EQ(lentrim0("     ", 5), 1);

  std::vector<std::string> words = {"hx", "-backing", "Always", "-font", "6x10", "-display",
                                    "far:1", "-backing"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  hxint none = 0;
  backingstore(none);
  setprogargs(static_cast<int>(argv.size()), argv.data());
  xoptions();
  hxint mode = -1;
  backingstore(mode);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(xfontname(), "6x10");
  EXPECT_EQ(xdisplayname(), "far:1");

  words = {"hx", "-backing", "always", "-backing", "WhenMappedx"};
  argv.clear();
  for (std::string& w : words) argv.push_back(w.data());
  setprogargs(static_cast<int>(argv.size()), argv.data());
  xoptions();
  mode = -1;
  backingstore(mode);
  EXPECT_EQ(mode, 2);  // neither value is one of the two words
  setprogargs(0, nullptr);
  mode = 0;
  backingstore(mode);
  mode = -1;
  backingstore(mode);
  EXPECT_EQ(mode, -1);
}

}  // namespace

namespace {

TEST(Guistart, TextCellsFromTheBorderAndTheFontLayer) {
  hxtest::Session s;
  hx::guistate.borderwidth = 3;
  // Metrics of an earlier font and brackets a menu file replaced.
  hx::textcells.cellw = 9.0;
  hx::textcells.icellh = 15;
  hx::textcells.scale[1] = 2.0;
  hx::textcells.open = '<';
  hx::textwininit();
  const hx::Textcells& t = hx::textcells;
  EXPECT_EQ(t.margin[0], 3.0);
  EXPECT_EQ(t.margin[1], 3.0);
  // No display: the font layer gives 0 for the width and the height.
  EXPECT_EQ(t.cellw, 0.0);
  EXPECT_EQ(t.cellh, 0.0);
  EXPECT_EQ(t.icellw, 0);
  EXPECT_EQ(t.icellh, 0);
  EXPECT_EQ(t.scale[0], 1.0);
  EXPECT_EQ(t.scale[1], 1.0);
  EXPECT_EQ(t.open, '[');
  EXPECT_EQ(t.close, ']');
  hx::guistartreset();
}

}  // namespace
