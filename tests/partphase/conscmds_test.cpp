// The nodal constraint commands: the flags and lists of "b" and "lb", the
// face constraints and flow directions of "sfb", the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partphase/loops/partloops.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;
using hxtest::Refusal;

// Reads six words in a row from first, in the order dx, dy, dz, rx, ry, rz. The caller names the
// first word, so the same helper serves the records of "b" and those of "sfb".
std::vector<hxint> flags(const Precrec& r, Iword first) {
  std::vector<hxint> f;
  for (hxint k = 0; k < 6; ++k) f.push_back(r[first + k]);
  return f;
}

TEST(Conscmds, ConstraintFlagsAndTheirLists) {
  // The five commands end in two lists. The "b" with a sid goes to setcons and the other four to
  // cons, so the lb is c[2] though it is the fourth command.
  hxtest::Partcmds r(
      "b 1 1 1 3 3 1 dx 1 dz 1 ;\nb 1 1 1 3 3 1 ;\nb 1 1 1 1 1 1 sid 5 rz 0 ;\n"
      "lb 1 1 1 3 3 1 4 dy 1 dy 0 ;\nbi 1 3; 1 3; -1; dx 1 ;");
  EXPECT_NE(r.out.find(" warning - local coordinate system not defined\n"
                       " warning   use LSYS to define a local coordinate system"),
            std::string::npos)
      << r.out;
  const auto c = records(Plist::cons);
  ASSERT_EQ(c.size(), 4u) << r.out;
  // A flag that is not named holds 3: dx 1 and dz 1 fill places 0 and 2. The 3 keeps it apart from
  // a flag given as 0.
  EXPECT_EQ(flags(c[0].w, Consw::flags), (std::vector<hxint>{1, 3, 1, 3, 3, 3}));
  EXPECT_EQ(c[0].w[Consw::form], 1);
  EXPECT_EQ(c[0].w[Consw::setid], 0);
  EXPECT_EQ(flags(c[1].w, Consw::flags), (std::vector<hxint>(6, 3)));
  EXPECT_EQ(c[2].w[Consw::form], 2);
  // The system number 4 is kept even though no such system is defined; that draws just the warning
  // checked above.
  EXPECT_EQ(c[2].w[Consw::lsys], 4);
  // dy is given twice, first 1 and then 0, and the later value stands.
  EXPECT_EQ(flags(c[2].w, Consw::flags), (std::vector<hxint>{3, 0, 3, 3, 3, 3}));
  EXPECT_EQ(c[3].w[Consw::k1], 1);
  EXPECT_EQ(c[3].w[Consw::i2], 3);
  const auto s = records(Plist::setcons);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].w[Consw::setid], 5);
  // "rz 0" is stored as 0 in the last place, not as the 3 of a flag left out.
  EXPECT_EQ(flags(s[0].w, Consw::flags), (std::vector<hxint>{3, 3, 3, 3, 3, 0}));
}

TEST(Conscmds, FaceConstraintsAndFlowDirections) {
  // The second face is flat in i, so the flow word i needs a second direction, here j. The
  // refusals below cover the same face with i alone and with i twice.
  hxtest::Partcmds r(
      "sfb 1 1 1 3 3 1 s n t\nsfb 1 1 1 1 3 3 m i j dx 1 ;\n"
      "sfb 1 1 1 3 3 1 m coordina 1 2 3 dz 0 ;");
  const auto s = records(Plist::sfb);
  ASSERT_EQ(s.size(), 3u) << r.out;
  EXPECT_EQ(s[0].w[Sfbw::normal], 2);
  EXPECT_EQ(s[0].w[Sfbw::flowdir], 0);
  // Type "s" names no flags and gets a fixed set of six, with zeros and no 3, whereas "m" takes
  // them from its option list and leaves the rest at 3.
  EXPECT_EQ(flags(s[0].w, Sfbw::flags), (std::vector<hxint>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(s[1].w[Sfbw::flowdir], 1);
  EXPECT_EQ(s[1].w[Sfbw::flowface], 2);
  EXPECT_EQ(flags(s[1].w, Sfbw::flags), (std::vector<hxint>{1, 3, 3, 3, 3, 3}));
  EXPECT_EQ(s[2].w[Sfbw::flowdir], 4);
  // "coordina" is followed by a vector, stored in consecutive words; the second of 1 2 3 is
  // checked.
  EXPECT_EQ(s[2].w[Sfbw::flowvec + 1], 2.0);
  EXPECT_EQ(s[2].w[Sfbw::orptmode], 0.0);
  EXPECT_EQ(partflags.sfbflow, 1);
}

TEST(Conscmds, Refusals) {
  const Refusal cases[] = {
      {"b 1 1 1 3 3 1 dx 2 ;", " error - illegal displacement of rotation flag"},
      {"b 1 1 1 3 3 1 dw 1 ;", " error - illegal boundary constraint option"},
      {"lb 1 1 1 3 3 1 0 ;", " error - illegal local coordimate system designator"},
      {"lb 1 1 1 3 3 1 2 sid 5 ;", " error - sid option is not available in this command"},
      {"sfb 1 1 1 3 3 1 q", " error - illegal constraint type"},
      {"sfb 1 1 1 3 3 1 m w", " error - illegal flow direction"},
      {"sfb 1 1 1 1 3 3 m i ;", " error - flow direction must differ from the normal"},
      {"sfb 1 1 1 1 3 3 m i i ;", " error - flow direction must differ from the normal"},
      {"sfb 1 1 1 3 3 1 m n q", " error - illegal constraint"},
      // Each region of a progression is tested: the second face is flat in i.
      {"sfbi 1 3 ; -1 ; 1 3 ; m i ;\nsfbi -1 ; 1 3 ; 1 3 ; m i ;", " error - flow direction must differ from the normal"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    // Both lists are looked at because a sid decides which of them a constraint would go to.
    EXPECT_TRUE(records(Plist::cons).empty() && records(Plist::setcons).empty()) << c.command;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // command begins with "sfbi". Its first line is valid, being flat in j with flow along i, and
    // leaves one record; the second adds none.
    if (std::string(c.command).rfind("sfbi", 0) == 0)
      EXPECT_EQ(records(Plist::sfb).size(), 1u) << c.command;  // the first command's
    else
      EXPECT_TRUE(records(Plist::sfb).empty()) << c.command;
  }
}

}  // namespace
