// The expression-valued commands: their records (the expression pairs, the
// kinds, the orientation words), the compiled expressions and their kept
// text in work array 43, the refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formula.h"
#include "partphase/commands/runflags.h"
#include "partphase/loops/partloops.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;

// The expression named by the pair of words from w of a record: its codes
// and its kept text.
struct Kept {
  // One entry per operation, in postfix order: operands come before the operator that joins them.
  std::vector<hxint> codes;
  // Runs parallel to codes, so consts[i] belongs to codes[i]; for "2*i" the 2.0 sits in slot 0,
  // beside op_number.
  std::vector<double> consts;
  std::string text;
};
// The pair at w is the count n and the offset a of a run in the work array: n codes, n constants,
// the text length, then the packed text. With n = 3 the codes are words a + 1 to a + 3, the
// constants a + 4 to a + 6, the length a + 7, and the text starts at a + 8.
Kept kept(const Precrec& r, Iword w) {
  const hxint n = r[w], a = r[w + 1];
  Kept k;
  for (hxint i = 1; i <= n; ++i) {
    k.codes.push_back(waint(wa::expressions, a + i));
    k.consts.push_back(wareal(wa::expressions, a + n + i));
  }
  const hxint L = waint(wa::expressions, a + 2 * n + 1);
  char text[1024];
  hxint len = sizeof text;
  // The text is packed 8 characters a word, so the word count rounds up: 9 characters give (9 - 1)
  // / 8 + 1 = 2 words. The pointer counts from 0 while waint counts from 1, hence the same a + 2n
  // + 1 as for the length reaches the word after it.
  unpacktext(wordptr(wabase(wa::expressions)) + a + 2 * n + 1, L > 0 ? (L - 1) / 8 + 1 : 1, text, len);
  // Whole words are unpacked, so the stored length trims whatever follows the text in the last
  // one.
  k.text.assign(text, static_cast<std::size_t>(std::min(len, L)));
  return k;
}

TEST(Exprcmds, CoordinateExpressionWithItsHead) {
  hxtest::Partcmds r("x = 2*i\npramp = 1");
  const auto x = records(Plist::exprs);
  ASSERT_EQ(x.size(), 2u) << r.out;
  EXPECT_EQ(x[0].w[Exprw::what], 1);
  EXPECT_EQ(x[0].w[Exprw::zero], 0);
  const Kept k = kept(x[0].w, Exprw::expr);
  EXPECT_EQ(k.codes, (std::vector<hxint>{op_number, op_i, op_mul}));
  EXPECT_EQ(k.consts[0], 2.0);
  // The head is kept with the text but not compiled: the codes above hold nothing for "x=".
  EXPECT_EQ(k.text, "x=    2*i");
  EXPECT_EQ(x[1].w[Exprw::what], 7);
  EXPECT_EQ(kept(x[1].w, Exprw::expr).text, "pramp=1");
  EXPECT_EQ(runflags.exprcoords, 1);
  EXPECT_EQ(partloop.partexprflag, 1);
  EXPECT_EQ(parmget(parm::partexprs), 1);
}

TEST(Exprcmds, TheOtherCommandsKeepTheExpressionWhole) {
  // Ending the line or touching its ";", the last character stays.
  hxtest::Partcmds r("vtm 1 1 1 3 3 3 x+1\nvft 1 1 1 3 3 3 0 y*2;\nvvhg 1 1 1 2 2 1 0 x*y ;");
  // "vtm" and "vft" share this list, in command order, and only the kind word tells them apart.
  const auto t = records(Plist::vft);
  ASSERT_EQ(t.size(), 2u) << r.out;
  EXPECT_EQ(t[0].w[Vftw::kind], 4);
  EXPECT_EQ(t[0].w[Vftw::curve], 0);  // "vtm" has no load curve: the word is cleared
  EXPECT_EQ(kept(t[0].w, Vftw::expr).text, "x+1");
  EXPECT_EQ(t[1].w[Vftw::kind], 3);
  EXPECT_EQ(kept(t[1].w, Vftw::expr).text, "y*2");
  const auto v = records(Plist::vvhg);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(kept(v[0].w, Vvhgw::expr).text, "x*y");
}

TEST(Exprcmds, VelocitiesAndFaceLoads) {
  hxtest::Partcmds r(
      "fvvs 1 1 1 3 3 3 5 1 ; 0 ; 1 ; x ;\nvaccci 1 2 3 ; 1 2 ; 1 2 ; 3 1 ; 2 ; 3 ; 4\n"
      "vcv 1 1 1 3 3 1 0 x ; 0 y ; z\norpt + 1 2 3\nvrb 1 1 1 3 3 1 0 i ; 0 j");
  const auto f = records(Plist::fvv);
  ASSERT_EQ(f.size(), 3u) << r.out;
  EXPECT_EQ(f[0].w[Fvvw::kind], 202);
  EXPECT_EQ(f[0].w[Fvvw::curve], 5);
  // Each expression takes a pair of words, so + 6 is the fourth one, after those for 1, 0 and 1.
  EXPECT_EQ(kept(f[0].w, Fvvw::expr + 6).text, "x");
  EXPECT_EQ(f[1].w[Fvvw::kind], 120);
  EXPECT_EQ(f[2].w[Fvvw::kind], 120);
  // The i indices 1 2 3 make two regions, hence two records from one "vaccci"; the shared seq
  // marks them as one command.
  EXPECT_EQ(f[1].seq, f[2].seq);
  // Convection and radiation both land in the flux list, told apart by the negative kinds -4 and
  // -5.
  const auto l = records(Plist::vfl);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].w[Vflw::kind], -4);
  EXPECT_EQ(kept(l[0].w, Vflw::expr + 4).text, "z");
  // "orpt off": the mode 0.0 and no point.
  EXPECT_EQ(l[0].w[Vflw::orptmode], 0.0);
  for (hxint w = 0; w < 3; ++w) EXPECT_EQ(l[0].w[Vflw::orptpoint + w], 0.0);
  EXPECT_EQ(l[1].w[Vflw::kind], -5);
  // "orpt" acts on the commands after it: "vrb" takes the mode and point that "vcv", given
  // earlier, lacks.
  EXPECT_EQ(l[1].w[Vflw::orptmode], 1.0);
  EXPECT_EQ(l[1].w[Vflw::orptpoint + 2], 3.0);
}

TEST(Exprcmds, TemperatureProfile) {
  hxtest::Partcmds r("tepro 1 1 1 3 3 3 4 x+y ; 2*z");
  const auto t = records(Plist::tepro);
  ASSERT_EQ(t.size(), 1u) << r.out;
  EXPECT_EQ(t[0].w[Teprow::curve], 4);
  EXPECT_EQ(kept(t[0].w, Teprow::expr1).text, "x+y");
  EXPECT_EQ(kept(t[0].w, Teprow::expr2).text, "2*z");
  EXPECT_EQ(parmget(parm::parttepro), 1);
  EXPECT_EQ(runflags.tepro, 1);
}

TEST(Exprcmds, RefusalsAndWarnings) {
  struct Case {
    const char* command;
    const char* message;
    Plist list;
  };
  const Case cases[] = {
      {"x 2*i", " error - missing the = sign", Plist::exprs},
      {"y = j + (k ;", " error - unbalanced parenthesis in expression", Plist::exprs},
      {"vvhg 1 1 1 2 1 1 2 x", " error - illegal selection for volume heat generator", Plist::vvhg},
      {"vvhg 1 1 1 2 2 1 -1 x", " error - load curve number must be non-negative", Plist::vvhg},
      {"vft 1 1 1 3 3 3 -2 x", " error - load curve/set id number must be non-negative", Plist::vft},
      {"vfl 1 1 1 3 3 3 0 x", " error - illegal selection for flux", Plist::vfl},
      {"vrb 1 1 1 3 3 3 0 x ; 0 x", " error - illegal selection for radiation boundary", Plist::vfl},
      {"vcv 1 1 1 3 3 3 0 x ; 0 x ; x", " error - illegal selection for convection", Plist::vfl},
  };
  // Each command runs in a fresh part, so an empty list shows that the refused command itself left
  // no record.
  for (const Case& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    EXPECT_TRUE(records(c.list).empty()) << c.command;
  }
  // A load curve that is not defined: the warning, and the record.
  hxtest::Partcmds r("vfl 1 1 1 3 3 1 12 x");
  EXPECT_NE(r.out.find(" warning - load curve       12 not defined (see LCD, FLCD)"), std::string::npos)
      << r.out;
  EXPECT_EQ(records(Plist::vfl).size(), 1u);
  // Curve 0 draws no such warning, though it is no defined curve either.
  hxtest::Partcmds z("vfl 1 1 1 3 3 1 0 x");
  EXPECT_EQ(z.out.find(" warning - load curve"), std::string::npos) << z.out;
}

}  // namespace
