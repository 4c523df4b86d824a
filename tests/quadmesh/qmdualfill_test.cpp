// Whole runs of the aquad part with a fill that meshes the region's
// outline as one factor through the template dispatcher: the ABAQUS deck,
// read by meshio, holds quadrilaterals covering the region exactly, on the
// plane; "qcritang" changes the template of an outline that turns by 60
// degrees, and 0 or a negative angle changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "quadmesh/dual/dualdisp.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/qmregion.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/support/session.h"

namespace qmdualfilltest {

using namespace hx;

// The outline as one factor: its points the first mesh nodes, then the
// inner nodes of the node pass; one quadrilateral a cell.
bool dualfill(const Qmregion& r, Qmmesh& m) {
  // The region must have a current surface and one outline curve. Both false returns come before
  // anything is written to m, so a refused region leaves the mesh as it was.
  if (!r.hascurrent || r.curves.size() != 1) return false;
  const std::vector<Vec3>& pts = r.curves[0].pts;
  hxint parity = 0, np = 0;
  Dualfactor f = qmdualdisp(1, pts, std::vector<hxint>(pts.size(), 0), r.current, parity);
  if (!f.ok || f.celltotal == 0) return false;
  // Cell corners point into this container, and growing a deque at its end keeps those addresses
  // valid. It has to outlive the add calls below.
  std::deque<Qmmeshnode> nodes;
  qmdualnodes(f.bnd, nodes, parity, np);
  // Runs before add copies each inner node's position, so that a node moved here reaches the mesh
  // at its new place.
  qmnodeproj(r.current, f.bnd, np);
  std::map<const Qmmeshnode*, hxint> num;
  m.nodes = pts;
  // Seeds the map with the outline nodes under one-based numbers matching their places in m.nodes.
  // Without it, add would append every outline point a second time.
  for (std::size_t i = 0; i < pts.size(); ++i) num[f.bnd[i].mesh1] = hxint(i) + 1;
  const auto add = [&](const Qmcell& c) {
    std::array<hxint, 4> q{};
    for (int k = 0; k < 4; ++k) {
      // The zero only holds the place until the node is appended. With 8 outline points, the first
      // inner node met becomes number 9, and later cells sharing it find that number.
      auto [it, fresh] = num.try_emplace(c.corner[k], 0);
      if (fresh) m.nodes.push_back(c.corner[k]->p), it->second = hxint(m.nodes.size());
      q[std::size_t(k)] = it->second;
    }
    m.quads.push_back(q);
  };
  for (const Qmcell& c : f.cells) add(c);
  // The same map numbers these cells, so corners they share with the first group stay single
  // nodes.
  for (const Qmcell& c : f.cutcells) add(c);
  return true;
}

// The defaults fail the first test's checks: no shells, no area, and a zmax far above its limit,
// so an unread deck can't pass.
struct Deck {
  long shells = 0;
  double area = 0.0, zmax = 1.0;
};

// The run's deck through meshio.
Deck readdeck(hxtest::Hxrun& r) {
  Deck d;
  const char* source = std::getenv("HX_SOURCE_DIR");
  EXPECT_NE(source, nullptr) << "HX_SOURCE_DIR names the source tree";
  // EXPECT_NE doesn't leave the function, and a null pointer must not reach the string
  // concatenation.
  if (source == nullptr) return d;
  const std::string cmd =
      std::string("/usr/bin/python3 ") + source + "/tests/quadmesh/abqshells.py " + r.path("a.inp") + " 2>&1";
  std::string got;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p) != nullptr) got += buf;
    ::pclose(p);
  }
  // Standard error is merged into got, so a script failure shows up in the message. If popen
  // fails, got is empty and the count of 3 isn't met.
  EXPECT_EQ(std::sscanf(got.c_str(), "shells %ld area %lf zmax %lf", &d.shells, &d.area, &d.zmax), 3) << got;
  return d;
}

std::string points(const std::vector<std::array<double, 2>>& p) {
  std::string s;
  char buf[96];
  for (const auto& q : p) {
    // Seventeen significant digits carry a double through text unchanged, so the program reads the
    // same outline that polyarea measures.
    std::snprintf(buf, sizeof buf, "%.17g %.17g 0\n", q[0], q[1]);
    s += buf;
  }
  return s;
}

// Sixteen points at unit spacing, x running fastest, span 0 to 3 both ways at z = 0. Outlines have
// to stay inside that square.
const std::string plane = "sd 1 mesh 4 4\n0 0 0 1 0 0 2 0 0 3 0 0\n0 1 0 1 1 0 2 1 0 3 1 0\n"
                          "0 2 0 1 2 0 2 2 0 3 2 0\n0 3 0 1 3 0 2 3 0 3 3 0 ;\n";

Deck aquadrun(const std::string& before, const std::vector<std::array<double, 2>>& outline, const char* name) {
  // Each call has its own run, so a setting from one case doesn't carry over to the next.
  hxtest::Hxrun r;
  r.put("case.hx", "abaqus\nmof a.inp\nabaqmats 2 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;\n" + plane + before +
                       "aquad 1 2 1.5 1.5 0 1 " + std::to_string(outline.size()) + " 0\n" + points(outline) +
                       "merge\nwrite\nend\n");
  EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << name << "\n" << r.out;
  // Leaving out the first letter matches both "Error" and "error".
  EXPECT_EQ(r.out.find("rror"), std::string::npos) << name << "\n" << r.out;
  return readdeck(r);
}

TEST(Qmdualfill, OneFactorRegionsGiveADeckOfQuadrilaterals) {
  const hxtest::Fillset f(dualfill);
  std::vector<std::array<double, 2>> circle, twelve;
  for (int i = 0; i < 20; ++i) circle.push_back({1.5 + 1.1 * std::cos(i * 0.3141592653589793),
                                                 1.5 + 1.1 * std::sin(i * 0.3141592653589793)});
  for (int i = 0; i < 12; ++i) twelve.push_back({1.5 + std::cos(i * 0.5235987755982988),
                                                 1.5 + std::sin(i * 0.5235987755982988)});
  const std::vector<std::pair<const char*, std::vector<std::array<double, 2>>>> cases = {
      {"a square", {{0.3, 0.4}, {1.45, 0.4}, {2.6, 0.4}, {2.6, 1.55}, {2.6, 2.7}, {1.45, 2.7}, {0.3, 2.7}, {0.3, 1.55}}},
      {"an L", {{0.3, 0.3}, {2.7, 0.3}, {2.7, 1.2}, {1.6, 1.2}, {1.6, 2.6}, {0.3, 2.6}}},
      {"three corners", {{0.3, 0.4}, {1.5, 0.4}, {2.7, 0.4}, {2.1, 1.4392304845413265}, {1.5, 2.478460969082653},
                         {0.9, 1.4392304845413265}}},
      {"a twelve-gon", twelve},
      {"a circle", circle},
  };
  for (const auto& [name, outline] : cases) {
    const Deck d = aquadrun("", outline, name);
    EXPECT_GT(d.shells, 0) << name;
    // The reference is the polygon's area, not the circle's: twenty points at radius 1.1 enclose
    // about 3.739, against 3.801 for the full disc.
    EXPECT_NEAR(d.area, hxtest::polyarea(outline), 1e-6) << name;
    EXPECT_LT(d.zmax, 1e-12) << name;
  }
}

TEST(Qmdualfill, TheCriticalAngleChangesTheTemplate) {
  const hxtest::Fillset f(dualfill);
  // Two neighbouring turns of 60 degrees, six of 40: a disk of twelve cells
  // at 70, eleven once the two turns are corners at 45.
  std::vector<std::array<double, 2>> bend = {{0.0, 0.0},
                                             {1.0, 0.0},
                                             {1.5, 0.8660254037844386},
                                             {1.0, 1.7320508075688772},
                                             {0.06030737921409235, 2.074070950894546},
                                             {-0.8793852415718161, 1.7320508075688774},
                                             {-0.9396926207859077, 1.6275953626987478},
                                             {-0.7660444431189777, 0.6427876096865397}};
  // Moves the outline onto the surface: its lowest x goes from about -0.94 to 0.16, and its lowest
  // y from 0 to 0.4.
  for (auto& p : bend) p[0] += 1.1, p[1] += 0.4;
  const std::vector<std::pair<std::string, long>> cases = {
      {"", 12}, {"qcritang 45\n", 11}, {"qcritang 0\n", 12}, {"qcritang -5\n", 12}};
  for (const auto& [set, shells] : cases) {
    const Deck d = aquadrun(set, bend, set.c_str());
    EXPECT_EQ(d.shells, shells) << "'" << set << "'";
    EXPECT_NEAR(d.area, hxtest::polyarea(bend), 1e-6) << set;
  }
}

}  // namespace qmdualfilltest
