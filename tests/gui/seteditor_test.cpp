// The set editor with a merged mesh: a set of nodes saved as command text
// that the program runs, whose deck then holds the set; the names and the
// second save refused; named sets of the store loaded by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "geometry/facets/polysets.h"
#include "gui/tools/seteditor.h"
#include "gui/tools/setfaces.h"
#include "gui/tools/setedit.h"
#include "gui/tools/toolstate.h"
#include "gui/windows/builttext.h"
#include "merge/mesh/gather.h"
#include "merge/conditions/setwords.h"
#include "merge/mesh/tolerance.h"
#include "input/tokens.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/meshfixture.h"
#include "tests/support/partrun.h"
#include "tests/support/session.h"

namespace seteditortest {

using namespace hx;

// Two blocks of one brick side by side: the second part's nodes on x = 1
// merge with the first's, so that its rows and merged numbers differ.
const std::string parts =
    "lsdyna keyword\nmof set.k\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
    "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1;\nendpart\n"
    "block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1;\nendpart\nmerge\n";

// The nodes within tol merged, as "t" does.
void tolerance(double tol) {
  char word[8];
  std::memset(word, ' ', 8);
  word[0] = 't';
  int st = 0;
  (void)hxtest::capturefd(1, [&] { tolapply(word, tol, false); }, st);
}

// The built text of a save, its idle turns run until it asks no more.
std::string savedtext() {
  for (int turn = 0; turn < 100 && (toolrequests() & toolreq::setwrite) != 0; ++turn) (void)tooldeferred();
  return builttextnow();
}

TEST(Seteditor, SavedNodesRunAndAreWritten) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(parts), -1) << r.out;
  hxtest::Meshfixture::load();
  tolerance(1e-6);
  const Mergednodes& nodes = mrgview().nodes;
  ASSERT_EQ(nodes.n, 16);
  ASSERT_EQ(nodes.nmerged, 12);
  seteditkind(setkind::nodes, setedcountsnow());
  // The second part's nodes: their merged numbers are what the set names.
  std::set<long> numbers;
  for (hxint i = 9; i <= 16; ++i) {
    ASSERT_TRUE(seteditput(i, 1));
    numbers.insert(nodes.merged(i));
  }
  ASSERT_NE(*numbers.rbegin(), 16);
  builttextreset();

  // A name the set commands cannot take, a blank one: no text.
  int st = 0;
  const auto save = [&](const char* name, Setsaved want) {
    Setsaved got = Setsaved::blank;
    std::string said;
    for (const std::string& l : hxtest::capturefd(1, [&] { got = setedsave(name); }, st)) said += l + "|";
    EXPECT_EQ(got, want) << name;
    return said;
  };
  EXPECT_NE(save("a;write", Setsaved::badname).find(" error - a set name"), std::string::npos);
  EXPECT_EQ(save("a b", Setsaved::badname).find(" Saving Set"), std::string::npos);
  EXPECT_EQ(save("        ", Setsaved::blank), "");
  EXPECT_FALSE(builtwaiting());

  EXPECT_EQ(save("back", Setsaved::started), " Saving Set back|");
  const std::string header = builttextnow();
  EXPECT_EQ(header, "NSET back = L \n");
  // A second save while this one goes on is refused; a change of the set
  // meanwhile does not reach the save.
  EXPECT_EQ(save("other", Setsaved::busy), "");
  ASSERT_TRUE(seteditput(1, 1));
  const std::string text = savedtext();
  EXPECT_FALSE(setedsaving());
  EXPECT_EQ(text.rfind(header, 0), 0u);
  EXPECT_EQ(text.back(), '\n');
  ASSERT_TRUE(seteditput(1, 0));

  // Loading the set the command makes (its nodes by their first rows)
  // gives back the members by merged number.
  hxint set = 0, status = 0;
  nsetfind("loaded  ", set, status);
  for (const long m : numbers) nsetaddtail(set, mrgfirstrow(m));
  EXPECT_EQ(setedopen("loaded"), set);
  std::set<long> reopened;
  for (hxint i = 1; i <= nodes.n; ++i)
    if (seteditget(i)) reopened.insert(nodes.merged(i));
  EXPECT_EQ(reopened, numbers);
  EXPECT_EQ(setedopen("missing"), 0);
  EXPECT_EQ(setedit().kind, setkind::nodes);

  // The text run by the program: the deck holds the set.
  hxtest::Hxrun h;
  h.put("case.hx", parts + "t 1e-6\n" + text + "write\nend\n");
  h.run({"-nogui", "i=case.hx"});
  const hxtest::Deck d = hxtest::readdeck(h.file("set.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  ASSERT_EQ(d.nodesets.size(), 1u) << h.out;
  const std::vector<long>& members = d.nodesets.begin()->second;
  EXPECT_EQ(std::set<long>(members.begin(), members.end()), numbers) << text;
  EXPECT_EQ(members.size(), numbers.size());
  seteditreset();
  builttextreset();
}

// The *SET_SEGMENT cards of a deck (and those of the _TITLE form, after
// its title card): per set, its faces as sorted node quadruples.
std::vector<std::set<std::vector<long>>> segmentsets(const std::string& deck) {
  std::vector<std::set<std::vector<long>>> sets;
  std::size_t at = 0;
  while ((at = deck.find("*SET_SEGMENT", at)) != std::string::npos) {
    const bool titled = deck.compare(at, 19, "*SET_SEGMENT_TITLE\n") == 0;
    if (!titled && deck.compare(at, 13, "*SET_SEGMENT\n") != 0) {
      ++at;
      continue;
    }
    at = deck.find('\n', deck.find('\n', at) + 1) + 1;  // past the keyword and the set's card
    if (titled) at = deck.find('\n', at) + 1;           // and the title card before it
    std::set<std::vector<long>> faces;
    while (at < deck.size() && deck[at] != '*' && deck[at] != '$') {
      const std::size_t end = deck.find('\n', at);
      std::vector<long> q;
      std::size_t p = at;
      for (int k = 0; k < 4; ++k) {
        q.push_back(std::strtol(deck.c_str() + p, nullptr, 10));
        p = deck.find(',', p) + 1;
      }
      std::sort(q.begin(), q.end());
      faces.insert(q);
      at = end + 1;
    }
    sets.push_back(faces);
  }
  return sets;
}

TEST(Seteditor, FaceAndElementSetsOpenedAndSavedAgain) {
  // The top faces of a block of 2 x 2 x 2 bricks as a face set, and the
  // bricks of its lower layer as an element set.
  const std::string block =
      "lsdyna keyword\nmof faces.k\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
      "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n"
      "fset 1 1 3 3 3 3 or top\nendpart\nmerge\n";
  hxtest::Partrun r;
  ASSERT_EQ(r.run(block), -1) << r.out;
  hxtest::Meshfixture::load();
  seteditreset();
  seteditkind(setkind::faces, setedcountsnow());
  EXPECT_EQ(setedopen("top"), 4);
  EXPECT_EQ(setedopen("none"), 0);
  // Four brick faces of one face number: one group of runs.
  int st = 0;
  builttextreset();
  (void)hxtest::capturefd(1, [&] { EXPECT_EQ(setedsave("again"), Setsaved::started); }, st);
  const std::string text = savedtext();
  EXPECT_EQ(text.rfind("FSET again = LB", 0), 0u) << text;
  EXPECT_NE(text.find("C Linear Bricks - Face #"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 3), ";;\n");
  // Element sets by the kind: none of the shells' kind here.
  seteditkind(setkind::shells, setedcountsnow());
  EXPECT_EQ(setedopen("top"), 0);
  seteditreset();
  builttextreset();

  // The program runs the text: the deck's second face set has the first's
  // faces.
  hxtest::Hxrun h;
  h.put("case.hx", block + text + "write\nend\n");
  h.run({"-nogui", "i=case.hx"});
  const std::vector<std::set<std::vector<long>>> sets = segmentsets(h.file("faces.k"));
  ASSERT_EQ(sets.size(), 2u) << h.out << text;
  EXPECT_EQ(sets[0].size(), 4u);
  EXPECT_EQ(sets[1], sets[0]);
}

// The member bits of the editor's set.
std::vector<std::int64_t> bits() { return setedit().members; }

// Command text run at the merge prompt by the set words, in the test's
// process: the store as the commands leave it.
void runsetwords(const hxtest::Tempdir& dir, const std::string& text) {
  hxtest::writefile(dir.path("in"), text);
  (void)hxtest::runterminal(dir.path("in"), dir.path("out"), [] {
    for (int k = 0; k < 100; ++k) {
      char w[8];
      if (readword(" merge>", w) != Status::ok) return;
      setword(w);
    }
  });
}

TEST(Seteditor, EveryKindSavedAndOpenedAgain) {
  // A block of 2 x 2 x 2 bricks and a sheet of 2 x 2 shells above it.
  hxtest::Partrun r;
  ASSERT_EQ(r.run("lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
                  "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\nendpart\n"
                  "block 1 2 3; 1 2 3; -1; 0 1 2; 0 1 2; 5\nendpart\nmerge\n"),
            -1)
      << r.out;
  hxtest::Meshfixture::load();
  const Setedcounts c = setedcountsnow();
  ASSERT_EQ(c.nb, 8);
  ASSERT_EQ(c.ns, 4);
  struct Row {
    hxint kind;
    std::vector<hxint> members;  // the bits set before the save
  };
  const Row rows[] = {
      {setkind::nodes, {1, 2, 3, 9, 10, 27, 30}},
      {setkind::bricks, {1, 2, 3, 5, 8}},
      {setkind::shells, {2, 3, 4}},
      // Faces 1 and 3 (slots 6 and 1) of brick 2, face 6 (slot 5) of
      // bricks 7 and 8, shell 1.
      {setkind::faces, {6 + 6, 6 + 1, 36 + 5, 42 + 5, 48 + 1}},
  };
  int st = 0;
  hxint n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    seteditreset();
    seteditkind(row.kind, c);
    for (const hxint k : row.members) ASSERT_TRUE(seteditput(k, 1));
    const std::vector<std::int64_t> saved = bits();
    builttextreset();
    const std::string name = "k" + std::to_string(++n);
    (void)hxtest::capturefd(1, [&] { EXPECT_EQ(setedsave(name), Setsaved::started); }, st);
    const std::string text = savedtext();
    runsetwords(r, text);
    seteditkind(row.kind, c);
    EXPECT_GT(setedopen(name), 0) << text;
    EXPECT_EQ(bits(), saved) << text;
  }
  seteditreset();
  builttextreset();
}

TEST(Seteditor, PolygonSetsSavedAndOpenedAgain) {
  // A ViewPoint polygon surface of 4 x 3 nodes and 6 facets as surface 2,
  // and a block.
  hxtest::Partrun r;
  std::string nodes, facets;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i)
      nodes += std::to_string(4 * j + i + 1) + " " + std::to_string(i) + ".0 " + std::to_string(j) + ".0 0.0\n";
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) {
      const int q = 4 * j + i + 1;
      facets += "skin " + std::to_string(q) + " " + std::to_string(q + 1) + " " + std::to_string(q + 5) + " " +
                std::to_string(q + 4) + "\n";
    }
  hxtest::writefile(r.path("grid.n"), nodes);
  hxtest::writefile(r.path("grid.e"), facets);
  ASSERT_EQ(r.run("lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\nvpsd 2 grid.n grid.e ;\n"
                  "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1;\nendpart\nmerge\n"),
            -1)
      << r.out;
  hxtest::Meshfixture::load();
  const Setedcounts c = setedcountsnow();
  ASSERT_EQ(c.t, 6);
  seteditreset();
  seteditkind(setkind::polygons, c);
  seteditpolys(polycounts());
  // Facets 1, 3 and 6 of surface 2 (bits from 0).
  for (const hxint k : {0, 2, 5}) ASSERT_TRUE(seteditput(k, 1));
  const std::vector<std::int64_t> saved = bits();
  builttextreset();
  int st = 0;
  (void)hxtest::capturefd(1, [&] { EXPECT_EQ(setedsave("skin"), Setsaved::started); }, st);
  const std::string text = savedtext();
  EXPECT_EQ(text.rfind("PSET skin RPL l", 0), 0u) << text;
  runsetwords(r, text);
  // The set emptied by a kind change, then opened: the same facets.
  seteditkind(setkind::nodes, c);
  seteditkind(setkind::polygons, c);
  EXPECT_EQ(setedopen("skin"), 3) << text;
  EXPECT_EQ(bits(), saved) << text;
  EXPECT_EQ(setedit().cum, polycounts());
  // A name no polygon set has loads nothing and makes no set.
  const hxint sets = npsets;
  EXPECT_EQ(setedopen("nothere"), 0);
  EXPECT_EQ(npsets, sets);
  seteditreset();
  builttextreset();
}

// The face map of a merged mesh's display lists: every displayed face of
// two bricks side by side, linear or quadratic, matches its own slot of its
// brick; the map has a bit for each.
TEST(Seteditor, EveryDisplayedBrickFaceHasItsOwnSlot) {
  for (const bool quadratic : {false, true}) {
    SCOPED_TRACE(quadratic);
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(quadratic ? "ansys\nquadratic\nansymats 1 stif95 ex 1e9 ; ;\n"
                                          : "lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n") +
                    "block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1\nendpart\nmerge\n"),
              -1)
        << r.out;
    hxtest::Meshfixture::load();
    mrgpicgather();
    const Setedcounts c = setedcountsnow();
    ASSERT_EQ(quadratic ? c.nqb : c.nb, 2);
    EXPECT_EQ(brickcorners(quadratic).size(), 16u);
    const Facemap f = facemapbuild(c);
    const std::vector<hxint>& bits = quadratic ? f.bits2 : f.bits1;
    EXPECT_EQ(bits.size(), 10u);  // the shared face is not displayed
    // Every slot but the shared one: slot 1 (corners 2 3 7 6, the side
    // toward the next brick) of brick 1, slot 2 of brick 2.
    const hxint o = quadratic ? 6 * c.nb + c.ns : 0;
    const std::set<hxint> distinct(bits.begin(), bits.end());
    EXPECT_EQ(distinct.size(), bits.size());
    EXPECT_EQ(distinct, (std::set<hxint>{o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, o + 9, o + 10, o + 11, o + 12}));
    hxint set = 0;
    for (const std::int64_t w : f.map) set += std::popcount(static_cast<std::uint64_t>(w));
    EXPECT_EQ(set, 10);
  }
}

}  // namespace seteditortest
