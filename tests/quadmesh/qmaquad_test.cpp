// The aquad part through whole runs with a fill that hands back the
// current polygon surface's polygons as the mesh: over a point net, two nets
// sharing an edge, a facet surface and a masked patch, the shells cover the
// region, lie on the surface, come with no error line and leave no file
// behind; the mesher is reset between parts; and meshio reads the ABAQUS
// deck with the same shells.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/runreset.h"
#include "quadmesh/qmregion.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/support/session.h"

namespace qmaquadtest {

using namespace hx;

// The current surface's elements as quads (a triangle repeating its
// third), the outline's points its first nodes: each the surface node at
// it.
bool surfacefill(const Qmregion& r, Qmmesh& m) {
  if (!r.hascurrent || r.curves.size() != 1) return false;
  const Qmpsurf& s = r.current;
  const std::vector<Vec3>& outline = r.curves[0].pts;
  std::vector<hxint> num(std::size_t(s.nnode), 0);
  m.nodes = outline;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    hxint at = -1;
    for (hxint n = 0; n < s.nnode && at < 0; ++n)
      if (norm(s.pos(n) - outline[k]) < 1e-9) at = n;
    if (at < 0) return false;
    num[std::size_t(at)] = hxint(k) + 1;
  }
  for (hxint n = 0; n < s.nnode; ++n)
    if (num[std::size_t(n)] == 0) {
      m.nodes.push_back(s.pos(n));
      num[std::size_t(n)] = hxint(m.nodes.size());
    }
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    std::array<hxint, 4> q{};
    for (std::size_t k = 0; k < 4; ++k) q[k] = num[std::size_t(c[std::min(k, c.size() - 1)])];
    m.quads.push_back(q);
  }
  return true;
}

std::set<std::string> files(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    ::closedir(d);
  }
  return names;
}

// A parameter line of an IGES file: the data in columns 1-64, the entity's
// directory pointer, "P" and the sequence number.
std::string pline(const std::string& data, int de, int seq) {
  char tail[32];
  std::snprintf(tail, sizeof tail, "%8dP%7d\n", de, seq);
  return data + std::string(64 - data.size(), ' ') + tail;
}

// A flat NURBS patch 0..3 x 0..3 trimmed to the square 0.1 .. 2.9.
const std::string trimmediges =
    "flat patch trimmed to a square                                          S      1\n"
    "1H,,1H;,6HHXTEST,8Hflat.igs,4HHAND,3H1.0,32,38,6,308,15,6HHXTEST,1.,1,2HG      1\n"
    "IN,1,0.01,15H20260101.000000,1.E-06,100.,2HME,2HHX,11,0;                G      2\n"
    "     128       1       0       0       0       0       0       000010000D      1\n"
    "     128       0       0       2       0                                D      2\n"
    "     106       3       0       0       0       0       0       000010000D      3\n"
    "     106       0       0       2      12                                D      4\n"
    "     142       5       0       0       0       0       0       000010000D      5\n"
    "     142       0       0       1       0                                D      6\n"
    "     144       6       0       0       0       0       0       000000000D      7\n"
    "     144       0       0       1       0                                D      8\n" +
    pline("128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,", 1, 1) +
    pline("0.,3.,0.,0.,0.,3.,0.,3.,3.,0.,0.,1.,0.,1.;", 1, 2) +
    pline("106,2,5,0.1,0.1,0.,2.9,0.1,0.,2.9,2.9,0.,0.1,2.9,0.,", 3, 3) +
    pline("0.1,0.1,0.;", 3, 4) + pline("142,0,1,0,3,2;", 5, 5) + pline("144,1,1,0,5;", 7, 6) +
    "S      1G      2D      8P      6                                        T      1\n";

// Triangles of a plane 0..3 x 0..3, two a unit cell.
std::string planestl() {
  std::string t = "solid p\n";
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const auto v = [](int x, int y) { return "vertex " + std::to_string(x) + " " + std::to_string(y) + " 0\n"; };
      t += "facet normal 0 0 1\nouter loop\n" + v(i, j) + v(i + 1, j) + v(i + 1, j + 1) + "endloop\nendfacet\n";
      t += "facet normal 0 0 1\nouter loop\n" + v(i, j) + v(i + 1, j + 1) + v(i, j + 1) + "endloop\nendfacet\n";
    }
  return t + "endsolid p\n";
}

// The outline of the region, off every node and edge of the surfaces.
const std::string outline = "0.3 0.4 0 2.6 0.4 0 2.6 2.7 0 0.3 2.7 0\n";
const double region = 2.3 * 2.3;

TEST(Qmaquad, TheShellsCoverTheRegionOnEachKindOfSurface) {
  const hxtest::Fillset f(surfacefill);
  struct Case {
    const char* name;
    std::string surfaces;
    hxint surface;
  };
  const Case cases[] = {
      {"a point net", "sd 1 mesh 4 4\n0 0 0 1 0 0 2 0 0 3 0 0\n0 1 0 1 1 0 2 1 0 3 1 0\n"
                      "0 2 0 1 2 0 2 2 0 3 2 0\n0 3 0 1 3 0 2 3 0 3 3 0 ;\n", 1},
      {"two nets sharing an edge", "sd 1 mesh 3 4\n0 0 0 .75 0 0 1.5 0 0\n0 1 0 .75 1 0 1.5 1 0\n"
                                   "0 2 0 .75 2 0 1.5 2 0\n0 3 0 .75 3 0 1.5 3 0 ;\n"
                                   "sd 2 mesh 4 3\n1.5 0 0 2 0 0 2.5 0 0 3 0 0\n1.5 1.5 0 2 1.5 0 2.5 1.5 0 3 1.5 0\n"
                                   "1.5 3 0 2 3 0 2.5 3 0 3 3 0 ;\nsd 3 sds 1 2 ;\n", 3},
      {"a facet surface", "sd 1 stl plane.stl ;\n", 1},
      {"a masked patch", "igesfile flat.igs\nsd 1 nurbs 1 ;\n", 1},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("plane.stl", planestl());
    r.put("flat.igs", trimmediges);
    const std::set<std::string> before = files(r.dir);
    r.put("case.hx", "abaqus\nmof a.inp\nabaqmats 2 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;\n" + c.surfaces +
                         "aquad " + std::to_string(c.surface) + " 2 1.5 1.5 0 1 4 0\n" + outline +
                         "merge\nwrite\nend\n");
    ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << c.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("rror"), std::string::npos) << c.name << "\n" << r.out;
    // meshio reads the deck: its shells cover the region, on the plane.
    const char* source = std::getenv("HX_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "HX_SOURCE_DIR names the source tree";
    const std::string cmd =
        std::string("/usr/bin/python3 ") + source + "/tests/quadmesh/abqshells.py " + r.path("a.inp") + " 2>&1";
    std::string got;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, p) != nullptr) got += buf;
      ::pclose(p);
    }
    long shells = 0;
    double area = 0.0, zmax = 1.0;
    ASSERT_EQ(std::sscanf(got.c_str(), "shells %ld area %lf zmax %lf", &shells, &area, &zmax), 3) << c.name << ": " << got;
    EXPECT_GT(shells, 0) << c.name;
    EXPECT_NEAR(area, region, 1e-6) << c.name;
    EXPECT_LT(zmax, 1e-12) << c.name;
    // Nothing else is left in the working directory.
    std::set<std::string> after = files(r.dir);
    for (const char* k : {"case.hx", "a.inp", "hsave", "hxhist"}) after.erase(k);
    EXPECT_EQ(after, before) << c.name;
  }
}

TEST(Qmaquad, TheMesherIsResetBetweenParts) {
  const hxtest::Fillset f(surfacefill);
  hxtest::Hxrun r;
  r.put("case.hx", "abaqus\nmof a.inp\nabaqmats 2 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;\n"
                   "sd 1 mesh 2 2\n0 0 0 3 0 0\n0 3 0 3 3 0 ;\nsd 2 mesh 2 2\n10 0 0 13 0 0\n10 3 0 13 3 0 ;\n"
                   "aquad 1 2 1.5 1.5 0 1 4 0\n" + outline +
                   "aquad 2 2 11.5 1.5 0 1 4 0\n10.3 0.4 0 12.6 0.4 0 12.6 2.7 0 10.3 2.7 0\nmerge\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  EXPECT_EQ(r.out.find("rror"), std::string::npos) << r.out;
  EXPECT_FALSE(qmregion.hascurrent);
  EXPECT_TRUE(qmregion.psurfs.empty());
  // The deck's nodes and shells (meshio takes one node section only).
  std::map<long, Vec3> nodes;
  std::vector<std::vector<long>> shells;
  bool innodes = false, inelems = false;
  for (std::size_t at = 0; at < r.file("a.inp").size();) {
    const std::string all = r.file("a.inp");
    const std::size_t end = all.find('\n', at);
    const std::string line = all.substr(at, end - at);
    at = end == std::string::npos ? all.size() : end + 1;
    if (line.rfind('*', 0) == 0) {
      innodes = line.rfind("*NODE", 0) == 0, inelems = line.rfind("*ELEMENT", 0) == 0;
      continue;
    }
    std::vector<double> v;
    for (std::size_t p = 0; p < line.size();) {
      const std::size_t q = line.find(',', p);
      const std::string w = line.substr(p, q == std::string::npos ? std::string::npos : q - p);
      if (!w.empty()) v.push_back(std::atof(w.c_str()));
      p = q == std::string::npos ? line.size() : q + 1;
    }
    if (innodes && v.size() == 4) nodes[long(v[0])] = {v[1], v[2], v[3]};
    if (inelems && v.size() >= 4) shells.push_back({long(v[1]), long(v[2]), long(v[3]), long(v.size() > 4 ? v[4] : v[3])});
  }
  double area = 0.0;
  hxint far = 0;
  for (const auto& e : shells) {
    const Vec3 a = nodes.at(e[0]), b = nodes.at(e[1]), c = nodes.at(e[2]), d = nodes.at(e[3]);
    area += 0.5 * norm(cross(c - a, d - b));
    far += a.x > 5.0;
  }
  EXPECT_EQ(far * 2, hxint(shells.size())) << "half the shells on the second surface";
  EXPECT_NEAR(area, 2 * region, 1e-6);
}

}  // namespace qmaquadtest

// The curve list's node numbers: the outline's points are nodes 1..n and
// carry none of their own; the later curves' numbers are read, kept and
// renumbered, a number the map or the keep list does not reach left alone.
TEST(Qmaquad, CurveNodeNumbers) {
  using namespace hx;
  qmregionreset();
  const double x[] = {0.0, 1.0, 1.0}, y[] = {0.0, 0.0, 1.0}, z[] = {0.0, 0.0, 2.0};
  qmaddcurve(x, y, z, 3, 0);
  qmaddcurve(x, y, z, 2, 0);
  quadmesh::qmregion.curves[1].nodenum = {5, 9};
  std::vector<hxint> got{7};
  qmcurvenodeget(1, got);
  EXPECT_EQ(got, (std::vector<hxint>{5, 9}));
  qmcurvenodeget(0, got);
  EXPECT_TRUE(got.empty());
  qmcurvenodeget(2, got);
  EXPECT_TRUE(got.empty());
  std::vector<char> keep(8, 0);
  qmcurvekeep(keep);
  EXPECT_EQ(keep, (std::vector<char>{1, 1, 1, 0, 1, 0, 0, 0}));
  qmcurverenum({0, 1, 2, 3, 2, 4, 5, 6});
  qmcurvenodeget(1, got);
  EXPECT_EQ(got, (std::vector<hxint>{3, 9}));
  std::vector<double> px, py, pz;
  qmcurvepts(0, px, py, pz);
  EXPECT_EQ(pz, (std::vector<double>{0.0, 0.0, 2.0}));
  qmcurvepts(1, px, py, pz);
  EXPECT_EQ(px, (std::vector<double>{0.0, 1.0}));
  qmcurvepts(2, px, py, pz);
  EXPECT_TRUE(px.empty());
  qmregionreset();
}

TEST(Qmaquad, QuadCollapseRules) {
  using namespace hx;
  struct Case {
    const char* name;
    std::vector<double> x, y;
    std::vector<hxint> quads;
    double ratio, limit;
    hxint nkeep;
    hxint nn;
    std::vector<hxint> want;
    std::vector<double> wantx;
  };
  const std::vector<double> sq{0, 0.05, 0.05, 0}, sqy{0, 0, 0.05, 0.05};
  const std::vector<double> thin{0, 1, 1, 0}, thiny{0, 0, 0.2, 0.2};
  for (const Case& c : std::vector<Case>{
           // Both 0: nothing at all, however short the edge.
           {"zero", sq, sqy, {1, 2, 3, 4}, 0, 0, 0, 4, {1, 2, 3, 4}, sq},
           // A ratio not above 1 with a limit: the limit alone decides; the
           // first of equal edges goes, the triangle's repeated node last.
           {"limit", sq, sqy, {1, 2, 3, 4}, 0.5, 0.1, 0, 3, {1, 2, 3, 3}, {0, 0.05, 0}},
           {"over the limit", sq, sqy, {1, 2, 3, 4}, 0.5, 0.01, 0, 4, {1, 2, 3, 4}, sq},
           // A ratio with no limit: the ratio alone decides.
           {"ratio", thin, thiny, {1, 2, 3, 4}, 3, 0, 0, 3, {1, 2, 3, 3}, {0, 1, 0}},
           {"not stretched", thin, thiny, {1, 2, 3, 4}, 6, 0, 0, 4, {1, 2, 3, 4}, thin},
           // A repeated node already: left alone.
           {"triangle", thin, thiny, {1, 2, 3, 3}, 3, 0, 0, 4, {1, 2, 3, 3}, thin},
           // Two outline nodes stay apart.
           {"outline", thin, thiny, {1, 2, 3, 4}, 3, 0, 4, 4, {1, 2, 3, 4}, thin},
           // The same quad the other way round collapses its other short
           // edge: both lose two edges and go.
           {"two edges", thin, thiny, {1, 2, 3, 4, 1, 4, 3, 2}, 3, 0, 0, 2, {}, {0, 1}},
       }) {
    qmregionreset();
    std::vector<double> x = c.x, y = c.y, z(c.x.size(), 0.0);
    std::vector<hxint> q = c.quads;
    hxint nn = static_cast<hxint>(x.size()), nq = static_cast<hxint>(q.size() / 4);
    quadcollapse(x.data(), y.data(), z.data(), q.data(), nn, nq, c.ratio, c.limit, c.nkeep);
    EXPECT_EQ(nn, c.nn) << c.name;
    ASSERT_EQ(nq, static_cast<hxint>(c.want.size() / 4)) << c.name;
    q.resize(c.want.size());
    EXPECT_EQ(q, c.want) << c.name;
    for (std::size_t k = 0; k < c.wantx.size(); ++k) EXPECT_EQ(x[k], c.wantx[k]) << c.name << " " << k;
  }
  // A free node merged with a hole curve's node goes to the hole node's
  // place, and the curve's node numbers follow the new numbers.
  qmregionreset();
  const double ox[] = {0.0, 1.0, 1.0, 0.0}, oy[] = {0.0, 0.0, 1.0, 1.0}, oz[] = {0.0, 0.0, 0.0, 0.0};
  qmaddcurve(ox, oy, oz, 0, 0);
  qmaddcurve(ox, oy, oz, 1, 0);
  quadmesh::qmregion.curves[1].nodenum = {3};
  std::vector<double> x = thin, y = thiny, z(4, 0.0);
  std::vector<hxint> q{1, 2, 3, 4};
  hxint nn = 4, nq = 1;
  quadcollapse(x.data(), y.data(), z.data(), q.data(), nn, nq, 3, 0, 0);
  EXPECT_EQ(nn, 3);
  EXPECT_EQ(y[1], 0.2);
  std::vector<hxint> nodes;
  qmcurvenodeget(1, nodes);
  EXPECT_EQ(nodes, std::vector<hxint>{2});
  qmregionreset();
}
