// The LS-DYNA material command: the material table it leaves after whole
// runs of command files, the model readers, the common keywords and the
// refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"
#include "part/meshcounts.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

double w(hxint m, hxint k) { return wareal(wa::matparams, 240 * (m - 1) + k); }
hxint h(hxint m, hxint k) { return waint(wa::matheader, 11 * (m - 1) + k); }
std::string title(hxint m) { return std::string(trimmed(mattitles.text[m - 1], 80)); }

// Runs the commands (after "lsdyna keyword") to the end of the file; the
// state stays for check. The run's exit status and output are returned.
struct Result {
  int status = -1;
  std::string out;
};
Result session(const std::string& commands, bool ends = true) {
  analysis::mattitles = Mattitles{};
  analysis::matfailflag = 0;
  dynareset();
  hxtest::Hxrun r;
  r.put("case.hx", "lsdyna keyword\n" + commands + (ends ? "\nend\n" : "\n"));
  Result res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

TEST(Lsdymat, ElasticStructAndFluid) {
  Result r = session("lsdymats 1 1 struct e 2e5 pr 0.3 rho 7.8e-9 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 7), 1);
  EXPECT_EQ(w(1, 21), 2e5);
  EXPECT_EQ(w(1, 29), 0.3);
  EXPECT_EQ(w(1, 4), 7.8e-9);
  EXPECT_EQ(w(1, 22), 0.0);
  EXPECT_EQ(title(1), "material type # 1  (Elastic)");
  EXPECT_EQ(matnums.maxmatno, 1);

  // The fluid form: the variant code, da = 1, pr = 0; "k" shares word 21.
  r = session("lsdymats 3 1 fluid k 2e5 vc 0.1 cp 7 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(3, 7), 1001);
  EXPECT_EQ(w(3, 22), 1.0);
  EXPECT_EQ(w(3, 29), 0.0);
  EXPECT_EQ(w(3, 21), 2e5);
  EXPECT_EQ(w(3, 23), 0.1);
  EXPECT_EQ(w(3, 24), 7.0);
  // Materials below a new number exist with zero words.
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(h(2, 7), 0);
  EXPECT_EQ(w(2, 4), 0.0);
  EXPECT_EQ(title(2), "");
}

TEST(Lsdymat, OtherElasticAndRubberModels) {
  Result r = session(
      "lsdymats 1 6 k 10 g0 2 go 3 gi 4 beta 5 mflag 1 ;\n"
      "lsdymats 2 7 g 9 ;\n"
      "lsdymats 3 27 a 1 b 2 pr 0.49 m2 ;\n"
      "lsdymats 4 27 a 1 b 2 sgl 5 sw 6 st 7 m1 ;\n"
      "lsdymats 5 27 a 1 b 2 m1 m2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 21), 10.0);
  EXPECT_EQ(w(1, 29), 3.0);  // "go" and "g0" share the word; the last given stays
  EXPECT_EQ(w(1, 37), 4.0);
  EXPECT_EQ(w(1, 45), 5.0);
  EXPECT_EQ(w(1, 53), 1.0);
  EXPECT_EQ(title(1), "material type # 6  (Viscoelastic)");
  EXPECT_EQ(w(2, 21), 9.0);
  EXPECT_EQ(title(2), "material type # 7 (Blatz - Ko Hyperelastic Rubber)");
  // Mode 2 clears A and B; mode 1 the specimen words; the last mode given wins.
  EXPECT_EQ(w(3, 21), 0.0);
  EXPECT_EQ(w(3, 22), 0.0);
  EXPECT_EQ(w(3, 23), 0.49);
  EXPECT_EQ(w(4, 21), 1.0);
  EXPECT_EQ(w(4, 29), 0.0);
  EXPECT_EQ(w(4, 30), 0.0);
  EXPECT_EQ(w(4, 31), 0.0);
  EXPECT_EQ(w(5, 21), 0.0);
}

TEST(Lsdymat, CommonKeywords) {
  Result r = session(
      "lsdymats 1 1 struct shth 0.5 shth3 0.7 userrl 3 elfor membrane quadrature 4 hgqt 5 bqt 2\n"
      "  shel setyp 4 idof 2 migl 1 aet 3 cablcid 2.5 head  My title  \n"
      "  impulse 9 ;\n"
      "lsdymats 2 1 struct userrl -3 brick elfob cflf excl 2 cstage 1 2 cabry ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 10), 0.5);
  EXPECT_EQ(w(1, 11), 0.5);
  EXPECT_EQ(w(1, 13), 0.5);
  // Word 12 took "shth3" 0.7, then "cablcid" 2.5 rounded away from zero.
  EXPECT_EQ(w(1, 12), 3.0);
  EXPECT_EQ(w(1, 16), 4.0);  // quadrature, typed in full, came after "userrl"
  EXPECT_EQ(w(1, 120), 5.0);
  EXPECT_EQ(h(1, 2), 5);
  EXPECT_EQ(h(1, 1), 2);
  EXPECT_EQ(h(1, 3), 3);
  EXPECT_EQ(w(1, 188), 0.0);
  EXPECT_EQ(w(1, 187), 2.0);
  EXPECT_EQ(w(1, 69), 1.0);
  EXPECT_EQ(w(1, 20), 3.0);
  EXPECT_EQ(w(1, 178), 9.0);
  EXPECT_EQ(title(1), "My title");
  EXPECT_NE(r.out.find(" warning - illegal element type factor using default"), std::string::npos);
  EXPECT_EQ(w(2, 16), -3.0);
  EXPECT_EQ(h(2, 3), 0);
  EXPECT_EQ(w(2, 120), 0.0);
  EXPECT_EQ(w(2, 118), 2.0);
  EXPECT_EQ(w(2, 202), 1.0);
  EXPECT_EQ(w(2, 203), 2.0);
  EXPECT_EQ(w(2, 170), 1.0);
  // "impulse" alone sets no erosion; "excl" does, for the run.
  EXPECT_EQ(matfailflag, 1);
  EXPECT_EQ(dynactl().stagecount, -1);

  r = session("lsdymats 1 1 struct impulse 1 ;");
  EXPECT_EQ(matfailflag, 0);
}

TEST(Lsdymat, ConstructionStageRecords) {
  Result r = session("lsdymats 2 1 struct stagremo 0.5 1.5 3 staggrav 2 4 9.81 5 1 6 stagstif 7 1 2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(mesh.nnodecond, 3);
  EXPECT_EQ(dynactl().stagecount, -1);
}

TEST(Lsdymat, RedefinitionKeepsWhatIsNotGivenAgain) {
  Result r = session("lsdymats 1 1 struct e 5 pr 0.2 rho 3 ;\nlsdymats 1 1 struct e 7 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 21), 7.0);
  EXPECT_EQ(w(1, 29), 0.2);
  EXPECT_EQ(w(1, 4), 3.0);
}

TEST(Lsdymat, Refusals) {
  struct Case {
    const char* commands;
    const char* message;
  };
  const Case cases[] = {
      {"lsdymats 1 1 solid", " error - illegal elastic type"},
      {"lsdymats 0 1", " error - material number must be positive"},
      {"lsdymats 2 56", " error - illegal material type number       56"},
      {"lsdymats 2 3", " error - the reader of LS-DYNA material type        3 is not built yet"},
      {"lsdymats 1 1 struct vc 3 ;", " error - keyword vc       not a recognized material option"},
      {"lsdymats 1 1 struct elfor xyz ;", " error - illegal shell element formulation xyz"},
      {"lsdymats 1 1 struct stcs 0 ;", " error - illegal beam cross section number"},
      {"lsdyeos 1 2", " error - the LS-DYNA equation of state readers are not built yet"},
      // Word 170 is the cable release about y or the ALE advection factor.
      {"lsdymats 1 1 struct cabry aaf 0.5 ;", " error - keyword aaf      not a recognized material option"},
      {"lsdymats 1 1 struct aaf 0.5 cabry ;", " error - keyword cabry    not a recognized material option"},
  };
  for (const Case& c : cases) {
    const Result r = session(c.commands, false);
    EXPECT_EQ(r.status, 1) << c.commands;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
  }
  // The illegal type stays in the header; the elastic type error sets no title.
  Result r = session("lsdymats 2 56", false);
  EXPECT_EQ(h(2, 7), 56);
  r = session("lsdymats 1 1 solid", false);
  EXPECT_EQ(title(1), "");
  // The refused "aaf" leaves the release flag; in a definition of its own it
  // is accepted.
  r = session("lsdymats 1 1 struct cabry aaf 0.5 ;", false);
  EXPECT_EQ(w(1, 170), 1.0);
  r = session("lsdymats 1 1 struct cabry ;\nlsdymats 2 1 struct aaf 0.5 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 170), 1.0);
  EXPECT_EQ(w(2, 170), 0.5);
  // The brick formulation falls back to 1, the shell one to 0.
  r = session("lsdymats 1 1 struct elfob xyz", false);
  EXPECT_EQ(w(1, 120), 1.0);
}

// A material number above 400 has no title; "head" warns and drops the text.
TEST(Lsdymat, NoTitleAbove400) {
  const Result r = session("lsdymats 401 1 struct head x\n ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - ignored material header past      400"), std::string::npos);
  for (hxint m = 1; m <= 400; ++m) ASSERT_EQ(title(m), "") << m;
  EXPECT_EQ(matnums.maxmatno, 401);
}

TEST(Mattable, InitAndTheAnsysMaterials) {
  hxtest::Session s;
  setmaxmatno(2);
  matsize();
  wasetreal(wa::matparams, 240 + 239, 4.5);  // material 2's explode offset
  wasetint(wa::matheader, 11 + 5, 1);
  matinit(2);
  EXPECT_EQ(h(2, 5), 0);
  EXPECT_EQ(w(2, 1), unsetreal);
  EXPECT_EQ(w(2, 237), unsetreal);
  EXPECT_EQ(w(2, 239), 4.5);
  matadd14(0);
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(w(3, 1), 3.0);
  EXPECT_EQ(w(3, 2), 14.0);
  EXPECT_EQ(w(3, 217), unsetreal);
  matadd14(1);
  EXPECT_EQ(w(4, 217), 1.0);
  matadd21();
  EXPECT_EQ(w(5, 2), 21.0);
  matdroplast();
  EXPECT_EQ(matnums.maxmatno, 4);
  EXPECT_EQ(w(5, 2), 21.0);  // the dropped material's words stay
}

}  // namespace
