// The nodal condition commands: the kind codes and words of list 9, the
// option loops of the motions, velocities, rigid bodies and spring-and-damper
// attachments, the run flags they raise, the refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;
using hxtest::Refusal;

TEST(Condcmds, KindsAndOperands) {
  // The ten commands are stored in the order they are given, so n[0] is the ft and n[9] the mpi.
  // Each ends at its newline and has its own way to give the region: six indices, or for accsi and
  // mpi lists closed by semicolons.
  hxtest::Partcmds r(
      "ft 1 1 1 1 1 1 0 2\nfa 1 1 1 1 1 1 10 20 30\nte 1 1 1 3 3 3 sid 4 300\n"
      "hfl 1 1 1 3 3 3 flux 2.5\nmom 1 1 1 3 3 3 3 1.5 y\nfcs 1 1 1 3 3 1 1 2 0 0 1\n"
      "fd 1 1 1 3 3 3 7 2.5 birth 0.1 exclude 0 0 1\naccsi 1 3 ; 1 3 ; -1 ; 1 1 death 5 1 0 0\n"
      "nmt 1 1 1 3 3 3 6\nmpi 1 3 ; 1 3 ; -1 ; 0.5");
  const auto n = records(Plist::nodeconds);
  // The size is asserted, not just expected, because the lines below index up to n[9] and would
  // read past the end of a shorter list.
  ASSERT_EQ(n.size(), 10u) << r.out;
  EXPECT_EQ(n[0].w[Condw::kind], 3);
  EXPECT_EQ(n[0].w[Condw::value], 2.0);
  EXPECT_EQ(n[1].w[Condw::kind], 23);
  EXPECT_EQ(n[1].w[Condw::dir + 2], 30.0);
  EXPECT_EQ(n[2].w[Condw::kind], 30);
  // The number after "sid" lands in the curve word, the same word that takes a plain load curve
  // number, and 300 stays the value.
  EXPECT_EQ(n[2].w[Condw::curve], 4);
  EXPECT_EQ(n[2].w[Condw::value], 300.0);
  EXPECT_EQ(runflags.tempgiven, 1);
  // The hfl command has no 4 among its operands, just "flux" and 2.5, so the curve word does not
  // always hold a number typed by the user.
  EXPECT_EQ(n[3].w[Condw::curve], 4);
  EXPECT_EQ(n[4].w[Condw::kind], 25);
  // The axis letter is stored as a direction: y sets the second component, at dir + 1, to 1.
  EXPECT_EQ(n[4].w[Condw::dir + 1], 1.0);
  EXPECT_EQ(n[5].w[Condw::kind], 200);
  EXPECT_EQ(n[6].w[Condw::kind], 1);
  // The options stand between the amplitude 2.5 and the direction 0 0 1. That dir + 2 is still 1
  // shows that the option loop stops at the first number that is no option and leaves it to the
  // direction.
  EXPECT_EQ(n[6].w[Condw::birth], 0.1);
  EXPECT_EQ(n[6].w[Condw::option], 1);
  EXPECT_EQ(n[6].w[Condw::dir + 2], 1.0);
  EXPECT_EQ(n[7].w[Condw::kind], 220);
  EXPECT_EQ(n[7].w[Condw::death], 5.0);
  EXPECT_EQ(n[8].w[Condw::kind], 31);
  // For nmt the curve word carries the material number, here 6.
  EXPECT_EQ(n[8].w[Condw::curve], 6);
  EXPECT_EQ(n[9].w[Condw::kind], 24);
}

TEST(Condcmds, VelocitiesAndRigidBodies) {
  // The first ve has the option "r" and a set number before its three components. The two frb
  // commands differ in how they give the direction: "ez" names an axis, while "ev" is followed by
  // three components.
  hxtest::Partcmds r(
      "ve 1 1 1 3 3 3 r sid 4 1 2 3\ndis 1 1 1 3 3 3 4 5 6\n"
      "frb 1 1 1 3 3 3 0 2 offset 1 2 death 3 dofd ez\nfrb 1 1 1 3 3 3 0 2 v ev 1 0 0");
  const auto n = records(Plist::nodeconds);
  ASSERT_EQ(n.size(), 4u) << r.out;
  // "r" makes kind 57, and no initial velocities are given.
  EXPECT_EQ(n[0].w[Condw::kind], 57);
  EXPECT_EQ(n[0].w[Condw::curve], 4);
  EXPECT_EQ(n[0].w[Condw::dir + 2], 3.0);
  EXPECT_EQ(runflags.velgiven, 0);
  EXPECT_EQ(n[1].w[Condw::kind], 56);
  EXPECT_EQ(n[2].w[Condw::kind], 65);
  // "offset" takes two numbers, 1 and 2, into consecutive words, and this is the second. The loop
  // then goes on to "death" and "dofd", so a wrong operand count here would upset the checks that
  // follow.
  EXPECT_EQ(n[2].w[Condw::offset + 1], 2.0);
  EXPECT_EQ(n[2].w[Condw::death], 3.0);
  EXPECT_EQ(n[2].w[Condw::dir + 2], 1.0);
  EXPECT_EQ(n[2].w[Condw::option], 1);
  EXPECT_EQ(n[3].w[Condw::kind], 60);
  EXPECT_EQ(n[3].w[Condw::dir], 1.0);
  // This ve lacks the "r", which is what raises velgiven. The check for 0 has to come before this
  // second run, since both look at the same global flags.
  hxtest::Partcmds v("ve 1 1 1 3 3 3 1 2 3");
  EXPECT_EQ(runflags.velgiven, 1) << v.out;
}

TEST(Condcmds, SpringDamperAttachments) {
  hxtest::Partcmds r(
      "spdp 1 1 1 1 1 1 3 m 2.0 dx rz prflg 1 orop 2 xco 7 ofsi 0.5 ;\nspdp 2 2 2 2 2 2 1 s ;");
  const auto n = records(Plist::nodeconds);
  ASSERT_EQ(n.size(), 2u) << r.out;
  // An undefined number draws a warning, not a refusal: both attachments are stored, as the count
  // of two above shows. The number is printed right-aligned, so the spaces are part of the text
  // sought.
  EXPECT_NE(r.out.find(" warning - spring and damper number    3 not defined (use SPD)"), std::string::npos);
  EXPECT_EQ(n[0].w[Condw::kind], 17);
  EXPECT_EQ(n[0].w[Condw::value], 2.0);
  // The degrees of freedom are summed into one word: dx gives 1 and rz, the sixth, gives 32768,
  // which is 8 to the power 5. The sum expected is 32769.
  EXPECT_EQ(n[0].w[Condw::dof], 1 + 32768);
  // The print flag and the orientation option share this word, so prflg 1 and orop 2 together give
  // 18.
  EXPECT_EQ(n[0].w[Condw::option], 2 + 16);
  // Spring records reuse the time words of the other conditions: death holds the 7 after "xco",
  // and birth the 0.5 after "ofsi".
  EXPECT_EQ(n[0].w[Condw::death], 7.0);
  EXPECT_EQ(n[0].w[Condw::birth], 0.5);
  // No degree of freedom: both spring flags.
  EXPECT_EQ(n[1].w[Condw::kind], 18);
  EXPECT_EQ(n[1].w[Condw::dof], 0);
  EXPECT_EQ(runflags.transspring, 1);
  EXPECT_EQ(runflags.rotspring, 1);
  // The count follows the highest number, the definitions' room with it.
  EXPECT_EQ(feathooks.spdpcount(), 3);
  // Room is needed for 29 words for each number up to the highest used, so 3 * 29 = 87 words,
  // although just numbers 3 and 1 occur.
  EXPECT_GE(walen(wa::springs58), 3 * 29);
}

TEST(Condcmds, Refusals) {
  // Several cases sit right at a limit: plane numbers 0 and 201 lie just outside 1 to 200, and a
  // stone wall is refused on 1 1 1 3 3 3, which is a volume, where 1 1 1 3 3 1 is a face. The
  // messages are matched letter for letter, spelling and spacing included.
  const Refusal cases[] = {
      {"ft 1 1 1 1 1 1 -1 1", " error - load curve/set id number must be non-negative"},
      {"sw 1 1 1 3 3 3 1", " error - illegal region selected for stone wall"},
      {"sw 1 1 1 3 3 1 0", " error - stone wall plane number must be positive"},
      {"sw 1 1 1 3 3 1 201", " error - stone wall plane number must not exceed 200"},
      {"v 1 1 1 3 3 3 1", " error - illegal region selected for electrostaticpotential"},
      {"fc 1 1 1 3 3 3 1 1 0 0 1", " error - illegal region selected for prescribed loads"},
      {"te 1 1 1 3 3 3 lc 4 300", " error - illegal option"},
      {"hfl 1 1 1 3 3 3 heet 2", " error - heet     is an illegal hfl option"},
      {"mom 1 1 1 3 3 3 1 1 w", " error - illegal direction of rotation"},
      {"ve 1 1 1 3 3 3 q 1 2 3", " error - illegal option"},
      {"fd 1 1 1 3 3 3 1 1 later 0 0 1", " error - illegal boundary option"},
      {"frb 1 1 1 3 3 3 1 2 dofv v", " error - illegal boundary option"},
      {"frb 1 1 1 3 3 3 1 2 w", " error - illegal boundary option"},
      {"nmt 1 1 1 3 3 3 -1", " error - material ID must be non-negative"},
      {"spdp 1 1 1 1 1 1 0 m 1 ;", " error - spring and damper number must be positive"},
      {"spdp 1 1 1 1 1 1 1 x ;", " error - illegal option"},
      {"spdp 1 1 1 1 1 1 1 s prflg 2 ;", " error - illegal print option"},
      {"spdp 1 1 1 1 1 1 1 s dw ;", " error - illegal spring/damper option"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    // Many cases fail late, such as the fd with a good curve and amplitude before the word
    // "later". The list must still be empty, so a command may not store its record before its last
    // operand has been accepted.
    EXPECT_TRUE(records(Plist::nodeconds).empty()) << c.command;
    // Nothing stored raises no count.
    EXPECT_EQ(feathooks.spdpcount(), 0) << c.command;
  }
}

}  // namespace
