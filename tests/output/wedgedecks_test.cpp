// A brick collapsed to a wedge, as the decks that write it as a collapsed
// brick give it: each card read back and measured, its volume the wedge's
// (a card whose base and ridge do not meet at the wedge's triangles bounds
// less, its faces across the wedge).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "output/degen.h"
#include "output/dyna/d3cards.h"
#include "tests/support/deckreader.h"
#include "tests/support/fixdeckreader.h"
#include "tests/support/session.h"

namespace wedgedeckstest {

using hx::hxint;

// Every placement of the unit cube whose face T3-T4-T8-T7 is drawn onto its
// edge T3-T4, either hand, in both decks of the shape analysis: the card
// bounds the half cube, right way out.
TEST(Wedgedecks, EveryPlacementOfTheCollapsedFace) {
  const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (const hx::Deckkind kind : {hx::Deckkind::dyna3d, hx::Deckkind::lsfixed})
    for (int r = 0; r < 24; ++r)
      for (const double hand : {1.0, -1.0}) {
        const int* t = hx::hexrows[r];
        hxint nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        double x[8], y[8], z[8];
        for (int s = 0; s < 8; ++s) x[s] = hand * cube[s][0], y[s] = cube[s][1], z[s] = cube[s][2];
        for (const auto& [from, to] : {std::pair{t[6] - 1, t[2] - 1}, std::pair{t[7] - 1, t[3] - 1}}) {
          nodes[from] = nodes[to];
          x[from] = x[to], y[from] = y[to], z[from] = z[to];
        }
        int perm[8];
        ASSERT_EQ(hx::d3solidshape(0, nodes, x, y, z, perm, kind), 6) << r;
        std::array<std::array<double, 3>, 8> p{};
        for (int s = 0; s < 8; ++s) p[static_cast<std::size_t>(s)] = {x[perm[s]], y[perm[s]], z[perm[s]]};
        // The collapsed-brick form of both decks: nodes 5, 6 and 7, 8 alike.
        EXPECT_EQ(nodes[perm[4]], nodes[perm[5]]) << r;
        EXPECT_EQ(nodes[perm[6]], nodes[perm[7]]) << r;
        EXPECT_NEAR(hxtest::hexvolume(p), 0.5, 1e-12) << (kind == hx::Deckkind::dyna3d ? "DYNA3D" : "LS-DYNA")
                                                       << " row " << r + 1 << " hand " << hand;
      }
}

// The points of a deck's one solid, read back from its file.
struct Readback {
  std::string code;  // the code's words, and the material commands it needs
  std::string deck;  // the file it writes
  std::array<std::array<double, 3>, 8> (*solid)(const hxtest::Hxrun& r, const std::string& deck);
};

// The points of a deck's one solid, its nodes as elementnodes gives them.
template <class Readdeck, class Elementnodes>
std::array<std::array<double, 3>, 8> onesolid(const Readdeck& d, Elementnodes elementnodes) {
  std::array<std::array<double, 3>, 8> p{};
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.solids.size(), 1u);
  if (d.solids.size() != 1) return p;
  const std::vector<long>& n = elementnodes(d.solids.begin()->second);
  for (std::size_t s = 0; s < 8 && s < n.size(); ++s) {
    const auto& q = d.nodes.at(n[s]);
    p[s] = {q.x, q.y, q.z};
  }
  return p;
}
std::array<std::array<double, 3>, 8> fixedsolid(const fixdeck::Deck& d) {
  return onesolid(d, [](const fixdeck::Element& e) -> const std::vector<long>& { return e.nodes; });
}
std::array<std::array<double, 3>, 8> keywordsolid(const hxtest::Deck& d) {
  return onesolid(d, [](const auto& e) -> const std::vector<long>& { return e.second; });
}

constexpr const char* steel = "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;";
const Readback readbacks[] = {
    {"dyna3d", "w.d3", [](const hxtest::Hxrun& r, const std::string& f) { return fixedsolid(fixdeck::read(r.file(f), '*')); }},
    {"lsdyna fixed", "w.ls",
     [](const hxtest::Hxrun& r, const std::string& f) { return fixedsolid(fixdeck::read(r.file(f), '$')); }},
    {"lsdyna keyword\n" + std::string(steel), "w.k",
     [](const hxtest::Hxrun& r, const std::string& f) { return keywordsolid(hxtest::readdeck(r.file(f))); }},
    // The SAP2000 file's wedge entity, read by hx's own reader of IGES
    // finite elements into a keyword deck.
    {"sap2000", "sapmesh.igs",
     [](const hxtest::Hxrun& r, const std::string& f) {
       hxtest::Hxrun back;
       back.put(f, r.file(f));
       back.put("back.hx", "igesfile " + f + "\nreadmesh iges " + f +
                               "\nendpart\nmerge\nlsdyna keyword\n" + steel + "\nmof back.k\nwrite\nend\n");
       back.run({"-nogui", "i=back.hx"});
       EXPECT_EQ(back.status, 0) << back.out;
       return keywordsolid(hxtest::readdeck(back.file("back.k")));
     }},
};

// A unit brick whose top edge at x = 1 is drawn down onto its bottom edge:
// the half cube, a wedge, in each deck; the block laid from x = 0 to -1 is
// left-handed in its indices. Each deck's card bounds the wedge's volume.
TEST(Wedgedecks, EachDeckWritesTheWedgesVolume) {
  for (const Readback& b : readbacks)
    for (const std::string x : {"0 1", "0 -1"}) {
      hxtest::Hxrun r;
      r.put("case.hx", b.code + "\nmof " + b.deck + "\nblock 1 2; 1 2; 1 2; " + x +
                           "; 0 1; 0 1\npb 2 1 2 2 1 2 z 0\npb 2 2 2 2 2 2 z 0\nendpart\nmerge\nstp 0.0001\nwrite\nend\n");
      r.run({"-nogui", "i=case.hx"});
      ASSERT_EQ(r.status, 0) << r.out;
      EXPECT_NEAR(hxtest::hexvolume(b.solid(r, b.deck)), 0.5, 1e-12) << b.code << " x " << x;
    }
}

}  // namespace wedgedeckstest
