// The flow-solver region commands: the words of "reg", "por", "cfc",
// "flowint", "cfxbc", "setsor", "inizone" and "neu", the saved comment of
// "por", the region-name table of the named interfaces, the refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/comments.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;
using hxtest::Refusal;

// The text packed in the ten words from w of a record.
std::string packedtext(const Precrec& r, Iword w) {
  // Ten words of eight characters make the 80 that a packed name can fill. The length set to 80
  // before the call holds the unpacked length after it, so names compare without trailing padding.
  hxint words[10];
  for (hxint k = 0; k < 10; ++k) words[k] = r[w + k];
  char t[81];
  hxint len = 80;
  unpacktext(words, 10, t, len);
  return std::string(t, static_cast<std::size_t>(len));
}

// Both commands file into one list in input order, so f[0] is the "reg" record (kind 1) and f[1]
// to f[3] are the "por" records (kind 2).
TEST(Flowcmds, RefleqsRegionsAndPorosities) {
  hxtest::Partcmds r(
      "reg 1 1 1 3 3 1 north mdot\npor 1 1 1 3 3 3 0.0 v\n"
      "por 1 1 1 3 3 3 0.5 \"a comment text\" vt 300\npor 1 1 1 3 3 1 1.0 vc 0.1 0.2 0.3");
  const auto f = records(Plist::flowregs);
  ASSERT_EQ(f.size(), 4u) << r.out;
  EXPECT_EQ(f[0].w[Flowregw::kind], 1);
  EXPECT_EQ(f[0].w[Flowregw::face], 1);
  EXPECT_EQ(f[0].w[Flowregw::bctype], 4);
  EXPECT_EQ(f[1].w[Flowregw::kind], 2);
  EXPECT_EQ(f[1].w[Flowregw::comment], 0);
  EXPECT_EQ(f[2].w[Flowregw::face], 3);
  EXPECT_EQ(f[2].w[Flowregw::temp], 300.0);
  // Comment numbers start at 1, since 0 marks a record without one (f[1] above). This has to hold
  // before the number is used to fetch the line.
  ASSERT_GE(f[2].w[Flowregw::comment], 1);
  char line[80];
  commentline(f[2].w[Flowregw::comment], line);
  // Only the 14 characters of the text are compared, so the test does not depend on what fills the
  // rest of the 80.
  EXPECT_EQ(std::string(line, 14), "a comment text");
  // The values after "vc" are stored in a row from porosities, so offset 2 is the third of 0.1 0.2
  // 0.3.
  EXPECT_EQ(f[3].w[Flowregw::porosities + 2], 0.3);
}

TEST(Flowcmds, NamedInterfacesShareTheirTableEntry) {
  hxtest::Partcmds r(
      "flowint 1 1 1 3 3 1 inlet + inlet1\nflowint 1 1 1 3 3 1 wall inlet1\ncfxbc 1 1 1 3 3 3 -\n"
      "flowinti 1 3 ; 1 3 ; 1 3 ; solid block");
  const auto n = records(Plist::namregs);
  ASSERT_EQ(n.size(), 4u) << r.out;
  // A packed name starts with an escape byte and a letter or digit for the interface type. A "+"
  // sign adds the byte 2 before the name, and without a sign nothing stands there.
  EXPECT_EQ(packedtext(n[0].w, Namregw::text), std::string("\x1bI\x02inlet1"));
  EXPECT_EQ(packedtext(n[1].w, Namregw::text), std::string("\x1bWinlet1"));
  // The inlet and the wall differ in type and sign but both name inlet1, so the table entry
  // depends on the bare name alone.
  EXPECT_EQ(n[0].w[Namregw::entry], 1);
  EXPECT_EQ(n[1].w[Namregw::entry], 1);
  // "cfxbc" takes no sign: the name "-" itself.
  EXPECT_EQ(packedtext(n[2].w, Namregw::text), std::string("\x1b" "3-"));
  EXPECT_EQ(n[2].w[Namregw::entry], 2);
  EXPECT_EQ(packedtext(n[3].w, Namregw::text), std::string("\x1bLblock"));
  // Four records leave three distinct names (inlet1, - and block) at 12 words each.
  EXPECT_EQ(walen(wa::flowlabels), 3 * 12);
  // A long name is cut to 77 characters.
  hxtest::Partcmds l("cfxbc 1 1 1 3 3 1 " + std::string(90, 'n'));
  EXPECT_NE(l.out.find(" warning - region name truncated to 77 characters"), std::string::npos);
  ASSERT_EQ(records(Plist::namregs).size(), 1u);
  // The two prefix bytes and the 77 characters kept of the 90 make 79, which still fits the 80 of
  // the record.
  EXPECT_EQ(packedtext(records(Plist::namregs)[0].w, Namregw::text).size(), 79u);
}

TEST(Flowcmds, ZonesSourcesAndNeumannConditions) {
  hxtest::Partcmds r(
      "cfc 1 1 1 3 3 1 zone7 fsp 2 0.5\ninizone 1 1 1 3 3 3 nvk1 vu\n"
      "setsori 1 3 ; 1 3 ; 1 3 ; len 1 2\nneui 1 2 3 ; 1 3 ; 1 3 ; off");
  const auto z = records(Plist::cfc);
  ASSERT_EQ(z.size(), 1u) << r.out;
  // The identifier is packed with its first character in the lowest byte.
  EXPECT_EQ(z[0].w[Cfcw::ident] & 0xff, 'z');
  EXPECT_EQ(z[0].w[Cfcw::option], 3);
  EXPECT_EQ(z[0].w[Cfcw::values + 1], 0.5);
  const auto i = records(Plist::inizone);
  ASSERT_EQ(i.size(), 2u);
  // "inizone" and "setsor" share this list: kind 2 takes its values from a named array, kind 1
  // from numbers, and source holds the second number of "1 2".
  EXPECT_EQ(i[0].w[Inizonew::var], 5);
  EXPECT_EQ(i[0].w[Inizonew::array], 7);
  EXPECT_EQ(i[0].w[Inizonew::kind], 2);
  EXPECT_EQ(i[1].w[Inizonew::var], 16);
  EXPECT_EQ(i[1].w[Inizonew::kind], 1);
  EXPECT_EQ(i[1].w[Inizonew::source], 2.0);
  const auto n = records(Plist::neu);
  // The i list 1 2 3 spans two regions, 1 to 2 and 2 to 3, and each gets its own record.
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].w[Neuw::on], 0);
}

TEST(Flowcmds, Refusals) {
  const Refusal cases[] = {
      {"reg 1 1 1 3 3 3 n w", " error - REFLEQS region must be only faces"},
      {"reg 1 1 1 3 3 1 q w", " error - illegal REFLEQS face identifier"},
      {"reg 1 1 1 3 3 1 n q", " error - illegal REFLEQS boundary condition"},
      {"por 1 1 1 3 1 1 0.5 v", " error - REFLEQS porosity region must be a face or volume"},
      {"por 1 1 1 3 3 3 1.5 v", " error - REFLEQS porosity must be between 0 and 1"},
      {"por 1 1 1 3 3 3 0.5 q", " error - illegal REFLEQS porosity condition"},
      {"por 1 1 1 3 3 3 0.5 vc 0.1 2 0.1", " error - REFLEQS porosity must be between 0 and 1"},
      {"cfc 1 1 1 3 3 3 id fv 1 2 3", " error - illegal selection for CFC"},
      {"cfc 1 1 1 3 3 1 id qq", " error - CFC option"},
      {"flowint 1 1 1 3 3 1 door a", " error - illegal interface type"},
      {"flowint 1 1 1 3 3 3 wall a", " error - selection must be a face"},
      {"flowint 1 1 1 3 3 1 solid a", " error - selection must be a solid"},
      {"flowint 1 1 1 3 3 3 solid -", " error - orientation not allowed for solids"},
      {"setsor 1 1 1 3 3 3 nvx 1 2", " error - illegal varaible name"},
      {"inizone 1 1 1 3 3 3 nvu vq", " error - illegal array name"},
      {"neu 1 1 1 3 3 3 maybe", " error - illegal activation flag"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    // A refused command must leave nothing behind, even when the bad word comes late, as with the
    // 2 among the "vc" values.
    EXPECT_TRUE(records(Plist::flowregs).empty() && records(Plist::cfc).empty() &&
                records(Plist::namregs).empty() && records(Plist::inizone).empty() &&
                records(Plist::neu).empty())
        << c.command;
  }
}

}  // namespace
