// The ANSYS material command: the material records and the temperature
// tables it leaves after whole runs of command files, and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/materials/ansymat.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace ansytest {

using namespace hx;

constexpr double U = unsetreal;

double w(hxint m, hxint k) { return hxtest::matw(m, k); }
std::vector<double> temps() { return hxtest::arrayreals(wa::ansystemp); }

using Result = hxtest::Matresult;
Result session(const std::string& commands, bool ends = true) { return hxtest::matrun("ansys", commands, ends); }

TEST(Ansymat, ElementTypes) {
  const std::pair<const char*, hxint> cases[] = {
      {"stif45  ", 45}, {"stif4   ", 4}, {"stif181 ", 181}, {"stif1819", 181}, {"stif0   ", -1},
      {"stifx   ", -1}, {"stif4x  ", -1}, {"solid   ", 0},   {"        ", 0}};
  for (const auto& [word, type] : cases) EXPECT_EQ(ansyeltype(word), type) << word;
}

TEST(Ansymat, PropertiesAndLists) {
  Result r = session(
      "ansymats 3 stif45 ex 2.0e11 ; exl 1 2 3 ; ; \n"
      "ansymats 1 stif45 exl 4 5 6 ; ex 9 ; viscl 7 8 ; ey 1 2 3 ; eyl 10 ; ;\n"
      "ansymats 2 solid reft 20 dth 0.5 muzero 2 ko3 2 ko12 1 bkin 250 1000 ; rate 3 4 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(matnums.maxmatno, 3);
  // "ex" with one value, then "exl": the count and the position of the list
  // share the block's words 5 and 4 with the coefficients.
  EXPECT_EQ(w(3, 1), 3.0);
  EXPECT_EQ(w(3, 2), 45.0);
  EXPECT_EQ(w(3, 3), 2.0e11);
  EXPECT_EQ(w(3, 4), 0.0);
  EXPECT_EQ(w(3, 5), 3.0);
  EXPECT_EQ(w(3, 6), U);
  EXPECT_EQ(w(3, 7), U);
  // Material 1: "exl" then "ex" with one value: the list is still collected;
  // "ey" with three values then "eyl": word 9 is set, so no list.
  EXPECT_EQ(w(1, 3), 9.0);
  EXPECT_EQ(w(1, 4), 3.0);
  EXPECT_EQ(w(1, 5), 3.0);
  EXPECT_EQ(w(1, 149), 6.0);
  EXPECT_EQ(w(1, 150), 2.0);
  EXPECT_EQ(w(1, 8), 1.0);
  EXPECT_EQ(w(1, 9), 2.0);
  EXPECT_EQ(w(1, 10), 1.0);  // the count of "eyl" took the third coefficient's word
  EXPECT_EQ(temps(), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(w(2, 2), 0.0);
  EXPECT_EQ(w(2, 213), 20.0);
  EXPECT_EQ(w(2, 227), 0.5);
  EXPECT_EQ(w(2, 228), 2.0);
  EXPECT_EQ(w(2, 216), 2.0);
  EXPECT_EQ(w(2, 225), 1.0);
  EXPECT_EQ(w(2, 231), 1.0);
  EXPECT_EQ(w(2, 232), 250.0);
  EXPECT_EQ(w(2, 233), 1000.0);
  EXPECT_EQ(w(2, 236), 3.0);
  EXPECT_EQ(w(2, 237), 4.0);

  // The buffer keeps its values between commands: only the counted ones go.
  r = session("ansymats 1 stif44 exl 1 2 3 ; koq7a koq7c koq8f nliso 1 2 3 4 ; ;\n"
              "ansymats 1 stif44 exl 9 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(temps(), (std::vector<double>{1, 2, 3, 9}));
  EXPECT_EQ(w(1, 4), 3.0);
  EXPECT_EQ(ansylists.value[0][1], 2.0);
  EXPECT_EQ(w(1, 220), U);  // the second definition cleared the first
  r = session("ansymats 1 stif44 koq7a koq7c koq8f nliso 1 2 3 4 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 220), 101.0);
  EXPECT_EQ(w(1, 221), 100000.0);
  EXPECT_EQ(w(1, 231), 7.0);
  EXPECT_EQ(w(1, 235), 4.0);
}

TEST(Ansymat, Refusals) {
  const hxtest::Refusal cases[] = {
      {"ansymats 1 stif0", " error - illegal element type"},
      {"ansymats 1 stifx", " error - illegal element type"},
      {"ansymats 1 stif45 exx", " error - illegal ANSYS material/element option"},
      {"ansymats 1 stif44 koq7g", " error - bad ANSYS element option"},
      {"ansymats 1 stif45 koq7a", " error - bad ANSYS element option"},
      {"ansymats 1 stif45 kox", " error - bad ANSYS element option"},
      // Options past 24 would lie beyond the record's words.
      {"ansymats 1 stif45 ko25 1", " error - bad ANSYS element option"},
      {"ansymats 1 stif45 ko99 1", " error - bad ANSYS element option"},
      {"ansymats 1 stif45 bkin 250 1000 x", " error - bad ANSYS element option"},
      {"ansymats 0 stif45", " error - material number must be positive"},
  };
  hxtest::expectrefusals("ansys", cases);
  // The element-type error comes before the material is touched.
  Result r = session("", false);
  const hxint before = walen(wa::matparams);
  r = session("ansymats 2 stif0", false);
  EXPECT_EQ(matnums.maxmatno, 1);
  EXPECT_EQ(walen(wa::matparams), before);
  r = session("ansymats -1 stif45 ex 1 ;", false);
  EXPECT_EQ(matnums.maxmatno, 1);
  EXPECT_EQ(walen(wa::matparams), before);
  // A refused option keeps the next material and the explode offset intact;
  // the lists read before the error are collected.
  r = session("ansymats 2 stif45 ;\nansymats 1 stif45 exl 5 6 ; ko27 3", false);
  EXPECT_EQ(w(1, 240), 0.0);
  EXPECT_EQ(w(2, 1), 2.0);
  EXPECT_EQ(w(2, 2), 45.0);
  EXPECT_EQ(w(1, 4), 0.0);
  EXPECT_EQ(temps(), (std::vector<double>{5, 6}));
}

}  // namespace ansytest
