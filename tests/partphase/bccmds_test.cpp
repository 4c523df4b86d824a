// The boundary-condition commands: the kind codes and operand words of
// list 16, the sliding interfaces, the flow codes' type tables, the KIVA
// user face types, "kiva3bc" in its three lists, the refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/commands/bccmds.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"
#include "tests/support/partfixture.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;
using hxtest::Refusal;

// Each command adds one record to the list in the order given, so b[n] belongs to command n + 1 of
// the text. A command inserted in the middle shifts every later index.
TEST(Bccmds, KindsAndOperands) {
  hxtest::Partcmds r(
      "pr 1 1 1 3 3 1 -2 2.5\nbv 1 1 1 3 1 1 1 2 3\nnr 1 1 1 3 3 1\n"
      "cv 1 1 1 3 3 1 0 1.5 0 2.5 3.5\nre 1 1 1 3 3 1 0 300 no\nre 1 1 1 3 3 1 2 yes\n"
      "syf 1 1 1 3 3 1 7 1.5e6\nbf 1 1 1 3 3 1 4 0 1 2 3\nfbc 1 1 1 3 3 1 pr_inlet 12\n"
      "fbc 1 1 1 3 3 1 wall inlet1 3\nstarbc 1 1 1 3 3 1 5 6 cyclic");
  const auto b = records(Plist::bcs);
  ASSERT_EQ(b.size(), 11u) << r.out;
  EXPECT_EQ(b[0].w[Bcw::kind], -1);
  // The load curve number -2 is kept with its sign, and a negative one on a pressure also raises
  // the run flag checked below.
  EXPECT_EQ(b[0].w[Bcw::curve], -2);
  EXPECT_EQ(b[0].w[Bcw::value], 2.5);
  EXPECT_EQ(runflags.negpressure, 1);
  EXPECT_EQ(b[1].w[Bcw::kind], -18);
  // Of the numbers 1 2 3 after the region the last lands in the second operand word, so the
  // operands begin with the 2.
  EXPECT_EQ(b[1].w[Bcw::operand + 1], 3.0);
  EXPECT_EQ(b[2].w[Bcw::kind], -12);
  EXPECT_EQ(b[3].w[Bcw::kind], -4);
  EXPECT_EQ(b[3].w[Bcw::curve9], 0);
  EXPECT_EQ(b[3].w[Bcw::operand + 2], 3.5);
  // Emissivity load curve 0 asks for the temperature; 2 does not.
  EXPECT_EQ(b[4].w[Bcw::value], 300.0);
  // The closing answer is stored inverted: "no" gives 1.0 here, "yes" gives 0.0 in the next
  // record.
  EXPECT_EQ(b[4].w[Bcw::operand], 1.0);
  EXPECT_EQ(b[5].w[Bcw::curve], 2);
  EXPECT_EQ(b[5].w[Bcw::value], 0.0);
  EXPECT_EQ(b[5].w[Bcw::operand], 0.0);
  // An undefined plane only draws a warning; the record is stored all the same, as b[6] shows.
  EXPECT_NE(r.out.find(" warning - symmetry plane with failure   7 not defined (plane)"), std::string::npos);
  EXPECT_EQ(b[6].w[Bcw::kind], -15);
  EXPECT_EQ(b[7].w[Bcw::kind], -8);
  EXPECT_EQ(b[7].w[Bcw::curve], 4);
  // The fluid number 4 goes both into the record's curve word and into the run flags.
  EXPECT_EQ(runflags.bulknode, 4);
  EXPECT_EQ(b[8].w[Bcw::curve], 4);  // "pr_inlet"
  EXPECT_EQ(b[8].w[Bcw::number], 12);
  EXPECT_EQ(b[8].w[Bcw::zonename], 0x2020202020202020);  // a zone given by number: no name
  EXPECT_EQ(b[9].w[Bcw::curve], 3);
  // The name is packed with its first character in the lowest byte: the 'i' of "inlet1".
  EXPECT_EQ(b[9].w[Bcw::zonename] & 0xff, 'i');
  EXPECT_EQ(b[10].w[Bcw::curve], 5);
  EXPECT_EQ(b[10].w[Bcw::number], 5);
  EXPECT_EQ(b[10].w[Bcw::patch], 6);
}

// The three commands differ in what follows the interface number: only the side letter, an early
// ";" and the full set of values.
TEST(Bccmds, SlidingInterfaces) {
  hxtest::Partcmds r(
      "si 1 1 1 3 3 1 3 m\nsi 1 1 1 3 3 1 12 s ;\nsi 1 1 1 3 3 1 5 s 1.5 2.5 3 4 fsf 0.1 0.2");
  const auto b = records(Plist::bcs);
  ASSERT_EQ(b.size(), 3u) << r.out;
  EXPECT_EQ(b[0].w[Bcw::siface], 3);
  EXPECT_EQ(b[0].w[Bcw::simaster], 1);
  EXPECT_EQ(b[1].w[Bcw::simaster], 0);
  // The ";" right after the side letter ends the operands, and the words not given must read as
  // zero.
  EXPECT_EQ(b[1].w[Bcw::curve], 0);
  EXPECT_EQ(b[1].w[Bcw::siexponent + 1], 0.0);
  EXPECT_EQ(b[1].w[Bcw::sifailure], 0.0);
  EXPECT_EQ(b[1].w[Bcw::sifailure + 1], 0.0);
  EXPECT_EQ(b[2].w[Bcw::sifailure], 1.5);
  EXPECT_EQ(b[2].w[Bcw::sifailure + 1], 2.5);
  // The two exponents are stored in reverse: of "3 4" the 3 goes into the second word and the 4
  // into the first.
  EXPECT_EQ(b[2].w[Bcw::siexponent + 1], 3.0);
  EXPECT_EQ(b[2].w[Bcw::siexponent], 4.0);
  EXPECT_EQ(b[2].w[Bcw::friction], 0.1);
  EXPECT_EQ(b[2].w[Bcw::friction + 1], 0.2);
  EXPECT_NE(r.out.find(" warning - sliding interface number       12 not defined (sid)"),
            std::string::npos);
  // The definitions' array follows the highest number, 95 words each.
  EXPECT_EQ(feathooks.sidhighest(), 12);
  EXPECT_EQ(walen(wa::slideif26), 12 * 95);
  // A number beyond 65535 is refused before the table grows.
  hxtest::Partcmds e("si 1 1 1 3 3 1 100000000 m");
  EXPECT_NE(e.out.find(" error - sliding interface number must be less than 65536"), std::string::npos)
      << e.out;
  // The 12 of the run before is gone too: a new command run starts from an empty table.
  EXPECT_EQ(feathooks.sidhighest(), 0);
  EXPECT_TRUE(records(Plist::bcs).empty());
  // A refused master/slave answer leaves the table as it was.
  hxtest::Partcmds f("si 1 1 1 3 3 1 9 q");
  EXPECT_NE(f.out.find(" error - illegal sliding interface type"), std::string::npos) << f.out;
  // The number 9 is valid by itself, so a 9 here would mean that the table was grown before the
  // side letter had been checked.
  EXPECT_EQ(feathooks.sidhighest(), 0);
}

// The seven commands spread over three lists: the four "kivabc" and the "bc" form give five
// boundary conditions, "f" goes to the properties and "idface" to the node conditions.
TEST(Bccmds, KivaFaceTypes) {
  hxtest::Partcmds r(
      "kivabc 1 1 1 3 3 1 userdef 3.5\nkivabc 1 1 1 3 3 1 userdef 7.0\n"
      "kivabc 1 1 1 3 3 1 userdef 3.5\nkivabc 1 1 1 3 3 1 movingt2\n"
      "kiva3bc 1 1 1 3 3 1 bc 9\nkiva3bc 1 1 1 3 3 3 f 4\nkiva3bc 1 1 1 3 3 3 idface 2");
  const auto b = records(Plist::bcs);
  ASSERT_EQ(b.size(), 5u) << r.out;
  // User types are numbered from 20 by distinct value: 3.5 takes 20, 7.0 takes 21, and the second
  // 3.5 finds its old code 20 again instead of using up another place.
  EXPECT_EQ(b[0].w[Bcw::curve], 20);
  EXPECT_EQ(b[1].w[Bcw::curve], 21);
  EXPECT_EQ(b[2].w[Bcw::curve], 20);
  EXPECT_EQ(b[3].w[Bcw::curve], 5);
  EXPECT_EQ(b[4].w[Bcw::kind], -40);
  EXPECT_EQ(b[4].w[Bcw::curve], 9);
  const auto p = records(Plist::props);
  ASSERT_GE(p.size(), 1u);
  EXPECT_EQ(p[0].w[Propw::kind], propkind::kiva);
  EXPECT_EQ(p[0].w[Propw::kivavalue], 4);
  const auto n = records(Plist::nodeconds);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].w[Condw::kind], 66);
  EXPECT_EQ(n[0].w[Condw::curve], 2);
  // A sixth distinct face type is refused.
  hxtest::Partcmds e(
      "kivabc 1 1 1 3 3 1 userdef 1\nkivabc 1 1 1 3 3 1 userdef 2\nkivabc 1 1 1 3 3 1 userdef 3\n"
      "kivabc 1 1 1 3 3 1 userdef 4\nkivabc 1 1 1 3 3 1 userdef 5\nkivabc 1 1 1 3 3 1 userdef 6");
  EXPECT_NE(e.out.find(" error - too many user defined KIVABC face types"), std::string::npos) << e.out;
  // The five types accepted before the refusal keep their records; only the sixth command adds
  // none.
  EXPECT_EQ(records(Plist::bcs).size(), 5u);
}

TEST(Bccmds, Refusals) {
  // The region sets the case: 1 1 1 3 1 1 is an edge, 1 1 1 3 3 1 a face, 1 1 1 3 3 3 a solid.
  // Numbers are tried just outside their range, as planes 0 and 201 against 1 to 200, and option
  // words are nearly right. The region message pads the command name to eight characters, hence
  // the wide gap after "bv".
  const Refusal cases[] = {
      {"pr 1 1 1 3 1 1 1 2.0", " error - illegal selection for pressure loads"},
      {"bv 1 1 1 1 1 1 1 2 3", " error - illegal region/progression for the bv       command"},
      {"il 1 1 1 3 3 3", " error - illegal region/progression for the il       command"},
      {"si 1 1 1 3 3 3 1 m", " error - illegal selection for sliding interfaces"},
      {"si 1 1 1 3 3 1 0 m", " error - sliding interface number must be positive"},
      {"fl 1 1 1 3 3 1 -1 2", " error - load curve number must be non-negative"},
      {"cvt 1 1 1 3 1 1 1 2", " error - illegal selection for convection"},
      {"re 1 1 1 3 3 3 0 1 no", " error - illegal selection for radiation enclosure"},
      {"syf 1 1 1 3 3 1 0 1", " error - symmetry plane number must be positive"},
      {"syf 1 1 1 3 3 1 201 1", " error - symmetry plane number must not exceed 200"},
      {"syf 1 1 1 3 3 3 1 1", " error - illegal selection for symmetry plane with failure"},
      {"bf 1 1 1 3 3 1 0", " error - bulk fluid number must be positive"},
      {"fbc 1 1 1 3 3 1 pr_inle 1", " error - illegal FBC option"},
      {"starbc 1 1 1 3 3 1 1 1 cycle", " error - illegal STARBC option"},
      {"kivabc 1 1 1 3 3 3 solid", " error - KIVABC region must be only faces"},
      {"kiva3bc 1 1 1 3 3 1 f 4", " error - KIVA3BC region must be only solids"},
      {"kiva3bc 1 1 1 3 3 3 bc 4", " error - KIVA3BC region must be only faces"},
      {"kiva3bc 1 1 1 3 3 3 g 4", " error - illegal KIVA3BC option"},
  };
  for (const Refusal& c : cases) {
    // A fresh run for each case keeps records of one command from being counted against the next.
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    // The message alone is not enough: a refused command must also leave no record behind in
    // either list.
    EXPECT_TRUE(records(Plist::bcs).empty() && records(Plist::props).empty()) << c.command;
  }
}

// A word that is none of the conditions (no loop passes one) ends the run
// through the end-of-run routine.
TEST(Bccmds, ForeignWordEndsTheRun) {
  // The routine is called directly, so the index lists and the empty store that it works on are
  // set up by hand.
  hxtest::Session s;
  hxtest::setpartlists({1, 2, 3}, {1, 2, 3}, {1, 2, 3});
  hxtest::emptystore();
  // The input holds the region alone, since the command word is handed over in the call structure.
  s.run("1 1 1 3 3 1\n", [] {
    Pcall c{"nosuchbc", 0};
    seqfl(c);
  });
  EXPECT_NE(s.out.find(" Fatal Hexmaker internal error in subroutine seqfl"), std::string::npos) << s.out;
  // The status tells an ended run from one that printed the message and carried on.
  EXPECT_NE(s.status, -1);
  EXPECT_TRUE(records(Plist::bcs).empty());
}

}  // namespace
