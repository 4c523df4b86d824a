// The text of the selections without a server: the bounded buffer and its
// lines, the bounded forms of delivered data, and the answers by target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/x11/seltext.h"

namespace {

using namespace hx;

TEST(Seltext, LinesAndBounds) {
  Seltext s;
  seltextput(s, "ab\ncd");
  char buf[16];
  hxint len = 16;
  EXPECT_EQ(seltextline(s, buf, 16, len), 1);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(len)), "ab");
  EXPECT_EQ(seltextline(s, buf, 16, len), -1);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(seltextline(s, buf, 16, len), 0);
  EXPECT_EQ(len, 0);
  seltextput(s, "abcdef\n");
  EXPECT_EQ(seltextline(s, buf, 3, len), -1);  // the capacity ran out first
  EXPECT_EQ(len, 3);
  // Offered text is cut at 8191 characters, also when appended.
  seltextput(s, std::string(9000, 'x'));
  EXPECT_EQ(s.text.size(), seltextmax);
  seltextput(s, std::string(8000, 'x'));
  seltextadd(s, std::string(500, 'y'));
  EXPECT_EQ(s.text.size(), seltextmax);
  // Delivered text: no NUL in 8192 bytes, one long atom name, many numbers.
  const std::string full(8192, 'z');
  EXPECT_EQ(selfromstring(full.data(), full.size()).size(), seltextmax);
  EXPECT_EQ(selfromstring("ab\0cd", 5), "ab");
  EXPECT_EQ(selfromatoms({std::string(8185, 'a'), "TARGETS"}).size(), seltextmax);
  EXPECT_EQ(selfromatoms({"A", "B"}), "\nA\nB");
  std::vector<unsigned long> many(2000, 18446744073709551615UL);
  EXPECT_EQ(selfromnumbers(many, false).size(), seltextmax);
  EXPECT_EQ(selfromnumbers({255}, true), "0xff\n");
  EXPECT_EQ(selfromnumbers({7, 8}, false), "7\n8\n");
}

TEST(Seltext, AnswersByTarget) {
  Seltext s;
  seltextput(s, "hello");
  std::vector<unsigned long> atoms;
  for (unsigned long a = 100; a < 112; ++a) atoms.push_back(a);
  Selanswer a;
  ASSERT_TRUE(selconvert(Seltarget::string, s, "host", 42, 9, atoms, a));
  EXPECT_EQ(a.bytes, "hello");
  EXPECT_EQ(a.format, 8);
  ASSERT_TRUE(selconvert(Seltarget::name, s, "host", 42, 9, atoms, a));
  EXPECT_EQ(a.bytes, "HexMAKER");
  ASSERT_TRUE(selconvert(Seltarget::targets, s, "host", 42, 9, atoms, a));
  EXPECT_EQ(a.format, 32);
  EXPECT_EQ(a.type, 2);
  EXPECT_EQ(a.items.size(), 12u);
  ASSERT_TRUE(selconvert(Seltarget::timestamp, s, "host", 42, 9, atoms, a));
  EXPECT_EQ(a.items, std::vector<unsigned long>{9});
  ASSERT_TRUE(selconvert(Seltarget::charpos, s, "host", 42, 9, atoms, a));
  EXPECT_EQ(a.items, (std::vector<unsigned long>{0, 5}));
  ASSERT_TRUE(selconvert(Seltarget::clientwin, s, "host", 42, 9, atoms, a));
  EXPECT_EQ(a.items, std::vector<unsigned long>{42});
  // The user's name and the host's own name go to no other client.
  EXPECT_FALSE(selconvert(Seltarget::user, s, "host", 42, 9, atoms, a));
  EXPECT_FALSE(selconvert(Seltarget::hostname_, s, "host", 42, 9, atoms, a));
  EXPECT_FALSE(selconvert(Seltarget::none, s, "host", 42, 9, atoms, a));
  EXPECT_STREQ(seltargetname(Seltarget::targets), "TARGETS");
}

}  // namespace
