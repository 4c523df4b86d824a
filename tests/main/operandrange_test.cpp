// Operands out of range, typed at the terminal: integers beyond what their
// command can index are refused with the reader's message before any
// arithmetic on them (the sanitizer build runs every case), and no real
// operand is ever infinite or NaN.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/session.h"

namespace {

struct Case {
  const char* commands;
  const char* message;
};

void runcases(const Case* cases, std::size_t n) {
  for (std::size_t c = 0; c < n; ++c) {
    hxtest::Hxrun r;
    r.run({"-nogui"}, std::string(cases[c].commands) + "\nend\n");
    EXPECT_NE(r.out.find(cases[c].message), std::string::npos) << cases[c].commands << "\n" << r.out;
  }
}

const char* const toolarge = " error - index too large - must not exceed 1125899906842624";
const char* const progrange = " error - index progression out of range";

TEST(Operandrange, IntegersBeyondTheirRangeAreRefusedWhereTheyAreRead) {
  const Case cases[] = {
      {"block 1 9223372036854775807 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;", toolarge},
      {"block -9223372036854775808 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;", toolarge},
      {"partmode i\nblock 9223372036854775807 ; 1 ; 1 ; 0 1 ; 0 1 ; 0 1 ;", toolarge},
      {"sd 1 sp 0 0 0 1\nblock 1 3;1 3;1 3;0 1;0 1;0 1;\nsfi -9223372036854775808 ; 1 2 ; 1 2 ; sd 1",
       progrange},
      {"sd 1 sp 0 0 0 1\nblock 1 3;1 3;1 3;0 1;0 1;0 1;\nsfi -1 ; 1 2 ; 1 2 ; sd 1\n"
       "+ i 9223372036854775807 sd 1",
       progrange},
      // A resolution past the largest raster: the size as it was, warned of.
      {"block 1 3;1 3;1 3;0 1;0 1;0 1;\nreso 9223372036854775807", " warning - resolution too large - size kept"},
      // A material number past the most a command may bring into being: the
      // material commands' refusal, before the records grow.
      {"lsdymats 100000000000000000 1 struct e 1 pr 0.3 rho 1 ;",
       " warning - material number too large - no action taken"},
      // Surface numbers beyond what the keyed tables hold, refused where read.
      {"sd 4611686018427387904 sp 0 0 0 1", " error - surface definition number too large"},
      {"para big 1e30 ;\nsd %big sp 0 0 0 1", " error - surface definition number too large"},
  };
  runcases(cases, std::size(cases));
}

TEST(Operandrange, RealsBeyondTheRealsAreRefusedAsTheirLiteralWouldBe) {
  // An infinity is out of range, as a literal beyond the doubles is (1e400);
  // a NaN no number.
  const char* const real = " error - expecting a floating point number";
  const char* const range = " error - floating point number out of range";
  const Case cases[] = {
      {"sd 1 sp 0 0 0 [2**1024]", range},
      {"sd 1 sp 0 0 0 1e400", range},
      {"sd 1 sp 0 0 0 [0*2**1024]", real},
      {"sd 1 cy 0 0 0 0 0 1 [-2**1024]", range},
      {"for k 1 [2**1024] 1\nendfor", range},
      {"para a [2**1024] ;", range},
      {"para a 1e30 ;\nsd 1 sp 0 0 0 [%a*%a*%a*%a*%a*%a*%a*%a*%a*%a*%a]", range},
      {"block 1 2;1 2;1 2;0 [2**1024];0 1;0 1;", range},
      {"lsdymats 1 1 struct e [2**1024] pr 0.3 rho 1 ;", range},
      {"lsdyna keyword\nendtim [0*2**1024]", real},
      {"block 1 2;1 2;1 2;0 1;0 1;0 1;\nendpart\nmerge\nt [2**1024]", range},
      {"block [2**1024] ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;", " error - expecting an integer"},
  };
  runcases(cases, std::size(cases));
}

}  // namespace
