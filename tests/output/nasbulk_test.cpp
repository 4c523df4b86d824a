// The NASTRAN 1D cards' fields and station cards: the pin flags of a
// release code, the whole-number fields of the property cards, the CBARAO
// points over their lines, the property numbers of the section-material
// lists, the PBEAM stations in their order with the warnings of missing
// ends, and the PBEAM3 fields of the three stations; the CORD2R card of
// the coordinate systems with its derived third point; the table cards'
// warnings and their count; and the solid cards of several chunks of
// bricks on one and on several threads.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/workspace.h"
#include "output/cardtext.h"
#include "output/nastran/nasbeams.h"
#include "output/nastran/nascords.h"
#include "output/nastran/nastables.h"
#include "output/nastran/nasprop1d.h"
#include "tests/support/session.h"

namespace nasbeamstest {

using namespace hx;

// What the calls write to a deck of the view, and what they print.
std::string written(const Mergedmesh& view, const std::function<void()>& calls, std::string* said = nullptr) {
  hxtest::Session session;
  const std::string path = session.path("deck");
  session.run("", [&] {
    EXPECT_EQ(unitopen(deckunit, path, {.status = Fstatus::replace}), 0);
    {
      hx::Deck deck(deckunit);
      const Deckscope scope(deck, view);
      calls();
      deck.flush();
    }
    EXPECT_EQ(unitclose(deckunit), 0);
  });
  if (said != nullptr) *said = session.out;
  return hxtest::readfile(path);
}

std::string line80(std::string s) {
  s.resize(80, ' ');
  return s + "\n";
}

std::string field(const std::array<char, 8>& f) { return std::string(f.data(), 8); }

TEST(Nasbeams, PinFlags) {
  struct Row {
    hxint code;
    const char* text;
  };
  // The digits of the packed code, the first lowest; a digit above 1
  // releases its freedom too.
  const Row rows[] = {{0, "        "},
                      {1 + 8 * 8 * 8 * 8, "      51"},
                      {1 + 8 + 64 + 512 + 4096 + 32768, "  654321"},
                      {7 * 8 * 8, "       3"}};
  for (const Row& r : rows) {
    std::array<char, 8> f;
    f.fill('x');
    nastpinflags(f, r.code);
    EXPECT_EQ(field(f), r.text) << r.code;
  }
}

TEST(Nasbeams, WholeFields) {
  struct Row {
    double v;
    const char* text;
    hxint bad;
  };
  const Row rows[] = {{unsetreal, "        ", 0},
                      {2.5, "       3", 0},
                      {-2.7, "      -3", 0},
                      {std::numeric_limits<double>::quiet_NaN(), "        ", 1},
                      {1e9, "        ", 1}};
  for (const Row& r : rows) {
    std::array<char, 8> f;
    Badvalues bad;
    naswholefield(f, r.v, bad);
    EXPECT_EQ(field(f), r.text) << r.v;
    EXPECT_EQ(bad.count, r.bad) << r.v;
  }
}

TEST(Nasbeams, Cbarao) {
  const Mergedmesh view;
  // No points: the one line of the name, the element and the kind.
  EXPECT_EQ(written(view, [] { nascbarao(12, 1.0, {}); }), line80("CBARAO        12   LE"));
  // Six points fill the first line; a seventh starts a continuation that
  // keeps the element number in field 2.
  const std::vector<double> seven{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
  EXPECT_EQ(written(view, [&] { nascbarao(12, 2.0, seven); }),
            line80("CBARAO        12   FR    0.10000 0.20000 0.30000 0.40000 0.50000 0.60000") +
                line80("              12 0.70000"));
}

TEST(Nasbeams, PropertyNumbers) {
  Nas1dlists l;
  l.base = 10;
  l.secs = {2, 5};
  // Section 2 with materials 3 and 5, section 5 with material 5.
  l.heads = {1, 3, 4};
  l.mats = {0, 3, 5, 5};
  EXPECT_EQ(l.pid(2, 3), 11);
  EXPECT_EQ(l.pid(2, 5), 12);
  EXPECT_EQ(l.pid(5, 5), 13);
  EXPECT_EQ(l.pid(5, 3), -1);
  EXPECT_EQ(l.pid(4, 3), -1);
}

// A view of one section of 110 words (all unset but those given) and its
// station data.
struct Onesection {
  std::vector<std::int64_t> words = std::vector<std::int64_t>(110, std::bit_cast<std::int64_t>(unsetreal));
  std::vector<std::int64_t> data;
  Mergedmesh view;
  void set(hxint w, double v) { words[static_cast<std::size_t>(w - 1)] = std::bit_cast<std::int64_t>(v); }
  void datum(hxint k, double v) {
    if (static_cast<hxint>(data.size()) < k) data.resize(static_cast<std::size_t>(k), std::bit_cast<std::int64_t>(unsetreal));
    data[static_cast<std::size_t>(k - 1)] = std::bit_cast<std::int64_t>(v);
  }
  const Mergedmesh& mesh() {
    view.nbeamsections = 1;
    view.beamsections = words;
    view.beamsectiondata = data;
    return view;
  }
};

Nasfields pidmid() {
  Nasfields f;
  for (auto& x : f) x.fill(' ');
  (void)nasintfield(f[1], 8);
  (void)nasintfield(f[2], 7);
  return f;
}

// The PBEAM card of the one section (PID 8, MID 7) and what it prints.
std::string pbeamof(const Mergedmesh& mesh, std::string& said) {
  return written(mesh, [&] {
    Nascard c;
    Nasfields f = pidmid();
    pbeamcard(mesh, 1, c, f);
  }, &said);
}

TEST(Nasbeams, PbeamStations) {
  // Stations given as 1.0 then 0.0: end A is still written first.
  Onesection s;
  s.set(22, 2.0);
  s.set(23, 0.0);
  s.datum(1, 1.0);
  s.datum(2, 5.0);
  s.datum(16, 0.0);
  s.datum(17, 6.0);
  s.set(40, 0.5);
  const Mergedmesh& mesh = s.mesh();
  std::string said;
  const std::string deck = pbeamof(mesh, said);
  EXPECT_EQ(deck, line80("PBEAM          8       7 6.00000") + line80("") + line80("           YES     1.0   5.00000") +
                      line80("") + line80("         0.50000"));
  EXPECT_EQ(said.find("warning"), std::string::npos) << said;
}

TEST(Nasbeams, PbeamMissingEnds) {
  // The only station at 0.3: an intermediate one, both ends warned about.
  Onesection s;
  s.set(22, 1.0);
  s.set(23, 0.0);
  s.datum(1, 0.3);
  s.datum(2, 2.0);
  const Mergedmesh& mesh = s.mesh();
  std::string said;
  const std::string deck = pbeamof(mesh, said);
  EXPECT_EQ(deck, line80("PBEAM          8       7") + line80("") + line80("           YES   0.30000 2.00000"));
  EXPECT_NE(said.find(" warning - missing first Stress Point of BSD      1\n"), std::string::npos) << said;
  EXPECT_NE(said.find(" warning - missing last Stress Point of BSD      1\n"), std::string::npos) << said;
  // No stations at all: the warning of the missing data, the card's
  // closing lines only where they carry data.
  Onesection none;
  none.set(22, 0.0);
  none.set(48, 1.5);
  const Mergedmesh& bare = none.mesh();
  const std::string deck2 = pbeamof(bare, said);
  EXPECT_EQ(deck2, line80("PBEAM          8       7") + line80("") + line80("") + line80("         1.50000"));
  EXPECT_NE(said.find(" warning - BSD      1 missing stress point data\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("Stress Point"), std::string::npos) << said;
}

TEST(Nasbeams, Pbeam3Fields) {
  Onesection s;
  s.set(23, 0.0);
  s.set(43, 1.0);  // SO at B: YES
  s.set(44, 2.0);  // SO at C: YESA
  s.set(45, 3.0);  // A at A
  s.set(42, 1.0);  // STRESS: GRID
  s.datum(60 + 14, 0.25);  // NZ of station C only
  const Mergedmesh& mesh = s.mesh();
  const std::string deck = written(mesh, [&] {
    Nascard c;
    Nasfields f = pidmid();
    pbeam3card(mesh, 1, c, f);
  });
  // Lines 1 to 10; the warping lines are blank and dropped.
  EXPECT_EQ(deck, line80("PBEAM3         8       7 3.00000") + line80("") + line80("          YES") + line80("") +
                      line80("          YESA") + line80("") + line80(std::string(65, ' ') + "0.25000") +
                      line80("") + line80("") + line80("                          GRID"));
}

}  // namespace nasbeamstest

namespace nascordstest {

using namespace hx;

// A real as the deck's 8-column fields hold it: every figure they take.
std::string real8(double v) {
  char f[8];
  nasreal(f, 8, v, "CORD2R");
  return std::string(f, 8);
}

TEST(Nascords, DerivedThirdPoint) {
  struct Row {
    double pa[3], pb[3], pc[3];
  };
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
  // The global axis of the smallest component of PB - PA (x before y
  // before z among equal ones), its part across the axis at the axis's
  // length.
  const Row rows[] = {{{0, 0, 0}, {0, 0, 5}, {5, 0, 0}},
                      {{0, 0, 0}, {1, 1, 0}, {0, 0, r2}},
                      {{1, 1, 1}, {3, 3, 3}, {1 + 4.0 / r3, 1 - 2.0 / r3, 1 - 2.0 / r3}},
                      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
  for (const Row& r : rows) {
    const Mergedmesh view;
    const double unused[3] = {9, 9, 9};
    const std::string deck = nasbeamstest::written(view, [&] { cord2rcard(1, r.pb, unused, r.pa, 4); });
    std::string first = "CORD2R         4       0";
    for (double v : r.pa) first += real8(v);
    for (double v : r.pb) first += real8(v);
    EXPECT_EQ(deck, first + "\n+       " + real8(r.pc[0]) + real8(r.pc[1]) + real8(r.pc[2]) + "\n") << r.pb[0];
  }
  // Mode 0 writes the third point as given.
  const Mergedmesh view;
  const double a[3] = {10, 0, 0}, b[3] = {10, 0, 1}, c[3] = {11, 0, 0};
  EXPECT_EQ(nasbeamstest::written(view, [&] { cord2rcard(0, b, c, a, 1); }),
            "CORD2R         1       0    10.0     0.0     0.0    10.0     0.0     1.0\n+           11.0     0.0     0.0\n");
}

}  // namespace nascordstest

namespace nastablestest {

using namespace hx;

// Curves of 16 header words each: the type, the damping type, the
// abscissa scale and one point (1, 2).
struct Curves {
  std::vector<std::int64_t> headers, points{std::bit_cast<std::int64_t>(1.0), std::bit_cast<std::int64_t>(2.0)};
  Mergedmesh view;
  void add(hxint type, hxint damping, double scale) {
    std::vector<std::int64_t> h(16, 0);
    h[Lcw::points - 1] = 1;
    h[Lcw::start - 1] = 1;
    h[Lcw::dattyp - 1] = type;
    h[Lcw::damping - 1] = damping;
    h[Lcw::sfa - 1] = std::bit_cast<std::int64_t>(scale);
    headers.insert(headers.end(), h.begin(), h.end());
  }
  const Mergedmesh& mesh() {
    view.curves.count = static_cast<hxint>(headers.size() / 16);
    view.curves.headers = headers;
    view.curves.points = points;
    return view;
  }
};

TEST(Nastables, DampingTypeAndWarningCount) {
  // A damping table of type 5: warned of, nothing of it written; the
  // curve after it as usual, its points from field 10 on (the third line:
  // the second holds fields 6 to 9 of the first line of eight, blank).
  Curves c;
  c.add(2, 5, 1.0);
  c.add(3, 0, 1.0);
  const Mergedmesh& mesh = c.mesh();
  std::string said;
  EXPECT_EQ(nasbeamstest::written(mesh, [] { nasttables(); }, &said),
            "TABLED1*               2\n*\n*                     1.              2.           ENDT \n");
  EXPECT_NE(said.find(" warning - Modal damping table      1 type not recognized\n"), std::string::npos) << said;
  // Twelve zero rescale factors: ten warnings, then the count.
  Curves z;
  for (int k = 0; k < 12; ++k) z.add(5, 0, 0.0);
  const Mergedmesh& zero = z.mesh();
  (void)nasbeamstest::written(zero, [] { nasttables(); }, &said);
  EXPECT_NE(said.find("table     10 is zero\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("table     11 is zero"), std::string::npos) << said;
  EXPECT_NE(said.find(" There were       12 warnings writing tables"), std::string::npos) << said;
}

TEST(Nastables, PolynomialWithoutCoefficients) {
  // A TABLED4 of points has no coefficients to write: its ENDT alone and
  // a warning, no other curve's coefficients.
  Curves c;
  c.add(6, 0, 1.0);
  const Mergedmesh& mesh = c.mesh();
  std::string said;
  const std::string deck = nasbeamstest::written(mesh, [] { nasttables(); }, &said);
  EXPECT_NE(deck.find("TABLED4*"), std::string::npos);
  EXPECT_NE(deck.find("\n*                  ENDT \n"), std::string::npos) << deck;
  EXPECT_NE(said.find(" warning - polynomial table      1 has no coefficients"), std::string::npos) << said;
}

}  // namespace nastablestest

namespace nassolidstest {

// Bricks of two parts across several chunks of records, the second part's
// top faces under a pressure: on four work threads the deck is that of one
// thread, byte for byte; the CHEXA numbers run from 1 without a gap, and
// every PLOAD4 card names a brick of the second part by the number its
// card was written with.
TEST(Nassolids, ChunkedBricksOnSeveralThreadsAreTheSerialDeck) {
  const std::string cmds =
      "nastran\nmof c.bdf\n"
      "block 1 21; 1 21; 1 21; 0 1; 0 1; 0 1\nendpart\n"
      "block 1 11; 1 11; 1 11; 2 3; 0 1; 0 1\nfset 1 1 2 2 2 2 or top\nendpart\n"
      "merge\ntract top 1 1.5 0 0 -1\nwrite\nend\n";
  std::string deck[2];
  for (int k = 0; k < 2; ++k) {
    hx::setworkthreads(k == 0 ? 1 : 4);
    hxtest::Hxrun r;
    r.put("c.hx", cmds);
    EXPECT_EQ(r.run({"-nogui", "i=c.hx"}), 0) << r.out;
    hx::setworkthreads(0);
    deck[k] = r.file("c.bdf");
  }
  EXPECT_TRUE(deck[0] == deck[1]) << "the decks of one and of four threads differ";
  long next = 1, loads = 0;
  std::size_t at = 0;
  for (std::size_t end; (end = deck[1].find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = deck[1].substr(at, end - at);
    if (line.starts_with("CHEXA   ")) {
      ASSERT_EQ(std::stol(line.substr(8, 8)), next) << line;
      ++next;
    } else if (line.starts_with("PLOAD4* ")) {
      const long e = std::stol(line.substr(24, 16));
      EXPECT_TRUE(e > 8000 && e <= 9000) << line;
      ++loads;
    }
  }
  EXPECT_EQ(next - 1, 8000 + 1000);
  EXPECT_EQ(loads, 100);
}

}  // namespace nassolidstest
