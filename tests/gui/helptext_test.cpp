// The pieces of the help lookup: records used by availability, text
// bounds, sentence ends and lines taken from a paragraph.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/helptext.h"

namespace helptexttest {

using namespace hx;

TEST(Helptext, RecordsUsed) {
  Menumarks m;
  m.exclude = 'X';
  m.include = 'Y';
  const struct {
    const char* field;
    bool used;
  } cases[] = {{"", true}, {"  ", true}, {"b", false}, {"bY", true}, {"a", true}, {"aX", false}, {"A", true}};
  for (const auto& c : cases) EXPECT_EQ(helpused(c.field, m), c.used) << c.field;
}

TEST(Helptext, TextAndSentences) {
  hxint first = 0, last = 0;
  helptrim("   text here   ", 80, first, last);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(last, 12);
  helptrim("      ", 80, first, last);
  EXPECT_EQ(first, 81);
  EXPECT_EQ(last, 0);
  const std::string r = "  A value of 1.5 is used. Then more.";
  last = static_cast<hxint>(r.size());
  EXPECT_TRUE(helpsentend(r, 3, last));
  EXPECT_EQ(last, 25);  // not the point of 1.5
  const std::string ends = "  up to 15.";
  last = static_cast<hxint>(ends.size());
  EXPECT_TRUE(helpsentend(ends, 3, last));  // after a digit, at the text's end
  EXPECT_EQ(last, 11);
  last = 10;
  EXPECT_FALSE(helpsentend(ends, 3, last));
}

TEST(Helptext, LinesOfAParagraph) {
  Helpacc a;
  a.start("The quick brown fox jumps over the lazy dog");
  hxint left = 0;
  EXPECT_EQ(a.take(15, left), "The quick brown");
  EXPECT_EQ(a.take(15, left), "fox jumps over");
  EXPECT_EQ(a.take(15, left), "the lazy dog");
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(a.empty());
  // An escape sequence takes no room: the same words fit the line.
  const std::string esc = std::string("\x1b") + "[1";
  a.start("The " + esc + "quick brown fox");
  EXPECT_EQ(a.take(15, left), "The " + esc + "quick brown");
  EXPECT_EQ(a.take(15, left), "fox");
  // A word longer than the line is cut at the limit.
  a.start("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(a.take(10, left), "abcdefghij");
  EXPECT_EQ(left, 16);
}

}  // namespace helptexttest
