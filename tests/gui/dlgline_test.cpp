// The edit line of the focused entry: the window over a long value moved
// at its edges, values written back over their records, and short values
// kept as the number checker took them.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/dlgline.h"
#include "gui/dialogues/dlgmatch.h"

namespace dlglinetest {

using namespace hx;

// A string entry holding value (empty: no records yet).
Dialogue stringentry(const std::string& value) {
  const Dmatched m = dlgmatch(dlgsection("CMD s\ns #%text|\n", 52), "cmd " + (value.empty() ? "x" : value));
  Dialogue g;
  EXPECT_EQ(dlgbuild(m.desc, 80, g), dbuild::built);
  if (value.empty()) {
    g.field(1).value = dvalue::emptystring;
    g.field(1).len = 0;
    g.vrecs.clear();
    g.nextrec = 1;
  }
  return g;
}
std::string pattern(std::size_t n) {
  std::string s;
  for (std::size_t k = 0; k < n; ++k) s += static_cast<char>('a' + k % 26);
  return s;
}

TEST(Dlgline, TypingTheLastPlaceMovesTheWindow) {
  const std::string v = pattern(149);
  Dialogue g = stringentry(v);
  Fieldcheck c;
  Dlgedit e;
  dlgload(g, c, e, 1, 50, true);
  EXPECT_EQ(e.winstart, 1);
  EXPECT_EQ(e.line, v.substr(0, 100));
  bool bell = false;
  for (int k = 0; k < 50; ++k) EXPECT_EQ(dlgedit(g, c, e, 'X', bell), -1);
  // The 150th character of the line: written back, loaded around the cursor.
  EXPECT_EQ(e.winstart + e.cursor - 1, 100);
  EXPECT_EQ(e.winstart, 51);
  const std::string now = v.substr(0, 49) + std::string(50, 'X') + v.substr(49);
  EXPECT_EQ(dlgvalue(g, 1), now);
  EXPECT_EQ(e.line, now.substr(50, 100));
}

TEST(Dlgline, BackspaceAtTheWindowsStartMovesItBack) {
  const std::string v = pattern(200);
  Dialogue g = stringentry(v);
  Fieldcheck c;
  Dlgedit e;
  dlgload(g, c, e, 1, 169, true);
  ASSERT_EQ(e.winstart, 120);
  e.cursor = 2;  // the cursor moved to the line's second place
  bool bell = false;
  EXPECT_EQ(dlgedit(g, c, e, 8, bell), 1);
  EXPECT_FALSE(bell);
  EXPECT_EQ(e.winstart, 71);
  EXPECT_EQ(e.winstart + e.cursor - 1, 120);
  EXPECT_EQ(dlgvalue(g, 1), v.substr(0, 119) + v.substr(120));
  // At the value's very start the bell rings and nothing changes.
  dlgload(g, c, e, 1, 1, true);
  EXPECT_EQ(dlgedit(g, c, e, 8, bell), 0);
  EXPECT_TRUE(bell);
  EXPECT_EQ(g.field(1).len, 199);
}

TEST(Dlgline, RecordsStayFullButTheLast) {
  // A new value of exactly 100 characters: two full records, the second last.
  Dialogue g = stringentry("");
  Fieldcheck c;
  Dlgedit e;
  dlgload(g, c, e, 1, 1, true);
  bool bell = false;
  for (const char k : pattern(100)) (void)dlgedit(g, c, e, k, bell);
  ASSERT_EQ(dlgstore(g, c, e, true), dstore::stored);
  ASSERT_EQ(g.vrecs.size(), 2u);
  EXPECT_EQ(g.vrecs[0].used, 50);
  EXPECT_EQ(g.vrecs[0].next, 2);
  EXPECT_EQ(g.vrecs[1].used, 50);
  EXPECT_EQ(g.vrecs[1].next, 0);
  EXPECT_EQ(dlgvalue(g, 1), pattern(100));
  // Five characters taken from the middle of a three-record value.
  g = stringentry(pattern(120));
  dlgload(g, c, e, 1, 60, true);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(dlgedit(g, c, e, 24, bell), 1);
  ASSERT_EQ(dlgstore(g, c, e, true), dstore::stored);
  const std::vector<hxint> recs = dlgchain(g, 1);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(g.vrecs[static_cast<std::size_t>(recs[0] - 1)].used, 50);
  EXPECT_EQ(g.vrecs[static_cast<std::size_t>(recs[1] - 1)].used, 50);
  EXPECT_EQ(g.vrecs[static_cast<std::size_t>(recs[2] - 1)].used, 15);
  EXPECT_EQ(dlgvalue(g, 1), pattern(120).erase(59, 5));
  // Past the value's end the bell rings.
  dlgload(g, c, e, 1, 116, true);
  EXPECT_EQ(dlgedit(g, c, e, 24, bell), 0);
  EXPECT_TRUE(bell);
}

TEST(Dlgline, ShortValues) {
  const Dmatched m = dlgmatch(dlgsection("CMD n\nn #x|\n", 52), "cmd 1.5");
  Dialogue g;
  ASSERT_EQ(dlgbuild(m.desc, 80, g), dbuild::built);
  Fieldcheck c;
  Dlgedit e;
  dlgload(g, c, e, 1, 1, true);
  EXPECT_EQ(e.line, "1.5");
  EXPECT_EQ(c.num.text, "");
  // A point typed before the value's own: the one after the cursor goes.
  hxint st = 0;
  numfieldkey(c, '.', st, 1);
  ASSERT_EQ(st, 0);
  bool bell = false;
  (void)dlgedit(g, c, e, '.', bell);
  EXPECT_EQ(e.line, ".1.5");
  ASSERT_EQ(dlgstore(g, c, e, true), dstore::stored);
  EXPECT_EQ(dlgvalue(g, 1), ".15");
  EXPECT_EQ(e.line, ".15");
  // A slot holding "1.2.3" from outside the editor: moving behind the
  // second point finds the number not correct.
  g.text.replace(static_cast<std::size_t>(g.field(1).value - dvalue::intext - 1), 5, "1.2.3");
  g.field(1).len = 5;
  dlgload(g, c, e, 1, 1, true);
  EXPECT_TRUE(dlgload(g, c, e, 1, 4, false));
  EXPECT_FALSE(dlgload(g, c, e, 1, 5, false));
  // An empty number without a slot stores nothing; a typed one takes a slot.
  const Ddesc d = dlgparse(dlgsection("CMD n\nn #x|\n", 52), "cmd");
  ASSERT_EQ(dlgbuild(d, 80, g), dbuild::built);
  c = Fieldcheck{};
  dlgload(g, c, e, 1, 1, true);
  ASSERT_EQ(dlgstore(g, c, e, true), dstore::stored);
  EXPECT_EQ(g.field(1).value, dvalue::emptynumber);
  numfieldkey(c, '7', st, 1);
  (void)dlgedit(g, c, e, '7', bell);
  ASSERT_EQ(dlgstore(g, c, e, true), dstore::stored);
  EXPECT_EQ(g.field(1).value, dlgslotfirst + dvalue::intext);
  EXPECT_EQ(dlgvalue(g, 1), "7");
  // A cursor set outside its line: the keys ring the bell, nothing breaks.
  for (const int key : {8, 24}) {
    e.cursor = 500;
    EXPECT_EQ(dlgedit(g, c, e, key, bell), 0) << key;
    EXPECT_TRUE(bell) << key;
  }
  EXPECT_EQ(dlgvalue(g, 1), "7");
}

}  // namespace dlglinetest
