// The IGES finite-element reader's OPEN: its part options into the option
// record, the load cases of "ndcons", the label materials of "maplabel";
// what the properties of beams make: materials, cross sections, links.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "readers/frame/meshreaders.h"
#include "part/meshcounts.h"
#include "readers/iges/igesfe.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The OPEN on text, a file "fe.igs" loaded as "igesfile" leaves it (the
// OPEN refuses a name no loaded file has).
hxint openwith(hxtest::Session& s, const std::string& text) {
  hxint status = -1;
  s.run(text, [&] {
    auto& files = geometry::igesdirstate.files;
    if (files.empty()) files.push_back({.base = "fe.igs", .first = 1, .last = 1, .name = "fe.igs"});
    rdigesopen(status);
  });
  return status;
}

TEST(Igesfe, OptionsOfTheMaterialKinds) {
  hxtest::Session s;
  EXPECT_EQ(openwith(s, "fe.igs mt beams 3 springs 0 endpart\n"), 0) << s.out;
  EXPECT_EQ(igesopts.name, "fe.igs");
  EXPECT_EQ(igesopts.beammat, 3);
  EXPECT_EQ(igesopts.springmat, 0);
  EXPECT_TRUE(igesopts.rigid);
  EXPECT_DOUBLE_EQ(igesopts.ptmass, 1.0);
  // A number below 0 goes back to the option prompt: "lshells" is then
  // no option.
  EXPECT_EQ(openwith(s, "fe.igs mt beams -2\nmate 0 ptmass 0 rigid off endpart\n"), 0) << s.out;
  EXPECT_NE(s.out.find(" error - illegal material number"), std::string::npos) << s.out;
  EXPECT_EQ(igesopts.beammat, 0);
  EXPECT_EQ(igesopts.dampermat, 0);
  EXPECT_DOUBLE_EQ(igesopts.ptmass, 0.0);
  EXPECT_FALSE(igesopts.rigid);
  EXPECT_EQ(openwith(s, "fe.igs abort\n"), 1);
}

TEST(Igesfe, LoadCases) {
  hxtest::Session s;
  EXPECT_EQ(openwith(s, "fe.igs ndcons 0 7 6000 ; endpart\n"), 0) << s.out;
  EXPECT_EQ(igesopts.lccount, 3);
  EXPECT_EQ(igesopts.lcmax, 7);
  EXPECT_TRUE(igesopts.lcset.test(6));
  EXPECT_EQ(igesopts.lcset.count(), 1u);
  EXPECT_TRUE(igesopts.cond);
  EXPECT_NE(s.out.find(" warning -          2 load case numbers ignored"), std::string::npos) << s.out;
  EXPECT_EQ(openwith(s, "fe.igs ndcons ; endpart\n"), 0) << s.out;
  EXPECT_FALSE(igesopts.cond);
  EXPECT_EQ(igesopts.lccount, 0);
  // Twelve bad numbers: ten warnings and the count.
  EXPECT_EQ(openwith(s, "fe.igs ndcons 0 0 0 0 0 0 0 0 0 0 0 0 ; endpart\n"), 0) << s.out;
  std::size_t warnings = 0;
  for (std::size_t p = s.out.find("illegal load case number"); p != std::string::npos;
       p = s.out.find("illegal load case number", p + 1))
    ++warnings;
  EXPECT_EQ(warnings, 10u) << s.out;
  EXPECT_NE(s.out.find(" warning -         12 load case numbers ignored"), std::string::npos) << s.out;
  EXPECT_EQ(openwith(s, "fe.igs ndcons 1 2 ; abort\n"), 1);
}

TEST(Igesfe, LabelMaterials) {
  hxtest::Session s;
  setmaxmatno(2);
  matsize();
  EXPECT_EQ(openwith(s, "fe.igs maplabel steel sec.dat S1 steel sec2.dat S2 ; endpart\n"), 0) << s.out;
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(matint(3, Matint::elclass), matclass::beam);
  EXPECT_EQ(matint(3, Matint::model), 4);
  EXPECT_EQ(matint(3, Matint::origin), 100);
  EXPECT_EQ(matreal(3, static_cast<Matreal>(21)), unsetreal);
  auto text = [](hxint m, hxint w) {
    hxint words[8];
    for (int k = 0; k < 8; ++k) words[k] = waint(wa::matparams, matrealpos(m, static_cast<Matreal>(w + k)));
    char t[64];
    hxint n = 64;
    unpacktext(words, 8, t, n);
    std::string s(t, static_cast<std::size_t>(n));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
  };
  EXPECT_EQ(text(3, 51), "steel");
  EXPECT_EQ(text(3, 59), "sec2.dat");
  EXPECT_EQ(text(3, 67), "S2");
  hxint label[8] = {};
  packtext("steel", 5, label, 8);
  EXPECT_EQ(labelmatfind(label), 3);
  packtext("iron", 4, label, 8);
  EXPECT_EQ(labelmatfind(label), 0);
}

// The beams of the case iges-fe-beams: two labels of one material id,
// used by beams A and B with a modulus and a density, and a third no beam
// uses; A and B share a
// section, C has its own; D's density makes a material of its own.
TEST(Igesfe, BeamMaterialsSectionsAndLinks) {
  hxtest::Hxrun r;
  const std::string igs = hxtest::readfile(hxtest::sourcedir() + "/tests/cases/iges-fe-beams/beams.igs");
  ASSERT_FALSE(igs.empty());
  r.put("beams.igs", igs);
  ASSERT_EQ(r.run({"-nogui"}, "igesfile beams.igs\nreadmesh iges beams.igs maplabel L1 a M7 L2 a M7 L3 a M9 ; endpart\n"
                              "end\n"),
            0)
      << r.out;
  auto link = [](hxint m) { return matint(m, static_cast<Matint>(igeslabel::link)); };
  auto value = [](hxint m, hxint k) { return matreal(m, static_cast<Matreal>(igeslabel::values + k)); };
  // Materials 2-4 the labels, 5 beam D's.
  EXPECT_EQ(link(2), 0);
  EXPECT_EQ(link(3), 2);
  EXPECT_EQ(link(4), -1);
  EXPECT_EQ(value(2, 6), 7800.0);
  EXPECT_EQ(value(3, 6), 7800.0);
  EXPECT_EQ(value(2, 0), 2.1e11);
  EXPECT_EQ(value(2, 2), 2.1e11);  // the triple filled from its first
  EXPECT_EQ(matint(5, Matint::elclass), matclass::beam);
  EXPECT_EQ(matint(5, Matint::model), 1);
  EXPECT_EQ(matint(5, Matint::origin), igeslabel::origin);
  EXPECT_EQ(value(5, 6), 7800.0);
  ASSERT_EQ(featcounts.bsd, 2);
  const bsd::Section a{1}, c{2};
  EXPECT_EQ(a.get(57), 11.0);
  EXPECT_EQ(c.get(57), 11.0);
  EXPECT_DOUBLE_EQ(a.get(32), 0.01);
  EXPECT_DOUBLE_EQ(c.get(33), 0.02);
  EXPECT_EQ(a.get(24), 2.0e-5);
  EXPECT_EQ(a.get(26), 1.0e-5);
  EXPECT_DOUBLE_EQ(a.get(28), 3.0e-6);
  EXPECT_EQ(a.get(40), 0.1);
  EXPECT_EQ(a.get(46), 0.5);
  // A1 = (0, 1, 0) in the axes of beam A, whose reference from the offset
  // end 1 is (0, 1, -0.1).
  const double k = 1.0 / std::sqrt(1.01);
  EXPECT_NEAR(a.get(48), k, 1e-15);
  EXPECT_NEAR(a.get(49), 0.1 * k, 1e-15);
  EXPECT_EQ(a.get(56), bsd::unset);
  EXPECT_EQ(c.get(48), bsd::unset);
  EXPECT_EQ(a.getint(11), 0);
}

// A READ that fails at its last element (a node pointer to a property)
// takes back the sections, loads and label values its beams made, the
// rigid beam before it and the label materials of its options.
TEST(Igesfe, AFailedReadTakesBackWhatTheBeamsMade) {
  hxtest::Hxrun r;
  std::string igs = hxtest::readfile(hxtest::sourcedir() + "/tests/cases/iges-fe-beams/beams.igs");
  const std::string good = "136,1,2,1,3,5HBEAMD,0,1,19; ";
  const std::size_t at = igs.find(good);
  ASSERT_NE(at, std::string::npos);
  igs.replace(at, good.size(), "136,1,2,1,11,5HBEAMD,0,1,19;");
  r.put("beams.igs", igs);
  ASSERT_EQ(r.run({"-nogui"}, "igesfile beams.igs\nreadmesh iges beams.igs maplabel L1 a M7 ; endpart\nend\n"), 1)
      << r.out;
  EXPECT_NE(r.out.find(" error - undefined node 11 at directory entry 43"), std::string::npos) << r.out;
  EXPECT_EQ(parmget(parm::nparts), 0);
  EXPECT_EQ(featcounts.bsd, 0);
  EXPECT_EQ(mesh.nnodecond, 0);
  EXPECT_EQ(mesh.nbeam2rec, 0);
  EXPECT_EQ(walen(wa::rigidelem), 0);
  EXPECT_EQ(walen(wa::rigidparm), 0);
  EXPECT_EQ(matnums.maxmatno, 1);
}

}  // namespace
