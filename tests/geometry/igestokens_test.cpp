// The IGES tokens and field readers: delimiters, values and Hollerith
// strings across line ends, integers, reals and doubles, strings of the
// parameter and the global section, and the messages of bad fields.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestokens.h"
#include "tests/geometry/igesfix.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

using hxtest::igespline;
using hxtest::igesgline;

struct Igestokens : ::testing::Test {
  hxtest::Session session;  // the message printer as in a run
  std::vector<std::string> lines;
  std::size_t next = 0;
  Igeslex lex;
  std::vector<std::string> out;  // the messages of the last call
  void SetUp() override {
    geometry::igesdirstate.readfail = 0;
    lex.nextline = [this](std::string& l) {
      if (next >= lines.size()) return igeslineend;
      l = lines[next++];
      return hxint{0};
    };
  }
  void global() {
    lex.global = true;
    lex.letter = 'g';
    lex.limit = 72;
  }
  template <class F>
  Status run(F f) {
    Status st = Status::ok;
    int end = 0;
    out = hxtest::capturefd(1, [&] { st = f(); }, end);
    return st;
  }
  Status ints(std::vector<hxint>& v, hxint n, bool& ended, hxint& left, bool keep = false) {
    std::vector<std::int64_t> w(static_cast<std::size_t>(n), 77);
    left = n;
    const Status st = run([&] { return igesvalues(lex, ended, keep, w, left, igesint); });
    v.assign(w.begin(), w.end());
    return st;
  }
  Status str(std::string& s, bool& ended) {
    return run([&] { return lex.global ? igesgstring(lex, s, ended) : igesstring(lex, s, ended); });
  }
};

// 3HABC,12,; : the string, 12 and an omitted value (0), the record ended.
TEST_F(Igestokens, AStringThenTwoIntegersOneOmittedEndTheRecord) {
  lines = {igespline("3HABC,12,;")};
  std::string s;
  bool ended = true;
  ASSERT_EQ(str(s, ended), Status::ok);
  EXPECT_EQ(s, "ABC");
  EXPECT_FALSE(ended);
  std::vector<hxint> v;
  hxint left = 0;
  ASSERT_EQ(ints(v, 2, ended, left), Status::ok);
  EXPECT_EQ(v, (std::vector<hxint>{12, 0}));
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(ended);
  // An omitted value keeps the caller's word when asked to; a record that
  // ends first leaves the rest unread.
  lines = {igespline(",;")};
  next = 0;
  lex.toks.clear();
  lex.cursor = 0;
  ASSERT_EQ(ints(v, 4, ended, left, true), Status::ok);
  EXPECT_EQ(v, (std::vector<hxint>{77, 77, 77, 77}));
  EXPECT_EQ(left, 2);
  EXPECT_TRUE(ended);
}

// A string of 70 characters from column 40 goes on in column 1 of the next
// line; a value in columns 60-64 followed by its delimiter in column 1 of
// the next line is read whole.
TEST_F(Igestokens, StringsAndValuesRunAcrossLineEnds) {
  const std::string text(70, 'q');
  lines = {igespline(std::string(36, ' ') + "70H" + text.substr(0, 25)), igespline(text.substr(25) + ",5,"),
           igespline(std::string(59, ' ') + "12345"), igespline(",7;")};
  std::string s;
  bool ended = false;
  ASSERT_EQ(str(s, ended), Status::ok);
  EXPECT_EQ(s, text);
  std::vector<hxint> v;
  hxint left = 0;
  ASSERT_EQ(ints(v, 3, ended, left), Status::ok);
  EXPECT_EQ(v, (std::vector<hxint>{5, 12345, 7}));
  EXPECT_TRUE(ended);
  EXPECT_EQ(next, 4u);
}

TEST_F(Igestokens, RealsAndDoublesTakeEitherExponent) {
  lines = {igespline("1.5,2.0D+00,-3.E2,4;")};
  std::vector<std::int64_t> w(4, 0);
  bool ended = false;
  hxint left = 1;
  ASSERT_EQ(igesvalues(lex, ended, false, std::span(w).subspan(0, 1), left, igesreal), Status::ok);
  left = 2;
  ASSERT_EQ(igesvalues(lex, ended, false, std::span(w).subspan(1, 2), left, igesdouble), Status::ok);
  left = 1;
  ASSERT_EQ(igesvalues(lex, ended, false, std::span(w).subspan(3, 1), left, igesreal), Status::ok);
  EXPECT_EQ(std::bit_cast<double>(w[0]), 1.5);
  EXPECT_EQ(std::bit_cast<double>(w[1]), 2.0);
  EXPECT_EQ(std::bit_cast<double>(w[2]), -300.0);
  EXPECT_EQ(std::bit_cast<double>(w[3]), 4.0);
  EXPECT_TRUE(ended);
}

// Each bad field: its message, the tables' read failed.
TEST_F(Igestokens, BadFieldsFailWithTheirMessages) {
  struct Case {
    std::vector<std::string> lines;
    hxint kind;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{igespline("1 2;")}, igesint, " error - Missing a delimiter in an IGES parameter record"},
      {{igespline("2HAB;")}, igesint, " error - IGES String found where integer or real needed"},
      {{igespline("99999999999999999999;")}, igesint, " error - Error in integer field of an IGES parameter record"},
      {{igespline("1.5E300;")}, igesint, " error - Error in integer field of an IGES parameter record"},
      {{igespline("1.5X;")}, igesreal, " error - Error in real field of an IGES parameter record"},
      {{igespline("ABC;")}, igesdouble, " error - Error in double precsion field of an IGES parameter record"},
      {{igespline("1001H" + std::string(59, 'x'))}, igesint, " error - IGES file with Hollerith too long"},
      {{igespline("123456789H")}, igesint, " error - IGES file with Hollerith too long"},
      {{igespline("1,"), igesgline("2;")}, igesint, " error - Illegal card type in IGES file"},
      {{igespline("1,")}, igesint, " error - cannot read next line of IGES file"},
  };
  for (const Case& c : cases) {
    lines = c.lines;
    next = 0;
    lex.toks.clear();
    lex.cursor = 0;
    geometry::igesdirstate.readfail = 0;
    std::vector<std::int64_t> w(2, 0);
    bool ended = false;
    hxint left = 2;
    EXPECT_EQ(run([&] { return igesvalues(lex, ended, false, w, left, c.kind); }), Status::failed) << c.message;
    ASSERT_FALSE(out.empty()) << c.message;
    EXPECT_EQ(out[0], c.message);
    EXPECT_EQ(geometry::igesdirstate.readfail, 1) << c.message;
  }
}

TEST_F(Igestokens, AStringMustBeGivenAndFollowedByADelimiter) {
  struct Case {
    std::vector<std::string> lines;
    Status st;
    std::string got, message;
  };
  const std::vector<Case> cases = {
      {{igespline(",")}, Status::ok, "", ""},
      {{igespline("0H,")}, Status::ok, "", ""},
      {{igespline(std::string(58, ' ') + "6HABCD"), igespline("EF;")}, Status::ok, "ABCDEF", ""},
      {{igespline("4HAB"), igespline("CD;")}, Status::failed, "", " error - Required delimiter missing in IGES file"},
      {{igespline("5HABCDE"), igespline(";")}, Status::ok, "ABCDE", ""},
      {{igespline("12,")}, Status::failed, "", " error - IGES String needed but not found"},
      {{igespline("3HABC 5;")}, Status::failed, "ABC", " error - Required delimiter missing in IGES file"},
      {{igespline("9HABC")}, Status::failed, "ABC", " error - Error in reading next line of IGES file"},
      {{igespline("9HABC"), igesgline("DEFGHI;")}, Status::failed, "ABC",
       " error - No record terminator in IGES parameter section"},
  };
  for (const Case& c : cases) {
    lines = c.lines;
    next = 0;
    lex.toks.clear();
    lex.cursor = 0;
    std::string s;
    bool ended = false;
    EXPECT_EQ(str(s, ended), c.st) << c.lines[0];
    if (c.st == Status::ok) {
      EXPECT_EQ(s, c.got) << c.lines[0];
    }
    if (!c.message.empty()) {
      ASSERT_FALSE(out.empty()) << c.lines[0];
      EXPECT_EQ(out[0], c.message);
    }
  }
  // The record delimiter after a string ends the record.
  lines = {igespline("2HXY;")};
  next = 0;
  lex.toks.clear();
  lex.cursor = 0;
  std::string s;
  bool ended = false;
  ASSERT_EQ(str(s, ended), Status::ok);
  EXPECT_TRUE(ended);
}

// The global section: a string cut by column 72 is carried in front of the
// next line, also over three lines; the delimiters set for the section.
TEST_F(Igestokens, AGlobalStringCutByItsLineIsCarriedOn) {
  global();
  igessetdelims(lex, '/', '#');
  const std::string mid(72, 'm');
  // "10H" in columns 63-65: the string's first 7 characters on this line.
  lines = {igesgline(std::string(62, ' ') + "10HABCDEFG"), igesgline("HIJ/4HWXYZ/"), igesgline("100H" + std::string(68, 'a')),
           igesgline(mid.substr(0, 32) + "#")};
  std::string s;
  bool ended = false;
  ASSERT_EQ(str(s, ended), Status::ok);
  EXPECT_EQ(s, "ABCDEFGHIJ");
  ASSERT_EQ(str(s, ended), Status::ok);
  EXPECT_EQ(s, "WXYZ");
  ASSERT_EQ(str(s, ended), Status::ok);
  EXPECT_EQ(s, std::string(68, 'a') + mid.substr(0, 32));
  EXPECT_TRUE(ended);
}

}  // namespace
