// The view pictures' display-list items through both drivers, into a 64 x
// 64 colour image: the part picture labels a defined surface for the item
// "sd" and changes nothing else of the picture, and still names the
// entries it has no pass for; the merge picture numbers its face's element
// for "3d" and no longer names the entries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/wireframe/drawset.h"
#include "tests/support/imagelayer.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace viewitemstest {

using namespace hx;

using hxtest::palettecolour;

struct Viewitems : ::testing::Test {
  hxtest::Session s;
  std::string here;
  void SetUp() override {
    here = std::filesystem::current_path();
    ASSERT_EQ(chdir(s.dir.c_str()), 0);
    hxtest::palettelayer(64);
    // The picking registry of a picture window, which takes every label.
    Winservices w;
    w.picklabeladd = [](double, double, std::string_view, hxint, hxint) -> hxint { return 0; };
    setwinservices(w);
    hxtest::plainview();
    (void)viewgridflag(1);
    displistclear();
  }
  void TearDown() override {
    displistclear();
    setxpicture(Xpicture{});
    setcolorinfohook(nullptr);
    setwinservices(Winservices{});
    ASSERT_EQ(chdir(here.c_str()), 0);
  }
  // The picture's pixels after a driver ran with the items given.
  std::vector<std::uint32_t> picture(const std::vector<hxint>& kinds, bool part) {
    displistclear();
    for (const hxint k : kinds) (void)displistadd(k, nullptr);
    s.out.clear();
    s.run("", [part] {
      if (part) viewpart();
      else viewmerge(1);
    });
    return viewpic.r.pixels;
  }
  // The colours of the pixels that differ.
  static std::set<std::uint32_t> changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::set<std::uint32_t> c;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
      if (a[k] != b[k]) c.insert(b[k]);
    return c;
  }
};

TEST_F(Viewitems, ThePartPictureLabelsASurface) {
  hxtest::putsurface(1, 9, hxtest::gridpoints(3, 3, 0.2, 0.2, 0.3, 0.3, 0.0));
  const auto plain = picture({}, true);
  EXPECT_EQ(s.out.find("display list entries"), std::string::npos) << s.out;
  const auto labelled = picture({47}, true);
  EXPECT_EQ(s.out.find("display list entries"), std::string::npos) << s.out;
  ASSERT_EQ(plain.size(), labelled.size());
  EXPECT_EQ(changed(plain, labelled), (std::set<std::uint32_t>{palettecolour(1), palettecolour(63)}));
  // Node numbers have no pass in the part picture: named as left out.
  const auto nodes = picture({47, 23}, true);
  EXPECT_NE(s.out.find("display list entries"), std::string::npos) << s.out;
  EXPECT_EQ(nodes, labelled);
  // Curve labels the part picture does not draw at all: not named.
  (void)picture({47, 51}, true);
  EXPECT_EQ(s.out.find("display list entries"), std::string::npos) << s.out;
}

TEST_F(Viewitems, TheMergePictureNumbersItsElements) {
  std::vector<hxtest::Scenenode> nodes;
  const double x[4] = {0.3, 0.7, 0.7, 0.3}, y[4] = {0.3, 0.3, 0.7, 0.7};
  for (int k = 0; k < 4; ++k) nodes.push_back({x[k], y[k], 0.0, k + 1, x[k], y[k], 0.1});
  hxtest::mergedscene(nodes);
  waensure(wa::extpoly, 6);
  for (int k = 0; k < 4; ++k) wasetint(wa::extpoly, k + 1, k + 1);
  wasetint(wa::extpoly, 5, 1 | std::int64_t{1} << 28);
  wasetint(wa::extpoly, 6, 7);
  setdrawpolys(1, 1, 1, 0, 0, 0);
  const auto plain = picture({}, false);
  const auto labelled = picture({26}, false);
  EXPECT_EQ(s.out.find("display list entries"), std::string::npos) << s.out;
  EXPECT_EQ(changed(plain, labelled), (std::set<std::uint32_t>{palettecolour(1), palettecolour(63)}));
}

}  // namespace viewitemstest
