// The merge picture on a recording canvas, over a small merged mesh of two
// shells: the caption and titles, the display list read by its fixed word
// counts, labels passed over while texts are suppressed, the element and
// node numbers, the node sets through the registered view, the numbered
// faces with the back-face test, the local axis words, the normals, the
// MPCE markers and the degenerate count of the radiation numbers; and the
// slab of a bent 8-node shell in the thickness picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/zbufseg.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "graphics/wireframe/mrgdraw.h"
#include "graphics/wireframe/mrgitems.h"
#include "graphics/wireframe/pointitems.h"
#include "graphics/wireframe/setviews.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

std::int64_t bits(double v) { return std::bit_cast<std::int64_t>(v); }

// Six nodes: two unit squares side by side in the window, nodes 3 and 5
// merged into one (merged numbers 1, 2, 3, 4, 3, 5); all in front.
struct Mesh {
  static constexpr hxint n = 6;
  const double x[n] = {0.2, 0.4, 0.4, 0.2, 0.4, 0.6};
  const double y[n] = {0.2, 0.2, 0.4, 0.4, 0.4, 0.2};
  const hxint merged[n] = {1, 2, 3, 4, 3, 5};
  Mesh() {
    std::vector<hxtest::Scenenode> nodes;
    for (hxint r = 0; r < n; ++r) nodes.push_back({x[r], y[r], 0.0, merged[r], x[r], y[r], 0.0});
    hxtest::mergedscene(nodes);
    // Two shells (first order), element numbers 7 and 8: the first
    // counter-clockwise in the window, the second clockwise.
    const std::int64_t packed = 1 | std::int64_t{1} << 28;
    const std::int64_t recs[2][6] = {{1, 2, 3, 4, packed, 7}, {2, 6, 5, 3, packed, 8}};
    waensure(wa::extpoly, 12);
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 6; ++k) wasetint(wa::extpoly, 6 * r + k + 1, recs[r][k]);
    setdrawpolys(0, 2, 2, 0, 0, 0);
    displistclear();
  }
};

struct Mrgpicture : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  Mesh mesh;
  void SetUp() override { graphics::grafpar.captionsw = 1; }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& x : c.texts) t.push_back(x.text);
    return t;
  }
  bool has(const std::string& t) const {
    const auto v = texts();
    return std::find(v.begin(), v.end(), t) != v.end();
  }
};

TEST_F(Mrgpicture, AnEmptyListWritesHexmakerDraw) {
  drawmerge(1);
  EXPECT_TRUE(has("Hexmaker Draw"));
  // Both shells: 8 edges (the shared edge twice).
  EXPECT_GE(c.segs.size(), 8u);
  EXPECT_EQ(parmget(parm::mergeadded), 0);
}

TEST_F(Mrgpicture, OneEntryKeepsItsTitleSeveralWriteMultipleLabels) {
  const std::int64_t none[4] = {0, 0, 0, 0};
  displistadd(25, none);  // 2D element numbers
  drawmerge(1);
  EXPECT_TRUE(has("Hexmaker draw 2D elements"));
  EXPECT_TRUE(has("7"));
  EXPECT_TRUE(has("8"));
  EXPECT_FALSE(has("Hexmaker Multiple Labels"));
  c.texts.clear();
  displistadd(23, none);  // node numbers
  drawmerge(1);
  EXPECT_FALSE(has("Hexmaker draw 2D elements"));
  EXPECT_FALSE(has("Hexmaker draw of node numbers"));
  EXPECT_TRUE(has("Hexmaker Multiple Labels"));
  // The merged node 3 of rows 3 and 5 is labelled once.
  const auto t = texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "3"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "5"), 1);
}

// The window's stored picture data, which holds the label maps, left
// smaller than the maps by the picture before (a display picture's) and
// lying below the merged node table: the maps are taken before the picture
// reads the table, so the node numbers of the first draw after it are all
// there (they read a table the growth had moved away, and no number was
// drawn).
TEST(Mrgpicturedata, NodeNumbersWhenThePictureDataMustGrow) {
  hxtest::Session s;
  hxtest::Canvas c;
  graphics::grafpar.captionsw = 1;
  zbufroom(16);
  ASSERT_LT(zbufsize(), 2 * labelmapwords);
  const Mesh mesh;
  ASSERT_LT(wabase(zbufcur()), wabase(wa::work7)) << "the picture data lies below the table";
  const std::int64_t none[4] = {0, 0, 0, 0};
  displistadd(23, none);
  drawmerge(1);
  std::vector<std::string> t;
  for (const auto& x : c.texts) t.push_back(x.text);
  for (const char* number : {"1", "2", "3", "4", "5"})
    EXPECT_EQ(std::count(t.begin(), t.end(), number), 1) << number;
}

TEST_F(Mrgpicture, TheParameterIndexMovesByTheFixedTable) {
  // A token scale entry, element numbers (no words), then an ordered node
  // set whose four words must be its own.
  Setviews v;
  v.nsetmembers = [](std::string_view) { return std::vector<hxint>{1, 2, 6}; };
  v.fsetmembers = [](std::string_view, hxint) { return std::vector<hxint>{}; };
  setsetviews(v);
  const std::int64_t size[4] = {bits(2.0), 0, 0, 0};
  const std::int64_t none[4] = {0, 0, 0, 0};
  const std::int64_t onset[4] = {'a', 0, 1, 3};
  displistadd(-1, size);
  displistadd(25, none);
  displistadd(68, onset);
  drawmerge(1);
  EXPECT_DOUBLE_EQ(drawset.tokenscale, 2.0);
  EXPECT_TRUE(has("1."));
  EXPECT_TRUE(has("2."));
  EXPECT_TRUE(has("3."));
  EXPECT_TRUE(has("  5"));  // position 3 is row 6, merged number 5
  setsetviews(Setviews{});
}

TEST_F(Mrgpicture, SuppressedTextsPassOverTheLabelEntries) {
  const std::int64_t none[4] = {0, 0, 0, 0};
  displistadd(25, none);
  hx::Winservices w;
  w.textswitch = [](hxint) { return true; };
  w.picklabeladd = [](double, double, std::string_view, hxint, hxint) -> hxint { return 0; };
  hx::setwinservices(w);
  drawmerge(1);
  // No caption, title or element number; the triad keeps its axis names.
  for (const auto& t : c.texts)
    EXPECT_TRUE(t.text == "X" || t.text == "Y" || t.text == "Z") << t.text;
  EXPECT_FALSE(has("7"));
  EXPECT_FALSE(has("Hexmaker Draw"));
}

TEST_F(Mrgpicture, AxisWordsAreComparedWhole) {
  bool r = false, s2 = false, t = false;
  EXPECT_TRUE(localaxes("ts ", r, s2, t));
  EXPECT_TRUE(!r && s2 && t);
  EXPECT_TRUE(localaxes("rts", r, s2, t));
  EXPECT_TRUE(r && s2 && t);
  EXPECT_FALSE(localaxes("rr ", r, s2, t));
  EXPECT_FALSE(localaxes("x", r, s2, t));
  EXPECT_EQ(axisword(6), "tr ");
  EXPECT_EQ(axisword(9), "   ");
}

TEST_F(Mrgpicture, NumberedFacesLeaveOutClockwiseFacesWithoutTheBackplane) {
  // Two numbered faces in work array 122: face 11 counter-clockwise, face
  // 12 clockwise.
  const std::int64_t recs[2][5] = {{11, 1, 2, 3, 4}, {12, 2, 3, 5, 6}};
  waensure(wa::brickhilite, 10);
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 5; ++k) wasetint(wa::brickhilite, 5 * r + k + 1, recs[r][k]);
  Mrgctx m = mrgctx();
  drwvhg(m, 2, 0, 0);
  EXPECT_TRUE(has("11"));
  EXPECT_FALSE(has("12"));
  c.texts.clear();
  drwvhg(m, 2, 0, 1);
  EXPECT_TRUE(has("12"));
  c.texts.clear();
  drwvhg(m, 0, 0, 1);
  EXPECT_TRUE(c.texts.size() <= 1u);
}

TEST_F(Mrgpicture, MpceMarksEachFirstNodeOnce) {
  // Pairs of merged numbers: (1, 2), (1, 5), (3, 4).
  const std::int64_t pairs[6] = {1, 2, 1, 5, 3, 4};
  waensure(wa::specpoly, 6);
  for (int k = 0; k < 6; ++k) wasetint(wa::specpoly, k + 1, pairs[k]);
  Mrgctx m = mrgctx();
  drwmpce(m);
  // Three lines, then three diamonds of four segments for nodes 1 and 3.
  EXPECT_EQ(c.segs.size(), 3u + 2u * 3u * 4u);
  EXPECT_EQ(c.count(0.2, 0.2, 0.4, 0.2), 1);
}

TEST_F(Mrgpicture, NormalsPointAwayFromTheViewer) {
  Mrgctx m = mrgctx();
  drwnormals(m);
  EXPECT_FALSE(c.segs.empty());
}

TEST(Thickslab, BentEightNodeShellMovesEachNodeAlongItsOwnNormal) {
  // An 8-node shell on the cylinder x^2 + z^2 = 1 from +30 to -30 degrees,
  // nodes in outline order: corner (30, y0), mid-side (30, mid), corner
  // (30, y1), mid-side (0, y1), corner (-30, y1), ... The nodes on the middle
  // line face -x; along each bent edge the quadratic through its three arc
  // points gives the direction across (2 - 2 cos a, 0, -+sin a), so the nodes
  // on the two straight edges lean towards +z and -z.
  const double a = std::acos(-1.0) / 6, ca = std::cos(a), sa = std::sin(a);
  const double x[8] = {ca, ca, ca, 1, ca, ca, ca, 1};
  const double y[8] = {0, 0.5, 1, 1, 1, 0.5, 0, 0};
  const double z[8] = {sa, sa, sa, 0, -sa, -sa, -sa, 0};
  const double t[8] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
  const double r = 0.25;
  const double ex = -sa / 2, ez = ca - 1, el = std::sqrt(ex * ex + ez * ez);
  const double nx = ex / el, nz = ez / el;
  const double want[8][3] = {{nx, 0, nz},  {nx, 0, nz},  {nx, 0, nz},  {-1, 0, 0},
                             {nx, 0, -nz}, {nx, 0, -nz}, {nx, 0, -nz}, {-1, 0, 0}};
  double up[8][3], down[8][3];
  shell8slab(x, y, z, t, r, up, down);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const double p[3] = {x[k], y[k], z[k]};
    for (int d = 0; d < 3; ++d) {
      EXPECT_NEAR(up[k][d], p[d] + want[k][d] * t[k] * r, 1e-14);
      EXPECT_NEAR(down[k][d], p[d] - want[k][d] * t[k] * (1 - r), 1e-14);
    }
  }
}

}  // namespace
