// Every refusal of the condition and constraint words at " merge>", each
// the last command of a whole run on a block of 2 x 2 x 2 bricks read from
// a command file: its message, then the input-error report, which ends the
// run in error.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/session.h"

namespace {

// One refused input and the words it must draw. Both members point at string literals, so the
// tables own nothing and can be built inside each test.
struct Refusal {
  // Goes into the command file as it stands, without a closing newline. It may hold several lines,
  // the earlier ones setting up the state in which the last is refused, as the "kivabc" case does.
  const char* command;
  // The end of an output line, leading blank and padding included and without the newline, which
  // refused() adds. Names and numbers printed in fixed-width fields keep their blanks here, as in
  // "dq       is an illegal".
  const char* message;
};

// The block with the node sets "top" and "bot" and the face set "f" of the
// top faces, at the merge prompt.
constexpr const char* atmerge =
    "lsdyna keyword\n"
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
    "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n"
    "nset 1 1 3 3 3 3 or top\n"
    "nset 1 1 1 3 3 1 or bot\n"
    "fset 1 1 3 3 3 3 or f\n"
    "endpart\n"
    "merge\n";

// Gives each case a run of its own, since a refusal ends the run and a second command after it
// would go unread. The function has to return void for the ASSERT below to compile.
void refused(const Refusal* cases, std::size_t n) {
  for (std::size_t c = 0; c < n; ++c) {
    hxtest::Hxrun r;
    // The set definitions in the prologue come first, so "top", "bot" and "f" exist for every
    // command. The "end" after the command gives an accepted one an ordinary way out, which the
    // status check then tells from a refusal.
    r.put("case.hx", std::string(atmerge) + cases[c].command + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 1) << cases[c].command << "\n" << r.out;
    // With the newline in the search, a message that merely starts with these words does not
    // match.
    const std::size_t at = r.out.find(std::string(cases[c].message) + "\n");
    // Leaves the whole function, so the cases after this one are not run. Going on would search
    // for the report from npos, which finds nothing whatever the output holds.
    ASSERT_NE(at, std::string::npos) << cases[c].command << "\n" << r.out;
    // Searching from the message on makes the order count: a report printed only before it would
    // not do.
    EXPECT_NE(r.out.find("INPUT FILE NAME:", at), std::string::npos) << cases[c].command << "\n" << r.out;
  }
}

// Numbers sit just outside their ranges: 0 where a positive number is wanted, 201 where 200 is the
// highest. The "kivabc" case names the types 1 to 5, then 1 again, then 6, which is the sixth
// different one. "dsload" is tried both with "fset f" and with the bare set name.
TEST(Conderrors, FaceConditions) {
  const Refusal cases[] = {
      {"fl fset f -2 1.0", " error - load curve number must be non-negative"},
      {"cv fset f 0 1.0 -1", " error - load curve number must be non-negative"},
      {"si fset f 0", " error - sliding interface number must be positive"},
      {"si fset f 1 x", " error - illegal sliding interface side"},
      {"si fset f 1 s fail 1 2 bogus", " error - illegal sliding interface option"},
      {"bf fset f 0", " error - bulk fluid number must be positive"},
      {"dsload fset f 1 cr zz", " error - illegal DSLOAD option"},
      {"syf fset f 0", " error - symmetry plane number must be positive"},
      {"syf fset f 201", " error - symmetry plane number must not exceed 200"},
      {"starbc fset f 1 2 nowhere", " error - illegal STARBC option"},
      {"kivabc fset f userdef 1\nkivabc fset f userdef 2\nkivabc fset f userdef 3\n"
       "kivabc fset f userdef 4\nkivabc fset f userdef 5\nkivabc fset f userdef 1\nkivabc fset f userdef 6",
       " error - too many user defined KIVABC face types"},
      {"kivabc fset f bogus", " error - illegal KIVABC option"},
      {"fbc fset f nowall", " error - illegal FBC option"},
      {"dsload f 1 cr zz", " error - illegal DSLOAD option"},
      // A word that is neither "fset" nor a face set's name.
      {"pr zz 1 1.0", " error - illegal type of selection: face set zz does not exist"},
      {"dsload zz 4 p 1.0", " error - illegal type of selection: face set zz does not exist"},
      {"si bogus", " error - illegal sliding interface type"},
  };
  refused(cases, std::size(cases));
}

// The block has 3 x 3 x 3 = 27 nodes, so 28 is the first number past the end and 0 the last before
// the start; a finer block in the prologue would make 28 a legal node. Several cases share a
// message, and the command printed with a failure tells them apart.
TEST(Conderrors, NodalConditions) {
  const Refusal cases[] = {
      {"fc q", " error - illegal node specification"},
      {"fc n 28 1 1.0 1 0 0", " error - illegal node number"},
      {"fc n 0 1 1.0 1 0 0", " error - illegal node number"},
      {"fd n 1 1 1.0 exclude bogus", " error - illegal boundary option"},
      {"frb n 1 0 1.0 offset 1 2 q", " error - illegal boundary option"},
      {"frb n 1 0 1.0 dofv v", " error - illegal boundary option"},
      {"frb n 1 0 1.0 a w", " error - illegal boundary option"},
      {"ve n 1 sid 2 bogus", " error - illegal option"},
      {"mom n 1 1 1.0 w", " error - illegal direction of rotation"},
      {"si n 1 0", " error - sliding interface must be positive"},
      {"si nset top 1 x", " error - illegal nodal interface option"},
      {"sw n 1 0", " error - stone wall plane number must be positive"},
      {"ffc n 1 -1", " error - load curve/set id number must be non-negative"},
      {"frb n 1 -1", " error - load curve/set id number must be non-negative"},
      {"tepro n 1 -1", " error - load curve/set id number must be non-negative"},
      {"lb n 1 4 dx 1 sid 3 ;", " error - sid option is not available in this command"},
      {"b n 1 dx 2", " error - illegal displacement of rotation flag"},
      {"b nset bot dq", " error - illegal boundary constraint option"},
  };
  refused(cases, std::size(cases));
}

// The cases go through the operands in turn: the node selection, the node number, the number of
// the condition, a word after it, and last an unknown condition.
TEST(Conderrors, SwitchingAndListing) {
  const Refusal cases[] = {
      {"rml q", " error - illegal node specification"},
      {"infol n 28 all 0", " error - illegal node number"},
      {"rml n 1 sw 0", " error - stone wall number must be positive"},
      {"infol n 1 lb 0", " error - local coordnate system number must be positive"},
      {"rsl nset top si 0", " error - sliding interface number must be positive"},
      {"rml n 1 si 1 m", " error - illegal nodal interface option"},
      {"infol n 1 zz", " error - illegal nodal load or condition"},
  };
  refused(cases, std::size(cases));
}

// Most bad operands follow good ones, so the command has to read that far before it refuses. In
// "buoy ;" the material list is closed while still empty, and "buoy 1 ; styp 3" needs no closing
// semicolon because the operand itself is refused. Node 28 is again one past the block's 27, and
// "none" is simply a name that the prologue gives to no set.
TEST(Conderrors, ConstraintsBeamsBuoyancyRigidElementsTieBreaks) {
  const Refusal cases[] = {
      {"mpc top sid 2 dx dq ;", " error - illegal boundary constraint option"},
      {"rigid bot com 0 0 0 zz", " error - illegal rigid constraint option"},
      {"mpce 1 q", " error - illegal Multiple Boundary Constraint Equation option"},
      {"mpce 1 n 1 dx nsets top dq", " error - illegal Multiple Boundary Constraint Equation option"},
      {"mpce 1 n 1 dx nlists 2 3 x", " error - illegal Multiple Boundary Constraint Equation option"},
      {"mpce 1 pm 0", " error - point mass number must be positive"},
      {"mpce 1 n 1 dx nlists 2 28 ; dx 1.0 ; ;", " error - illegal node number"},
      {"mpce 1 rt 0 0 5 dz dq ;", " error - dq       is an illegal boundary condition flag"},
      {"deform bogus", " error - illegal option"},
      {"deform beam 3 -1 0.25", " error - load curve/set id number must be non-negative"},
      {"deform beam 1 0 0.25", " error - illegal beam element number"},
      {"buoy ; styp 1 0 0 0 0 0 -1 ;", " error - requires at least one material"},
      {"buoy 1 ; styp 3", " error - invalid fluid surface identification method"},
      {"buoy 1 ; snid 4 28", " error - node       28 does not exist"},
      {"buoy 1 ; lcid -1", " error - load curve number must be non-negative"},
      {"rbe 0", " error - rigid body element number must be positive"},
      {"rbe 1 rxx", " error - illegal rigid element type"},
      {"rbe 1 rrod q", " error - illegal node selection type"},
      {"rbe 1 rrod node 28", " error - illegal node number"},
      {"rbe 1 rrod node 1 ndx", " error - illegal DOF flag"},
      {"tibrk top none 0.25", " error - node set       none does not exist"},
  };
  // The array decays to a pointer in the call, so its length goes along; taken with std::size, it
  // follows the table when cases are added.
  refused(cases, std::size(cases));
}

}  // namespace
