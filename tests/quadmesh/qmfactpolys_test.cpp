// The factor driver's polygons: regions of one and of several factors
// (a square, an L, a square with a hole) meshed on a flat grid surface; the
// driver leaves one polygon per mesh node, merged across the factors'
// shared sides, with no fault of the check; and each factor's dual written
// as a command file reads back as the same curves.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/curves/crvquery.h"
#include "quadmesh/factors/factordrv.h"
#include "quadmesh/polygons/ngonmerge.h"
#include "quadmesh/polygons/polysfile.h"
#include "quadmesh/polygons/qmngon.h"
#include "tests/quadmesh/qmnetfixture.h"
#include "tests/support/session.h"

namespace qmfactpolystest {

using namespace hx;

std::vector<Vec3> pts(const std::vector<std::array<double, 2>>& p) {
  std::vector<Vec3> out;
  for (const auto& q : p) out.push_back({q[0], q[1], 0.0});
  return out;
}

struct Region {
  const char* name;
  std::vector<std::vector<Vec3>> curves;
  bool several;  // the network cuts it into more than one factor
};

const std::vector<Region>& regions() {
  static const std::vector<Region> r{
      {"square", {hxtest::netoutline}, false},
      {"ell",
       {pts({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {1, 4}, {0, 4},
             {0, 3}, {0, 2}, {0, 1}})},
       true},
      {"square with a hole", {hxtest::netoutline, hxtest::nethole}, true},
  };
  return r;
}

// The region meshed by the factor driver: its mesh and what it printed.
struct Driverrun {
  hxint status = -1;
  Qmmesh mesh;
  std::string out;
};

Driverrun mesh(const Region& g) {
  hxtest::Netsetup t;
  for (const auto& c : g.curves) t.curve(c, 0);
  Qmregion r;
  r.current = t.s;
  r.hascurrent = true;
  r.curves = t.curves;
  Driverrun run;
  run.out = hxtest::printed([&] { run.status = qmfactormesh(r, t.net, run.mesh); });
  return run;
}

std::vector<Qmbnode*> allbnodes(const Qmesh& m) {
  std::vector<Qmbnode*> all;
  for (Qmfactor* f = m.factors; f != nullptr; f = f->next) all.insert(all.end(), f->bnodes.begin(), f->bnodes.end());
  return all;
}

TEST(Qmfactpolys, OnePolygonPerMeshNodeAndNoFault) {
  for (const Region& g : regions()) {
    const Driverrun run = mesh(g);
    ASSERT_EQ(run.status, 0) << g.name << "\n" << run.out;
    EXPECT_EQ(run.out.find("in polygons"), std::string::npos) << g.name << "\n" << run.out;
    EXPECT_EQ(run.out.find("malformed"), std::string::npos) << g.name << "\n" << run.out;
    const Qmesh& m = qmesh;
    EXPECT_GE(m.nfactors, g.several ? 2 : 1) << g.name;
    // After the merge every mesh node is one live polygon.
    hxint live = 0;
    for (const auto& p : m.ngonlist) live += p != nullptr && p->number != qmabsorbed;
    EXPECT_EQ(m.npoly, static_cast<hxint>(run.mesh.nodes.size())) << g.name;
    EXPECT_EQ(live, m.npoly) << g.name;
    // The check once more, from every factor's boundary: sound.
    const std::vector<Qmbnode*> all = allbnodes(m);
    unsigned parity = m.pparity;
    hxint faults = -1;
    const std::string again =
        hxtest::printed([&] { faults = polygons(all, static_cast<hxint>(all.size()), m.npoly, parity); });
    EXPECT_EQ(faults, 0) << g.name << "\n" << again;
    EXPECT_NE(parity, m.pparity) << g.name;
  }
}

TEST(Qmfactpolys, FactorDualsReadBackAsCommands) {
  hxtest::Hxrun hx;
  const Driverrun run = mesh(regions()[1]);
  ASSERT_EQ(run.status, 0) << run.out;
  // Each factor's dual written first: a run of the program resets the
  // mesher's records.
  std::vector<std::pair<std::string, hxint>> files;
  const auto old = std::filesystem::current_path();
  hxint k = 0;
  for (Qmfactor* f = quadmesh::qmesh.factors; f != nullptr; f = f->next) {
    hxint curve = 0, st = 1;
    unsigned ip = f->parity;
    ++k;
    std::filesystem::current_path(hx.dir);
    (void)hxtest::printed([&] { st = qmpolysfile(curve, k, f->bnodes, ip, f->nb, f->nq, 1, 3); });
    std::filesystem::current_path(old);
    ASSERT_EQ(st, 0) << k;
    ASSERT_GT(curve, 0) << k;
    files.emplace_back(qmpolysname(k), curve);
  }
  ASSERT_GE(files.size(), 2u);
  for (const auto& [name, curves] : files) {
    std::ifstream in(hx.path(name));
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_EQ(hx.run({"-nogui", "i=" + name}), 0) << hx.out;
    EXPECT_EQ(hx.out.find("rror"), std::string::npos) << hx.out;
    // Every curve starts at the first point written for it, and its
    // points lie on the plane of the region.
    const std::string s = text.str();
    for (hxint c = 1; c <= curves; ++c) {
      const std::string head = "curd " + std::to_string(c) + " lp3\n";
      const std::size_t at = s.find(head);
      ASSERT_NE(at, std::string::npos) << name << " " << c;
      double x = 0, y = 0, z = 0;
      ASSERT_EQ(std::sscanf(s.c_str() + at + head.size(), "%lf %lf %lf", &x, &y, &z), 3) << name << " " << c;
      EXPECT_NEAR(norm(crv3dpointat(c, 0.0) - Vec3{x, y, z}), 0.0, 1e-6) << name << " " << c;
      EXPECT_NEAR(crv3dpointat(c, 0.5).z, 0.0, 1e-9) << name << " " << c;
    }
  }
}

}  // namespace qmfactpolystest
