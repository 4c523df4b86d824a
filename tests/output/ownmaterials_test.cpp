// Another code's material in a deck: a slot that the material command of a
// code whose records the writer does not read defined is a material not
// defined, with the deck's one warning, never that record read as the
// writer's own (-3.160E+18 in every property, NULL).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/session.h"

namespace {

TEST(Ownmaterials, AnotherCodesMaterialIsNotDefined) {
  struct Case {
    const char* material;
    const char* code;
    const char* warning;
  } cases[] = {
      {"ansymats 1 stif45 ex 1e9 ; ;", "dyna3d",
       " warning - material        1 not defined: it is defined for the ANSYS deck, not for the DYNA3D deck"},
      {"abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;", "lsdyna fixed",
       " warning - material        1 not defined: it is defined for the ABAQUS deck, not for the LS-DYNA fixed format deck"},
      {"fluemats 1 1 ;", "ansys",
       " warning - material number      1 not defined: it is defined for the FLUENT deck, not for the ANSYS deck"},
      {"ansymats 1 stif45 ex 1e9 ; ;", "abaqus",
       " warning - material        1 not defined: it is defined for the ANSYS deck, not for the ABAQUS deck"},
      {"abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;", "marc",
       " warning - MATERIAL      1 not defined: it is defined for the ABAQUS deck, not for the MARC deck"},
      {"fluemats 1 1 ;", "lsdyna keyword",
       " warning - material        1 has no LS-DYNA material definition: its *PART card is not written"},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(c.material) + "\n" + c.code +
                         "\nmof deck\nblock 1 2;1 2;1 2;0 1;0 1;0 1\nendpart\nmerge\nwrite\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << c.code << r.out;
    EXPECT_NE(r.out.find(std::string(c.warning) + "\n"), std::string::npos) << c.material << " / " << c.code << r.out;
    const std::string deck = r.file("deck");
    for (const char* bad : {"3.160E+18", "3.16E+18", "3.1600E+18", "NULL"})
      EXPECT_EQ(deck.find(bad), std::string::npos) << c.material << " / " << c.code << ": " << bad;
  }
  // The writer's own family is read: the DYNA3D deck takes an LS-DYNA
  // material, without a word.
  hxtest::Hxrun r;
  r.put("case.hx", "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\ndyna3d\nmof deck\n"
                   "block 1 2;1 2;1 2;0 1;0 1;0 1\nendpart\nmerge\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.out.find("not defined"), std::string::npos) << r.out;
  EXPECT_NE(r.file("deck").find("2.100E+11"), std::string::npos);
}

}  // namespace
