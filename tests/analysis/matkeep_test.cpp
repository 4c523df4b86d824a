// A material number that the material commands of two codes define: the
// second code's command starts from an empty number, and the first code's
// command after it goes on from the first code's own definition, as if the
// other's had not been given between them.
#include <gtest/gtest.h>

#include <string>

#include "tests/analysis/lsdysession.h"

namespace matkeeptest {

using hx::hxint;
using lsdysession::h;
using lsdysession::w;

struct Slot {
  double words[241] = {};
  hxint head[12] = {};
};

// Material 4 after the commands (after "dyna3d").
Slot after(const std::string& commands) {
  const lsdysession::Coderun r = lsdysession::coderun("dyna3d", commands);
  EXPECT_EQ(r.status, 0) << r.out;
  Slot s;
  for (hxint k = 1; k <= 240; ++k) s.words[k] = w(4, k);
  for (hxint k = 1; k <= 11; ++k) s.head[k] = h(4, k);
  return s;
}

void expectsame(const Slot& a, const Slot& b, const std::string& what) {
  for (hxint k = 1; k <= 237; ++k) EXPECT_EQ(a.words[k], b.words[k]) << what << ": word " << k;
  for (hxint k = 1; k <= 11; ++k) {
    if (k == 5) continue;  // the display flag, the pictures' own
    EXPECT_EQ(a.head[k], b.head[k]) << what << ": header word " << k;
  }
}

TEST(Matkeep, AnotherCodesCommandBetweenLeavesNoWordAndTakesNone) {
  const std::string first = "dynamats 4 3 e 2.0567891e5 pr 0.3123457 sigy 250 etan 1000 rho 7.812345e-9 ;\n";
  const std::string second = "dynamats 4 3 sigy 312.34567 ;\n";
  const std::string ansys = "ansymats 4 stif45 ex 1.2345678e5 ; prxy 0.2234567 ; dens 2.7e-9 ; ;\n";
  // DYNA3D's two commands with ANSYS's between, and without it.
  expectsame(after(first + ansys + second), after(first + second), "ANSYS's material between DYNA3D's");
  // DYNA3D's command after ANSYS's alone: an empty number, as a number no
  // command defined before it.
  expectsame(after(ansys + second), after(second), "DYNA3D's after ANSYS's");
}

}  // namespace matkeeptest
