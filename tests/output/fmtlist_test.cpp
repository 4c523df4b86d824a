// The interpreter of the decks' edit-descriptor lists: a table of lists,
// items and the lines they give.
#include "output/fmtlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <stdexcept>
#include <string>
#include <vector>

#include "output/cardtext.h"
#include "output/deckints.h"

namespace fmtlisttest {

// The cards of these tests belong to no deck: the refusal of a field too
// narrow that they make is not left for the next test's deck.
struct Fmtlist : ::testing::Test {
  void TearDown() override { hx::deckintsreset(); }
};

using hx::Fmtval;
using hx::hxint;

struct Row {
  const char* format;
  std::vector<Fmtval> items;
  std::vector<std::string> lines;
};

std::vector<Row> tablerows() {
  return {
      {"(i5)", {hxint{42}}, {"   42"}},
      {"(i5.3)", {hxint{7}}, {"  007"}},
      {"(i5.3)", {hxint{-7}}, {" -007"}},
      {"(i3)", {hxint{12345}}, {"***"}},
      {"(2i5)", {hxint{1}, hxint{2}}, {"    1    2"}},
      {"(e10.3)", {0.0}, {" 0.000E+00"}},
      {"(1p,e10.3)", {1234.5}, {" 1.234E+03"}},
      {"(1p,e10.3)", {0.0}, {" 0.000E+00"}},
      {"(1p,e20.13)", {-1.0}, {"-1.0000000000000E+00"}},
      {"(1p,e10.4)", {7800.0}, {"7.8000E+03"}},
      {"(f8.3)", {2.5}, {"   2.500"}},
      {"(1p,f8.3)", {2.5}, {"  25.000"}},
      {"(a4)", {"ab"}, {"  ab"}},
      {"(a4)", {"abcdef"}, {"abcd"}},
      {"(a)", {"whole text"}, {"whole text"}},
      {"(3x,i2)", {hxint{5}}, {"    5"}},
      {"(i2,3x)", {hxint{5}}, {" 5"}},
      {"('it''s',i2)", {hxint{1}}, {"it's 1"}},
      {"('a',/,'b')", {}, {"a", "b"}},
      {"('a','b')", {}, {"ab"}},
      // No item left: the list stops at the next field.
      {"(i2,' x',i2,' y')", {hxint{1}}, {" 1 x"}},
      // ":" stops before the literal when no item is left.
      {"(i2,:,' more')", {hxint{1}}, {" 1"}},
      {"(i2,:,' more',i2)", {hxint{1}, hxint{2}}, {" 1 more 2"}},
      // Reversion: a new line from the last group of the outer level.
      {"(i3)", {hxint{1}, hxint{2}}, {"  1", "  2"}},
      {"('h',2(i2))", {hxint{1}, hxint{2}, hxint{3}}, {"h 1 2", " 3"}},
      {"(1p,3e10.3)", {1.0, 2.0, 3.0, 4.0}, {" 1.000E+00 2.000E+00 3.000E+00", " 4.000E+00"}},
      {"(i2,2(i2,'.'))", {hxint{1}, hxint{2}, hxint{3}, hxint{4}}, {" 1 2. 3.", " 4."}},
      // The scale factor holds across the reversion.
      {"(1p,e10.3)", {1.0, 2.0}, {" 1.000E+00", " 2.000E+00"}},
      {"(1p,5x,5i5,'e20.0',i5,e10.3)",
       {hxint{0}, hxint{0}, hxint{0}, hxint{0}, hxint{0}, hxint{0}, 0.0},
       {"         0    0    0    0    0e20.0    0 0.000E+00"}},
      {"()", {}, {""}},
      // The lists of the large card groups, with fewer items than fields.
      {"(1p,i8,i5,4i8,/,4e10.3)", {hxint{1}, hxint{2}}, {"       1    2"}},
      {"(1p,i8,i5,4i8,/,4e10.3)",
       {hxint{1}, hxint{2}, hxint{3}, hxint{4}, hxint{5}, hxint{6}, 1.0},
       {"       1    2       3       4       5       6", " 1.000E+00"}},
      {"(i8,i5,3i8,5a8)", {hxint{1}, hxint{2}, hxint{3}, hxint{4}, hxint{5}, "0.5"},
       {"       1    2       3       4       5     0.5"}},
      // D is E with its letter; G fixed point in w - 4 columns and four
      // blanks where the value allows, else E; L a logical of an integer.
      {"(d12.4)", {-1234.6}, {" -0.1235D+04"}},
      {"(1p,d12.4)", {1234.5}, {"  1.2345D+03"}},
      {"(g12.4)", {2.5}, {"   2.500    "}},
      {"(g12.4)", {0.0}, {"   0.000    "}},
      {"(g12.4)", {123456.0}, {"  0.1235E+06"}},
      {"(g12.4)", {0.01}, {"  0.1000E-01"}},
      {"(l3,l2)", {hxint{1}, hxint{0}}, {"  T F"}},
      // Tn: the next field in column n; a tab on a new line of the reversion.
      {"(i2,t6,i2)", {hxint{1}, hxint{2}}, {" 1    2"}},
      {"(t3,'x')", {}, {"  x"}},
      {"(i2,t3,i2)", {hxint{1}, hxint{2}}, {" 1 2"}},
      {"(t4,i2)", {hxint{1}, hxint{2}}, {"    1", "    2"}},
  };
}

TEST_F(Fmtlist, Table) {
  for (const Row& r : tablerows()) {
    EXPECT_EQ(hx::fmtlines(r.format, std::span<const Fmtval>(r.items)), r.lines) << r.format;
  }
  // The title card: eighteen pieces of four, then the literal in columns 73-80.
  const std::vector<Fmtval> pieces(18, Fmtval("abcd"));
  std::string title;
  for (int k = 0; k < 18; ++k) title += "abcd";
  EXPECT_EQ(hx::fmtlines("(18a4,'88 large')", std::span<const Fmtval>(pieces)),
            (std::vector<std::string>{title + "88 large"}));
}

// A card's text is its lines, each with its line end, and names the same
// fields that did not fit, whether the list runs unrolled (the lists of
// the large groups, no more items than fields) or through its nodes; an
// item of the wrong kind throws and leaves the text as it was.
TEST_F(Fmtlist, TextIsTheLinesEachEnded) {
  std::vector<Row> rows = tablerows();
  rows.push_back({"(i8,i5,8i8)", {hxint{123456789}, hxint{1}, hxint{2}, hxint{3}, hxint{4}, hxint{5}, hxint{6},
                                  hxint{7}, hxint{8}, hxint{-1234567}}, {}});
  rows.push_back({"(1p,i8,i5,3e20.13,i5)", {hxint{7}, hxint{0}, -1.0e300, 0.5, 2.0, hxint{123456}}, {}});
  const std::string longer(24, 'y');
  rows.push_back({"(i8,i5,3a20,i5)", {hxint{7}, hxint{0}, "x", longer, "", hxint{1}}, {}});
  rows.push_back({"(2x,i3,2x)", {hxint{5}}, {}});
  // Integer fields at the edges of their columns and of eight digits.
  rows.push_back({"(i8,i5,8i8)", {hxint{99999999}, hxint{99999}, hxint{100000000}, hxint{0}, hxint{9}, hxint{10},
                                  hxint{-9999999}, hxint{-99999999}, hxint{12345678}, hxint{1}}, {}});
  rows.push_back({"(i5,i3,i1,i1,i10,i20)", {hxint{100000}, hxint{999}, hxint{0}, hxint{10}, hxint{123456789},
                                            hxint{-9223372036854775807 - 1}}, {}});
  for (const Row& r : rows) {
    const std::span<const Fmtval> items(r.items);
    std::vector<std::size_t> over, textover, bufover;
    std::string lines;
    for (const std::string& l : hx::fmtlines(r.format, items, &over)) lines += l + "\n";
    std::string text = "before\n";
    hx::fmttextto(text, hx::fmtplan(r.format), items, &textover);
    EXPECT_EQ(text, "before\n" + lines) << r.format;
    EXPECT_EQ(textover, over) << r.format;
    // The same text made in the room of a chunk's buffer.
    hx::Textbuf buf;
    std::copy_n("before\n", 7, buf.room(7));
    buf.done(buf.buf.data() + 7);
    hx::fmttextto(buf, hx::fmtplan(r.format), items, &bufover);
    EXPECT_EQ(buf.text(), "before\n" + lines) << r.format;
    EXPECT_EQ(bufover, over) << r.format;
    // A card of integers alone: the same text and fields named, through the
    // widths of a list of I fields alone or through the items.
    if (!r.items.empty() && std::all_of(r.items.begin(), r.items.end(),
                                        [](const Fmtval& v) { return v.kind == Fmtval::Kind::integer; })) {
      std::vector<hxint> values;
      for (const Fmtval& v : r.items) values.push_back(v.i);
      std::vector<std::size_t> intover;
      hx::Textbuf ints;
      hx::fmtintsto(ints, hx::fmtplan(r.format), values, &intover);
      EXPECT_EQ(ints.text(), lines) << r.format;
      EXPECT_EQ(intover, over) << r.format;
    }
  }
  EXPECT_EQ(hx::fmtplan("(i8,i5,8i8)").intwidths, (std::vector<int>{8, 5, 8, 8, 8, 8, 8, 8, 8, 8}));
  EXPECT_TRUE(hx::fmtplan("(i8,i5,3a20,i5)").intwidths.empty());
  EXPECT_TRUE(hx::fmtplan("(i2,' x',i2,' y')").intwidths.empty());
  std::string text = "kept";
  const std::vector<Row> wrong = {{"(i8,i5)", {hxint{1}, 2.0}, {}},
                                   {"(1p,i8,e10.3)", {hxint{1}, hxint{2}}, {}},
                                   {"(i8,a8)", {hxint{1}, hxint{2}}, {}}};
  hx::Textbuf buf;
  std::copy_n("kept", 4, buf.room(4));
  buf.done(buf.buf.data() + 4);
  for (const Row& r : wrong) {
    EXPECT_THROW(hx::fmttextto(text, hx::fmtplan(r.format), std::span<const Fmtval>(r.items)), std::invalid_argument)
        << r.format;
    EXPECT_EQ(text, "kept") << r.format;
    EXPECT_THROW(hx::fmttextto(buf, hx::fmtplan(r.format), std::span<const Fmtval>(r.items)), std::invalid_argument)
        << r.format;
    EXPECT_EQ(buf.text(), "kept") << r.format;
  }
}

// Cards of integers alone made one after another with the card before
// kept: each the text, and the fields named, of the card made alone, as its
// values repeat, step by one (across a 9, into a field too narrow, from
// below 0), jump, and as the list changes under the kept card.
TEST_F(Fmtlist, KeptCardGivesEachCardItsOwnText) {
  struct Card {
    const char* format;
    std::vector<hxint> values;
  };
  const std::vector<Card> cards = {
      {"(i8,i5,3i3)", {1, 7, 8, 98, 0}},
      {"(i8,i5,3i3)", {2, 7, 9, 99, 1}},
      {"(i8,i5,3i3)", {3, 7, 10, 100, 2}},
      {"(i8,i5,3i3)", {4, 99998, 11, 999, -1}},
      {"(i8,i5,3i3)", {5, 99999, 11, 1000, 0}},
      {"(i8,i5,3i3)", {6, 100000, 12, 1001, 1}},
      {"(i8,i5,3i3)", {99999998, 100001, -5, -99, 2}},
      {"(i8,i5,3i3)", {99999999, 8, -4, -100, 3}},
      {"(i8,i5,3i3)", {100000000, 9, 9, 7, 4}},
      {"(i8,i5,3i3)", {100000001, 10, 10, 8, 4}},
      {"(i8,i5)", {12345, 6}},
      {"(i3,i8)", {12346, 6}},
      {"(i3,i8)", {12346, 7}},
      {"(i8,i5,3i3)", {7, 11, 11, 9, 5}},
      {"(i8,i5)", {hxint{-9223372036854775807 - 1}, 9223372036854775807}},
      {"(i8,i5)", {hxint{-9223372036854775807}, 0}},
      {"(i12,i9)", {123456789, 99999999}},
      {"(i12,i9)", {123456790, 100000000}},
  };
  hx::Intcard last;
  hx::Textbuf kept;
  std::string alone;
  std::vector<std::size_t> keptover, aloneover;
  for (const Card& c : cards) {
    hx::Textbuf one;
    hx::fmtintsto(one, hx::fmtplan(c.format), c.values, &aloneover);
    alone += one.text();
    hx::fmtintsto(kept, hx::fmtplan(c.format), c.values, last, &keptover);
    EXPECT_EQ(keptover, aloneover) << c.format << " " << c.values[0];
    EXPECT_EQ(kept.text(), alone) << c.format << " " << c.values[0];
  }
  EXPECT_NE(alone.find("    3    7 10100  2\n"), std::string::npos) << alone;
  EXPECT_NE(alone.find("    6*****"), std::string::npos) << alone;
  EXPECT_NE(alone.find("***       6\n"), std::string::npos) << alone;
}

// Cards of mixed fields made one after another with the card before kept:
// each the text of the card made alone, as values stay, step by one, cross
// a 9 or a field's width, change a text in the same storage (as a ring of
// made texts reuses its entries), change a real, and as the list changes or
// leaves the one-line form under the kept card; an item of the wrong kind
// throws, leaves the text and keeps no card.
TEST_F(Fmtlist, KeptMixedCardGivesEachCardItsOwnText) {
  struct Card {
    const char* format;
    hxint a, b;
    const char* t;
    double r;
  };
  const std::vector<Card> cards = {
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 1, 7, "x", 1.5},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 2, 7, "x", 1.5},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 9, 7, "abcdefgh", 1.5},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 10, 99999, "y", -2.0},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 11, 100000, "y", -2.0},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 99999999, 5, "", -2.0},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 100000000, 6, "zz", 0.0},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", -3, -2, "zz", 0.0},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", -2, -1, "zz", -0.0},
      {"(i8,'/',i5,/,a6,1p,e12.4,i3)", 4, 5, "two", 3.0},
      {"(i8,'/',i5,/,a6,1p,e12.4,i3)", 5, 5, "two", 3.0},
      {"(i3,i8,a4,1p,e9.2,i2,2x)", 6, 7, "w", 8.0},
      {"(i8,i5,a6,3x,1p,e12.4,'!',i3)", 12, 100001, "y", -2.0},
  };
  hx::Fmtcard last;
  hx::Textbuf kept;
  std::string alone;
  char storage[8] = {};
  for (const Card& c : cards) {
    // The text item always from the same storage.
    std::strncpy(storage, c.t, sizeof storage - 1);
    const std::vector<Fmtval> items = {c.a, c.b, std::string_view(storage), c.r, c.a + c.b};
    hx::Textbuf one;
    hx::fmttextto(one, hx::fmtplan(c.format), items);
    alone += one.text();
    hx::fmttextto(kept, hx::fmtplan(c.format), items, last);
    EXPECT_EQ(kept.text(), alone) << c.format << " " << c.a;
  }
  EXPECT_NE(alone.find("       2    7     x     1.5000E+00!  9\n"), std::string::npos) << alone;
  EXPECT_NE(alone.find("       9    7abcdef"), std::string::npos) << alone;
  EXPECT_NE(alone.find("      11*****     y"), std::string::npos) << alone;
  EXPECT_NE(alone.find("  6       7   w 8.00E+0013\n"), std::string::npos) << alone;
  const std::vector<Fmtval> wrong = {hxint{1}, 2.0, std::string_view("x"), 1.0, hxint{3}};
  const std::string before(kept.text());
  EXPECT_THROW(hx::fmttextto(kept, hx::fmtplan(cards[0].format), wrong, last), std::invalid_argument);
  EXPECT_EQ(kept.text(), before);
  EXPECT_EQ(last.n, 0u);
}

TEST_F(Fmtlist, OverflowedFieldsAreNamed) {
  std::vector<std::size_t> over;
  const auto lines = hx::fmtlines("(3i3,e5.1)", {hxint{1}, hxint{1000}, hxint{2}, 1.0e10}, &over);
  EXPECT_EQ(lines, (std::vector<std::string>{"  1***  2*****"}));
  EXPECT_EQ(over, (std::vector<std::size_t>{2, 4}));
  // The I field refuses the deck; the E field is the deck check's.
  EXPECT_TRUE(hx::deckintrefused());
}

TEST_F(Fmtlist, FaultsOfTheListThrow) {
  for (const char* f : {"i5", "(i5", "(q5)", "(e10)", "(i0)", "(0i5)", "('x)", "(2p,e10.3)", "(a4.2)", "(i5))",
                        "(t0,i5)", "(t,i5)", "(2t5,i5)", "(g10,i5)", "(l2.1)", "(i5,t2,i5)"}) {
    hxint one = 1;
    double real = 1.0;
    const std::vector<Fmtval> items = {f == std::string("(2p,e10.3)") ? Fmtval(real) : Fmtval(one), Fmtval(one)};
    EXPECT_THROW(hx::fmtlines(f, std::span<const Fmtval>(items)), std::invalid_argument) << f;
  }
  // An item of the wrong kind for its field, and items for a list without
  // fields.
  EXPECT_THROW(hx::fmtlines("(e10.3)", {hxint{1}}), std::invalid_argument);
  EXPECT_THROW(hx::fmtlines("(i5)", {1.0}), std::invalid_argument);
  EXPECT_THROW(hx::fmtlines("(a4)", {hxint{1}}), std::invalid_argument);
  EXPECT_THROW(hx::fmtlines("('x')", {hxint{1}}), std::invalid_argument);
}

}  // namespace fmtlisttest
