// The smoothing of a chord dual on the surface: a 2 x 2 dual laid by the
// generator on a plane polygon surface, its mesh nodes made by the dual's
// node records; held nodes, the marks and the limits.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "quadmesh/dual/dualbound.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/dual/dualsurfsmooth.h"
#include "quadmesh/psurf/chorddual.h"
#include "quadmesh/psurf/dualfree.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

struct Surfdual {
  Qmpsurf s = hxtest::gridsurf(4, 4);
  std::vector<Qmfnode> b;
  std::deque<Qmmeshnode> nodes;
  hxint nextnum = 8, nb = 8, nin = 0, par = 0, fp = 0, nf = 0, np = 0;
  Surfdual() {
    dualgenreset();  // only this dual's nodes held
    EXPECT_TRUE(psurfsetup(s));
    const std::vector<Vec3> pts = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {2, 3, 0}, {1, 3, 0}, {1, 2, 0}};
    b.resize(8);
    const hxint partner[8] = {5, 4, 7, 6, 1, 0, 3, 2};
    for (std::size_t i = 0; i < 8; ++i) {
      b[i].node = hxint(i), b[i].start = pts[i], b[i].partner = partner[i];
      qmsegmid(s, b[i].u, b[i].v, b[i].p, pts[i], pts[(i + 1) % 8]);
    }
    (void)hxtest::msglines([&] { EXPECT_EQ(gendual(b, nextnum, nb, nin, par, fp, nf), 0); });
    for (const auto& [k, c] : quadmesh::dualgen.cells) c->c = qmsrfproj2(s, c->u, c->v);
    qmdualnodes(b, nodes, par, np);
  }
  ~Surfdual() {
    (void)hxtest::msglines([&] { (void)freedual(b, nextnum, nb, nin); });
  }
};

}  // namespace

TEST(Qmdualsurf, TheFreeNodeGoesToTheMeanAndHeldOnesStay) {
  Surfdual d;
  ASSERT_EQ(d.nin, 4);
  ASSERT_FALSE(d.nodes.empty());
  Qmmeshnode* centre = nullptr;
  for (Qmmeshnode& m : d.nodes)
    if (!m.held()) centre = &m;
  ASSERT_NE(centre, nullptr);
  centre->u += 0.05;  // put off the middle in the disk
  std::vector<Vec3> heldpos;
  for (const Qmmeshnode& m : d.nodes)
    if (m.held()) heldpos.push_back(m.p);
  EXPECT_EQ(smoothdualsurf(d.s, d.b, 4, 8, d.par, hxint(d.nodes.size()), 1e-10, d.np, 200), 0);
  EXPECT_NEAR(centre->p.x, 2.0, 1e-6);
  EXPECT_NEAR(centre->p.y, 2.0, 1e-6);
  EXPECT_NEAR(centre->p.z, 0.0, 1e-12);
  EXPECT_NEAR(centre->n.z * centre->n.z, 1.0, 1e-12);
  std::size_t k = 0;
  for (const Qmmeshnode& m : d.nodes) {
    if (!m.held()) continue;
    EXPECT_EQ(norm(m.p - heldpos[k++]), 0.0);
  }
  // The marks end as they were given.
  for (const auto& [key, c] : quadmesh::dualgen.cells)
    EXPECT_EQ((c->flags >> 4) & 3u, d.par == 0 ? 0u : 3u);
  for (const Qmmeshnode& m : d.nodes) EXPECT_EQ(m.flags & 1u, static_cast<unsigned>(d.np & 1));
}

TEST(Qmdualsurf, NoToleranceOrNoPassesLeavesEverything) {
  Surfdual d;
  std::vector<Vec3> before;
  for (const Qmmeshnode& m : d.nodes) before.push_back(m.p);
  for (const auto& [tol, limit] : {std::pair{0.0, 10LL}, std::pair{1e-9, 0LL}}) {
    EXPECT_EQ(smoothdualsurf(d.s, d.b, 4, 8, d.par, hxint(d.nodes.size()), tol, d.np, limit), 0);
    std::size_t k = 0;
    for (const Qmmeshnode& m : d.nodes) EXPECT_EQ(norm(m.p - before[k++]), 0.0);
  }
}
