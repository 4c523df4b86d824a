// The current part in the part phase's "display" picture on a recording
// sink: a turned cube's hidden cell sides removed and its visible ones drawn
// whole, a face left out by the face maps neither filled nor outlined, the
// quadratic faces, the selected edges, and the special polygons drawn with
// their hidden pieces dashed; the surfaces each picture's plain grid passes
// take (type 60 in the part picture only).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/partdisp.h"
#include "graphics/view/partwalk.h"
#include "graphics/wireframe/srfproj.h"
#include "part/bitfield.h"
#include "part/dispmaps.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/cube.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace hlparttest {

using namespace hx;

using hxcube::Cube;
using hxcube::front;
using hxcube::Side;
using hxcube::sides;

TEST(Hlpart, TurnedCubeShowsExactlyItsVisibleSidesWhole) {
  hxtest::Session session;
  for (const hxint res : {128, 400}) {
    const std::vector<hxint> l = {1, 4};
    hxtest::blockpart(l, l, l);
    const Cube c(4);
    const hl::Partscene s = c.scene();
    hl::Visraster r(res, res);
    hl::hlfillpart(r, s);
    hl::Recsink out;
    hxtest::Canvas canvas;
    canvas.width = 3;
    hl::hldrawpart(r, s, out);
    EXPECT_EQ(canvas.width, 3);  // the width the pass found
    const double cell = 1.0 / static_cast<double>(res);
    hxint seen = 0;
    for (const Side& e : sides(c)) {
      const double len = std::hypot(c.x[e.p - 1] - c.x[e.q - 1], c.y[e.p - 1] - c.y[e.q - 1]);
      const double got = c.covered(out, e.p, e.q);
      // A side on a face toward the viewer whole; one on faces turned away
      // only where it meets a visible side (0.33 of a cell past a change).
      if (e.seen) {
        EXPECT_GE(got, len - 2.0 * cell) << res << " " << e.p << "-" << e.q;
      } else {
        EXPECT_LE(got, 2.0 * cell) << res << " " << e.p << "-" << e.q;
      }
      seen += e.seen ? 1 : 0;
    }
    // Three faces of 3 x 3 cells (their shared edges on both faces), and the
    // six sides of the silhouette again on the faces turned away.
    EXPECT_EQ(seen, 3 * 24 + 6 * 3);
  }
}

TEST(Hlpart, FaceLeftOutByTheMapsShowsTheLinesBehindIt) {
  hxtest::Session session;
  const std::vector<hxint> l = {1, 4};
  hxtest::blockpart(l, l, l);
  const Cube c(4);
  // The face toward the viewer normal to k: the faces behind it show through.
  const bool high = front(c, 2, true);
  bfput1(regfacemaps() + 2 * bfmaptab.regface, facebit(2, 1, 1, high ? 2 : 1), 1);
  regionedgemaps();
  const hl::Partscene s = c.scene();
  hl::Visraster r(256, 256);
  hl::hlfillpart(r, s);
  hl::Recsink out;
  hxtest::Canvas canvas;
  hl::hldrawpart(r, s, out);
  // Its inner sides are gone; sides of the faces turned away that were
  // hidden now show whole through the opening.
  const hxint k = high ? 4 : 1;
  EXPECT_EQ(c.covered(out, c.at(2, 2, k), c.at(3, 2, k)), 0.0);
  hxint through = 0;
  for (const Side& e : sides(c)) {
    const double len = std::hypot(c.x[e.p - 1] - c.x[e.q - 1], c.y[e.p - 1] - c.y[e.q - 1]);
    if (!e.seen && c.covered(out, e.p, e.q) >= len - 2.0 / 256.0) ++through;
  }
  EXPECT_GE(through, 4);
}

TEST(Hlpart, QuadraticFacesDrawTheirBorderOnly) {
  hxtest::Session session;
  // Full nodes 1..5 a direction, reduced 1, 5: two quadratic faces a side.
  const std::vector<hxint> l = {1, 5};
  hxtest::blockpart(l, l, l);
  const Cube c(5);
  hl::Partscene s = c.scene(2);
  for (const bool centre : {false, true}) {
    s.centre = centre;
    hl::Visraster r(256, 256);
    hl::hlfillpart(r, s);
    hl::Recsink out;
    hxtest::Canvas canvas;
    hl::hldrawpart(r, s, out);
    const bool high = front(c, 2, true);
    const hxint k = high ? 5 : 1;
    const double len = std::hypot(c.x[c.at(3, 1, k) - 1] - c.x[c.at(3, 2, k) - 1],
                                  c.y[c.at(3, 1, k) - 1] - c.y[c.at(3, 2, k) - 1]);
    // The border between the quadratic faces is drawn, the mid-lines are not.
    EXPECT_GE(c.covered(out, c.at(3, 1, k), c.at(3, 2, k)), len - 2.0 / 256.0) << centre;
    EXPECT_EQ(c.covered(out, c.at(2, 1, k), c.at(2, 2, k)), 0.0) << centre;
  }
}

TEST(Hlpart, SpecialPolygonsDashTheirHiddenPieces) {
  hxtest::Session session;
  const std::vector<hxint> l = {1, 4};
  hxtest::blockpart(l, l, l);
  const Cube c(4);
  hl::Partscene s = c.scene();
  s.linewidth = 1.6;
  hl::Visraster r(256, 256);
  hl::hlfillpart(r, s);
  // A cell of the face turned away normal to k (behind the part), then one
  // of the face toward the viewer.
  const bool high = front(c, 2, true);
  const hxint kb = high ? 1 : 4, kf = high ? 4 : 1;
  const std::vector<std::int64_t> list = {c.at(2, 2, kb), c.at(3, 2, kb), c.at(3, 3, kb), c.at(2, 3, kb),
                                          c.at(2, 2, kf), c.at(3, 2, kf), c.at(3, 3, kf), c.at(2, 3, kf),
                                          c.at(2, 2, kf), c.at(3, 2, kf), 999, c.at(2, 3, kf)};
  hxtest::Canvas canvas;
  canvas.width = 1;
  for (const hxint n4 : {1, 2, 3}) {
    hl::Recsink out;
    hl::Visraster t = r;
    hl::hldashfaces(t, s, list.data(), n4, 0, 0, out);
    EXPECT_EQ(canvas.width, 1);
    EXPECT_EQ(canvas.pen, 2);
    const hxint p = c.at(2, 2, kb), q = c.at(3, 2, kb);
    const double len = std::hypot(c.x[p - 1] - c.x[q - 1], c.y[p - 1] - c.y[q - 1]);
    const double hidden = c.covered(out, p, q);
    // The hidden side dashed: drawn for about half its length.
    EXPECT_GT(hidden, 0.2 * len) << n4;
    EXPECT_LT(hidden, 0.8 * len) << n4;
    if (n4 >= 2) {
      const hxint a = c.at(2, 2, kf), b = c.at(3, 2, kf);
      EXPECT_GE(c.covered(out, a, b), std::hypot(c.x[a - 1] - c.x[b - 1], c.y[a - 1] - c.y[b - 1]) - 2.0 / 256.0);
    }
    // An entry naming a node outside the part draws nothing more.
    if (n4 == 3) {
      hl::Recsink two;
      hl::Visraster u = r;
      hl::hldashfaces(u, s, list.data(), 2, 0, 0, two);
      EXPECT_EQ(out.seg, two.seg);
    }
  }
}

TEST(Hlpart, ThePlainGridPassesTakeType60InThePartPictureOnly) {
  hxtest::Session session;
  const struct {
    hxint type;
    bool part, merge;
  } cases[] = {
      {stype::mesh, true, true}, {60, true, false},  {24, false, false}, {61, false, false},
      {15, false, false},        {27, false, false}, {28, false, false}, {62, false, false},
      {stype::composite, false, false},
  };
  for (const auto& c : cases) {
    srfgrow(1);
    srfsetword(1, srfword::type, c.type);
    srfsetword(1, srfword::display, 1);
    srfsetword(1, srfword::offset, 0);
    EXPECT_EQ(gridsurface(1, true), c.part) << c.type;
    EXPECT_EQ(gridsurface(1, false), c.merge) << c.type;
    srfsetword(1, srfword::display, 0);
    EXPECT_FALSE(gridsurface(1, true)) << c.type << " hidden";
  }
}

}  // namespace hlparttest
