// The journal filter of display commands marked by the interpreters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/runmode.h"
#include "input/dispfilter.h"
#include "main/runstate.h"

namespace {

using namespace hx;

struct Filtered {
  std::string text;
  // Starts at -1 in filter, so a call that never sets it matches neither 0 nor 1.
  hxint empty;
};

// Runs one line through the filter in a blank-padded 256-column buffer. Columns count from 1, and
// last comes back as the new length of the text.
Filtered filter(const std::string& in) {
  char buf[256];
  std::memset(buf, ' ', 256);
  std::memcpy(buf, in.data(), in.size());
  hxint from = 1;
  hxint last = static_cast<hxint>(in.size());
  hxint empty = -1;
  dispwordcode(buf, from, last, empty);
  if (empty == 1) return {"", 1};
  return {std::string(buf, static_cast<std::size_t>(last)), empty};
}

TEST(Dispwordcode, RemovesMarkedCommandsWithTheirOperands) {
  // Upper case is the mark: "DRAW ;" is removed while "draw ;" stays.
  struct Case {
    const char* in;
    const char* out;  // empty: the filter reports the line empty
  } cases[] = {
      {"DRAW ; disp", " disp"},
      {"draw ; disp", "draw ; disp"},
      {"RX 30 ; rz 40", " rz 40"},
      {"RX 30;rz 40", " rz 40"},
      {"RX [%a * 2] x", " x"},
      {"DRAW RX 30", ""},
      {"   ", ""},
      {"LABELS xyz tol 1 2 x", " x"},
      {"LA nodes x", " x"},
      {"CO sy 5 x", " x"},
      {"MEAI 1 2 ; 3 4 ; 5 ; 6 x", " x"},
      {"RGI 1 ; 2 ; 3 ; x", " x"},
      {"AV 1 2 3 ; x", " x"},
      {"DRAW c comment here", " c comment here"},
      {"TRANS 1 2 3 x", " x"},
      {"BACKPLANE 5 x", " x"},
      {"a    b  RX 1 c", "a b c"},
      {"MEASURE x", " x"},  // no operands outside a part
  };
  for (const Case& c : cases) {
    // Operands still pending from one case would otherwise be taken from the next line.
    input::dispfilter = Dispfilter{};
    setpartphasecode(0);
    const Filtered f = filter(c.in);
    if (*c.out == '\0') {
      EXPECT_EQ(f.empty, 1) << c.in;
    } else {
      EXPECT_EQ(f.empty, 0) << c.in;
      EXPECT_EQ(f.text, c.out) << c.in;
    }
    EXPECT_EQ(dispfilter.pending, 0) << c.in;
  }
}

TEST(Dispwordcode, MeasureOperandsFollowThePartState) {
  input::dispfilter = Dispfilter{};
  // The operand count of MEASURE depends on this code: seven numbers go at 5, one at -1, none at
  // 0.
  setpartphasecode(5);
  EXPECT_EQ(filter("MEASURE 1 2 3 4 5 6 7 x").text, " x");
  setpartphasecode(-1);
  EXPECT_EQ(filter("MEA 1 x").text, " x");
  setpartphasecode(0);
}

TEST(Dispwordcode, OperandsContinueOnTheNextLine) {
  input::dispfilter = Dispfilter{};
  EXPECT_EQ(filter("RX").empty, 1);
  // The operand owed by RX is kept in dispfilter between calls, so the next line loses its 30. A
  // reset here would break the sequence.
  EXPECT_EQ(dispfilter.pending, 1);
  EXPECT_EQ(filter("30 y").text, " y");
  EXPECT_EQ(filter("LABELS").empty, 1);
  EXPECT_EQ(filter("abc ; z").text, " z");
}

TEST(Dropsemis, OnlyTheLeadingSemicolons) {
  char t[] = " ; ;x;";
  // Columns 2 and 4 turn blank; x in column 5 ends the run, so the semicolon in column 6 stays.
  dropsemis(t, 1, 6);
  EXPECT_STREQ(t, "    x;");
}

}  // namespace
