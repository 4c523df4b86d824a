// The placement of a chord dual's interior nodes by inverse link distance
// from the factor nodes, against a breadth-first oracle, and the marking
// of the local smoothing's two nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <queue>
#include <vector>

#include "quadmesh/psurf/chorddual.h"
#include "quadmesh/psurf/dualfree.h"
#include "quadmesh/psurf/dualplace.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// A ring of ten on the unit circle: 0-5, 2-7 and 1-6 cross each other,
// 3-4 and 8-9 are direct chords (their nodes seed nothing).
struct Placed {
  std::vector<Qmfnode> r = std::vector<Qmfnode>(10);
  hxint nextnum = 10, nb = 10, nin = 0, par = 0, fp = 0, nf = 0;
  Placed() {
    dualgenreset();  // only this dual's nodes held
    const hxint partner[10] = {5, 6, 7, 4, 3, 0, 1, 2, 9, 8};
    for (hxint i = 0; i < 10; ++i) {
      Qmfnode& f = r[std::size_t(i)];
      f.node = i, f.partner = partner[i];
      f.u = std::cos(0.2 * M_PI * double(i)), f.v = std::sin(0.2 * M_PI * double(i));
    }
    (void)hxtest::msglines([&] { EXPECT_EQ(gendual(r, nextnum, nb, nin, par, fp, nf), 0); });
  }
  ~Placed() {
    (void)hxtest::msglines([&] { (void)freedual(r, nextnum, nb, nin); });
  }
};

// The link distances from factor node b's chord (1 at its first node).
std::map<const Qmcell*, hxint> distances(const Qmfnode& b) {
  std::map<const Qmcell*, hxint> d;
  if ((b.flags & fnodelinkb) != 0 || b.cell == nullptr) return d;
  std::queue<const Qmcell*> q;
  d[b.cell] = 1, q.push(b.cell);
  while (!q.empty()) {
    const Qmcell* c = q.front();
    q.pop();
    for (int k = 0; k < 4; ++k) {
      const Qmcell* n = c->boundary(k) ? nullptr : c->side[k];
      if (n != nullptr && d.count(n) == 0) d[n] = d[c] + 1, q.push(n);
    }
  }
  return d;
}

}  // namespace

TEST(Qmdualplace, InverseLinkDistanceWeights) {
  Placed p;
  ASSERT_EQ(p.nin, 3);
  ASSERT_NE(p.r[3].flags & fnodelinkb, 0u);
  // The direct chords' nodes moved far away change nothing.
  p.r[3].u = p.r[4].u = p.r[8].v = 50.0;
  const hxint before = p.par;
  placedualnodes(p.r, p.nin, p.nb, p.par);
  EXPECT_EQ(p.par, 1 - before);
  std::map<const Qmcell*, double> su, sv, sw;
  for (const Qmfnode& b : p.r)
    for (const auto& [c, d] : distances(b)) su[c] += b.u / double(d), sv[c] += b.v / double(d), sw[c] += 1.0 / double(d);
  ASSERT_EQ(su.size(), 3u);
  for (const auto& [c, w] : sw) {
    EXPECT_NEAR(c->u, su[c] / w, 1e-14);
    EXPECT_NEAR(c->v, sv[c] / w, 1e-14);
  }
  // A node one link from a factor node weighs it 1, two links 0.5: each
  // crossing has one end of each of its chords at 1, the others at 2.
  for (const auto& [c, w] : sw) EXPECT_DOUBLE_EQ(w, 4.0);
  // The visit bits follow the parity.
  for (const auto& [c, w] : sw) EXPECT_EQ((c->flags & cellparity) != 0 ? 1 : 0, p.par);
}

TEST(Qmdualplace, MarkingFlipsTheParityAndMarksOnlyItsNodes) {
  Placed p;
  hxint par = p.par;
  markdualnodes(p.r, par, p.nb);
  EXPECT_EQ(par, 1 - p.par);
  for (const auto& [k, c] : quadmesh::dualgen.cells) {
    EXPECT_EQ(c->flags & cellmarked, 0u);
    EXPECT_EQ((c->flags & cellparity2) != 0 ? 1 : 0, par);
  }
  // Numbered 1155: marked with depth 3.
  Qmcell* one = p.r[0].cell;
  one->node = 1155;
  markdualnodes(p.r, par, p.nb);
  EXPECT_NE(one->flags & cellmarked, 0u);
  EXPECT_EQ((one->flags & celldepthmask) >> celldepthshift, 3u);
}
