// The polygons of a dual: tracing, merge across factors, the check, the
// face relaxation, the dual command files and the split solver; on the duals
// of plane quad grids (tests/quadmesh/qmdualfix.h) and hand-made ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "geometry/curves/crvquery.h"
#include "quadmesh/polygons/chordsplit.h"
#include "quadmesh/polygons/facerelax.h"
#include "quadmesh/polygons/ngonmerge.h"
#include "quadmesh/polygons/polysfile.h"
#include "quadmesh/polygons/qmngon.h"
#include "tests/quadmesh/qmdualfix.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Griddual;

// Released polygons leave an empty slot in ngonlist, so the slots are filtered here and the list's
// length is no count of polygons. The order of the list is kept, which lets a test compare two
// results pointer by pointer.
std::vector<Qmngon*> live(const Qmesh& m) {
  std::vector<Qmngon*> out;
  for (const auto& g : m.ngonlist)
    if (g) out.push_back(g.get());
  return out;
}

// The terminal lines that f prints.
template <class F>
std::vector<std::string> said(F&& f) {
  return hxtest::msglines(f);
}

// Lines must match whole, so the leading blank of a message such as " ERROR: malformed dual"
// counts.
bool has(const std::vector<std::string>& lines, const std::string& s) {
  return std::find(lines.begin(), lines.end(), s) != lines.end();
}

// Traces grids of quads and compares the counts with the mesh they stand for: nx by ny quads have
// (nx + 1)(ny + 1) mesh nodes, each one polygon of the dual. A second call, to polygons, then has
// to find no fault in the result.
TEST(Qmpolygons, GridTraceMakesOnePolygonPerMeshNode) {
  struct Case {
    hxint nx, ny;
  };
  // The sizes give no interior mesh node, one, and two: 3 x 2 quads have 4 * 3 = 12 nodes, of
  // which 2 * 1 are interior.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
    Qmesh m;
    Griddual d(m, c.nx, c.ny);
    unsigned ip = 0, pp = 0;
    hxint npoly = 0;
    ASSERT_EQ(d.trace(ip, pp, npoly), 0);
    const hxint want = (c.nx + 1) * (c.ny + 1);
    EXPECT_EQ(npoly, want);
    EXPECT_EQ(static_cast<hxint>(live(m).size()), want);  // no face made twice
    // The trace flips both parities from 0 to 1 instead of clearing the marks of each record, so a
    // caller must carry the new values into the next pass.
    EXPECT_EQ(ip, 1u);
    EXPECT_EQ(pp, 1u);
    // Every record reads as unvisited under the new parities.
    for (const Qminode& e : m.inodelist) EXPECT_EQ(e.visit(), ip);
    for (const Qmngon* g : live(m)) EXPECT_EQ(g->visit(), pp);
    // Boundary mesh nodes sit at the grid corners, fixed; interior ones are free.
    for (const Qmbnode* b : d.bnodes) {
      ASSERT_NE(b->left, nullptr);
      ASSERT_NE(b->right, nullptr);
      // Each side of a boundary node has its own polygon here, since the node's link cuts between
      // them.
      EXPECT_NE(b->left, b->right);
      EXPECT_TRUE(b->left->fixed());
      EXPECT_DOUBLE_EQ(b->left->p.x, b->mesh.x);
      EXPECT_DOUBLE_EQ(b->left->p.y, b->mesh.y);
      // Two boundary nodes in succession share the polygon of the mesh corner between them, so the
      // right of one is the left of the next, all round the ring.
      EXPECT_EQ(b->right, b->next->left);
    }
    hxint inner = 0;
    for (const Qmngon* g : live(m)) {
      const auto nbnd = std::count(g->bnd.begin(), g->bnd.end(), 1);
      // A polygon either touches the boundary with exactly two of its vertices, one on each side
      // of its mesh corner, or not at all.
      EXPECT_TRUE(nbnd == 0 || nbnd == 2);
      if (nbnd == 0) {
        ++inner;
        // An interior mesh node of a quad grid lies in four quads, hence four vertices.
        EXPECT_EQ(g->n(), 4);
        EXPECT_FALSE(g->fixed());
      }
    }
    EXPECT_EQ(inner, (c.nx - 1) * (c.ny - 1));
    // The check returns its number of faults and prints nothing when there are none. It makes one
    // pass of its own over the polygons, which turns pp from 1 back to 0.
    const auto out = said([&] { EXPECT_EQ(polygons(d.bnodes, d.nb(), npoly, pp), 0); });
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(pp, 0u);
  }
}

// With no interior node the trace has only the boundary ring and its direct links to follow. One
// link cuts the disc in two, so two polygons are expected for either ring size.
TEST(Qmpolygons, DualsWithoutInteriorNodes) {
  // Two boundary nodes joined directly, and three with one unlinked.
  for (const hxint nb : {2, 3}) {
    Qmesh m;
    std::vector<Qmbnode*> bs;
    for (hxint i = 0; i < nb; ++i) bs.push_back(m.newbnode()), bs.back()->number = i + 1;
    // Closes the ring in both directions; adding nb before the subtraction keeps the index from
    // going below 0 at i = 0.
    for (hxint i = 0; i < nb; ++i) bs[i]->next = bs[(i + 1) % nb], bs[i]->prev = bs[(i + nb - 1) % nb];
    bs[0]->link = bs[1], bs[1]->link = bs[0];
    bs[0]->flags = bs[1]->flags = 1;
    // The partner is the index in bs, counted from 0, whereas number counts from 1.
    bs[0]->partner = 1, bs[1]->partner = 0;
    unsigned ip = 0, pp = 0;
    hxint npoly = 0;
    // The null second argument asks for a trace of the whole dual; a boundary node there asks for
    // the split by its chord alone.
    ASSERT_EQ(qmngons(m, nullptr, bs, 0, nb, ip, pp, npoly), 0);
    EXPECT_EQ(npoly, 2);
    for (const Qmngon* g : live(m)) EXPECT_TRUE(std::all_of(g->bnd.begin(), g->bnd.end(), [](auto b) { return b == 1; }));
    EXPECT_NE(bs[0]->left, bs[0]->right);
    if (nb == 3) {
      // The unlinked third node cuts nothing, so the same polygon lies on both its sides. It still
      // has to be set.
      EXPECT_EQ(bs[2]->left, bs[2]->right);
      EXPECT_NE(bs[2]->left, nullptr);
    }
  }
}

// A polygon already hung on a quad's corner before the trace acts as a placeholder: the traced
// polygon takes over its position and becomes fixed, although an interior node is otherwise free.
TEST(Qmpolygons, PlaceholderGivesPositionAndFixedBit) {
  Qmesh m;
  Griddual d(m, 2, 2);
  Qmngon* ph = m.newngon();
  // Slightly off the grid point (1, 1, 0), so that a position computed from the grid could not
  // pass for the one given.
  ph->p = {1.1, 0.9, 0.3};
  d.at(0, 0)->face[1] = ph;  // the corner (1, 1) of quad (0, 0)
  unsigned ip = 0, pp = 0;
  hxint npoly = 0;
  ASSERT_EQ(d.trace(ip, pp, npoly), 0);
  Qmngon* g = d.at(0, 0)->face[1];
  // The placeholder itself is replaced in the face slot, so pointers to it must not be kept across
  // a trace.
  ASSERT_NE(g, ph);
  EXPECT_EQ(g->n(), 4);
  EXPECT_TRUE(g->fixed());
  EXPECT_DOUBLE_EQ(g->p.z, 0.3);
  // The quad diagonally opposite has the same mesh node as its corner 3, and it must name the same
  // polygon although the placeholder was hung on one quad only.
  EXPECT_EQ(d.at(1, 1)->face[3], g);
}

TEST(Qmpolygons, MalformedDualStopsWithError) {
  Qmesh m;
  Griddual d(m, 2, 1);
  // Links have to be mutual for the walk round a polygon to go on; breaking one direction is
  // enough to make the trace return 1.
  d.at(1, 0)->link[3] = nullptr;  // (0, 0) links to (1, 0), which does not link back
  unsigned ip = 0, pp = 0;
  hxint npoly = 0, st = 0;
  const auto out = said([&] { st = d.trace(ip, pp, npoly); });
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(has(out, " ERROR: malformed dual"));
}

// Two 1 x 1 factors side by side, joined across A's right and B's left edge.
struct Twofactors {
  // The mesh has to be declared before the two grids, because members are built in order of
  // declaration and both grids are built into m.
  Qmesh m;
  // B starts at x = 1, where A ends, and its numbers start at 11 so that they do not meet A's.
  Griddual a{m, 1, 1, 0.0, 1}, b{m, 1, 1, 1.0, 11};
  hxint npoly = 0;
  unsigned ip = 0, pp = 0;
  Twofactors() {
    Qminode* j = m.newinode();
    j->number = 99;
    // The boundary nodes of a grid run bottom, right, top, left, so index 1 is A's right side and
    // index 3 is B's left side. The interface node links to both, and both name it in iface.
    j->link[0] = a.bnodes[1];
    j->link[2] = b.bnodes[3];
    a.bnodes[1]->iface = b.bnodes[3]->iface = j;
    for (Griddual* g : {&a, &b}) {
      hxint n = 0;
      ip = 0, pp = 0;  // fresh records of each factor read unvisited
      EXPECT_EQ(g->trace(ip, pp, n), 0);
      npoly += n;
    }
    // The merge follows this chain from the first factor; without it B would not be reached.
    m.factorlist[0].next = &m.factorlist[1];
  }
};

TEST(Qmpolygons, MergeJoinsTheInterfaceNodes) {
  Twofactors t;
  // Four corner polygons from each factor. The two at either end of the common side become one, so
  // the merge leaves 8 - 2 = 6.
  ASSERT_EQ(t.npoly, 8);
  ASSERT_EQ(qmmergefactors(t.m, &t.m.factorlist[0], t.npoly, t.pp), 0);
  EXPECT_EQ(t.npoly, 6);
  EXPECT_EQ(live(t.m).size(), 6u);
  Qminode* ea = t.a.at(0, 0);
  Qminode* eb = t.b.at(0, 0);
  // The bottom node: A's corner (1, 0) and B's corner (0, 0) in one cycle.
  const Qmngon* bot = ea->face[0];
  ASSERT_EQ(bot->n(), 4);
  // The merged cycle drops the two interface boundary nodes and runs from A's quad over A's bottom
  // node and B's bottom node to B's quad.
  EXPECT_EQ(bot->vert, (std::vector<Qmdnode*>{ea, t.a.bnodes[0], t.b.bnodes[0], eb}));
  EXPECT_EQ(eb->face[3], bot);
  EXPECT_EQ(t.b.bnodes[0]->left, bot);
  EXPECT_DOUBLE_EQ(bot->p.x, 1.0);
  EXPECT_DOUBLE_EQ(bot->p.y, 0.0);
  const Qmngon* top = ea->face[1];
  EXPECT_EQ(top->vert, (std::vector<Qmdnode*>{ea, eb, t.b.bnodes[2], t.a.bnodes[2]}));
  EXPECT_EQ(eb->face[2], top);
  // Neighbours rebuilt, the interface nodes' absorbed polygons forgotten.
  EXPECT_EQ(bot->nbr[0], ea->face[3]);
  // Entry i of nbr lies across the edge from vertex i to vertex i + 1. Edge 1 joins two boundary
  // nodes and so has nothing beyond it.
  EXPECT_EQ(bot->nbr[1], nullptr);
  EXPECT_EQ(bot->nbr[2], eb->face[0]);
  EXPECT_EQ(bot->nbr[3], top);
  EXPECT_EQ(t.a.bnodes[1]->left, nullptr);
  EXPECT_EQ(t.b.bnodes[3]->right, nullptr);
  EXPECT_EQ(ea->face[3]->nbr[2], bot);  // the neighbour names the merged polygon
}

// A factor with no successor has no interface, so the merge succeeds and keeps all 3 * 3 = 9
// polygons.
TEST(Qmpolygons, MergeOfOneFactorChangesNothing) {
  Qmesh m;
  Griddual d(m, 2, 2);
  unsigned ip = 0, pp = 0;
  hxint npoly = 0;
  ASSERT_EQ(d.trace(ip, pp, npoly), 0);
  ASSERT_EQ(qmmergefactors(m, &m.factorlist[0], npoly, pp), 0);
  EXPECT_EQ(npoly, 9);
  EXPECT_EQ(live(m).size(), 9u);
}

// Each case traces a valid 2 x 2 dual, damages one polygon and expects the check to print the line
// belonging to that damage.
TEST(Qmpolygons, CheckNamesEachFault) {
  struct Case {
    const char* what;
    // Damages the traced dual in place; a captureless lambda converts to this plain function
    // pointer.
    void (*spoil)(Griddual&);
    std::string line;
  };
  const Case cases[] = {
      {"boundary edge with a neighbour",
       [](Griddual& d) {
         // The loop looks for the edge whose two ends are both boundary nodes, wrapping from the
         // last vertex to the first, and gives it a neighbour where there must be none.
         Qmngon* g = d.bnodes[0]->right;
         for (hxint i = 0; i < g->n(); ++i)
           if (g->vert[i]->isb() && g->vert[(i + 1) % g->n()]->isb()) g->nbr[i] = d.bnodes[0]->left;
       },
       " Error 8 in polygons"},
      {"shared edge the same way round",
       [](Griddual& d) {
         Qmngon* c = d.at(0, 0)->face[1];  // the inner node (1, 1)
         // Edge 0 now names the polygon across edge 1, which does not hold edge 0 in the opposite
         // sense as a true neighbour does.
         c->nbr[0] = c->nbr[1];
       },
       " Error 10 in polygons"},
      {"one boundary vertex",
       [](Griddual& d) {
         Qmngon* g = d.bnodes[0]->left;  // corner (0, 0): E, B(left), B(bottom)
         // The three arrays run in parallel, one entry per vertex, so they are shortened together;
         // only the vertex count is then wrong, not the lengths against one another.
         g->vert.pop_back(), g->bnd.pop_back(), g->nbr.pop_back();
       },
       " Error 6 in polygons"},
  };
  for (const Case& c : cases) {
    Qmesh m;
    Griddual d(m, 2, 2);
    unsigned ip = 0, pp = 0;
    hxint npoly = 0;
    ASSERT_EQ(d.trace(ip, pp, npoly), 0);
    c.spoil(d);
    hxint faults = 0;
    const auto out = said([&] { faults = polygons(d.bnodes, d.nb(), npoly, pp); });
    EXPECT_TRUE(has(out, c.line)) << c.what;
    EXPECT_GE(faults, 1) << c.what;
    // The exact count is asserted for the two neighbour cases only; for the shortened polygon at
    // least one fault is enough.
    if (c.line != " Error 6 in polygons") {
      EXPECT_EQ(faults, 1) << c.what;
    }
  }
}

// The tolerance is 1e-5 of the diagonal of the points' extent. The offset of 1000 does not enter:
// the extents are 1, 1 and 0, which gives about 1.414e-5. Coincident points give 0.
TEST(Qmpolygons, RelaxToleranceFromTheNodesOwnExtent) {
  EXPECT_DOUBLE_EQ(qmrelaxtol({{1000, 0, 0}, {1001, 1, 0}}), 1e-5 * std::sqrt(2.0));
  EXPECT_EQ(qmrelaxtol({{0, 0, 0}, {0, 0, 0}}), 0.0);
}

// Starts the four interior nodes of a 3 x 3 grid from one common point off the plane and expects
// them back on the grid points, for different strides, offsets and coordinate systems.
TEST(Qmpolygons, FaceRelaxationMovesOnlyInteriorNodes) {
  struct Case {
    hxint step, coord;
    double x0;
  };
  // The cylindrical case lies at x = 10 to keep the points clear of the axis, where the angle has
  // no meaning.
  for (const Case c : {Case{1, 0, 0.0}, Case{2, 0, 1000.0}, Case{1, 2, 10.0}}) {
    Qmesh m;
    Griddual d(m, 3, 3, c.x0);
    unsigned ip = 0, pp = 0;
    hxint npoly = 0;
    ASSERT_EQ(d.trace(ip, pp, npoly), 0);
    m.bnodes = d.bnodes, m.nb = d.nb(), m.nq = 9, m.npoly = npoly, m.iparity = ip, m.pparity = pp;
    // The 12 boundary nodes take every step-th word and the interior nodes follow without gaps:
    // with step 2 that is 24 + 4 = 28 words. The words between boundary nodes keep the filler -7.
    const hxint nb = d.nb(), nw = nb * c.step + 4;
    std::vector<double> x(nw, -7.0), y(nw, -7.0), z(nw, -7.0);
    const auto put = [&](std::size_t w, Vec3 p) {
      // Coordinate system 2 holds radius, angle in degrees and z, so the plane point is converted
      // on the way in and back again before it is compared.
      if (c.coord == 2) p = {std::hypot(p.x, p.y), std::atan2(p.y, p.x) * 180.0 / M_PI, p.z};
      x[w] = p.x, y[w] = p.y, z[w] = p.z;
    };
    for (hxint i = 0; i < nb; ++i) put(i * c.step, d.bnodes[i]->mesh);
    for (hxint k = 0; k < 4; ++k) put(nb * c.step + k, {c.x0 + 1.5, 1.5, 0.7});
    const std::vector<double> x0 = x;
    qmfacerelax(m, -1, x.data(), y.data(), z.data(), 2 * 16, c.step, c.coord);
    // Compared exactly, filler words included, so even a rewrite through a coordinate conversion
    // that only rounds would show.
    for (hxint w = 0; w < nb * c.step; ++w) EXPECT_EQ(x[w], x0[w]);  // boundary read, never written
    std::vector<Vec3> got;
    for (hxint k = 0; k < 4; ++k) {
      const std::size_t w = nb * c.step + k;
      Vec3 p{x[w], y[w], z[w]};
      if (c.coord == 2) p = {p.x * std::cos(p.y * M_PI / 180.0), p.x * std::sin(p.y * M_PI / 180.0), p.z};
      got.push_back(p);
    }
    // Which interior node lands on which grid point depends on the numbering, so each wanted point
    // is searched for among all four results.
    for (const Vec3 want : {Vec3{1, 1, 0}, Vec3{2, 1, 0}, Vec3{1, 2, 0}, Vec3{2, 2, 0}}) {
      const bool found = std::any_of(got.begin(), got.end(), [&](Vec3 p) {
        return std::fabs(p.x - c.x0 - want.x) < 1e-3 && std::fabs(p.y - want.y) < 1e-3 && std::fabs(p.z) < 1e-3;
      });
      EXPECT_TRUE(found) << c.step << " " << c.coord << " " << want.x << " " << want.y;
    }
    EXPECT_EQ(m.iparity, ip);  // two passes: both parities back
    EXPECT_EQ(m.pparity, pp);
  }
}

// The overload without a mesh argument works on the global quadmesh::qmesh and reports whether it
// relaxed anything. The test clears that state before and after, so it neither inherits a dual nor
// leaves one to other tests.
TEST(Qmpolygons, FaceRelaxationOverTheMeshersOwnState) {
  std::vector<double> x(16, 0.5), y(16, 0.5), z(16, 0.5);
  quadmesh::qmesh.clear();
  EXPECT_FALSE(qmfacerelax(-1, x.data(), y.data(), z.data(), 16, 32, 1, 0));  // no dual held
  Qmesh& m = quadmesh::qmesh;
  Griddual d(m, 3, 3);
  unsigned ip = 0, pp = 0;
  hxint npoly = 0;
  ASSERT_EQ(d.trace(ip, pp, npoly), 0);
  m.bnodes = d.bnodes, m.nb = d.nb(), m.nq = 9, m.npoly = npoly, m.iparity = ip, m.pparity = pp;
  // The first 12 nodes are the boundary and get their true places; the last four stay at height
  // 0.5 and must come down to the plane.
  for (hxint i = 0; i < 12; ++i) x[i] = d.bnodes[i]->mesh.x, y[i] = d.bnodes[i]->mesh.y, z[i] = 0.0;
  // The dual held has 12 boundary and 4 interior nodes, so a count of 15 cannot belong to it. The
  // call refuses and leaves the coordinates alone.
  EXPECT_FALSE(qmfacerelax(-1, x.data(), y.data(), z.data(), 15, 32, 1, 0));  // not this face
  EXPECT_EQ(z[12], 0.5);
  EXPECT_TRUE(qmfacerelax(-1, x.data(), y.data(), z.data(), 16, 32, 1, 0));
  for (hxint k = 12; k < 16; ++k) EXPECT_NEAR(z[k], 0.0, 1e-3);
  quadmesh::qmesh.clear();
}

// Runs f in a fresh temporary directory.
template <class F>
void inscratch(F&& f) {
  // mkdtemp writes the name it chose over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char templ[] = "/tmp/hxpolys.XXXXXX";
  ASSERT_NE(::mkdtemp(templ), nullptr);
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(templ);
  // A failed ASSERT inside f returns from f alone, so the old directory is still restored and the
  // temporary one removed.
  f();
  std::filesystem::current_path(old);
  std::filesystem::remove_all(templ);
}

// A file that cannot be opened reads as an empty string, which then fails the caller's comparison.
std::string slurp(const std::string& name) {
  std::ifstream in(name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Qmpolygons, PolysFileNames) {
  // The number goes into the name without padding, checked on both sides of each change in its
  // number of digits.
  const std::pair<hxint, const char*> cases[] = {{7, "polys7.hx"}, {9, "polys9.hx"}, {10, "polys10.hx"},
                                                 {12, "polys12.hx"}, {999, "polys999.hx"}, {1000, "polys1000.hx"}};
  for (auto [f, name] : cases) EXPECT_EQ(qmpolysname(f), name);
}

// One quad gives four closed curves, one per corner polygon. The counter comes back as the last
// curve number used, and the text is compared byte for byte.
TEST(Qmpolygons, PolysFileOfOneQuad) {
  inscratch([] {
    Qmesh m;
    Griddual d(m, 1, 1);
    hxint curve = 0;
    unsigned ip = 0;
    hxint st = 1;
    const auto out = said([&] { st = qmpolysfile(curve, 7, d.bnodes, ip, d.nb(), 1, 0, 2); });
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(has(out, " dual command file polys7.hx written"));
    EXPECT_EQ(curve, 4);
    EXPECT_EQ(ip, 1u);
    // The quad's centre comes first, then the four boundary nodes at their plane (u, v) places on
    // the unit circle; the final argument 2 selects these, while 3 writes the positions p. The
    // number after c counts the interior node as 1 and the boundary nodes from 2.
    const std::string pt[] = {"0.000000000 0.000000000 0.0 c 1\n", "0.000000000 -1.000000000 0.0 c 2\n",
                              "1.000000000 0.000000000 0.0 c 3\n", "0.000000000 1.000000000 0.0 c 4\n",
                              "-1.000000000 0.000000000 0.0 c 5\n"};
    std::string want;
    // Curve k runs centre, node k, the next node, centre. The term k % 4 + 1 brings curve 4 back
    // to boundary node 1.
    for (int k = 1; k <= 4; ++k)
      want += "curd " + std::to_string(k) + " lp3\n" + pt[0] + pt[k] + pt[k % 4 + 1] + pt[0] + ";;\n";
    want += "merge\ndacd\n";
    EXPECT_EQ(slurp("polys7.hx"), want);
    // Another starting number ends with the display commands.
    curve = 5;
    ip = 0;
    // The first writing left its marks on the interior nodes. With ip set back to 0 they would
    // read as visited, so the bits are cleared before the second writing.
    for (Qminode& e : m.inodelist) e.flags &= ~(qmvisit | qmbuilt);
    (void)said([&] { st = qmpolysfile(curve, 8, d.bnodes, ip, d.nb(), 1, 0, 3); });
    ASSERT_EQ(st, 0);
    const std::string f8 = slurp("polys8.hx");
    // Numbering goes on after the value passed in: 5 makes the first curve 6.
    EXPECT_EQ(f8.substr(0, 12), "curd 6 lp3\n0");
    EXPECT_EQ(f8.substr(f8.size() - 10), "dacd\ndraw\n");
  });
}

// Feeds the written command file to the program itself and compares points of the resulting curves
// with the dual's nodes, so both the syntax and the geometry have to survive.
TEST(Qmpolygons, PolysFileReadsBackAsTheSameCurves) {
  hxtest::Hxrun run;
  Qmesh m;
  Griddual d(m, 1, 1);
  hxint curve = 0;
  unsigned ip = 0;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(run.dir);
  hxint st = 1;
  (void)said([&] { st = qmpolysfile(curve, 7, d.bnodes, ip, d.nb(), 1, 0, 3); });
  // Restored before the assertion, since a failure there leaves the test at once and would keep
  // the process in the run's directory.
  std::filesystem::current_path(old);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(run.run({"-nogui", "i=polys7.hx"}), 0) << run.out;
  EXPECT_EQ(run.out.find(" error"), std::string::npos) << run.out;
  // Face k runs from the quad's centre through its k-th and next boundary
  // node and back: 0.5, a diagonal of 0.5 x 0.5, 0.5.
  const double len = 1.0 + std::sqrt(0.5);
  for (hxint k = 1; k <= 4; ++k) {
    // The curve parameter is the share of the length covered: the first boundary node lies 0.5
    // along 1.7071, at about 0.2929.
    const Vec3 c = crv3dpointat(k, 0.0), b = crv3dpointat(k, 0.5 / len);
    EXPECT_NEAR(norm(c - d.at(0, 0)->p), 0.0, 1e-9) << k;
    EXPECT_NEAR(norm(b - d.bnodes[k - 1]->p), 0.0, 1e-6) << k;
    EXPECT_NEAR(norm(crv3dpointat(k, 1.0) - c), 0.0, 1e-9) << k;
  }
  // A factor without interior nodes: its boundary curve alone, closed before
  // the trailer.
  std::vector<Qmbnode*> bs;
  for (int i = 0; i < 3; ++i) {
    bs.push_back(m.newbnode());
    bs.back()->number = i + 1;
    bs.back()->p = {double(i == 1), double(i == 2), 0.0};
    bs.back()->u = bs.back()->p.x, bs.back()->v = bs.back()->p.y;
  }
  for (int i = 0; i < 3; ++i) bs[i]->next = bs[(i + 1) % 3], bs[i]->prev = bs[(i + 2) % 3];
  curve = 0;
  std::filesystem::current_path(run.dir);
  (void)said([&] { st = qmpolysfile(curve, 0, bs, ip, 3, 0, 0, 3); });
  std::filesystem::current_path(old);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(run.run({"-nogui", "i=polys0.hx"}), 0) << run.out;
  EXPECT_EQ(run.out.find(" error"), std::string::npos) << run.out;
  // The triangle's sides are 1, the square root of 2, and 1, so the second node lies at 1 / 3.4142
  // of the perimeter.
  EXPECT_NEAR(norm(crv3dpointat(1, 1.0 / (2.0 + std::sqrt(2.0))) - bs[1]->p), 0.0, 1e-6);
  EXPECT_NEAR(norm(crv3dpointat(1, 1.0) - bs[0]->p), 0.0, 1e-9);
}

// With no centre to return to, the one curve has to repeat its first boundary node before the end
// mark.
TEST(Qmpolygons, PolysFileWithoutInteriorNodesClosesItsCurve) {
  inscratch([] {
    Qmesh m;
    std::vector<Qmbnode*> bs;
    for (int i = 0; i < 3; ++i) {
      bs.push_back(m.newbnode());
      bs.back()->number = i + 1;
      bs.back()->u = std::cos(2.0 * M_PI * i / 3), bs.back()->v = std::sin(2.0 * M_PI * i / 3);
    }
    for (int i = 0; i < 3; ++i) bs[i]->next = bs[(i + 1) % 3], bs[i]->prev = bs[(i + 2) % 3];
    hxint curve = 0;
    unsigned ip = 0;
    hxint st = 1;
    (void)said([&] { st = qmpolysfile(curve, 0, bs, ip, 3, 0, 0, 2); });
    ASSERT_EQ(st, 0);
    const std::string f = slurp("polys0.hx");
    EXPECT_EQ(f.substr(0, 11), "curd 1 lp3\n");
    EXPECT_NE(f.find("c 1\n;;\nmerge\ndacd\n"), std::string::npos);  // the curve closed, then the trailer
  });
}

TEST(Qmpolygons, PolysFileRefusesUnsafeNamesAndStopsAtFaults) {
  inscratch([] {
    Qmesh m;
    Griddual d(m, 2, 1);
    hxint curve = 0;
    unsigned ip = 0;
    // A negative number, and a symbolic link in place of the file.
    EXPECT_EQ(qmpolysfile(curve, -1, d.bnodes, ip, d.nb(), 2, 0, 2), 1);
    { std::ofstream("target") << "keep\n"; }
    // The link's target is relative and so resolves inside the scratch directory. Writing through
    // the link would replace the text "keep".
    std::filesystem::create_symlink("target", "polys3.hx");
    (void)said([&] { EXPECT_EQ(qmpolysfile(curve, 3, d.bnodes, ip, d.nb(), 2, 0, 2), 1); });
    EXPECT_EQ(slurp("target"), "keep\n");
    // An interior node whose link does not link back.
    d.at(1, 0)->link[3] = nullptr;
    hxint st = 0;
    const auto out = said([&] { st = qmpolysfile(curve, 4, d.bnodes, ip, d.nb(), 2, 1, 2); });
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(has(out, "ERROR: nodes 1 and 2 not properly connected"));
    EXPECT_TRUE(has(out, "Incomplete interior node 2"));
  });
}

// The result is 0 when the three points are met counterclockwise round c, which need not take less
// than a half turn: e, n, s lie at 0, 90 and 270 degrees. A point on c has no direction and gives
// 1.
TEST(Qmpolygons, Orientation) {
  const double c[2] = {0, 0}, e[2] = {1, 0}, n[2] = {0, 1}, w[2] = {-1, 0}, s[2] = {0, -1};
  EXPECT_EQ(qmorient(c, e, n, w), 0);
  EXPECT_EQ(qmorient(c, e, n, s), 0);
  EXPECT_EQ(qmorient(c, w, n, e), 1);  // clockwise
  EXPECT_EQ(qmorient(c, c, n, w), 1);  // a point on the centre
}

TEST(Qmpolygons, PentadiagonalSolver) {
  // A 4 x 4 system with known solution (1, 2, 3, 4).
  const auto build = [](double d0, double d2) {
    std::vector<double> mat(20, 0.0);
    // Band storage, five words per column with the diagonal in the middle: entry (r, c) lies at 5c
    // + (r - c) + 2. Thus (0, 0) is word 2, (2, 0) word 4 and (0, 1) word 6. An entry more than
    // two off the diagonal would fall into another column.
    const auto set = [&](hxint r, hxint c, double x) { mat[5 * c + r - c + 2] = x; };
    for (hxint i = 0; i < 4; ++i) {
      set(i, i, i == 0 ? d0 : (i == 2 ? d2 : 4.0));
      if (i > 0) set(i, i - 1, 1.0), set(i - 1, i, 1.0);
      if (i > 1) set(i, i - 2, 0.5), set(i - 2, i, 0.5);
    }
    return mat;
  };
  std::vector<double> mat = build(4.0, 4.0), rhs(8);
  const double x[4] = {1, 2, 3, 4};
  for (hxint r = 0; r < 4; ++r) {
    double s = 0.0;
    // The columns are clamped to the band and the matrix. Row 0 gives 4 * 1 + 1 * 2 + 0.5 * 3 =
    // 7.5.
    for (hxint c = std::max<hxint>(0, r - 2); c <= std::min<hxint>(3, r + 2); ++c)
      s += mat[5 * c + r - c + 2] * x[c];
    // Two right-hand sides stand one after the other, the second twice the first. The solver
    // overwrites both with their solutions.
    rhs[r] = s, rhs[4 + r] = 2 * s;
  }
  ASSERT_EQ(band5sys(mat, rhs, 4), 0);
  for (hxint r = 0; r < 4; ++r) {
    EXPECT_NEAR(rhs[r], x[r], 1e-12);
    EXPECT_NEAR(rhs[4 + r], 2 * x[r], 1e-12);
  }
  std::vector<double> tiny = build(1e-20, 4.0);
  // A pivot too small to divide by returns minus its row, counted from 1, even where it is not
  // exactly zero.
  EXPECT_EQ(band5lu(tiny, 4), -1);
  // Rows 1 1 / 1 2 1 / 0 1 1: the third pivot eliminates to exactly 0.
  std::vector<double> zero(20, 0.0);
  const auto put = [&](hxint r, hxint c, double v) { zero[5 * c + r - c + 2] = v; };
  put(0, 0, 1), put(0, 1, 1), put(1, 0, 1), put(1, 1, 2), put(1, 2, 1), put(2, 1, 1), put(2, 2, 1);
  put(3, 3, 1);
  // Elimination makes the second pivot 2 - 1 = 1 and the third 1 - 1 = 0, hence row 3.
  EXPECT_EQ(band5lu(zero, 4), -3);
  std::vector<double> none;
  // A system of no equations is refused with 1, not taken as solved.
  EXPECT_EQ(band5solve(none, none, 0, 2), 1);
}

TEST(Qmpolygons, OnePairPlacedByTheClosedFormula) {
  // Two new polygons, each with one known neighbour at (1, 0) and (-1, 0).
  Qmngon a, b, ka, kb;
  ka.u = 1.0, kb.u = -1.0;
  Qminode e1, e2;
  // Two vertices make two edges: across edge 0 lies the known neighbour, across edge 1 the other
  // new polygon. Each new position is the mean of its two neighbours, so the pair is solved
  // together: 2 P1 = S1 + P2 and 2 P2 = S2 + P1, giving 1/3 and -1/3.
  a.vert = {&e1, &e2}, b.vert = {&e2, &e1};
  a.nbr = {&ka, &b}, b.nbr = {&kb, &a};
  (void)qmngonplace(1, {&a}, {&b});
  // c1 = c2 = 1: P1 = (2 S1 + S2) / 3.
  EXPECT_DOUBLE_EQ(a.u, (2.0 * 1.0 - 1.0) / 3.0);
  EXPECT_DOUBLE_EQ(b.u, (2.0 * -1.0 + 1.0) / 3.0);
}

TEST(Qmpolygons, ChordAcrossOnePolygonSplitsIt) {
  // Six boundary nodes on the unit circle, 0-1 and 3-4 joined directly, 2
  // and 5 free: one hexagon and two two-gons. Then a chord from 2 to 5.
  Qmesh m;
  std::vector<Qmbnode*> b;
  for (int i = 0; i < 6; ++i) {
    b.push_back(m.newbnode());
    b.back()->number = i + 1;
    b.back()->u = std::cos(M_PI * i / 3), b.back()->v = std::sin(M_PI * i / 3);
  }
  for (int i = 0; i < 6; ++i) b[i]->next = b[(i + 1) % 6], b[i]->prev = b[(i + 5) % 6];
  // Sets everything a direct chord needs at both its ends: the mutual link, the flag, the
  // partner's index and the far end.
  const auto join = [&](int i, int j) {
    b[i]->link = b[j], b[j]->link = b[i];
    b[i]->flags = b[j]->flags = 1;
    b[i]->partner = j, b[j]->partner = i;
    b[i]->chordend = b[j], b[j]->chordend = b[i];
  };
  join(0, 1);
  join(3, 4);
  unsigned ip = 0, pp = 0;
  hxint npoly = 0;
  ASSERT_EQ(qmngons(m, nullptr, b, 0, 6, ip, pp, npoly), 0);
  ASSERT_EQ(npoly, 3);
  Qmngon* hex = b[0]->left;
  ASSERT_EQ(hex->n(), 6);
  ASSERT_EQ(b[2]->left, hex);
  join(2, 5);
  // Passing the chord's first node splits the polygon it crosses and leaves the others, so npoly
  // goes from 3 to 3 - 1 + 2 = 4.
  ASSERT_EQ(qmngons(m, b[2], b, 0, 6, ip, pp, npoly), 0);
  EXPECT_EQ(npoly, 4);
  EXPECT_EQ(live(m).size(), 4u);  // the hexagon released
  Qmngon* p1 = b[2]->left;
  Qmngon* p2 = b[2]->right;
  // Both cycles start at the chord's first node. This one crosses to node 5 at once and returns
  // along the ring over 0 and 1; the other goes along the ring to 5 and closes over the chord.
  EXPECT_EQ(p1->vert, (std::vector<Qmdnode*>{b[2], b[5], b[0], b[1]}));
  EXPECT_EQ(p2->vert, (std::vector<Qmdnode*>{b[2], b[3], b[4], b[5]}));
  // Seen from the chord's far end the sides change over: what is left of node 2 is right of node
  // 5.
  EXPECT_EQ(b[5]->left, p2);
  EXPECT_EQ(b[5]->right, p1);
  EXPECT_EQ(b[0]->left, p1);
  EXPECT_EQ(b[1]->right, p1);
  EXPECT_EQ(b[3]->left, p2);
  EXPECT_EQ(b[4]->right, p2);
  // Placed by the closed formula: each has three runs along the boundary
  // (the chord's edge among them), at the mean angles 210, 330, 30 degrees
  // for the first and 150, 210, 270 for the second; the run that wraps to
  // the first vertex finds no end and gives none. P1 = (4 S1 + S2) / 15,
  // a turn taken as 6.283185308.
  const double r3 = std::sqrt(3.0);
  // Sums of the unit vectors at those angles. They place the first polygon at about (0.1155, -0.2)
  // and the second at about (-0.4041, -0.3).
  const double s1u = r3 / 2, s1v = -0.5, s2u = -r3, s2v = -1.0;
  EXPECT_NEAR(p1->u, (4 * s1u + s2u) / 15, 1e-9);
  EXPECT_NEAR(p1->v, (4 * s1v + s2v) / 15, 1e-9);
  EXPECT_NEAR(p2->u, (4 * s2u + s1u) / 15, 1e-9);
  EXPECT_NEAR(p2->v, (4 * s2v + s1v) / 15, 1e-9);
}

// A chord that lies across no existing polygon has to return 1 with the count and the very same
// polygon records as before.
TEST(Qmpolygons, ChordThatMatchesNoFaceLeavesThePolygons) {
  Qmesh m;
  Griddual d(m, 1, 1);
  unsigned ip = 0, pp = 0;
  hxint npoly = 0;
  ASSERT_EQ(d.trace(ip, pp, npoly), 0);
  const auto before = live(m);
  // A new node linked to nothing of the dual.
  Qminode* stray = m.newinode();
  Qmbnode* s = m.newbnode();
  // Only the new node's own pointers are set; the grid's ring does not lead to it, so no polygon
  // has it between its vertices.
  s->link = stray, s->prev = d.bnodes[0], s->next = d.bnodes[1], s->chordend = d.bnodes[2];
  stray->link[3] = s;
  EXPECT_EQ(qmngons(m, s, d.bnodes, 1, d.nb(), ip, pp, npoly), 1);
  EXPECT_EQ(npoly, 4);
  EXPECT_EQ(live(m), before);
}

}  // namespace
