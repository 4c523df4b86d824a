// The wire frame of the part being defined: the mesh cell by cell from the
// face and edge maps, the depth cut, null intervals, the quadratic mesh, the
// face lists and the reduced lattice with its node markers, on a recording
// canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/parchunks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/partwire.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "partphase/commands/idxedit.h"
#include "tests/graphics/canvas.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

using hxtest::blockpart;

// The drawer's view of full nodes at window positions x, y and depth d, n a
// direction, and of the part's maps.
Partwire wireof(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& d,
                const hxint n[3]) {
  Partwire p;
  p.wx = Realarr(x.data());
  p.wy = Realarr(y.data());
  p.depth = Realarr(d.data());
  for (int e = 0; e < 3; ++e) p.n[e] = n[e];
  p.facemaps = regfacemaps();
  p.wf = bfmaptab.regface;
  p.edgemaps = regdrawnmaps();
  p.we = bfmaptab.regedge;
  p.nodemap = regnodemap();
  return p;
}

// Window coordinates of the full nodes: x from i and k, y from j and k, so
// that every node has a point of its own; depth 0 (in front).
struct Nodes {
  std::vector<double> x, y, d;
  hxint n[3];
  Nodes(hxint ni, hxint nj, hxint nk) : n{ni, nj, nk} {
    for (hxint c = 1; c <= nk; ++c)
      for (hxint b = 1; b <= nj; ++b)
        for (hxint a = 1; a <= ni; ++a) {
          x.push_back(0.1 + 0.1 * static_cast<double>(a) + 0.013 * static_cast<double>(c));
          y.push_back(0.1 + 0.1 * static_cast<double>(b) + 0.017 * static_cast<double>(c));
          d.push_back(0.0);
        }
  }
  hxint at(hxint a, hxint b, hxint c) const { return a + n[0] * ((b - 1) + n[1] * (c - 1)); }
  Partwire wire() const { return wireof(x, y, d, n); }
  int between(const hxtest::Canvas& c, hxint p, hxint q) const {
    return c.count(x[p - 1], y[p - 1], x[q - 1], y[q - 1]);
  }
};

TEST(Partwire, BlocksAreDrawnCellByCell) {
  hxtest::Session s;
  struct Case {
    hxint n;           // full nodes a direction, one block
    std::size_t segs;  // 6 faces' cell sides plus the face edges again
    bool midline;      // the middle line of the front face
  } cases[] = {{3, 6 * 4 * 4 + 12 * 2, true}, {2, 6 * 4 + 12, false}};
  for (const Case& k : cases) {
    std::vector<hxint> l = {1, k.n};
    blockpart(l, l, l);
    const Nodes nodes(k.n, k.n, k.n);
    hxtest::Canvas c;
    c.width = 3;
    graphics::picout.linethick = 2.6;
    drwpartmesh(nodes.wire());
    EXPECT_EQ(c.segs.size(), k.segs) << k.n;
    if (k.midline) {
      EXPECT_GT(nodes.between(c, nodes.at(2, 1, 3), nodes.at(2, 2, 3)), 0);
    }
    EXPECT_EQ(c.width, 3);  // the width the drawer found
  }
}

TEST(Partwire, MapsDepthAndNullIntervalsLeaveSidesOut) {
  hxtest::Session s;
  std::vector<hxint> l = {1, 3};
  blockpart(l, l, l);
  Nodes nodes(3, 3, 3);
  // The face normal to k at k = 3 (reduced 2) left out: its cell sides go,
  // its border stays where the other faces and the edges have it.
  bfput1(regfacemaps() + 2 * bfmaptab.regface, facebit(2, 1, 1, 2), 1);
  regionedgemaps();
  {
    hxtest::Canvas c;
    drwpartmesh(nodes.wire());
    EXPECT_EQ(nodes.between(c, nodes.at(2, 1, 3), nodes.at(2, 2, 3)), 0);
    EXPECT_GT(nodes.between(c, nodes.at(1, 1, 3), nodes.at(2, 1, 3)), 0);
  }
  bfput1(regfacemaps() + 2 * bfmaptab.regface, facebit(2, 1, 1, 2), 0);
  regionedgemaps();
  // A node behind the cut takes every side it ends.
  nodes.d[nodes.at(2, 2, 3) - 1] = depthset.cut;
  {
    hxtest::Canvas c;
    drwpartmesh(nodes.wire());
    EXPECT_EQ(nodes.between(c, nodes.at(2, 1, 3), nodes.at(2, 2, 3)), 0);
    EXPECT_EQ(nodes.between(c, nodes.at(1, 2, 3), nodes.at(2, 2, 3)), 0);
    EXPECT_GT(nodes.between(c, nodes.at(1, 1, 3), nodes.at(2, 1, 3)), 0);
    // The plate drawer has no depth test.
    c.segs.clear();
    blockpart(l, l, {1});
    Nodes flat(3, 3, 1);
    flat.d[flat.at(2, 2, 1) - 1] = depthset.cut;
    drwplatemesh(flat.wire());
    EXPECT_EQ(c.segs.size(), 4u * 4 + 4 * 2);
    EXPECT_GT(flat.between(c, flat.at(2, 1, 1), flat.at(2, 2, 1)), 0);
  }
  // A null interval in k leaves out every face and edge that touches it.
  blockpart(l, l, {1, 0, 3});
  {
    hxtest::Canvas c;
    drwpartmesh(nodes.wire());
    EXPECT_FALSE(c.segs.empty());
    // No segment runs along k.
    for (hxint a = 1; a <= 3; ++a)
      for (hxint b = 1; b <= 3; ++b)
        for (hxint k = 1; k <= 2; ++k) EXPECT_EQ(nodes.between(c, nodes.at(a, b, k), nodes.at(a, b, k + 1)), 0);
  }
}

TEST(Partwire, QuadraticCellsAndFaceLists) {
  hxtest::Session s;
  // Node step 2 over full indices 1..5 and 1..4: cells of 2 x 2 through the
  // mid-side nodes; the odd interval leaves its last full index out.
  blockpart({1, 5}, {1, 4}, {1, 3});
  Nodes nodes(5, 4, 3);
  {
    hxtest::Canvas c;
    drwpartmesh2(nodes.wire());
    EXPECT_GT(nodes.between(c, nodes.at(1, 1, 3), nodes.at(2, 1, 3)), 0);
    EXPECT_GT(nodes.between(c, nodes.at(2, 1, 3), nodes.at(3, 1, 3)), 0);
    EXPECT_EQ(nodes.between(c, nodes.at(1, 3, 3), nodes.at(1, 4, 3)), 0);
  }
  // Face lists: a 4-node entry, an 8-node entry, a 9-node entry.
  std::vector<std::int64_t> lists = {
      nodes.at(1, 1, 1), nodes.at(2, 1, 1), nodes.at(2, 2, 1), nodes.at(1, 2, 1),
      nodes.at(1, 1, 2), nodes.at(2, 1, 2), nodes.at(3, 1, 2), nodes.at(3, 2, 2),
      nodes.at(3, 3, 2), nodes.at(2, 3, 2), nodes.at(1, 3, 2), nodes.at(1, 2, 2),
      nodes.at(1, 1, 3), nodes.at(2, 1, 3), nodes.at(3, 1, 3), nodes.at(3, 2, 3),
      nodes.at(3, 3, 3), nodes.at(2, 3, 3), nodes.at(1, 3, 3), nodes.at(1, 2, 3),
      nodes.at(2, 2, 3), 0, 0, 0};
  hxtest::Canvas c;
  drwfacelist(nodes.wire(), lists.data(), 1, 1, 1);
  EXPECT_EQ(c.segs.size(), 4u + 8u + 12u);
  for (const hxtest::Drawnseg& g : c.segs) EXPECT_EQ(g.pen, 2);
  // An entry naming a node outside the part is passed over.
  c.segs.clear();
  lists[1] = 999;
  drwfacelist(nodes.wire(), lists.data(), 1, 0, 0);
  EXPECT_TRUE(c.segs.empty());
}

TEST(Partwire, LatticeMarksTheShownNodesOnly) {
  hxtest::Session s;
  // Two reduced nodes a direction: the node at the last i of the first row
  // and the first of the next row have bits of their own.
  blockpart({1, 3}, {1, 3}, {1, 3});
  std::vector<double> y, x;
  for (hxint k = 1; k <= 2; ++k)
    for (hxint j = 1; j <= 2; ++j)
      for (hxint i = 1; i <= 2; ++i) {
        x.push_back(0.2 + 0.3 * static_cast<double>(i) + 0.05 * static_cast<double>(k));
        y.push_back(0.2 + 0.3 * static_cast<double>(j) + 0.05 * static_cast<double>(k));
      }
  Partwire p;
  p.wx = Realarr(x.data());
  p.wy = Realarr(y.data());
  p.facemaps = regfacemaps();
  p.wf = bfmaptab.regface;
  p.edgemaps = regdrawnmaps();
  p.we = bfmaptab.regedge;
  p.nodemap = regnodemap();
  regnodeset(2, 1, 1, true);
  EXPECT_FALSE(regnodeshown(1, 2, 1));
  hxtest::Canvas c;
  drwpartsel(p);
  // 6 faces of 4 sides, 12 edges, one hexagon of 6 sides.
  EXPECT_EQ(c.segs.size(), 6u * 4 + 12 + 6);
}

}  // namespace

namespace {

// A block of 60 x 60 x 60 cells (more sides a face than one run of cells)
// spread over the window and a little past its right and top edges, one
// line of nodes behind the depth cut.
struct Bigblock {
  static constexpr hxint n = 61;
  std::vector<double> x, y, d;
  Bigblock() {
    std::vector<hxint> l = {1, n};
    blockpart(l, l, l);
    for (hxint c = 1; c <= n; ++c)
      for (hxint b = 1; b <= n; ++b)
        for (hxint a = 1; a <= n; ++a) {
          const double u = static_cast<double>(a - 1) / (n - 1), v = static_cast<double>(b - 1) / (n - 1),
                       w = static_cast<double>(c - 1) / (n - 1);
          x.push_back(0.05 + 0.8 * u + 0.25 * w);
          y.push_back(0.04 + 0.75 * v + 0.3 * w);
          d.push_back(b == 17 ? farmark : 0.0);
        }
  }
  Partwire wire() const {
    const hxint ns[3] = {n, n, n};
    return wireof(x, y, d, ns);
  }
};

}  // namespace

// The cells are made in runs on the work threads: the same segments in the
// same order on 1, 4 and 15 threads as one segment at a time, and the same
// again when they go to the X layer in its own pixels, each end at
// (trunc(x + dx), top - trunc(y + dy)) of its pixel position in a viewport of
// 1000 x 800 pixels; at node steps 1 and 2.
TEST(Partwire, TheSameMeshOnAnyCountOfThreads) {
  hxtest::Session s;
  const Bigblock b;
  const Devframe f{3.5, -2.25, 799.0};
  auto ends = [](double x, double y) {
    return std::pair<int, int>(static_cast<int>(std::trunc(1000.0 * x + 3.5)),
                               799 - static_cast<int>(std::trunc(800.0 * y - 2.25)));
  };
  for (const auto draw : {static_cast<void (*)(const Partwire&)>(drwpartmesh),
                          static_cast<void (*)(const Partwire&)>(drwpartmesh2)}) {
    std::vector<hxtest::Drawnseg> one;
    {
      hxtest::Canvas c;
      setworkthreads(1);
      draw(b.wire());
      one = c.segs;
    }
    ASSERT_GT(one.size(), 6u * 60 * 60);
    for (const hxint threads : {1, 4, 15}) {
      setworkthreads(threads);
      {
        hxtest::Canvas c(true);
        draw(b.wire());
        ASSERT_EQ(c.segs.size(), one.size()) << threads << " threads";
        hxint wrong = 0;
        for (std::size_t k = 0; k < one.size(); ++k)
          if (c.segs[k].x1 != one[k].x1 || c.segs[k].y1 != one[k].y1 || c.segs[k].x2 != one[k].x2 ||
              c.segs[k].y2 != one[k].y2)
            ++wrong;
        EXPECT_EQ(wrong, 0) << threads << " threads";
      }
      hxtest::Canvas c(true);
      vpdefine(0.0, 1000.0, 0.0, 800.0, 1, 9);
      c.device(f);
      draw(b.wire());
      EXPECT_TRUE(c.segs.empty());
      ASSERT_EQ(c.devsegs.size(), one.size()) << threads << " threads, in pixels";
      hxint wrong = 0;
      for (std::size_t k = 0; k < one.size(); ++k) {
        const auto [x1, y1] = ends(one[k].x1, one[k].y1);
        const auto [x2, y2] = ends(one[k].x2, one[k].y2);
        const Devseg& e = c.devsegs[k];
        if (e.x1 != x1 || e.y1 != y1 || e.x2 != x2 || e.y2 != y2) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << threads << " threads, in pixels";
    }
    setworkthreads(0);
  }
}
