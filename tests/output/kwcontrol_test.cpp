// The control and database cards: the cards the option settings switch on,
// their defaults, empty fields and optional lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/units.h"
#include "core/workspace.h"
#include "merge/dynaopts.h"
#include "output/cardtext.h"
#include "output/kwcontrol.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The cards that set writes after the blocks were set by set, in a deck
// whose view carries the settings.
std::string cards(const std::function<void()>& set, void (*writer)()) {
  hxtest::Tempdir dir("hxctl");
  EXPECT_TRUE(wainit(10000));
  dynareset();
  set();
  EXPECT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
  {
    Mergedmesh view;
    view.dyna = &dynactl();
    hx::Deck deck(deckunit);
    const Deckscope scope(deck, view);
    writer();
    deck.flush();
  }
  EXPECT_EQ(unitclose(deckunit), 0);
  const std::string text = hxtest::readfile(dir.path("deck"));
  dynareset();
  return text;
}

TEST(Kwcontrol, NothingWithoutOptions) { EXPECT_EQ(cards([] {}, kwcontrol), ""); }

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
         dynactlset().sn[0] = 7;
         dynactlset().sn[2] = 9;
         dynactlset().cardgiven[card::coarsen] = 1;
       },
       "*CONTROL_COARSEN\n0,0.0,2\n7,0,9,0,0,0,0,0\n"},
      {[] {
         dynactlset().dsfric = 0.2;
         dynactlset().ignore = 1;
         dynactlset().cardgiven[card::contact] = 1;
       },
       "*CONTROL_CONTACT\n0.1,0.0,1,0,1,0,1,0\n0,0,10,0,4.0,0,0,0\n0.2,0.0,0.0,0.0,0.0,0.0,0.0\n1,0\n"},
      {[] {
         dynactlset().iterm = 1;
         dynactlset().cardgiven[card::structured] = 1;
       },
       ""},
      {[] {
         dynactlset().endtim = 10.0;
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

TEST(Kwdatabase, Cards) {
  struct Case {
    std::function<void()> set;
    std::string deck;
  };
  const Case cases[] = {
      {[] {}, ""},
      {[] {
         dynaoptset().asciidt[ascii::glstat] = 0.001;
         dynaoptset().asciigiven[ascii::glstat] = 1;
       },
       "*DATABASE_GLSTAT\n0.100E-02,1\n"},
      {[] {
         Dynadb& d = dynadbset();
         for (double& v : d.binset[bindb::d3plot]) v = unsetreal;
         d.binset[bindb::d3plot][bindb::dt] = 0.01;
         d.bingiven[bindb::d3plot] = 1;
       },
       "*DATABASE_BINARY_D3PLOT\n0.01\n"},
      {[] {
         Dynadb& d = dynadbset();
         for (double& v : d.binset[bindb::d3part]) v = unsetreal;
         d.binset[bindb::d3part][bindb::dt] = 0.1;
         d.binset[bindb::d3part][bindb::psetid] = 4;
         d.bingiven[bindb::d3part] = 1;
         d.bingiven[bindb::xtfile] = 1;
       },
       "*DATABASE_BINARY_D3PART\n0.1,,,,4\n*DATABASE_BINARY_XTFILE\n"},
      {[] {
         Dynaopt& o = dynaoptset();
         o.asciidt[ascii::rbout] = 0.5;
         o.asciigiven[ascii::rbout] = 1;
         o.asciidt[ascii::rbdout] = 0.25;
         o.asciigiven[ascii::rbdout] = 1;
       },
       "*DATABASE_RBDOUT\n0.500,1\n0.250,1\n"},
      {[] { dynadbset().superpl = 0.0; }, ""},
      {[] { dynadbset().superpl = 0.1; }, "*DATABASE_SUPERPLASTIC_FORMING\n0.1\n"},
      {[] {
         Dynaopt& o = dynaoptset();
         for (int k = 0; k < 3; ++k) {
           o.nfgnsid[k] = 10 + k;
           o.nfgcid[k] = k;
         }
         o.nfgnsidcount = 3;
         o.nfgcidcount = 3;
       },
       "*DATABASE_NODAL_FORCE_GROUP\n10,0\n*DATABASE_NODAL_FORCE_GROUP\n11,1\n"
       "*DATABASE_NODAL_FORCE_GROUP\n12,2\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(cards(c.set, kwdatabase), c.deck);
}

}  // namespace
