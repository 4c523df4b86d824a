// "measure" at " merge>": the type words and their numbers (the whole
// 8-character word), the measures kept for block-structured meshes, the
// refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "merge/quality/measure.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Measure, TypeWords) {
  struct Case {
    const char* word;
    hxint code;
  };
  for (const Case c : {Case{"volume  ", 1}, Case{"jacobian", 3}, Case{"aspect  ", 7}, Case{"dvk     ", 10},
                       Case{"stiffn  ", 16}, Case{"subvol  ", 18}, Case{"wannjac ", 22},
                       // Eight-letter words need all eight letters.
                       Case{"jacobia ", 0}, Case{"stiffnes", 0}, Case{"orthog  ", 0}})
    EXPECT_EQ(measurecode(c.word), c.code) << c.word;
}

TEST(Measure, RefusedAndNotBuilt) {
  struct Case {
    const char* input;
    hxint blockfiles;
    const char* message;
  };
  const Case cases[] = {
      {"dvi\n", 0, " measure option is restricted to structured meshes only"},
      {"dlk\n", 0, " measure option is restricted to structured meshes only"},
      {"dvi\n", 1, " error - quality measure dvi is not built yet"},
      {"aspect\n", 0, " error - quality measure aspect is not built yet"},
      {"jacobia\n", 0, " error - illegal measure option"},
      {"area\n", 0, " error - illegal measure option"},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    parmset(parm::blockfiles, c.blockfiles);
    s.run(c.input, [] { measurecmd(); });
    EXPECT_NE(s.out.find(c.message), std::string::npos) << c.input << s.out;
  }
}

}  // namespace
