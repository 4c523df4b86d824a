// The part table and the part-type dispatcher: the records a part command
// leaves, dropped parts, and the block records of block-structured codes.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/comments.h"
#include "main/partdispatch.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "partphase/build/enddriver.h"
#include "tests/support/session.h"

namespace {

using namespace hx;


const char* block = "block 1 3; 1 3; 1 2; 0 1 0 1 0 1\nendpart\n";

TEST(Partdispatch, RecordsOfTwoParts) {
  hxtest::Hxrun r;
  part::partvel = Partvel{};
  ASSERT_EQ(r.run({"-nogui"}, std::string(block) + "velo 1 2 3\n" + block + "end\n"), 0) << r.out;
  EXPECT_EQ(parmget(parm::nparts), 2);
  for (hxint n : {1, 2}) {
    // Each part holds 18 nodes and 4 bricks numbered on from the part
    // before it; every other range is empty, last = first - 1.
    EXPECT_EQ(partint(n, Partint::firstnode), 18 * (n - 1) + 1) << n;
    EXPECT_EQ(partint(n, Partint::lastnode), 18 * n) << n;
    EXPECT_EQ(partint(n, Partint::firstbrick8), 4 * (n - 1) + 1) << n;
    EXPECT_EQ(partint(n, Partint::lastbrick8), 4 * n) << n;
    for (const Partrange& w : partranges) {
      if (w.count == &Meshcounts::nnode || w.count == &Meshcounts::nbrick8 ||
          w.count == &Meshcounts::nlinface)
        continue;
      EXPECT_EQ(partint(n, w.first), 1) << n << " " << static_cast<hxint>(w.first);
      EXPECT_EQ(partint(n, w.last), 0) << n << " " << static_cast<hxint>(w.last);
    }
    // The box of the part's nodes.
    EXPECT_EQ(partreal(n, Partreal::minx), 0.0);
    EXPECT_EQ(partreal(n, Partreal::maxz), 1.0);
  }
  EXPECT_EQ(partint(1, Partint::velocity), -1);  // made before "velo"
  EXPECT_EQ(partint(2, Partint::velocity), 0);
  EXPECT_EQ(partreal(2, Partreal::velx), 1.0);
  EXPECT_EQ(partreal(2, Partreal::velz), 3.0);
}

// The record of a dropped part is taken by the next part; a velocity given
// in between must reach it, not the dropped part's "no velocity".
TEST(Partdispatch, ARecordTakenOverGetsTheNewVelocity) {
  hxtest::Hxrun r;
  part::partvel = Partvel{};
  ASSERT_EQ(r.run({"-nogui"}, "readmesh nosuchtype\nvelo 4 5 6\n" + std::string(block) + "end\n"), 1);
  EXPECT_EQ(parmget(parm::nparts), 1);
  EXPECT_EQ(partint(1, Partint::velocity), 0);
  EXPECT_EQ(partreal(1, Partreal::velx), 4.0);
}

// The blocks of a part of a block-structured code each take a record of
// the part table, which keeps what the part was given: its temperature,
// and its velocity or that it has none.
TEST(Partdispatch, TaskBlocksKeepThePartsVelocityAndTemperature) {
  const std::string lpart = "temp 300\nblock 1 3 5;1 3 5;1 3;0 1 2;0 1 2;0 1;\nde 2 2 1 3 3 2\nendpart\nend\n";
  for (const bool moving : {false, true}) {
    hxtest::Hxrun r;
    part::partvel = Partvel{};
    ASSERT_EQ(r.run({"-nogui"}, "plot3d\n" + std::string(moving ? "velo 4 5 6\n" : "") + lpart), 0);
    ASSERT_EQ(parmget(parm::nparts), 2);
    for (hxint b = 1; b <= 2; ++b) {
      EXPECT_EQ(partint(b, Partint::velocity), moving ? 0 : -1) << b;
      EXPECT_EQ(partreal(b, Partreal::velx), moving ? 4.0 : 0.0) << b;
      EXPECT_EQ(partreal(b, Partreal::temp), 300.0) << b;
    }
  }
}

// Sizes whose products would not fit a count are refused, not wrapped.
TEST(Partdispatch, APartTooLargeIsRefused) {
  hxtest::Hxrun r;
  ASSERT_EQ(r.run({"-nogui"}, "block 1 3000000000; 1 3000000000; 1 3000000000; 0 1 0 1 0 1\nend\n"),
            1);
  EXPECT_EQ(parmget(parm::nparts), 0);
  EXPECT_NE(r.out.find(" error - the part is too large for the work space"), std::string::npos)
      << r.out;
}

TEST(Partdispatch, DroppedPartsAreNotCounted) {
  hxtest::Hxrun r;
  ASSERT_EQ(r.run({"-nogui"}, std::string(block) +
                                  "readmesh nosuchtype\nreadmesh nastran nothere.bdf endpart\nlattice 1 1\nend\n"),
            1);
  EXPECT_EQ(parmget(parm::nparts), 1);
  EXPECT_NE(r.out.find(" error - unknown type of file: nosuchty"), std::string::npos);
  // A part command abandoned at its operands is dropped too.
  ASSERT_EQ(r.run({"-nogui"}, "block 1 3; escape\nend\n"), 0);
  EXPECT_EQ(parmget(parm::nparts), 0);
}

TEST(Partdispatch, BlockRecordsOfBlockStructuredCodes) {
  ASSERT_TRUE(wainit(100000));
  waensure(wa::parttab44, 2 * partintwords);
  waensure(wa::parttab25, 2 * partrealwords);
  part::mesh = Meshcounts{};
  part::mesh.nbeam2 = 5;
  input::commentstore = Commentstore{};
  char text[80];
  auto line = [&](const char* s) {
    std::fill(text, text + 80, ' ');
    std::copy(s, s + std::char_traits<char>::length(s), text + 2);
    return text;
  };
  commentput(1, 1, line("1 3 1 3 1 1"));  // a face block: 4 shells
  commentput(1, 2, line("1 2 1 2 1 2"));  // a volume block: 1 brick, 6 faces
  partphase::blockcount = 2;
  partblocks(1);
  EXPECT_EQ(parmget(parm::nparts), 2);
  EXPECT_EQ(partint(1, Partint::firstnode), 1);
  EXPECT_EQ(partint(1, Partint::lastnode), 9);
  EXPECT_EQ(partint(1, Partint::lastbeam2), 5);
  EXPECT_EQ(partint(1, Partint::lastshell4), 4);
  EXPECT_EQ(partint(1, Partint::lastbrick8), 0);
  EXPECT_EQ(partint(1, Partint::lastlinface), 0);
  EXPECT_EQ(partint(2, Partint::firstnode), 10);
  EXPECT_EQ(partint(2, Partint::lastnode), 17);
  EXPECT_EQ(partint(2, Partint::firstbeam2), 6);
  EXPECT_EQ(partint(2, Partint::firstbrick8), 1);
  EXPECT_EQ(partint(2, Partint::lastbrick8), 1);
  EXPECT_EQ(partint(2, Partint::lastshell4), 4);
  EXPECT_EQ(partint(2, Partint::lastlinface), 6);
  EXPECT_EQ(partreal(2, Partreal::minx), bigreal);
  partphase::blockcount = 0;
}

}  // namespace
