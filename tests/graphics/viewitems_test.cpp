// The view pictures' display-list items through both drivers, into a 64 x
// 64 colour image: the part picture labels a defined surface for the item
// "sd" and changes nothing else of the picture; over the merged model of
// the parts built before it draws each kind of its table as the merge
// picture draws the same item over the same model, pixel for pixel, and
// names none as left out; a -1 entry leaves its token scale alone. The
// merge picture numbers its face's element for "3d".
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/setviews.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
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
  // Curve labels over no curve: the same picture, nothing named.
  EXPECT_EQ(picture({47, 51}, true), labelled);
  EXPECT_EQ(s.out.find("display list entries"), std::string::npos) << s.out;
}

// The members of the face set "ring" by kind: one shell, element 22.
std::vector<hxint> ringmembers(std::string_view name, hxint k) {
  if (name != "ring    " || k != 1) return {};
  // The key of element 22 (8 x 22 / 4 + ..., bytes 0 and 2 exchanged and
  // bit-reversed as the store keeps them), no links, the corners.
  auto rev = [](hxint b) {
    hxint r = 0;
    for (int q = 0; q < 8; ++q) r |= ((b >> q) & 1) << (7 - q);
    return r;
  };
  const hxint v = 2 * 22;
  const hxint key = (v & ~hxint{0xff00ff}) | rev((v >> 16) & 0xff) | rev(v & 0xff) << 16;
  return {key, -1, -1, 2, 3, 6, 5, 0, 0, 0, 0, 0, 0};
}

// The merged model of the parts built before for the items: a 3 x 3 grid
// of nodes over (0.3 .. 0.7)^2 at depth 0.4, node 10 of part 2 merged into
// node 5, the end of part 2's beam; the merge phase's projection the picture's own, so that both
// drivers place it alike. Its element faces: a brick face (element 21),
// two shells (22, 23) and a beam (24); their records for the located
// elements (the shell 22, the brick 21 on the face twice); nodes 1 and 9
// held in x, joint 1 a revolute joint of nodes 1, 5 and 9; a velocity on
// the shell 23, a heat generation on the shell 22, the free edge 7-9.
void itemmodel() {
  std::vector<hxtest::Scenenode> nodes;
  for (int k = 0; k < 10; ++k) {
    const int q = k < 9 ? k : 4;
    const double x = 0.3 + 0.2 * (q % 3), y = 0.3 + 0.2 * (q / 3);
    double wx = 0.0, wy = 0.0, wd = 0.0;
    projpoint(wx, wy, wd, x, y, 0.4, viewstate.angle, viewstate.zoom);
    nodes.push_back({x, y, 0.4, k < 9 ? k + 1 : 5, wx, wy, wd});
  }
  hxtest::mergedscene(nodes);
  hxtest::partranges({{1, 9}, {10, 10}});
  wasetlen(wa::wirecoord, 0);
  const hxint n = 10;
  waensure(wa::bitarrays, 1);
  for (hxint k = 1; k <= n; ++k) bfput1(wordptr(wabase(wa::bitarrays)), k - 1, 1);
  for (const hxint k : {1, 9}) wasetint(wa::work7, nodecolpos(n, Nodecol::code, k), 1);
  const std::int64_t part = std::int64_t{1} << 28 | 1;
  const std::int64_t recs[4][6] = {{1, 2, 5, 4, part, 21}, {2, 3, 6, 5, part, 22}, {4, 5, 8, 7, part, 23},
                                   {10, 9, 0, 0, std::int64_t{2} << 28 | 1, 24}};
  waensure(wa::extpoly, 24);
  for (hxint r = 0; r < 4; ++r)
    for (hxint w = 0; w < 6; ++w) wasetint(wa::extpoly, 6 * r + w + 1, recs[r][w]);
  setdrawpolys(1, 3, 4, 0, 0, 0);
  // The shell 22 and the velocity of the shell 23.
  hxint shell[17] = {2, 3, 6, 5, 1};
  scrfc4put(shell);
  hxint vel[17] = {4, 5, 8, 7, -18, 0, std::bit_cast<hxint>(1.0), std::bit_cast<hxint>(0.5), 0};
  scrfc4put(vel);
  meshadd(&Meshcounts::nface4rec, 2);
  meshadd(&Meshcounts::nshell4);
  hxint brick[10] = {1, 2, 5, 4, 1, 2, 5, 4, 1, 0};
  scrbr8put(brick);
  meshadd(&Meshcounts::nbrick8);
  std::array<hxint, 20> rev{};
  rev[0] = 2, rev[1] = 1, rev[2] = 5, rev[3] = 9, rev[4] = 5;
  setfeatjoint(1, rev);
  waensure(wa::brickhilite, 5);
  const hxint heat[5] = {1, 2, 3, 6, 5};
  for (hxint k = 0; k < 5; ++k) wasetint(wa::brickhilite, k + 1, heat[k]);
  waensure(wa::specpoly, 2);
  wasetint(wa::specpoly, 1, 7), wasetint(wa::specpoly, 2, 9);
  Setviews v = setviews();
  v.fsetmembers = ringmembers;
  setsetviews(v);
}

// The pixels that differ, with their values in b.
std::vector<std::pair<std::size_t, std::uint32_t>> diff(const std::vector<std::uint32_t>& a,
                                                        const std::vector<std::uint32_t>& b) {
  std::vector<std::pair<std::size_t, std::uint32_t>> d;
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (a[k] != b[k]) d.emplace_back(k, b[k]);
  return d;
}

TEST_F(Viewitems, ThePartPictureDrawsTheMergedModelsItemsAsTheMergePictureDoes) {
  itemmodel();
  // A display of no colour levels: the palette's index colours, so that a
  // red fill (colour 23) differs from the mesh under it.
  setcolorinfohook([](Colorinfo& c) { c.ncolors = 0; });
  lightingreset();
  hxint ring = 0;
  packtext("ring    ", 8, &ring, 1);
  struct Case {
    hxint kind;
    std::vector<std::int64_t> words;
  };
  const Case cases[] = {
      {1, {1}},    {12, {1}},   {23, {}},    {24, {}},    {25, {}},     {26, {}},     {33, {1, 2}},
      {39, {}},    {41, {1}},   {43, {1}},   {54, {}},    {61, {1, 1}}, {64, {}},     {73, {ring, 0}},
      {74, {ring, 0}},
  };
  // The pictures of a list of one entry.
  auto draw = [&](const Case& c, bool part) {
    displistclear();
    EXPECT_TRUE(displistadd(c.kind, c.words.empty() ? nullptr : c.words.data()));
    s.out.clear();
    s.run("", [part] {
      if (part) viewpart();
      else viewmerge(1);
    });
    return viewpic.r.pixels;
  };
  const auto partplain = picture({}, true), mergeplain = picture({}, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto part = draw(c, true);
    EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
    const auto merge = draw(c, false);
    const auto drawn = diff(partplain, part);
    EXPECT_FALSE(drawn.empty()) << s.out;
    EXPECT_EQ(drawn, diff(mergeplain, merge));
  }
  // The free faces and cracks over the special polygon 1 2 5 4, which the
  // merge picture's mesh pass fills too: here the polygon's inside is
  // filled red (its outline in colour 15 lies on the mesh's own), nothing
  // outside its pixels (rows and columns 19 .. 32).
  waensure(wa::specpoly, 4);
  for (hxint k = 0; k < 4; ++k) wasetint(wa::specpoly, k + 1, std::array<hxint, 4>{1, 2, 5, 4}[static_cast<std::size_t>(k)]);
  setfacelists(1, 0, 0);
  for (const hxint kind : {66, 88}) {
    SCOPED_TRACE(kind);
    const auto plain = picture({}, true), faces = picture({kind}, true);
    EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
    EXPECT_EQ(changed(plain, faces), std::set<std::uint32_t>{palettecolour(23)});
    const Vwraster& r = viewpic.r;
    hxint red = 0;
    for (hxint row = 0; row < r.nrow; ++row)
      for (hxint col = 0; col < r.ncol; ++col)
        if (plain[r.word(row, col)] != faces[r.word(row, col)]) {
          ++red;
          EXPECT_TRUE(row >= 19 && row <= 32 && col >= 19 && col <= 32) << row << " " << col;
        }
    EXPECT_GT(red, 100);
  }
  setfacelists(0, 0, 0);
  setsetviews(Setviews{});
  featviewreset();
  lightingreset();
}

// The pixels of the grid's square and round it, away from the title bands.
std::vector<std::uint32_t> middle(const Vwraster& r) {
  std::vector<std::uint32_t> m;
  for (hxint row = 8; row < 56; ++row)
    for (hxint col = 8; col < 56; ++col) m.push_back(r.pixels[r.word(row, col)]);
  return m;
}

// The -1 entries of the part picture leave the token scale as it is: the
// rings of the held nodes keep their size.
TEST_F(Viewitems, ATokenScaleEntryLeavesThePartPicturesScale) {
  itemmodel();
  const std::int64_t dof = 1, big = std::bit_cast<std::int64_t>(40.0);
  displistclear();
  ASSERT_TRUE(displistadd(1, &dof));
  s.run("", [] { viewpart(); });
  const auto rings = middle(viewpic.r);
  displistclear();
  ASSERT_TRUE(displistadd(-1, &big));
  ASSERT_TRUE(displistadd(1, &dof));
  s.run("", [] { viewpart(); });
  EXPECT_EQ(middle(viewpic.r), rings);
  // The merge picture takes it for the entries after it.
  displistclear();
  ASSERT_TRUE(displistadd(1, &dof));
  s.run("", [] { viewmerge(1); });
  const auto small = middle(viewpic.r);
  const double was = drawset.tokenscale;
  displistclear();
  ASSERT_TRUE(displistadd(-1, &big));
  ASSERT_TRUE(displistadd(1, &dof));
  s.run("", [] { viewmerge(1); });
  EXPECT_NE(middle(viewpic.r), small);
  settokenscale(was);
  featviewreset();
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
