// Number classes and the splitting of texts into items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/lexutil.h"
#include "input/numform.h"

namespace {

using namespace hx;

// The class follows size and spelling as well as value: 3.0 gives 5 but 3000000000.0 gives 2, and
// 1e3 gives 6 where 2d0 gives 7. A blank ends the text, so "12 abc" is classed like 12, while a
// leading blank puts " 12" in class 1 with the empty text.
TEST(Numclass, Forms) {
  struct Case {
    const char* text;
    hxint cls;
  } cases[] = {
      {"42", 4},       {"-7", 4},       {"+7", 4},        {"12.", 5},    {"3.0", 5},
      {"3.25", 2},     {"1e3", 6},      {"1.5e-30", 3},   {"1.5e-300", 3}, {"2d0", 7},
      {"2.5D-3", 7},   {"1e39", 3},     {"1e38", 3},      {"1e1234", 1}, {"+", 1},
      {"1.5e+307", 3}, {"1e400", 3},    {"1e-400", 6},
      {"-", 1},        {"abc", 1},      {".", 5},         {"e5", 6},     {"1e", 1},
      {"1.5x", 1},     {"12 abc", 4},   {" 12", 1},       {"", 1},       {"1.5e+3", 6},
      {"2147000000.5", 2}, {"3000000000.0", 2}, {"1.2.3", 1}, {"1e-1000", 1}, {"--1", 1},
  };
  for (const Case& c : cases) {
    const std::string s = c.text;
    EXPECT_EQ(numclass(s), c.cls) << "text [" << s << "]";
  }
}

// The count limits the scan: three characters of "123abc" read as the integer 123, and a count of
// 0 acts like an empty text.
TEST(Numclass, LengthLimitsTheText) {
  EXPECT_EQ(numclass("123abc", 3), 4);
  EXPECT_EQ(numclass("1.5", 0), 1);
}

// exprsplit is given no length, so the text is padded with blanks to 256 columns; a longer one is
// cut there.
std::vector<std::string> split(const std::string& s) {
  char text[256];
  std::string t = s;
  t.resize(256, ' ');
  std::copy(t.begin(), t.end(), text);
  hxint start[256];
  hxint len[256];
  hxint n = 0;
  exprsplit(text, " ;=+*-/,()[]^", start, len, n);
  std::vector<std::string> items;
  // Starts count columns from 1: in x**2 the item ** has start 2 and lies at offset 1.
  for (hxint i = 0; i < n; ++i) items.push_back(t.substr(start[i] - 1, len[i]));
  return items;
}

TEST(Exprsplit, ItemsAndDelimiters) {
  using V = std::vector<std::string>;
  EXPECT_EQ(split("x**2+1.5e-3"), (V{"x", "**", "2", "+", "1.5e-3"}));
  EXPECT_EQ(split("a = max( b,2 ) * -c"), (V{"a", "=", "max", "(", "b", ",", "2", ")", "*", "-", "c"}));
  EXPECT_EQ(split("2e+5-x"), (V{"2e+5", "-", "x"}));
  // A word ending in e followed by a sign is no number: it stays apart.
  EXPECT_EQ(split("size+3"), (V{"size", "+", "3"}));
  EXPECT_EQ(split("c this is a comment"), V{});
  EXPECT_EQ(split("$ comment"), V{});
  EXPECT_EQ(split("a b $ rest"), (V{"a", "b"}));
  // A $ inside a word belongs to it; after a blank, as in the case before, it starts a comment.
  EXPECT_EQ(split("a$b"), (V{"a$b"}));
}

TEST(Cardsplit, StopsBeforeTheLastColumn) {
  const std::string card = "12 34 56";  // 8 columns: column 8 is not examined
  hxint start[16];
  hxint len[16];
  hxint n = 0;
  cardsplit(card.data(), 8, " ,", start, len, n);
  ASSERT_EQ(n, 3);
  // The last item fills columns 7 and 8, but the scan ends at 7, so its length is 1.
  EXPECT_EQ(start[2], 7);
  EXPECT_EQ(len[2], 1);
}

TEST(Listsplit, EmptyItemsAndSlashes) {
  const std::string t = "1,,3 / 4 ,5";
  char items[8][24];
  hxint len[8];
  hxint n = 0;
  listsplit(t.data(), static_cast<hxint>(t.size()), 8, items, len, n);
  ASSERT_EQ(n, 6);
  // Two commas in a row give an item of length 0; the blank before the last comma adds none.
  const char* want[] = {"1", "", "3", "/", "4", "5"};
  for (hxint i = 0; i < n; ++i) {
    EXPECT_EQ(std::string(items[i], static_cast<std::size_t>(len[i])), want[i]) << i;
    EXPECT_EQ(std::string(items[i] + len[i], 24 - static_cast<std::size_t>(len[i])),
              std::string(24 - static_cast<std::size_t>(len[i]), ' '));
  }
  listsplit(t.data(), static_cast<hxint>(t.size()), 2, items, len, n);
  EXPECT_EQ(n, 2);
}

TEST(Textbits, WordlenToken24Lower) {
  EXPECT_EQ(wordlen("abc", 3), 3);
  EXPECT_EQ(wordlen("ab c", 4), 2);
  char out[24];
  // The 5 is a length, not a last column: columns 3 to 7 hold hello.
  token24("xxhello", 3, 5, out);
  EXPECT_EQ(std::string(out, 24), "hello" + std::string(19, ' '));
  char t[] = "AbC-9z";
  lowercopy(t, t, 6);  // in place
  EXPECT_STREQ(t, "abc-9z");
  EXPECT_TRUE(exprdelim('^'));
  EXPECT_FALSE(exprdelim('.'));
  // A strchr search would match the terminating zero of its list, so the zero character is checked
  // by itself.
  EXPECT_FALSE(exprdelim('\0'));
}

}  // namespace
