// "elm" and "elmoff" at " merge>": the elements whose value of the last
// measure lies in a range, or the one nearest to it, left as the faces of
// the chosen threebricks in work array 86 with their counts; the guards on the
// maximum, the clearing by "elmoff" and "measure", and the operand errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "part/meshcounts.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// A unit brick (nodes 1-8), a brick of volume 2 (9-16) and a unit brick
// whose top corner is pulled up by 1 (17-24, volume 1.25), each a part.
constexpr const char* threebricks =
    "lsdyna keyword\n"
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;\n"
    "block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\n"
    "block 1 2 ; 1 2 ; 1 2 ; 2 4 ; 0 1 ; 0 1 ;\nendpart\n"
    "block 1 2 ; 1 2 ; 1 2 ; 5 6 ; 0 1 ; 0 1 ;\npb 2 2 2 2 2 2 z 2\nendpart\n"
    "merge\n";

// The six faces of a brick record n1..n8 in the face order of the 8-node
// brick.
std::vector<hxint> faces(const std::vector<hxint>& n) {
  const int f[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7}, {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
  std::vector<hxint> out;
  for (const auto& face : f)
    for (int a : face) out.push_back(n[static_cast<std::size_t>(a - 1)]);
  return out;
}

TEST(Elmcmd, SelectsByRangeOrNearest) {
  // The brick records as the deck lists them.
  const std::vector<hxint> b1{1, 5, 7, 3, 2, 6, 8, 4}, b2{9, 13, 15, 11, 10, 14, 16, 12},
      b3{17, 21, 23, 19, 18, 22, 24, 20};
  struct Case {
    const char* commands;
    std::vector<std::vector<hxint>> chosen;  // the threebricks shown, in file order
    bool warned;                             // " warning - no elements found within range"
  };
  const Case cases[] = {
      {"measure volume\nelm 1.9 2.1", {b2}, false},
      // None in range: the nearest (1.25 lies 0.05 below 1.3).
      {"measure volume\nelm 1.3 1.5", {b3}, false},
      // Equally near candidates (every shortest edge is 1): the last stays.
      {"measure smallest\nelm 2 3", {b3}, false},
      // In range after a nearer candidate: the candidate is dropped.
      {"measure volume\nelm 0.9 1.1", {b1}, false},
      {"measure volume\nelm 0.5 1.3", {b1, b3}, false},
      // The volume is tested for any maximum above the failed-point marker,
      // the shortest edge only above -1.
      {"measure volume\nelm -3 -2", {b1}, false},
      {"measure smallest\nelm -3 -2", {}, true},
      {"measure smallest\nelm 0.9 1.1", {b1, b2, b3}, false},
      // No measure yet; "elmoff" and a new measure clear the selection.
      {"elm 0 10", {}, true},
      {"measure volume\nelm 0 10\nelmoff", {}, false},
      {"measure volume\nelm 0 10\nmeasure aspect", {}, false},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(threebricks) + c.commands + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << c.commands << "\n" << r.out;
    EXPECT_EQ(r.out.find(" warning - no elements found within range") != std::string::npos, c.warned)
        << c.commands << "\n" << r.out;
    std::vector<hxint> want;
    for (const auto& b : c.chosen)
      for (hxint v : faces(b)) want.push_back(v);
    const hxint n = static_cast<hxint>(want.size()) / 4;
    EXPECT_EQ(elmstore.count[0], n) << c.commands;
    EXPECT_EQ(elmstore.count[1], 0) << c.commands;
    EXPECT_EQ(elmstore.count[2], 0) << c.commands;
    if (n == 0) continue;
    ASSERT_EQ(walen(wa::specpoly), 4 * n) << c.commands;
    std::vector<hxint> got;
    for (hxint w = 1; w <= 4 * n; ++w) got.push_back(waint(wa::specpoly, w));
    EXPECT_EQ(got, want) << c.commands;
  }
}

TEST(Elmcmd, OperandErrors) {
  for (const char* command : {"elm x", "elm 1 y"}) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(threebricks) + "measure volume\n" + command + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.out.find(" error - expecting a floating point number\n"), std::string::npos) << command << r.out;
  }
}

}  // namespace

namespace elmtets {

using namespace hx;

TEST(Elmcmd, TetrahedraOfAlltetsByTheirTrueVolume) {
  // Eight unit cells cut into tetrahedra: in each a regular one of volume
  // 1/3 among four of 1/6. Each is a brick record (a, b, c, a, d, d, d, d)
  // whose collapsed faces are left out: its four triangles are shown.
  struct Case {
    const char* range;
    hxint polygons;
  };
  for (const Case c : {Case{"0.3 0.4", 8 * 4}, Case{"0.1 0.2", 32 * 4}, Case{"0.1 0.4", 40 * 4}}) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string("block 1 3;1 3;1 3;0 2;0 2;0 2\nendpart\nmerge\nalltets\nmeasure volume\nelm ") +
                         c.range + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find(" warning - no elements found within range"), std::string::npos) << r.out;
    EXPECT_EQ(elmstore.count[0], c.polygons) << c.range;
    // Each a triangle: a face of the record with three distinct corners.
    for (hxint p = 0; p < elmstore.count[0] && p < walen(wa::specpoly) / 4; ++p) {
      std::vector<hxint> w;
      for (int k = 0; k < 4; ++k) w.push_back(waint(wa::specpoly, 4 * p + k + 1));
      std::sort(w.begin(), w.end());
      EXPECT_EQ(std::unique(w.begin(), w.end()) - w.begin(), 3) << c.range << " " << p;
    }
  }
}

}  // namespace elmtets

namespace elmtriquad {

using namespace hx;

TEST(Elmcmd, TriquadraticBrickInItsFullForm) {
  // A triquadratic brick is measured in its 27-node form: its six faces
  // are shown as 12-word rings with the face's centre node in word 9, and a
  // quadratic one as 8-word rings.
  for (const char* kind : {"quadrati", "triquadr"}) {
    const bool nine = std::string(kind) == "triquadr";
    hxtest::Hxrun r;
    r.put("case.hx", std::string(kind) + "\nblock 1 2;1 2;1 2;0 2;0 2;0 2\nendpart\nmerge\nmeasure volume\nelm 7 9\nend\n");
    r.run({"-nogui", "i=case.hx"});
    ASSERT_EQ(r.status, 0) << r.out;
    const int s = nine ? 2 : 1, words = nine ? 12 : 8;
    ASSERT_EQ(elmstore.count[s], 6) << kind;
    EXPECT_EQ(elmstore.count[3 - s] + elmstore.count[0], 0) << kind;
    if (!nine) continue;
    const hxint n = mesh.nnode;
    auto at = [&](hxint row) {
      std::array<double, 3> p{};
      for (int a = 0; a < 3; ++a) p[static_cast<std::size_t>(a)] = wareal(wa::work7, nodecolpos(n, coordcol(a), row));
      return p;
    };
    for (hxint f = 0; f < 6; ++f) {
      hxint w[12];
      for (int k = 0; k < words; ++k) w[k] = waint(wa::specpoly, f * words + k + 1);
      const auto c0 = at(w[0]), c2 = at(w[4]), centre = at(w[8]);
      for (int d = 0; d < 3; ++d) EXPECT_EQ(centre[d], (c0[d] + c2[d]) / 2) << "face " << f;
    }
  }
}

}  // namespace elmtriquad

namespace elmthreads {

// A block of 27 x 26 x 25 cells (more bricks than one thread measures
// alone) with moved nodes, one pulled through its neighbours (bricks turned
// inside out), and a second part of one brick.
std::string movedblock() {
  std::string s = "lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;\nblock ";
  for (const int n : {28, 27, 26}) {
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i % 20 == 0 ? "\n" : " ");
    s += ";\n";
  }
  for (const int n : {27, 26, 25}) {
    for (int i = 0; i <= n; ++i) s += std::to_string(i) + (i % 20 == 19 ? "\n" : " ");
    s += ";\n";
  }
  s += "pa 5 6 7 xyz 4.3 5.2 5.9\npa 12 3 20 xyz 11.1 2.2 18.8\npa 3 3 3 xyz 3.6 3.6 3.6\nendpart\n";
  return s + "block 1 2 ; 1 2 ; 1 2 ; 40 41 ; 0 1 ; 0 1 ;\nendpart\nmerge\n";
}

}  // namespace elmthreads

// The bricks measured on several work threads: the same lines, the same
// selection and the same faces as on one.
TEST(Elmcmd, SameOnOneThreadAndOnSeveral) {
  const char* const commands[] = {
      "measure volume\nelm 0.95 1.0", "measure jacobian\nelm -2 0.5", "measure aspect\nelm 1.3 9",
      "measure stiffn\nelm 0 0.2",    "measure pointvol\nelm 5 6",    "measure warp\nelm 1 90",
  };
  for (const char* c : commands) {
    std::string out[2];
    std::vector<hxint> polys[2];
    hxint counts[2] = {};
    for (int t = 0; t < 2; ++t) {
      setworkthreads(t == 0 ? 1 : 4);
      hxtest::Hxrun r;
      r.put("case.hx", elmthreads::movedblock() + c + "\nend\n");
      r.run({"-nogui", "i=case.hx"});
      setworkthreads(0);
      EXPECT_EQ(r.status, 0) << c << "\n" << r.out;
      out[t] = r.out;
      counts[t] = elmstore.count[0];
      for (hxint w = 1; w <= walen(wa::specpoly); ++w) polys[t].push_back(waint(wa::specpoly, w));
    }
    EXPECT_NE(out[0].find(" measure ranges from"), std::string::npos) << c << "\n" << out[0];
    EXPECT_GT(counts[0], 0) << c;
    EXPECT_EQ(out[1], out[0]) << c;
    EXPECT_EQ(counts[1], counts[0]) << c;
    EXPECT_EQ(polys[1], polys[0]) << c;
  }
}
