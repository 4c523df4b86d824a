// The factor mesh tools: the quads command file, the boundary report and
// the release of a factor, on the duals of plane quad grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "quadmesh/cut/psurfdump.h"
#include "quadmesh/factors/factdiag.h"
#include "quadmesh/factors/quadsfile.h"
#include "quadmesh/polygons/qmngon.h"
#include "quadmesh/qmpsurf.h"
#include "tests/quadmesh/qmdualfix.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Griddual;


// A line counts only when the prefix stands at its very start: rfind with position 0 can match
// nowhere else, so the same words further along a message are not counted.
hxint fdcount(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

// Released polys leave a null slot in the list, so the list's size would not show a release; the
// non-null slots are what is counted.
hxint fdlivepolys(const Qmesh& m) {
  return std::count_if(m.ngonlist.begin(), m.ngonlist.end(), [](const auto& g) { return g != nullptr; });
}

// A traced grid dual: quads with their corner polys.
struct Fdtraced {
  // The mesh must stay declared ahead of the dual: members are built in declaration order, and d's
  // constructor is handed m.
  Qmesh m;
  Griddual d;
  unsigned ip = 0, pp = 0;
  hxint npoly = 0;
  Fdtraced(hxint nx, hxint ny) : d(m, nx, ny) { EXPECT_EQ(d.trace(ip, pp, npoly), 0); }
};

}  // namespace

// The number goes in without padding, and a negative one gives an empty name, which the writer
// test below relies on for factor -1.
TEST(Qmfactdiag, QuadsFileNames) {
  const std::pair<hxint, const char*> cases[] = {
      {7, "quads7.hx"}, {42, "quads42.hx"}, {123, "quads123.hx"}, {1234, "quads1234.hx"}, {0, "quads0.hx"}, {-3, ""}};
  for (auto [f, name] : cases) EXPECT_EQ(qmquadsname(f), name) << f;
}

TEST(Qmfactdiag, QuadsTextNumbersEachQuadOnAndClosesIt) {
  Fdtraced t(3, 1);
  hxint curve = 10;
  // The call starts from the quads' present parity and turns it: qp ends as 1 - ip, and each
  // quad's visit mark must equal the new value, so none was passed over.
  unsigned qp = t.ip;
  std::string text;
  const auto out = hxtest::msglines([&] { text = qmquadstext(curve, t.d.bnodes, qp, t.d.nb()); });
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(curve, 13);
  EXPECT_EQ(qp, 1u - t.ip);
  for (const Qminode& q : t.m.inodelist) EXPECT_EQ(q.visit(), qp);
  for (const char* h : {"curd 11 lp3 c QUAD\n", "curd 12 lp3 c QUAD\n", "curd 13 lp3 c QUAD\n"})
    EXPECT_NE(text.find(h), std::string::npos) << h;
  EXPECT_EQ(text.find("curd 14"), std::string::npos);
  // Each block: a header, five points (the first repeated last), ";;;".
  const std::string first = text.substr(0, text.find(";;;\n") + 4);
  std::vector<std::string> lines;
  for (std::size_t a = 0, b; (b = first.find('\n', a)) != std::string::npos; a = b + 1)
    lines.push_back(first.substr(a, b - a));
  // Seven lines are the header, five points and the closing mark. This one is an ASSERT because
  // the indices 1, 5 and 6 are read next.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], lines[5]);
  EXPECT_EQ(lines[6], ";;;");
  // The seeds go onto a stack in record order, each quad once: the third
  // quad, seeded last, comes first, its corners the grid points of
  // [2, 3] x [0, 1].
  for (const char* p : {"2.000000 0.000000 0.000000", "3.000000 0.000000 0.000000", "3.000000 1.000000 0.000000",
                        "2.000000 1.000000 0.000000"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), p), lines.end()) << p << "\n" << first;
}

TEST(Qmfactdiag, RepeatedCornerIsReportedOnce) {
  Fdtraced t(1, 1);
  Qminode& q = t.m.inodelist.front();
  // Only the position is made equal; the two polys keep their own numbers, and the message has to
  // name both.
  q.face[2]->p = q.face[1]->p;  // a triangle: corner 2 on corner 1
  hxint curve = 0;
  unsigned qp = t.ip;
  const auto out = hxtest::msglines([&] { (void)qmquadstext(curve, t.d.bnodes, qp, t.d.nb()); });
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], "Identical coordinates at " + std::to_string(q.face[1]->number) + " and " +
                        std::to_string(q.face[2]->number));
}

TEST(Qmfactdiag, QuadsFileOnlyWithTheDumpsOn) {
  hxtest::Indir in("qmquads");
  Fdtraced t(2, 1);
  hxint curve = 0;
  unsigned qp = t.ip;
  EXPECT_EQ(qmwritequads(curve, 7, t.d.bnodes, qp, t.d.nb()), 0);
  // With the setting off the parity is not turned either, so the same qp still fits the quads in
  // the later calls.
  EXPECT_EQ(qp, t.ip);
  EXPECT_FALSE(hxtest::fileexists(in.path("quads7.hx")));
  quadmesh::qmsettings.qmdumps = 1;
  EXPECT_EQ(qmwritequads(curve, -1, t.d.bnodes, qp, t.d.nb()), 0);
#ifndef NDEBUG
  EXPECT_EQ(qmwritequads(curve, 7, t.d.bnodes, qp, t.d.nb()), 2);
  // Numbering from "curd 1" also shows that the two calls that returned 0 left the curve counter
  // alone.
  EXPECT_EQ(hxtest::readfile(in.path("quads7.hx")).substr(0, 19), "curd 1 lp3 c QUAD\n0");
#endif
  // Puts the dump setting back to 0, so that later tests in the same process start with the dumps
  // off.
  qmresetpsurf();
}

TEST(Qmfactdiag, BoundaryReportOfASoundAndABrokenFactor) {
  Fdtraced t(2, 2);
  const hxint nb = t.d.nb();
  auto out = hxtest::msglines([&] { EXPECT_EQ(qmcheckbnd(t.d.bnodes, nb), nb); });
  EXPECT_EQ(static_cast<hxint>(out.size()), 2 * nb);
  EXPECT_EQ(fdcount(out, " Left poly to boundary node "), nb);
  EXPECT_EQ(fdcount(out, " Right poly to boundary node "), nb);
  EXPECT_EQ(fdcount(out, " Error"), 0);
  const Qmbnode* b0 = t.d.bnodes[0];
  std::string left = " Left poly to boundary node " + std::to_string(b0->number);
  for (const Qmdnode* c : b0->left->vert) left += " " + std::to_string(c->number);
  EXPECT_EQ(out[0], left);
  // Record 3 cut from its quad, an inner neighbour of its left poly lost.
  Qmbnode* b3 = t.d.bnodes[3];
  // The cast holds because a record of this traced grid links to a quad; in a factor without
  // quads, as in the last test, link is another boundary record.
  auto* q = static_cast<Qminode*>(b3->link);
  // Only the quad's pointer back is cleared, while b3 still links to the quad: the report has to
  // notice a link that is no longer mutual.
  for (int k = 0; k < 4; ++k)
    if (q->blink(k) && q->link[k] == b3) q->link[k] = nullptr;
  Qmngon* l = b3->left;
  // Finds a side j of the left poly that has a neighbour and whose end corner, j + 1 taken round,
  // is not record 3. The scan has no bound of its own and needs such a side to exist.
  hxint j = 0;
  while (l->vert[static_cast<std::size_t>((j + 1) % l->n())] == b3 || l->nbr[static_cast<std::size_t>(j)] == nullptr) ++j;
  l->nbr[static_cast<std::size_t>(j)] = nullptr;
  out = hxtest::msglines([&] { (void)qmcheckbnd(t.d.bnodes, nb); });
  EXPECT_EQ(fdcount(out, " Error at boundary node 3"), 1);
  // The lost neighbour shows for every record whose poly that is.
  EXPECT_GE(fdcount(out, " Error - missing neighbor " + std::to_string(b3->number) + "." + std::to_string(j)), 1);
}

TEST(Qmfactdiag, FreeingAFactorReleasesEachPolyOnce) {
  Fdtraced t(2, 2);
  // A 2 by 2 grid has 3 x 3 = 9 points and one poly for each. The middle one is a corner of all
  // four quads, so the release meets it repeatedly and must free it once.
  ASSERT_EQ(fdlivepolys(t.m), 9);
  EXPECT_EQ(qmfreefactor(t.m, t.d.bnodes, t.d.nb(), t.ip), t.d.nb());
  EXPECT_EQ(fdlivepolys(t.m), 0);
  for (const Qmbnode* b : t.d.bnodes) {
    EXPECT_EQ(b->link, nullptr);
    EXPECT_EQ(b->left, nullptr);
    EXPECT_EQ(b->right, nullptr);
    EXPECT_EQ(b->side, -1);
    EXPECT_FALSE(b->paired());
  }
  for (const Qminode& q : t.m.inodelist)
    for (int k = 0; k < 4; ++k) {
      // The quads themselves stay in the list, so their pointers must be nulled or they would
      // refer to released polys.
      EXPECT_EQ(q.link[k], nullptr);
      EXPECT_EQ(q.face[k], nullptr);
    }
}

TEST(Qmfactdiag, FreeingAFactorWithoutQuads) {
  Qmesh m;
  std::vector<Qmbnode*> bs;
  for (hxint i = 0; i < 4; ++i) bs.push_back(m.newbnode()), bs.back()->number = i;
  for (hxint i = 0; i < 4; ++i) {
    // Records are linked to each other in pairs, 0 with 3 and 1 with 2, with no quad between them.
    // The release therefore has to work from the boundary list alone, as the mesh holds no quads
    // or polys.
    bs[i]->link = bs[3 - i];
    bs[i]->flags |= 1u;
    // Sides 0 to 3 are all different from the -1 expected afterwards, so a record the release
    // missed would show.
    bs[i]->side = i;
  }
  EXPECT_EQ(qmfreefactor(m, bs, 4, 0), 4);
  for (const Qmbnode* b : bs) {
    EXPECT_EQ(b->link, nullptr);
    EXPECT_EQ(b->side, -1);
    EXPECT_FALSE(b->paired());
  }
}
