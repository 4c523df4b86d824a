// The LS-DYNA material command: the material table it leaves after whole
// runs of command files, the model readers, the common keywords and the
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/lsdyreader.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "main/runstate.h"
#include "part/meshcounts.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

using lsdysession::h;
using lsdysession::Result;
using lsdysession::session;
using lsdysession::title;
using lsdysession::w;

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

// Every type the command accepts has its model reader, and no other does.
TEST(Lsdymat, EveryLegalTypeHasItsReader) {
  for (hxint t = -2; t <= 140; ++t) EXPECT_EQ(lsdylegaltype(t), lsdymodel(t) != nullptr) << t;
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
      {"lsdymats 2 135", " error - illegal material type number      135"},
      {"lsdymats 1 1 struct vc 3 ;", " error - keyword vc       not a recognized material option"},
      {"lsdymats 1 1 struct elfor xyz ;", " error - illegal shell element formulation xyz"},
      {"lsdymats 1 1 struct stcs 0 ;", " error - illegal beam cross section number"},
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
  wasetint(wa::matheader, 11 + 7, 3);
  matinit(2);
  EXPECT_EQ(h(2, 7), 0);
  EXPECT_EQ(h(2, 5), 1);  // the display flag is the pictures'
  EXPECT_EQ(w(2, 1), unsetreal);
  EXPECT_EQ(w(2, 237), unsetreal);
  EXPECT_EQ(w(2, 239), 4.5);
  matadd14(0);
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(w(3, 1), 3.0);
  EXPECT_EQ(w(3, 2), 14.0);
  EXPECT_EQ(w(3, 216), unsetreal);
  matadd14(1);
  EXPECT_EQ(w(4, 216), 1.0);  // KEYOPT(3): torsional
  matadd21();
  EXPECT_EQ(w(5, 2), 21.0);
  matdroplast();
  EXPECT_EQ(matnums.maxmatno, 4);
  EXPECT_EQ(w(5, 2), 21.0);  // the dropped material's words stay
}

// After a dropped material the arrays are longer than the highest number: an
// LS-DYNA material of the dropped number is counted all the same, so the
// writers reach it.
TEST(Mattable, LsdynaNumberBeyondADroppedMaterialIsCounted) {
  hxtest::Session s;
  parmset(parm::defcode, Outcode::lsdyna_keyword);
  s.run("3 1 struct e 5 ;\n", [] {
    setmaxmatno(2);
    matsize();
    matadd21();
    matdroplast();
    ASSERT_EQ(matnums.maxmatno, 2);
    setmatcmdword("lsdymats");
    hxint found = 0;
    matlsdyna(found);
    EXPECT_EQ(found, 1);
  });
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(h(3, 7), 1);
  EXPECT_EQ(w(3, 21), 5.0);
}

}  // namespace

namespace {

// A word a run left: record word k of material m, or header word -k.
struct Left {
  hxint m, k;
  double v;
};
void expectleft(const std::string& commands, std::initializer_list<Left> left) {
  const Result r = session(commands);
  ASSERT_EQ(r.status, 0) << commands << "\n" << r.out;
  for (const Left& l : left) {
    if (l.k < 0) EXPECT_EQ(h(l.m, -l.k), static_cast<hxint>(l.v)) << commands << ": header " << -l.k;
    else EXPECT_EQ(w(l.m, l.k), l.v) << commands << ": word " << l.k;
  }
}

TEST(Lsdymodels, MetalPlasticity) {
  expectleft("lsdymats 1 3 e 2e5 src 40 srp 5 pr 0.3 sigy 250 etan 10 beta 0 fs 0.8 vp ;\n"
             "lsdymats 2 3 beta 1 vp ;\nlsdymats 2 3 e 1 ;",
             {{1, 21, 2e5}, {1, 22, 40}, {1, 23, 5}, {1, 29, 0.3}, {1, 37, 250}, {1, 45, 10}, {1, 53, 0},
              {1, 61, 0.8}, {1, 50, 1}, {2, 53, 1}, {2, 50, 0}, {2, 21, 1}});
  expectleft("lsdymats 3 4 temp 1 2 3 ; e 5 6 ; pr 0.3 ; alpha 4 ; ;\nlsdymats 4 4 etan 7 8 ; ;",
             {{3, 21, 1}, {3, 23, 3}, {3, 29, 5}, {3, 30, 6}, {3, 31, 0}, {3, 37, 0.3}, {3, 45, 4},
              {3, 169, 3}, {3, -7, 4}, {4, 61, 7}, {4, 62, 8}, {4, -7, 1004}});
  expectleft("lsdymats 1 12 g 1 sigy 2 eh 3 k 4 ;\nlsdymats 2 13 g 1 sigy 2 eh 3 fs 4 fp 5 k 6 rem 1 dt 0.5 ;",
             {{1, 21, 1}, {1, 22, 2}, {1, 23, 3}, {1, 29, 4}, {2, 24, 4}, {2, 25, 5}, {2, 29, 6},
              {2, 37, 1}, {2, 45, 0.5}});
  expectleft("lsdymats 1 15 g 1 a 2 b 3 n 4 sc 5 m 6 tm 7 tr 8 x0 9 sh 10 pcut 11 ispall hydro\n"
             "  iter accurate d1 12 d5 16 e 17 pr 18 dtcrit 19 vp ;\nlsdymats 2 15 ispall smax iter fast ;",
             {{1, 21, 1}, {1, 31, 11}, {1, 32, 3}, {1, 33, 1}, {1, 37, 12}, {1, 41, 16}, {1, 61, 17},
              {1, 62, 18}, {1, 63, 19}, {1, 50, 1}, {2, 32, 2}, {2, 33, 0}, {2, 50, 0}});
  expectleft("lsdymats 1 17 e 1 pr 2 sigy 3 eh 4 fs 5 pc 6 ;\n"
             "lsdymats 2 18 e 1 pr 2 k 3 n 4 src 5 srp 6 sigy 7 vp ;\n"
             "lsdymats 3 19 e 1 pr 2 lcs0 3 etan 4 lce 5 lcet 6 lcfs 7 tss 8 vp ;\n"
             "lsdymats 4 28 e 1 pr 2 sigy 3 etan 4 ;",
             {{1, 21, 1}, {1, 29, 2}, {1, 37, 3}, {1, 45, 4}, {1, 53, 5}, {1, 61, 6}, {2, 22, 2}, {2, 27, 7},
              {2, 50, 1}, {3, 23, 3}, {3, 27, 7}, {3, 28, 8}, {3, 50, 1}, {4, 29, 2}, {4, 45, 4}});
  // Without "efp" the failure strain is 1e21.
  expectleft("lsdymats 1 24 e 1 pr 2 sigy 3 et 4 dtcrit 5 src 6 srp 7 lcss 8 lc 9 vp -1\n"
             "  eps 0 0.1 0.2 ; es 200 250 300 ; ;\nlsdymats 2 24 efp 0.4 ;",
             {{1, 21, 1}, {1, 29, 2}, {1, 37, 3}, {1, 45, 4}, {1, 46, 1e21}, {1, 47, 5}, {1, 22, 6},
              {1, 23, 7}, {1, 38, 8}, {1, 48, 9}, {1, 50, -1}, {1, 55, 0.2}, {1, 63, 300}, {1, 169, 3},
              {2, 46, 0.4}});
  EXPECT_EQ(title(1), "material type # 24 (Piecewise Linear Isotropic Plasticity)");
}

TEST(Lsdymodels, ExplosiveFluidHydrodynamic) {
  expectleft("lsdymats 1 8 d 1 pcj 2 beta 7 k 4 g 5 sigy 6 ;\n"
             "lsdymats 2 9 pc 1 mu 2 rvt 3 rvc 4 e 5 pr 6 ;\n"
             "lsdymats 3 10 ispall smax a1 1 a2 2 g 3 sigy 4 etan 5 pc 6 fse 7 eps 1 2 ; es 3 4 ; ;\n"
             "lsdymats 4 10 pcut 8 ;",
             {{1, 21, 1}, {1, 23, 7}, {1, 26, 6}, {2, 24, 4}, {2, 29, 5}, {2, 30, 6}, {3, 28, 2}, {3, 26, 1},
              {3, 27, 2}, {3, 21, 3}, {3, 24, 6}, {3, 25, 7}, {3, 38, 2}, {3, 54, 4}, {3, 169, 2}, {4, 24, 8}});
  // The LUND flag stays once set; Ec3 starts at 0 on every definition.
  expectleft("lsdymats 1 11 g0 1 sigo 2 gamma 3 sigm 4 t0 5 gamo 6 ispall pl ec3 9 ec4 10 ec5 11 ec9 12 lyp 0.5 ;\n"
             "lsdymats 1 11 luk 2 ;\nlsdymats 1 11 g0 3 ;",
             {{1, 21, 3}, {1, 22, 2}, {1, 25, 3}, {1, 29, 4}, {1, 38, 5}, {1, 39, 6}, {1, 45, 1}, {1, 56, 0},
              {1, 57, 10}, {1, 61, 11}, {1, 65, 12}, {1, 66, 0.5}, {1, 58, 2}, {1, 50, 1}});
  EXPECT_EQ(title(1), "material type #11  (Steinberg-Guinan High Rate Elastic-Plastic)");
}

TEST(Lsdymodels, SoilFoamConcreteHoneycomb) {
  // The pairs two to a card of eight words.
  expectleft("lsdymats 1 5 g 1 ku 2 a0 3 a1 4 a2 5 pc 6 vcr 1 vs 1 2 3 ; ps 4 5 6 ; ;\n"
             "lsdymats 2 14 vs 1 2 3 4 5 6 7 8 9 10 ; vcr 0 ;",
             {{1, 21, 1}, {1, 26, 6}, {1, 27, 1}, {1, 29, 1}, {1, 31, 2}, {1, 37, 3}, {1, 39, 0}, {1, 30, 4},
              {1, 32, 5}, {1, 38, 6}, {1, 169, 3}, {2, 55, 8}, {2, 61, 9}, {2, 63, 10}, {2, 27, 0}, {2, 169, 10}});
  expectleft("lsdymats 1 16 pr 0.25 sigy 2 a0 3 opt 2 ;\nlsdymats 2 16 g 1.5e4 opt 2 ;\n"
             "lsdymats 3 16 a0 1 a1 2 a2 3 b1 4 a0f 5 a1f 6 opt 3 ;\n"
             "lsdymats 4 16 b1 4 eps 1 2 ; opt 4 ;\nlsdymats 5 16 r 50 emr 1 prr 2 sigma0 3 tm 4 lc 5 lcr 6\n"
             "  eps 1 2 ; es 3 4 ; ps 7 8 ; ;",
             {{1, 21, 0.25}, {1, 22, 2}, {1, 23, -3}, {2, 21, -1.5e4}, {2, 23, -1}, {3, 23, 0}, {3, 28, 0},
              {4, 26, 0}, {4, 169, 0}, {4, 37, 1}, {5, 29, 50}, {5, 33, 4}, {5, 35, 6}, {5, 37, 7}, {5, 38, 8},
              {5, 54, 4}});
  expectleft("lsdymats 1 25 k 1 g 2 alpha 3 theta 4 gamma 5 beta 6 r 7 d 8 w 9 x0 10 cbar 11 n 12\n"
             "  nplot 13 ltype 14 ivec 15 t 16 ;",
             {{1, 21, 1}, {1, 22, 2}, {1, 29, 3}, {1, 33, 7}, {1, 37, 8}, {1, 41, 12}, {1, 45, 13}, {1, 53, 14},
              {1, 54, 15}, {1, 61, 16}});
  // "sigaa" and "ssrv" give the other directions their curves until they
  // get their own.
  expectleft("lsdymats 1 26 e 1 pr 2 sigy 3 crv 4 mu 5 bulk 6 sigaa 7 sigbb 8 ssrv 9 sigca 10 sre 11\n"
             "  ea 12 gba 13 gcb 14 aopt 2.7 xp 15 ax 16 dz 17 tsf 18 ssf 19 ;",
             {{1, 23, 3}, {1, 28, 4}, {1, 35, 5}, {1, 36, 6}, {1, 24, 7}, {1, 25, 8}, {1, 26, 7}, {1, 27, 9},
              {1, 37, 9}, {1, 38, 9}, {1, 39, 10}, {1, 40, 11}, {1, 29, 12}, {1, 32, 13}, {1, 33, 14},
              {1, 45, 2}, {1, 53, 16}, {1, 63, 17}, {1, 41, 18}, {1, 42, 19}});
}

TEST(Lsdymodels, OrthotropicAndComposite) {
  std::string cmat = "lsdymats 1 2 ortho aopt 2 cmat";
  for (int k = 21; k <= 41; ++k) cmat += " " + std::to_string(k);
  expectleft(cmat + " ;\nlsdymats 2 2 aniso ea 1 ;\nlsdymats 3 2 ortho ea 1 gba 2 p1 5 beta 30 vz 4 ;",
             {{1, -7, 1002}, {1, 21, 21}, {1, 41, 41}, {1, 45, 2}, {2, -7, 1002}, {2, 21, 1}, {3, -7, 2},
              {3, 37, 2}, {3, 61, 30}, {3, 55, 4}});
  expectleft("lsdymats 1 21 ea 1 prcb 2 alpa 3 alpc 4 gcb 5 aopt 1 az 6 dy 7 beta 8 p3 9 ;",
             {{1, 21, 1}, {1, 31, 2}, {1, 32, 3}, {1, 34, 4}, {1, 38, 5}, {1, 45, 1}, {1, 55, 6}, {1, 62, 7},
              {1, 61, 8}, {1, 63, 9}});
  // The angles follow the words the array held before: one word -1.0 at
  // the start, then two blocks. The last "beta" of a definition counts.
  expectleft("lsdymats 1 22 ea 1 k 2 axes 3 sc 4 alpha 5 sn 6 szx 7 mangle 8 beta 1 2 ; beta 10 20 30 40 ; ;\n"
             "lsdymats 2 22 ea 1 ;\nlsdymats 3 22 beta 5 6 ; ;",
             {{1, 21, 1}, {1, 24, 2}, {1, 46, 3}, {1, 64, 4}, {1, 68, 5}, {1, 71, 6}, {1, 73, 7}, {1, 185, 8},
              {1, 179, 1}, {2, 179, -1}, {2, 185, 0}, {3, 179, 7}});
  const double chain[] = {7, 4, 10, 20, 30, 40, 11, 2, 5, 6, -1};
  ASSERT_EQ(walen(wa::shmatang), 11);
  for (hxint k = 1; k <= 11; ++k) EXPECT_EQ(wareal(wa::shmatang, k), chain[k - 1]) << k;
  EXPECT_EQ(matangles(1), (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(matangles(7), (std::vector<double>{5, 6}));
  // A last "beta" without angles leaves the material the position it had
  // before (none for a new one): word 179 names no position where the next
  // material's angles will go.
  expectleft("lsdymats 1 22 beta 1 2 ; beta ; ;\nlsdymats 2 23 beta 3 ; beta ; ;", {{1, 179, 0}, {2, 179, 0}});
  EXPECT_EQ(walen(wa::shmatang), 1);
}

TEST(Lsdymodels, LaminateTables) {
  // Each definition gets a block of 13 tables of 48 after the blocks before.
  expectleft("lsdymats 1 23 ea 1 2 3 4 5 ; t 10 20 30 40 50 ; gcb 7 8 ; aopt 2 v3 1 d2 2 mangle 3 ;\n"
             "lsdymats 2 23 eb 9 ; ;",
             {{1, 184, 0}, {1, 21, 5}, {1, 45, 2}, {1, 55, 1}, {1, 62, 2}, {1, 185, 3}, {1, 179, -1},
              {2, 184, 624}, {2, 21, 1}});
  ASSERT_EQ(walen(wa::matlamin), 2 * 624);
  EXPECT_EQ(wareal(wa::matlamin, 1), 1.0);
  EXPECT_EQ(wareal(wa::matlamin, 5), 5.0);
  EXPECT_EQ(wareal(wa::matlamin, 577), 10.0);
  EXPECT_EQ(wareal(wa::matlamin, 581), 50.0);
  EXPECT_EQ(wareal(wa::matlamin, 10 * 48 + 1), 7.0);  // "gcb" is the gbc table
  EXPECT_EQ(wareal(wa::matlamin, 624 + 49), 9.0);
  EXPECT_EQ(title(1), "material type # 23 (Thermal Orthotropic Elastic Laminate)");
  // A redefinition with shorter tables gives the shorter length.
  expectleft("lsdymats 1 23 ea 1 2 3 ; ;\nlsdymats 1 23 ea 1 2 ; ;", {{1, 21, 2}, {1, 184, 624}});
}

TEST(Lsdymodels, RigidMotionsAndInertia) {
  // Five motions: slots 1 to 5 with their own words.
  expectleft("lsdymats 1 20 e 2e5 pr 0.3 bpm dof 3 lcid 5 sf -1.5 v 1 2 3 birth 1 death 2 offset 4 5 mrb 6\n"
             "  nodes 7 8 ; bpm dof 1 lcid 2 ; rbv 3 1 0 0 1 rbd 2 1 0 1 0 bpm vad 2 lcid 4 v 0 0 9 ; ;",
             {{1, 21, 2e5}, {1, 29, 0.3}, {1, 122, 3}, {1, 123, 0}, {1, 124, 5}, {1, 125, -1.5}, {1, 71, 1},
              {1, 73, 3}, {1, 74, 1}, {1, 75, 2}, {1, 76, 4}, {1, 77, 5}, {1, 78, 6}, {1, 79, 7}, {1, 80, 8},
              {1, 81, 1}, {1, 83, 2}, {1, 96, 1}, {1, 97, 3}, {1, 101, 1}, {1, 110, 3}, {1, 111, 2},
              {1, 114, 1}, {1, 135, 2}, {1, 136, 4}, {1, 140, 9}, {1, 121, 5}, {1, 154, 0}});
  // Inertia with three motions; the other rigid options.
  expectleft("lsdymats 2 20 rbv 1 1 1 0 0 rbv 1 1 1 0 0 rbv 1 1 1 0 0 xc 1 tm 12.5 ircs 1 izz 3 vrz 4 cid 5\n"
             "  nmad uppl 3 coup seatoup mopt 7.9 cmo spc 4 1 3 lco df 1 2 3 4 5 6 alias abcdefghijklmnopqrstuvwxyz12 ;\n"
             "lsdymats 3 20 cmo con 2 5 cmo fix nmad upel 2 coup meshcoupling lco id 9 lco xyz ;",
             {{2, 121, 3}, {2, 129, 1}, {2, 132, 12.5}, {2, 133, 1}, {2, 140, 3}, {2, 146, 4}, {2, 153, 5},
              {2, 154, 1}, {2, 26, -3}, {2, 27, 3}, {2, 28, 7}, {2, 37, -1}, {2, 45, 4}, {2, 53, 100001},
              {2, 61, 1}, {2, 66, 6}, {3, 37, 1}, {3, 45, 2}, {3, 53, 5}, {3, 26, 2}, {3, 27, 0}, {3, 61, 9},
              {3, 121, 0}});
  char name[25] = {};
  hxint len = 24;
  hxint words[3];
  for (hxint i = 0; i < 3; ++i) words[i] = waint(wa::matparams, 240 + 126 + i);
  unpacktext(words, 3, name, len);
  EXPECT_EQ(std::string(name, 24), "abcdefghijklmnopqrstuvwx");
  EXPECT_EQ(title(3), "material type # 20 (Rigid)");
  // Flags 7 and 0 constrain the three translations.
  expectleft("lsdymats 1 20 cmo spc 4 7 0 ;", {{1, 53, 111000}});
}

// A material's colour is the pictures' own: "set mcolor" in the merge phase
// leaves the failure words (176 to 178) that the common keywords gave.
TEST(Lsdymat, ColourKeepsTheFailureWords) {
  expectleft("lsdymats 1 3 e 1 epssh 0.4 sigth 5 ;\nblock 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n"
             "set mcolor 1 0.5 0.6 0.7",
             {{1, 176, 0.4}, {1, 177, 5}, {1, 178, 0}, {1, 21, 1}});
}

}  // namespace

namespace {

// Each refusal ends its file: the message, and what stays stored.
TEST(Lsdymodels, Refusals) {
  struct Case {
    const char* commands;
    const char* message;
    Left left;
  };
  const Case cases[] = {
      {"lsdymats 1 3 beta 0.5 beta 1.5", " error - Hardening parameter      1.500 must be between 0 and 1, inclusive",
       {1, 53, 0.5}},
      {"lsdymats 1 4 e 1 2 3 4 5 6 7 8 9", " error - too many items in the list", {1, 169, 0}},
      {"lsdymats 1 4 temp 1 2 ; cabrx", " error - keyword cabrx    not a recognized material option", {1, 169, 2}},
      {"lsdymats 1 24 cabry", " error - keyword cabry    not a recognized material option", {1, 170, 0}},
      {"lsdymats 1 13 rem 1 rem 2", " error - illegal element erosion option", {1, 37, 1}},
      {"lsdymats 1 15 ispall pl ispall x", " error - x        is an illegal spall model option", {1, 32, 0}},
      {"lsdymats 1 15 iter accurate iter accur", " error - accur    is an illegal iteration option", {1, 33, 0}},
      {"lsdymats 1 19 lce -2", " error - load curve number out of range", {1, 25, -2}},
      {"lsdymats 1 24 vp 1 vp 2", " error - illegal LS-DYNA formulation parameter", {1, 50, 1}},
      {"lsdymats 1 10 ispall elastic", " error - elastic  is an illegal spall model", {1, 28, 0}},
      {"lsdymats 1 11 ispall hydro ispall x", " error - x        is an illegal spall model", {1, 45, 0}},
      {"lsdymats 1 5 vcr 1 vcr 2", "error - invalid crushing option vcr =        2", {1, 27, 1}},
      {"lsdymats 1 14 vcr 0 vcr 2", " error - illegal vcr option", {1, 27, 0}},
      {"lsdymats 1 5 vs 1 2 3 4 5 6 7 8 9 10 11", " error - too many items in the list", {1, 29, 0}},
      {"lsdymats 1 16 a0 3 opt 3 r 150", " error - percentage out of range", {1, 29, 150}},
      {"lsdymats 1 16 a0 3 opt 2 lcr 0", " error - load curve number out of range", {1, 23, 3}},
      {"lsdymats 1 2 iso", " error - illegal tropic type", {1, -7, 2}},
      {"lsdymats 1 21 a1 2", " error - keyword a1       not a recognized material option", {1, 53, 0}},
      {"lsdymats 1 23 ea 1 2 ; eb 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29\n"
       "  30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49",
       " error - too many items in the list", {1, 21, 2}},
      {"lsdymats 1 20 bpm dof 1 lcid 1 ; bpm lcid 0", " error - load curve number out of range", {1, 121, 1}},
      {"lsdymats 1 20 bpm dof 2 x", " error - illegal boundary condition option", {1, 121, 0}},
      {"lsdymats 1 20 rbd 1 1 0 0 1 rbv -1", " error - load curve number out of range", {1, 121, 1}},
      {"lsdymats 1 20 nmad upno nmad up", " error - invalid MADYMO3D coupling type", {1, 26, 0}},
      {"lsdymats 1 20 coup plncoup coup seacoup", " error - invalid MADYMO/CAL3D coupling option", {1, 27, 2}},
      {"lsdymats 1 20 cmo con 8", " error - illegal constraint option", {1, 45, 0}},
      {"lsdymats 1 20 cmo spc 0", " error - illegal lsys identifier", {1, 37, -1}},
      {"lsdymats 1 20 cmo spc 2 1 9", " error - illegal constraint option", {1, 53, 0}},
      // At most five motions; a fourth not after inertia data, and inertia
      // data not after a fourth motion: their words are the same.
      {"lsdymats 1 20 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1",
       " error - too many boundary conditions", {1, 121, 5}},
      {"lsdymats 1 20 tm 5 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 bpm", " error - too many boundary conditions",
       {1, 132, 5}},
      {"lsdymats 1 20 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 2 1 0 0 1 tm 5",
       " error - too many boundary conditions", {1, 132, 0}},
  };
  for (const Case& c : cases) {
    const Result r = session(c.commands, false);
    EXPECT_EQ(r.status, 1) << c.commands;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
    EXPECT_NE(r.out.find("       1 ERROR(S)"), std::string::npos) << c.commands << "\n" << r.out;
    const Left& l = c.left;
    if (l.k < 0) EXPECT_EQ(h(l.m, -l.k), static_cast<hxint>(l.v)) << c.commands;
    else EXPECT_EQ(w(l.m, l.k), l.v) << c.commands;
  }
}

// "lsdyeos" keeps the material's words and stores its type, its reader
// taking the common keywords too; "lsdythmt" sizes the thermal arrays and
// stores into them only; a number above the highest raises it.
TEST(Lsdymodels, EquationOfStateAndThermal) {
  expectleft("lsdymats 1 9 pc 5 ;\nlsdyeos 1 3 rho 7.8 ;\nlsdyeos 4 0 ;\nlsdythmt 6 2 tro 2 ;\nlsdyeos 2 1 ;",
             {{1, 21, 5}, {1, -7, 9}, {1, -8, 3}, {1, 4, 7.8}, {4, -8, 0}, {4, -7, 0}, {6, 4, 0}, {2, -8, 1}});
  EXPECT_EQ(wareal(wa::dynthermreal, 55 * 5 + 1), 2.0);
  EXPECT_EQ(matnums.maxmatno, 6);
  EXPECT_GE(walen(wa::dynthermint), 12);
  EXPECT_GE(walen(wa::dynthermreal), 330);
  EXPECT_EQ(waint(wa::dynthermint, 11), 2);
  const Result r = session("lsdyeos 0 1", false);
  EXPECT_NE(r.out.find(" error - material number must be positive"), std::string::npos) << r.out;
  EXPECT_EQ(matnums.maxmatno, 1);
}

}  // namespace

namespace {

// The angle chain: each record the position of the next and its count,
// then its values, and -1.0 after the last; an absent array starts the
// chain first.
TEST(Lsdymodels, AngleChain) {
  hxtest::Session s;
  wasetlen(wa::shmatang, 0);
  const double a[2] = {30, 60};
  matlistappend(a, 0);
  EXPECT_EQ(walen(wa::shmatang), 0);
  matlistappend(a, 2);
  const double chain[] = {5, 2, 30, 60, -1};
  ASSERT_EQ(walen(wa::shmatang), 5);
  for (hxint k = 1; k <= 5; ++k) EXPECT_EQ(wareal(wa::shmatang, k), chain[k - 1]) << k;
  EXPECT_EQ(matangles(1), (std::vector<double>{30, 60}));
  // A count word that no list has, however large or unreadable, gives no
  // list and reads nothing past the chain.
  for (double bad : {1e30, -1e30, 9.3e18, std::nan("")}) {
    wasetreal(wa::shmatang, 2, bad);
    EXPECT_TRUE(matangles(1).empty()) << bad;
  }
}

}  // namespace
