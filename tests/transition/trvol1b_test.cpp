// The linear volume transition refined along a face's second direction: a
// model and its copy with the face's two running directions exchanged
// (commands and coordinates alike) build the same transition elements, the
// one through trvola, the other through trvol1b, each element turning the
// right way in its own part's corner order; the records of the four
// transition files are as many.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/keystore.h"
#include "core/settings.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "tests/support/capture.h"
#include "tests/support/partrun.h"
#include "transition/volume/trvola.h"
#include "transition/cells/trrecords.h"

namespace trvol1btest {

using hx::hxint;
using Point = std::array<double, 3>;

// The six times signed volume of the hexahedron of corners p in the part's
// corner order, from the 24 tetrahedra of its faces' triangles about the
// centre (each face's corners listed outward).
double volume(const std::array<Point, 8>& p) {
  static constexpr int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 4, 7, 3}, {1, 2, 6, 5}};
  Point c{};
  for (const Point& q : p)
    for (int d = 0; d < 3; ++d) c[d] += q[d] / 8.0;
  const auto tet = [&](const Point& a, const Point& b, const Point& e) {
    const Point u{a[0] - c[0], a[1] - c[1], a[2] - c[2]}, v{b[0] - c[0], b[1] - c[1], b[2] - c[2]},
        w{e[0] - c[0], e[1] - c[1], e[2] - c[2]};
    return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
           u[2] * (v[0] * w[1] - v[1] * w[0]);
  };
  double s = 0.0;
  for (const auto& f : faces) {
    Point m{};
    for (const int k : f)
      for (int d = 0; d < 3; ++d) m[d] += p[k][d] / 4.0;
    for (int k = 0; k < 4; ++k) s += tet(p[f[k]], p[f[(k + 1) % 4]], m);
  }
  return s;
}

struct Built {
  // Each transition element as its sorted corner points (exchanged back).
  std::vector<std::vector<Point>> elems;
  hxint counts[4] = {};
  double minvolume = 1e300;
};

Built build(const std::string& commands, int a, int b) {
  hxtest::Partrun r;
  r.run("lsdyna keyword\n" + commands + "merge\n");
  Built got;
  EXPECT_EQ(r.status, -1) << r.out;
  if (r.status != -1) return got;
  std::copy(hx::genstate.trcount, hx::genstate.trcount + 4, got.counts);
  const auto point = [&](hxint n) {
    Point p{r.x[static_cast<std::size_t>(n)], r.y[static_cast<std::size_t>(n)], r.z[static_cast<std::size_t>(n)]};
    std::swap(p[a], p[b]);
    for (double& v : p) v = std::round(v * 1e9) / 1e9;
    return p;
  };
  hx::trelems(got.counts[0], [&](const hx::Trelem& e) {
    std::vector<Point> corners;
    if (e.elem > 0) {
      const auto q = r.brick8(e.elem);
      std::array<Point, 8> p;
      for (int k = 0; k < 8; ++k) {
        p[static_cast<std::size_t>(k)] = {r.x[static_cast<std::size_t>(q[k])], r.y[static_cast<std::size_t>(q[k])],
                                          r.z[static_cast<std::size_t>(q[k])]};
        corners.push_back(point(q[k]));
      }
      got.minvolume = std::min(got.minvolume, volume(p));
    } else {
      const auto q = r.face4(-e.elem);
      for (int k = 0; k < 4; ++k) corners.push_back(point(q[k]));
    }
    std::sort(corners.begin(), corners.end());
    got.elems.push_back(corners);
  });
  std::sort(got.elems.begin(), got.elems.end());
  return got;
}

TEST(Trvol1b, ExchangedDirectionsBuildTheSameElements) {
  const struct {
    const char* name;
    const char* first;   // refined along the face's first direction
    const char* second;  // the same model with the two directions exchanged
    int a, b;            // the exchanged coordinate axes
  } cases[] = {
      {"1-2 on a face of constant k",
       "block 1 7;1 4;1 3;0 6;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 13;1 4;1 3;0 6;0 3;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 4;1 13;1 3;0 3;0 6;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       0, 1},
      {"1-3", "block 1 7;1 4;1 3;0 6;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
              "block 1 19;1 4;1 3;0 6;0 3;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 4;1 19;1 3;0 3;0 6;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       0, 1},
      {"master finer", "block 1 13;1 4;1 3;0 6;0 3;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
                       "block 1 7;1 4;1 3;0 6;0 3;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       "block 1 4;1 13;1 3;0 3;0 6;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       0, 1},
      // Two blocks across the refined direction: each block's rows cut out
      // of the face, the nodes between them shared.
      {"two blocks", "block 1 7;1 5;1 3;0 6;0 4;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
                     "block 1 13;1 3 5;1 3;0 6;0 2 4;2 3;\ntrbb 1 1 1 2 3 1 3;\nendpart\n",
       "block 1 5;1 7;1 3;0 4;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 3 5;1 13;1 3;0 2 4;0 6;2 3;\ntrbb 1 1 1 3 2 1 3;\nendpart\n",
       0, 1},
      // Two blocks along it: the second starts inside the master's grid.
      {"split along the refined direction", "block 1 9;1 4;1 3;0 8;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
                                            "block 1 9 17;1 4;1 3;0 4 8;0 3;2 3;\ntrbb 1 1 1 3 2 1 3;\nendpart\n",
       "block 1 4;1 9;1 3;0 3;0 8;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 4;1 9 17;1 3;0 3;0 4 8;2 3;\ntrbb 1 1 1 2 3 1 3;\nendpart\n",
       0, 1},
      // A face of constant j at the block's high side, refined along i, and
      // along k once i and k are exchanged.
      {"1-2 on a high face of constant j", "block 1 13;1 3;1 4;0 6;0 2;0 3;\nbb 1 2 1 2 2 2 3;\nendpart\n"
                                           "block 1 7;1 3;1 4;0 6;2 4;0 3;\ntrbb 1 1 1 2 1 2 3;\nendpart\n",
       "block 1 4;1 3;1 13;0 3;0 2;0 6;\nbb 1 2 1 2 2 2 3;\nendpart\n"
       "block 1 4;1 3;1 7;0 3;2 4;0 6;\ntrbb 1 1 1 2 1 2 3;\nendpart\n",
       0, 2},
      // Sheet blocks: one column of shells.
      {"1-2 shells", "block 1 7;1 4;1;0 6;0 3;0;\nbb 1 2 1 2 2 1 3;\nendpart\n"
                     "block 1 13;1 4;1;0 6;3 6;0;\ntrbb 1 1 1 2 1 1 3;\nendpart\n",
       "block 1;1 4;1 7;0;0 3;0 6;\nbb 1 2 1 1 2 2 3;\nendpart\n"
       "block 1;1 4;1 13;0;3 6;0 6;\ntrbb 1 1 1 1 1 2 3;\nendpart\n",
       0, 2},
      {"1-3 shells", "block 1 4;1 7;1;0 3;0 6;0;\nbb 2 1 1 2 2 1 3;\nendpart\n"
                     "block 1 4;1 19;1;3 6;0 6;0;\ntrbb 1 1 1 1 2 1 3;\nendpart\n",
       "block 1 4;1;1 7;0 3;0;0 6;\nbb 2 1 1 2 1 2 3;\nendpart\n"
       "block 1 4;1;1 19;3 6;0;0 6;\ntrbb 1 1 1 1 1 2 3;\nendpart\n",
       1, 2},
  };
  for (const auto& c : cases) {
    const Built one = build(c.first, c.a, c.a);
    const Built two = build(c.second, c.a, c.b);
    ASSERT_FALSE(one.elems.empty()) << c.name;
    EXPECT_EQ(one.elems, two.elems) << c.name;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(one.counts[k], two.counts[k]) << c.name << " unit " << 87 + k;
    if (one.minvolume < 1e300) {
      EXPECT_GT(one.minvolume, 0.0) << c.name;
      EXPECT_GT(two.minvolume, 0.0) << c.name;
    }
  }
}

}  // namespace trvol1btest

namespace trvol1btest {

// The middle nodes where two blocks of one transition meet lie on an
// attached surface: the second block finds them numbered by the first and
// puts them on the surface again, so that its bricks' faces carry them at
// the place the node file has (along either direction of the face).
TEST(Trvol1b, SharedMiddleNodesKeepTheirPlaceOnASurface) {
  const struct {
    const char* name;
    int across;  // the axis across the blocks' meeting plane, at 2 and index 3
    const char* commands;
  } cases[] = {
      {"refined along i", 1,
       "block 1 7;1 5;1 3;0 6;0 4;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "sd 1 cy 3 -10 0 0 0 1 12\n"
       "block 1 13;1 3 5;1 3;0 6;0 2 4;2 3;\ntrbb 1 1 1 2 3 1 3;\nsf 1 2 1 2 2 2 sd 1\nendpart\n"},
      {"refined along j", 0,
       "block 1 5;1 7;1 3;0 4;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "sd 1 cy -10 3 0 0 0 1 12\n"
       "block 1 3 5;1 13;1 3;0 2 4;0 6;2 3;\ntrbb 1 1 1 3 2 1 3;\nsf 2 1 1 2 2 2 sd 1\nendpart\n"},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    r.run(std::string("lsdyna keyword\n") + c.commands + "merge\n");
    ASSERT_EQ(r.status, -1) << c.name << r.out;
    const hxint* n = hx::genstate.trcount;
    // Middle nodes of the meeting plane were moved off it onto the surface.
    int moved = 0, faces = 0;
    hx::trnodes(n[2], [&](const hx::Trnode& t) {
      const double at[2] = {t.x, t.y}, index[2] = {t.fi, t.fj};
      if (std::fabs(index[c.across] - 3.0) < 0.01 && std::fabs(at[c.across] - 2.0) > 1e-3) ++moved;
    });
    EXPECT_GT(moved, 0) << c.name;
    hx::trfaces(n[1], 1, [&](const hx::Trface& f) {
      ++faces;
      for (int k = 0; k < 4; ++k) {
        const auto v = static_cast<std::size_t>(f.nodes[k]);
        EXPECT_NEAR(f.xyz[k][0], r.x[v], 1e-9) << c.name << " node " << f.nodes[k];
        EXPECT_NEAR(f.xyz[k][1], r.y[v], 1e-9) << c.name << " node " << f.nodes[k];
        EXPECT_NEAR(f.xyz[k][2], r.z[v], 1e-9) << c.name << " node " << f.nodes[k];
      }
    });
    EXPECT_GT(faces, 0) << c.name;
  }
}

}  // namespace trvol1btest

namespace trvol1btest {

// What a caller hands over wrongly is an internal error with its message
// and makes nothing: layers viewed the other way, a range outside its
// layer, and positions left without a node (a node service that gives no
// number), where no element is made on node 0.
TEST(Trvol1b, InternalErrorsMakeNothing) {
  std::vector<double> w(64, 0.0);
  std::vector<std::int64_t> nodes(64, 0);
  const auto layer = [&](hxint nm, hxint nl, int at, bool across) {
    hx::Trlayer L;
    for (int d = 0; d < 3; ++d) L.c[d] = L.f[d] = hx::Realout(w.data());
    L.node = nodes.data() + at;
    L.nm = nm;
    L.nl = nl;
    L.across = across;
    return L;
  };
  hxint counts[4] = {};
  const hx::Nodegrid g{{w.data(), w.data(), w.data()}, nodes.data(), 1, 1, 1};
  hx::Trcontext ctx{.grid = g, .counts = counts, .svc = {}};
  ctx.svc.newnode = [](double, double, double, hxint) -> hxint { return 0; };
  hx::parmset(hx::parm::transdriver, 7);
  const auto args = [&](bool across) {
    hx::Trvolargs a;
    a.fine = layer(9, 2, 0, across);
    a.coarse = layer(5, 2, 20, across);
    a.mid = layer(6, 2, 40, across);
    a.mf2 = 9, a.mc2 = 5, a.rows = 2;
    return a;
  };
  const struct {
    const char* name;
    bool across;
    hxint mf2, code;
    const char* says;
  } cases[] = {
      {"along views", false, 9, 7, "handed layers of another kind"},
      {"past the fine layer", true, 10, 7, "handed ranges outside its layers"},
      {"no node numbers", true, 9, 8, "has an element on a position with no node"},
  };
  for (const auto& c : cases) {
    hx::keyclear();
    std::fill(nodes.begin(), nodes.end(), 0);
    hx::Trvolargs a = args(c.across);
    a.mf2 = c.mf2;
    const hxint bricks = hx::mesh.nbrick8;
    hxint code = -1;
    const auto out = hxtest::stdoutlines([&] { code = hx::trvol1b(ctx, a); });
    EXPECT_EQ(code, c.code) << c.name;
    ASSERT_EQ(out.size(), 1u) << c.name;
    EXPECT_EQ(out[0], std::string(" error - internal: transition #      7 ") + c.says) << c.name;
    EXPECT_EQ(hx::mesh.nbrick8, bricks) << c.name;
    for (const hxint n : counts) EXPECT_EQ(n, 0) << c.name;
  }
  hx::keyclear();
}

}  // namespace trvol1btest

namespace trvol1btest {

// The structured output refined along the face's second direction: the
// 1-2 transition under a part of 3 x 5 nodes is a sub-block of its own,
// its 45 nodes the last of the run, layer after layer, the columns (first
// index) outer and the refined rows inner, with a void node where a coarse
// row has no point and a copy of the coarse point where a middle row starts
// a cell; the coarse layer first when it lies against the fine face's
// normal, last when along it. Its dimension line is saved and its outline
// appended, as for the same transition refined along the first direction.
TEST(Trvol1b, StructuredSubBlock) {
  const struct {
    const char* commands;
    int coarse, mid, fine;  // the passes' order
    double zc, zf;
  } cases[] = {
      {"autodyn\nblock 1 3;1 3;1 2;0 2;0 2;0 1;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 3;1 5;1 2;0 2;0 2;1 2;\ntrbb 1 1 1 2 2 1 3;\nendpart\nmerge\n",
       2, 1, 0, 1.0, 2.0},
      {"autodyn\nblock 1 3;1 3;1 2;0 2;0 2;1 2;\nbb 1 1 1 2 2 1 3;\nendpart\n"
       "block 1 3;1 5;1 2;0 2;0 2;0 1;\ntrbb 1 1 2 2 2 2 3;\nendpart\nmerge\n",
       0, 1, 2, 1.0, 0.0},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    r.run(c.commands);
    ASSERT_EQ(r.status, -1) << r.out;
    ASSERT_EQ(hx::mesh.nnode, 18 + 45);
    // Column i (1 to 3) outer, refined row j (1 to 5) inner.
    const auto node = [](int pass, hxint i, hxint j) { return 19 + 15 * pass + 5 * (i - 1) + (j - 1); };
    for (hxint i = 1; i <= 3; ++i)
      for (hxint j = 1; j <= 5; ++j) {
        const double x = static_cast<double>(i - 1), y = 0.5 * static_cast<double>(j - 1);
        const auto f = static_cast<std::size_t>(node(c.fine, i, j)), k = static_cast<std::size_t>(node(c.coarse, i, j)),
                   d = static_cast<std::size_t>(node(c.mid, i, j));
        EXPECT_EQ(r.x[f], x);
        EXPECT_EQ(r.y[f], y);
        EXPECT_EQ(r.z[f], c.zf);
        const bool ends = j == 1 || j == 5;
        EXPECT_EQ(r.x[k] >= hx::bigreal, ends) << i << " " << j;
        if (!ends) {
          EXPECT_EQ(r.y[k], static_cast<double>(j - 2)) << i << " " << j;
        }
        EXPECT_EQ(r.y[d], y);
        EXPECT_EQ(r.z[d], ends ? c.zc : 0.5 * (c.zc + c.zf)) << i << " " << j;
      }
    // Two columns of one cell of six bricks, on the sub-block's nodes
    // alone, each turning the right way.
    ASSERT_EQ(hx::genstate.trcount[0], 12);
    for (hxint e = 5; e <= 16; ++e) {
      const std::vector<hxint> b = r.brick8(e);
      std::array<Point, 8> p;
      for (int q = 0; q < 8; ++q) {
        const auto n = static_cast<std::size_t>(b[static_cast<std::size_t>(q)]);
        EXPECT_GE(n, 19u) << e;
        EXPECT_LE(n, 63u) << e;
        EXPECT_LT(r.x[n], hx::bigreal) << e;
        p[static_cast<std::size_t>(q)] = {r.x[n], r.y[n], r.z[n]};
      }
      EXPECT_GT(volume(p), 0.0) << e;
    }
    ASSERT_EQ(hx::commentstore.line.size(), 2u);
    std::string want(80, ' ');
    // Six bounds, as the AUTODYN writer reads the block's box back.
    want.replace(10, 60, "         1         5         1         3         1         3");
    EXPECT_EQ(std::string(hx::commentstore.line[1].text.data(), 80), want);
    EXPECT_EQ(hx::parmget(hx::parm::transexch), 2 * (4 + 4 + 6 + 6) - 4 + 4 * 3);
  }
}

}  // namespace trvol1btest
