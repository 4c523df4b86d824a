// Polygon-set surfaces ("sd" n "poly"): the facets of a set copied from
// facet surfaces with their shared corners merged, members that are not
// facets of a facet surface left out, the placement applied to the nodes,
// the normal offset, and an empty or new set refused. No command fills the
// polygon sets yet: the tests fill them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/facets/polysets.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/srfblocks.h"
#include "tests/geometry/blockfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Polysetsurf : hxtest::Srfsession {
  void SetUp() override {
    Srfsession::SetUp();
    polysetsreset();
    // Surface 1: two triangles of the unit square in z = 0; surface 2: a
    // quadrilateral beside it sharing the edge x = 1; surface 3 a sphere.
    ASSERT_GE(hxtest::putfacets(1, 24, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3, 3}, {1, 3, 4, 4}}), 0);
    ASSERT_GE(hxtest::putfacets(2, 61, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{1, 2, 3, 4}}), 0);
    file("sd 3 sp 0 0 0 1 ;\n");
  }
  static hxint chainedges(hxint n, hxint& nbound) {
    const Facettail t = facettail(srfentryword(n, srfword::offset));
    nbound = t.nbound;
    std::size_t k = 0;
    hxint edges = 0;
    for (hxint c = 0; c < t.nbound; ++c) {
      edges += t.words[k] - 1;
      k += static_cast<std::size_t>(t.words[k]) + 1;
    }
    return edges;
  }
};

TEST_F(Polysetsurf, SharedCornersAreMergedAndForeignMembersLeftOut) {
  const hxint set = psetfind("pan");
  psetadd(set, 1, 1);
  psetadd(set, 1, 2);
  psetadd(set, 2, 1);
  psetadd(set, 2, 2);  // beyond surface 2's one facet
  psetadd(set, 3, 1);  // not a facet surface
  psetadd(set, 9, 1);  // not defined
  const std::string out = file("sd 5 poly pan ;\n");
  ASSERT_EQ(srftype(5), 24) << out;
  std::vector<Vec3> p;
  std::vector<Facet4> f;
  ASSERT_TRUE(facetread(5, p, f));
  EXPECT_EQ(f.size(), 3u);
  EXPECT_EQ(p.size(), 6u);  // 4 + 4 corners, 2 of them shared
  EXPECT_EQ(f[0], (Facet4{1, 2, 3, 3}));
  EXPECT_EQ(f[2], (Facet4{2, 5, 6, 3}));
  // The common edge x = 1 is inner: the boundary is the 2 x 1 rectangle.
  hxint nb = 0;
  EXPECT_EQ(chainedges(5, nb), 6);
  // The placement is the identity: the nodes are where they were.
  const hxint o = srfentryword(5, srfword::offset);
  EXPECT_EQ(blkreal(o, facw::xform + 3), 1.0);
  EXPECT_EQ(blkreal(o, facw::xform), 0.0);
  // A point above the quadrilateral projects onto it.
  Vec3 q{1.5, 0.5, 2.0}, nrm;
  hxint nwarn = 100;
  EXPECT_EQ(projentry(q, nrm, srfentryof(5), projquiet, nwarn), 0);
  EXPECT_NEAR(q.z, 0.0, 1e-12);
  EXPECT_NEAR(q.x, 1.5, 1e-12);
}

TEST_F(Polysetsurf, OneTriangleMovedAndOffsetAlongItsNormal) {
  psetadd(psetfind("one"), 1, 1);
  ASSERT_EQ(srftype(4), 0);
  const std::string out = file("sd 4 poly one mz 5 ;\n");
  std::vector<Vec3> p;
  std::vector<Facet4> f;
  ASSERT_TRUE(facetread(4, p, f)) << out;
  ASSERT_EQ(p.size(), 3u);
  ASSERT_EQ(f.size(), 1u);
  for (const Vec3& v : p) EXPECT_EQ(v.z, 5.0);
  // Its three edges are boundary edges (the chains start at the nodes of
  // one facet, here each corner).
  hxint nb = 0;
  EXPECT_EQ(chainedges(4, nb), 3);
  // The surface's parameters hold no placement (4 is its own number).
  for (hxint k = 1; k <= 12; ++k) EXPECT_EQ(srfparm(4, k), k == 4 ? 4.0 : 0.0) << k;
  file("sd 6 poly one normal 0.25 ;\n");
  ASSERT_TRUE(facetread(6, p, f));
  ASSERT_EQ(p.size(), 3u);
  for (const Vec3& v : p) EXPECT_NEAR(std::abs(v.z), 0.25, 1e-12);
}

TEST_F(Polysetsurf, AnEmptyOrNewSetIsRefused) {
  EXPECT_TRUE(has(file("sd 4 poly nothing ;\n"), " error - polygon set nothing  is empty"));
  EXPECT_EQ(srftype(4), 0);
  // The name is now a set, still empty.
  EXPECT_EQ(psetcount(psetfind("nothing")), 0);
  EXPECT_EQ(psetfind("nothing"), 2);  // set numbers run from 2
}

}  // namespace
