// The control and database cards: the cards the option settings switch on,
// their defaults, empty fields and optional lines.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "analysis/options/dynaopts.h"
#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/units.h"
#include "core/workspace.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwcontrol.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The cards that set writes after the blocks were set by set, in a deck
// whose view carries the settings.
std::string cards(const std::function<void()>& set, void (*writer)()) {
  hxtest::Tempdir dir("hxctl");
  EXPECT_TRUE(wainit(10000));
  // The setting blocks are shared by all cases, so each starts from the start values; without this
  // a flag raised by one case would add its card to the next deck.
  dynareset();
  set();
  EXPECT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
  {
    // This block ends the scope, the deck and the view, in that order, before the unit is closed,
    // so the view outlives what refers to it.
    Mergedmesh view;
    view.dyna = &dynactl();
    hx::Deck deck(deckunit);
    // The writers take no arguments: this scope is what ties them to the deck and the view above.
    const Deckscope scope(deck, view);
    writer();
    // The text is read back from the file, so what the deck still holds must go out before the
    // unit is closed.
    deck.flush();
  }
  EXPECT_EQ(unitclose(deckunit), 0);
  const std::string text = hxtest::readfile(dir.path("deck"));
  // The second reset leaves the start values to whatever test runs next in the same process.
  dynareset();
  return text;
}

// With no flag raised the deck is empty to the byte: not even a comment line is expected.
TEST(Kwcontrol, NothingWithoutOptions) { EXPECT_EQ(cards([] {}, kwcontrol), ""); }

// Whole decks are compared, so an extra card, another order of cards or a single comma too many
// fails a case.
TEST(Kwcontrol, Cards) {
  struct Case {
    std::function<void()> set;
    std::string deck;
  };
  const Case cases[] = {
      {[] {
         dynactlset().inn = 1;
         dynactlset().cardgiven[card::accuracy] = 1;
       },
       "*CONTROL_ACCURACY\n0,1\n"},
      {[] {
         dynactlset().inn = 1;
         // A value for the third field lengthens the line: "0,1" above becomes "0,1,5".
         dynactlset().pidosu = 5;
         dynactlset().cardgiven[card::accuracy] = 1;
       },
       "*CONTROL_ACCURACY\n0,1,5\n"},
      {[] {
         dynactlset().ibq = 2;
         dynactlset().cardgiven[card::bulkvisc] = 1;
       },
       "*CONTROL_BULK_VISCOSITY\n0.0,0.0,2\n"},
      {[] {
         // The 0.5 is the fifth field of the second line; the first, sixth and eighth fields of
         // that line stay empty but keep their commas.
         dynactlset().adpth = 0.5;
         dynactlset().adpcard2 = 1;
         dynactlset().cardgiven[card::adaptive] = 1;
       },
       "*CONTROL_ADAPTIVE\n0.0,0.0,0,0,0.0,1.000E+20,0,0\n,0,0,0.0,0.5,,0,\n"},
      {[] {
         dynactlset().ncbs = 1;
         dynactlset().cardgiven[card::sph] = 1;
       },
       "*CONTROL_SPH\n1,,1.000E+20,,,,,\n"},
      {[] {
         // Entries 0 and 2 are set and entry 1 is not: the first line counts two, while the second
         // keeps each at its position, 7,0,9. With no entry set the count is 0 and the second line
         // is missing, as the long case of the next test shows.
         dynactlset().sn[0] = 7;
         dynactlset().sn[2] = 9;
         dynactlset().cardgiven[card::coarsen] = 1;
       },
       "*CONTROL_COARSEN\n0,0.0,2\n7,0,9,0,0,0,0,0\n"},
      {[] {
         // The 0.2 opens the third line and the 1 of the next setting the fourth.
         dynactlset().dsfric = 0.2;
         dynactlset().ignore = 1;
         dynactlset().cardgiven[card::contact] = 1;
       },
       "*CONTROL_CONTACT\n0.1,0.0,1,0,1,0,1,0\n0,0,10,0,4.0,0,0,0\n0.2,0.0,0.0,0.0,0.0,0.0,0.0\n1,0\n"},
      {[] {
         dynactlset().iterm = 1;
         // Raising this flag writes nothing through kwcontrol, even with a value set beside it.
         dynactlset().cardgiven[card::structured] = 1;
       },
       ""},
      {[] {
         dynactlset().endtim = 10.0;
         // This flag changes the keyword itself, to the _936 form, and leaves the card's values
         // alone.
         dynactlset().n36flg = 1;
         dynactlset().cardgiven[card::hourglass] = 1;
         dynactlset().cardgiven[card::termination] = 1;
         dynactlset().cardgiven[card::timestep] = 1;
       },
       "*CONTROL_HOURGLASS_936\n1,0.1\n*CONTROL_TERMINATION\n10.0,0,0.0,0.0,0.0\n"
       "*CONTROL_TIMESTEP\n0.0,0.9,0,0.0,0.0,0,0,0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(cards(c.set, kwcontrol), c.deck);
}

// The implicit, CFD and thermal cards in their places among the others,
// with their start values, the two forms of the maximum step and the cards
// that follow on the solution card.
TEST(Kwcontrol, ImplicitCfdThermalCards) {
  struct Case {
    std::function<void()> set;
    std::string deck;
  };
  // Raises the flags of the cards listed. It captures nothing, so the cases below can hold copies
  // of it.
  auto on = [](std::initializer_list<int> cs) {
    for (int c : cs) dynactlset().cardgiven[c] = 1;
  };
  const Case cases[] = {
      {[=] { on({card::impauto}); }, "*CONTROL_IMPLICIT_AUTO\n0,11,5,0.0,0\n"},
      {[=] {
         dynactlset().dtmaxi = 0.01;
         on({card::impauto});
       },
       "*CONTROL_IMPLICIT_AUTO\n0,11,5,0.0,0.01\n"},
      {[=] {
         // This setting shares the fifth field with the one of the case before and is written as a
         // negative integer: 3 gives -3, where the real value gave 0.01.
         dynactlset().dtmaxlc = 3;
         on({card::impauto});
       },
       "*CONTROL_IMPLICIT_AUTO\n0,11,5,0.0,-3\n"},
      {[=] { on({card::impsolution}); }, "*CONTROL_IMPLICIT_SOLUTION\n2,11,15,0.001,0.001,,0.9\n"},
      {[=] {
         dynactlset().impln2 = 1;
         on({card::impsolution});
       },
       "*CONTROL_IMPLICIT_SOLUTION\n2,11,15,0.001,0.001,,0.9\n2,1,1,0\n"},
      {[=] {
         // Only the third line is asked for, yet the second is written too, with its start values:
         // lines are told apart by position, so the third cannot follow the first directly.
         dynactlset().impln3 = 1;
         on({card::impsolution});
       },
       "*CONTROL_IMPLICIT_SOLUTION\n2,11,15,0.001,0.001,,0.9\n2,1,1,0\n0,0,0.0,1,2\n"},
      {[=] {
         dynactlset().mimass = 3;
         dynactlset().iadvec = 4;
         dynactlset().ifct = 5;
         on({card::cfdmomentum});
       },
       "*CONTROL_CFD_MOMENTUM\n3,4,5,0.00001,0.5,0.5,0.5\n20,100,2,0,0,0.00001,1,1.0\n"},
      {[=] {
         dynactlset().thtaa = 0.75;
         on({card::cfdtransport});
       },
       "*CONTROL_CFD_TRANSPORT\n0,0\n1,10,1,0.5,0.75,0.5\n20,100,2,0,0,0.00001,1,1.0\n"},
      {[=] { on({card::thermtopaz}); }, "*LOAD_THERMAL_TOPAZ\n"},
      {[=] {
         dynactlset().dtinit = 0.5;
         // The flags are raised in the reverse of the order expected below, which shows that the
         // deck's order comes from the writer and not from the settings.
         on({card::timestep, card::thermstep, card::thermsolver, card::thermnonlin, card::termination,
             card::impstab, card::impsolver, card::impgeneral, card::impeigen, card::impdynamics, card::hourglass,
             card::coarsen, card::cfdturbulence, card::cfdpressure, card::cfdgeneral, card::cfdauto,
             card::bulkvisc});
       },
       "*CONTROL_BULK_VISCOSITY\n0.0,0.0,1\n"
       "*CONTROL_CFD_AUTO\n0,0.0,0.0,0.0\n"
       "*CONTROL_CFD_GENERAL\n3,0.5,0.0,10,0\n"
       "*CONTROL_CFD_PRESSURE\n22,0,5,0,0,0.00001\n5,1,0.0,0,0.0,0\n"
       "*CONTROL_CFD_TURBULENCE\n0,0.1\n"
       "*CONTROL_COARSEN\n0,0.0,0\n"
       "*CONTROL_HOURGLASS\n1,0.1\n"
       "*CONTROL_IMPLICIT_DYNAMICS\n0,0.5,0.25\n"
       "*CONTROL_IMPLICIT_EIGENVALUE\n0,0.0,0,0.0,0,0.0,2,0.0\n"
       "*CONTROL_IMPLICIT_GENERAL\n0,0.0,2,1,2,0,0\n"
       "*CONTROL_IMPLICIT_SOLVER\n4,0,2,0,1,0.0,1,0.0\n"
       "*CONTROL_IMPLICIT_STABILIZATION\n2,1.0,0.0,0.0\n"
       "*CONTROL_TERMINATION\n0.0,0,0.0,0.0,0.0\n"
       "*CONTROL_THERMAL_NONLINEAR\n10,0.0,1.0\n"
       "*CONTROL_THERMAL_SOLVER\n0,0,3,0.0001,8,1.0,1.0,0.0\n"
       "*CONTROL_THERMAL_TIMESTEP\n0,0.5,0.0,0.0,0.0,1.0,0.5\n"
       "*CONTROL_TIMESTEP\n0.5,0.9,0,0.0,0.0,0,0,0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(cards(c.set, kwcontrol), c.deck);
}

// The damping cards: values alone switch on no card; each flag its own,
// the second part-mass card only with the component flag 1, the rigid
// body's material an integer.
TEST(Kwdamping, Cards) {
  struct Case {
    std::function<void()> set;
    std::string deck;
  };
  const Case cases[] = {
      {[] { dynactlset().valdmp = 0.05; }, ""},
      {[] { dynactlset().gflg = 1; }, "*DAMPING_GLOBAL\n0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n"},
      {[] {
         // A reference to the live block, so the assignments act on the settings the writer will
         // read.
         Dynactl& d = dynactlset();
         d.mflg = 1;
         d.lcid = 12;
         d.lcsf = 1.5;
       },
       "*DAMPING_PART_MASS\n0,12,1.5,0\n"},
      {[] {
         Dynactl& d = dynactlset();
         d.mflg = 1;
         // The component flag is the last field of the first line and brings the second line,
         // which starts with the 0.5 set below.
         d.icflg = 1;
         d.stx = 0.5;
       },
       "*DAMPING_PART_MASS\n0,0,0.0,1\n0.5,0.0,0.0,0.0,0.0,0.0\n"},
      {[] {
         Dynactl& d = dynactlset();
         d.sflg = 1;
         d.rflg = 1;
         d.idstf = 3;
         d.drayl = 0.25;
         d.cdamp = 0.1;
         d.pidrb = 7.5;
       },
       "*DAMPING_PART_STIFFNESS\n3,0.25\n*DAMPING_RELATIVE\n0.1,0.0,7.5,0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(cards(c.set, kwdamping), c.deck);
}

// A species count outside 0 to 10 is corrected in the settings with one
// warning: the next deck writes the corrected count without a second one.
TEST(Kwcontrol, SpeciesCountIsCorrectedOnce) {
  setguiflag(0);
  // One count above the range and one below it: 12 becomes 10 and -1 becomes 0.
  for (const hxint given : {12, -1}) {
    std::vector<std::string> printed;
    std::string deck;
    int st = 0;
    // The whole run is captured from file descriptor 1; the deck's text leaves the lambda through
    // the reference to deck.
    printed = hxtest::capturefd(1, [&] {
      deck = cards(
          [given] {
            dynactlset().nspec = given;
            dynactlset().cardgiven[card::cfdtransport] = 1;
          },
          [] {
            // Both calls must stay in one writer: a second call of cards would reset the settings
            // and bring the wrong count back, and with it a second warning. The lambda captures
            // nothing, as it has to convert to a plain function pointer.
            kwcontrol();
            kwcontrol();
          });
    }, st);
    const std::string want = given > 0 ? "10" : "0";
    const std::string card = "*CONTROL_CFD_TRANSPORT\n0," + want + "\n1,10,1,0.5,0.5,0.5\n20,100,2,0,0,0.00001,1,1.0\n";
    EXPECT_EQ(deck, card + card) << given;
    // The full list is compared, so a repeated warning or any other printed line fails.
    EXPECT_EQ(printed, std::vector<std::string>{" warning - invalid number of species transport equations"}) << given;
  }
}

TEST(Kwdatabase, Cards) {
  struct Case {
    std::function<void()> set;
    std::string deck;
  };
  const Case cases[] = {
      {[] {}, ""},
      {[] {
         // The interval of these cards has a form of its own: 0.001 is written 0.100E-02, and 0.5
         // further down 0.500.
         dynaoptset().asciidt[ascii::glstat] = 0.001;
         dynaoptset().asciigiven[ascii::glstat] = 1;
       },
       "*DATABASE_GLSTAT\n0.100E-02,1\n"},
      {[] {
         Dynadb& d = dynadbset();
         // Every field is first marked as not given. Unset fields after the last given one are
         // dropped, so only 0.01 remains on the line.
         for (double& v : d.binset[bindb::d3plot]) v = unsetreal;
         d.binset[bindb::d3plot][bindb::dt] = 0.01;
         d.bingiven[bindb::d3plot] = 1;
       },
       "*DATABASE_BINARY_D3PLOT\n0.01\n"},
      {[] {
         Dynadb& d = dynadbset();
         for (double& v : d.binset[bindb::d3part]) v = unsetreal;
         d.binset[bindb::d3part][bindb::dt] = 0.1;
         // The fifth field is given while the second to fourth are not: they become empty fields,
         // 0.1,,,,4, to keep its position.
         d.binset[bindb::d3part][bindb::psetid] = 4;
         d.bingiven[bindb::d3part] = 1;
         // This file has a flag but no values set here, and its keyword stands without a line
         // below it.
         d.bingiven[bindb::xtfile] = 1;
       },
       "*DATABASE_BINARY_D3PART\n0.1,,,,4\n*DATABASE_BINARY_XTFILE\n"},
      {[] {
         Dynaopt& o = dynaoptset();
         o.asciidt[ascii::rbout] = 0.5;
         o.asciigiven[ascii::rbout] = 1;
         // Two requests share one keyword: a single *DATABASE_RBDOUT line is followed by the rbout
         // values and then by the rbdout values.
         o.asciidt[ascii::rbdout] = 0.25;
         o.asciigiven[ascii::rbdout] = 1;
       },
       "*DATABASE_RBDOUT\n0.500,1\n0.250,1\n"},
      {[] {
         Dynadb& d = dynadbset();
         d.cplane = 1;
         for (double& v : d.cplanevals) v = unsetreal;
         d.cplanevals[0] = 2;
         d.cplanevals[1] = 1.5;
         // The values fill two lines of seven, so index 10 is the fourth field of the second line
         // and index 13 its last. Indices 0 and 13 are written as integers.
         d.cplanevals[10] = 4.0;
         d.cplanevals[13] = 1;
       },
       "*DATABASE_CROSS_SECTION_PLANE\n2,1.5,,,,,\n,,,4.0,,,1\n"},
      {[] {
         Dynadb& d = dynadbset();
         d.cplane = 2;
         d.csid = 7;
         // Eleven characters are copied, without the terminating null. On the card the identifier
         // is right-aligned in ten columns and the text follows at once. The plane's values, left
         // as the reset made them, are written as zeros and not as empty fields.
         std::memcpy(d.csdesc, "left flange", 11);
       },
       "*DATABASE_CROSS_SECTION_PLANE_ID\n         7left flange\n0,0.0,0.0,0.0,0.0,0.0,0.0\n0.0,0.0,0.0,0.0,0.0,0,0\n"},
      {[] { dynadbset().superpl = 0.0; }, ""},
      {[] { dynadbset().superpl = 0.1; }, "*DATABASE_SUPERPLASTIC_FORMING\n0.1\n"},
      {[] {
         Dynaopt& o = dynaoptset();
         // Entry k of one array pairs with entry k of the other, 10 with 0 up to 12 with 2, and
         // each pair gets its own keyword line.
         for (int k = 0; k < 3; ++k) {
           o.nfgnsid[k] = 10 + k;
           o.nfgcid[k] = k;
         }
         // Each array has its own count, so both must be set along with the entries.
         o.nfgnsidcount = 3;
         o.nfgcidcount = 3;
       },
       "*DATABASE_NODAL_FORCE_GROUP\n10,0\n*DATABASE_NODAL_FORCE_GROUP\n11,1\n"
       "*DATABASE_NODAL_FORCE_GROUP\n12,2\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(cards(c.set, kwdatabase), c.deck);
}

}  // namespace
