// The sliver removal of a cut sub-triangulation: a sliver flipped with
// its neighbour across its long edge, one on the surface's boundary
// dropped, one on an element border moved into the uncut element across;
// the aspect measure and its threshold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "quadmesh/stitch/slivers.h"
#include "tests/quadmesh/qmfixture.h"

namespace qmsliverstest {

using namespace hx;

// A cut point of node number n at p.
Cutpt* point(Cutarena& a, hxint n, Vec3 p) {
  Cutpt* c = a.newpt();
  c->id = n, c->p = p;
  return c;
}

// Corner k of t: node n, or the cut point c (its node number).
void corner(Subtri* t, int k, hxint n, Cutpt* c = nullptr) { t->node[k] = c ? c->id : n, t->pt[k] = c; }

void link(Subtri* a, int ka, Subtri* b, int kb) { a->nbr[ka] = b, b->nbr[kb] = a; }

double area(const Qmpsurf& s, const Subtri* t) {
  const Vec3 a = cornerpos(s, *t, 0), b = cornerpos(s, *t, 1), c = cornerpos(s, *t, 2);
  return 0.5 * cross(b - a, c - a).z;
}

// Links symmetric and every sub-triangle counterclockwise; the set's area.
double setarea(const Qmpsurf& s, Subtri* first, std::string& fault) {
  double sum = 0.0;
  for (Subtri* t : subtriset(first)) {
    if (!(area(s, t) > 0.0)) fault = "a sub-triangle turned over";
    for (Subtri* n : t->nbr)
      if (n != nullptr && std::count(std::begin(n->nbr), std::end(n->nbr), t) != 1) fault = "links not symmetric";
    sum += area(s, t);
  }
  return sum;
}

TEST(Slivers, AspectAndItsThreshold) {
  const Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {0.5, 1e-4, 0}}, {0, 1, 2}, {}, 3);
  Subtri t;
  corner(&t, 0, 0), corner(&t, 1, 1), corner(&t, 2, 2);
  hxint k = -1;
  EXPECT_NEAR(qmtriaspect(s, t, k), 1e4, 1e-6);
  EXPECT_EQ(k, 0);
  const Qmpsurf eq = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {0.5, 3, 0}}, {0, 1, 2}, {}, 3);
  (void)qmtriaspect(eq, t, k);
  EXPECT_EQ(k, 2) << "ties go to the later edge";
  const Qmpsurf line = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}, {}, 3);
  EXPECT_EQ(qmtriaspect(line, t, k), 1e20);
  // Aspect exactly 5000 (height 2e-4 under a long edge of 1) is no sliver.
  const Qmpsurf at = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {0.5, 2e-4, 0}}, {0, 1, 2}, {}, 3);
  Cutarena arena;
  Subtri* u = arena.newtri();
  corner(u, 0, 0), corner(u, 1, 1), corner(u, 2, 2);
  u->side = -1;
  std::vector<Subtri*> first = {u};
  ASSERT_EQ(qmtriaspect(at, *u, k), 5000.0);
  EXPECT_EQ(hxtest::printed([&] { rmvtrislivers(at, first, nullptr, arena); }), "");
  EXPECT_EQ(first[0], u);
}

TEST(Slivers, FlipDropAndMoveAcross) {
  {
    // Flip: the sliver A, B, Q over the edge A-B of the neighbour B, A, D.
    const Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {0, 1, 2}, {}, 3);
    Cutarena arena;
    Cutpt* b = point(arena, 4, {2, 1, 0});
    Cutpt* q = point(arena, 5, {1, 0.50001, 0});
    b->next = q;
    Subtri *t = arena.newtri(), *nab = arena.newtri(), *u = arena.newtri(), *w = arena.newtri();
    corner(t, 0, 0), corner(t, 1, 0, b), corner(t, 2, 0, q);
    corner(nab, 0, 0, b), corner(nab, 1, 0), corner(nab, 2, 1);
    corner(u, 0, 0, b), corner(u, 1, 2), corner(u, 2, 0, q);
    corner(w, 0, 2), corner(w, 1, 0), corner(w, 2, 0, q);
    link(t, 0, nab, 0), link(t, 1, u, 2), link(t, 2, w, 1), link(u, 1, w, 2);
    for (Subtri* x : {t, nab, u, w}) x->side = -1;
    std::vector<Subtri*> first = {t};
    std::string fault;
    const double before = setarea(s, t, fault);
    EXPECT_EQ(hxtest::printed([&] { rmvtrislivers(s, first, b, arena); }), "");
    EXPECT_EQ(first[0], nab);
    const std::vector<Subtri*> set = subtriset(first[0]);
    EXPECT_EQ(set.size(), 4u);
    EXPECT_EQ(std::count(set.begin(), set.end(), t), 0) << "the sliver is out of the set";
    EXPECT_NEAR(setarea(s, first[0], fault), before, 1e-12);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(nab->pt[1], q) << "the neighbour is now B, Q, D";
    EXPECT_EQ(u->nbr[2], nab);
    for (Subtri* x : set) {
      hxint k = 0;
      EXPECT_LT(qmtriaspect(s, *x, k), 5000.0);
      EXPECT_EQ(x->mark2, 0) << "marks at rest";
    }
  }
  {
    // On the surface's boundary: dropped, its neighbours' links emptied.
    const Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {0, 1, 2}, {}, 3);
    Cutarena arena;
    Cutpt* q = point(arena, 3, {1, 1e-4, 0});
    Subtri *t = arena.newtri(), *v = arena.newtri(), *w = arena.newtri();
    corner(t, 0, 0), corner(t, 1, 1), corner(t, 2, 0, q);
    corner(v, 0, 1), corner(v, 1, 2), corner(v, 2, 0, q);
    corner(w, 0, 2), corner(w, 1, 0), corner(w, 2, 0, q);
    link(t, 1, v, 2), link(t, 2, w, 1), link(v, 1, w, 2);
    for (Subtri* x : {t, v, w}) x->side = -1;
    std::vector<Subtri*> first = {t};
    EXPECT_EQ(hxtest::printed([&] { rmvtrislivers(s, first, q, arena); }), "rmvtrislivers case 3 executed\n");
    EXPECT_EQ(first[0], v);
    EXPECT_EQ(v->nbr[2], nullptr);
    EXPECT_EQ(w->nbr[1], nullptr);
    EXPECT_EQ(subtriset(v).size(), 2u);
  }
  {
    // On the diagonal of a square: moved into the uncut triangle across,
    // which becomes two sub-triangles about the apex.
    const Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {0, 1, 2, 0, 2, 3}, {}, 4);
    Cutarena arena;
    Cutpt* q = point(arena, 4, {1 + 1e-5, 1 - 1e-5, 0});
    Subtri *t = arena.newtri(), *v = arena.newtri(), *u = arena.newtri();
    corner(t, 0, 2), corner(t, 1, 0), corner(t, 2, 0, q);
    corner(v, 0, 0), corner(v, 1, 1), corner(v, 2, 0, q);
    corner(u, 0, 1), corner(u, 1, 2), corner(u, 2, 0, q);
    link(t, 1, v, 2), link(t, 2, u, 1), link(v, 1, u, 2);
    for (Subtri* x : {t, v, u}) x->side = -1;
    std::vector<Subtri*> first = {t, nullptr};
    const double sliver = area(s, t);
    EXPECT_EQ(hxtest::printed([&] { rmvtrislivers(s, first, q, arena); }), "rmvtrislivers case 1 executed\n");
    EXPECT_EQ(first[0], v);
    ASSERT_NE(first[1], nullptr);
    std::string fault;
    EXPECT_NEAR(setarea(s, first[1], fault), 2.0 + sliver, 1e-12) << "the triangle across and the sliver";
    EXPECT_EQ(fault, "");
    EXPECT_EQ(subtriset(first[1]).size(), 2u);
    EXPECT_EQ(v->nbr[2], nullptr);
    EXPECT_EQ(u->nbr[1], nullptr);
  }
}

}  // namespace qmsliverstest
