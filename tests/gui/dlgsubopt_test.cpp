// The suboptions of a chosen item brought into the dialogue after its row.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgparse.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/dlgsubopt.h"

namespace dlgsubopttest {

using namespace hx;

const char* file =
    "CMD l m\nl $[a]plain[b]thick\nl.2 thick\nm $$[c]x[d]y\nm.1 pos\n"
    "thick #(Thickness)t|\npos #(Corner)#x|y|#%label|\n";

Dialogue built() {
  Dialogue g;
  EXPECT_EQ(dlgbuild(dlgparse(dlgsection(file, 52), "cmd"), 60, g), dbuild::built);
  return g;
}

TEST(Dlgsubopt, BroughtInAfterTheItemsRow) {
  Dialogue g = built();
  const hxint groups = static_cast<hxint>(g.groups.size());
  const hxint b = 2, e = dlgrow(g, b, 0).group;
  ASSERT_EQ(g.at(g.field(b).start, g.field(b).end), "[b]thick");
  EXPECT_FALSE(dlgoption(g, b, e, 1));
  ASSERT_TRUE(dlgsubopts(g, file, b, e));
  EXPECT_TRUE(dlgoption(g, b, e, 1));
  // A title group and a prompt group of one number, one level deeper,
  // right after the item's group; the groups after it moved down.
  ASSERT_EQ(static_cast<hxint>(g.groups.size()), groups + 2);
  const Dgroup& title = g.groups[static_cast<std::size_t>(e)];
  const Dgroup& prompt = g.groups[static_cast<std::size_t>(e + 1)];
  EXPECT_EQ(title.depth, g.groups[static_cast<std::size_t>(e - 1)].depth + 1);
  EXPECT_EQ(g.at(g.field(title.first).start, g.field(title.first).end), "Thickness");
  EXPECT_EQ(g.at(g.field(prompt.first).start, g.field(prompt.first).end), "t");
  EXPECT_EQ(g.field(prompt.first).value, dvalue::emptynumber);
  EXPECT_EQ(g.at(g.field(g.groups[static_cast<std::size_t>(e + 2)].first).start,
                 g.field(g.groups[static_cast<std::size_t>(e + 2)].first).end), "[c]x");
  // The new entry must be given before EXEC.
  hxint field = 0, group = 0;
  EXPECT_TRUE(dlgcheck(g, field, group));
  EXPECT_EQ(field, prompt.first);
  // An item without suboptions has nothing to bring in.
  EXPECT_FALSE(dlgsubopts(g, file, 1, dlgrow(g, 1, 0).group));
}

TEST(Dlgsubopt, SecondVertexBroughtIn) {
  // A vertex entity brought in after the dialogue's own vertex becomes the
  // second vertex place, which the index filling then follows.
  const char* spring = "SPRING spr4 l\nspr4 #i|j|k|\nl $[a]one[b]two\nl.2 spr4\n";
  Dialogue g;
  ASSERT_EQ(dlgbuild(dlgparse(dlgsection(spring, 52), "spring"), 60, g), dbuild::built);
  EXPECT_EQ(g.fldmode, 3);
  EXPECT_EQ(g.vtxplace[0], 1);
  EXPECT_EQ(g.vtxplace[1], 0);
  const hxint nf = static_cast<hxint>(g.fields.size());
  const hxint b = 5;
  ASSERT_EQ(g.at(g.field(b).start, g.field(b).end), "[b]two");
  ASSERT_TRUE(dlgsubopts(g, spring, b, dlgrow(g, b, 0).group));
  EXPECT_EQ(g.vtxplace[1], nf + 1);
  EXPECT_EQ(g.fld2, nf + 1);
  EXPECT_EQ(g.at(g.field(nf + 1).start, g.field(nf + 1).end), "i");
}

TEST(Dlgsubopt, NoRoomLeavesTheDialogue) {
  // The entities' text would reach the number slots: refused, nothing
  // changed.
  Dialogue g = built();
  g.nextslot = g.textend + 4;
  const Dialogue before = g;
  const hxint e = dlgrow(g, 2, 0).group;
  EXPECT_FALSE(dlgsubopts(g, file, 2, e));
  EXPECT_EQ(g.fields.size(), before.fields.size());
  EXPECT_EQ(g.groups.size(), before.groups.size());
  EXPECT_EQ(g.textend, before.textend);
  EXPECT_EQ(g.text, before.text);
}

TEST(Dlgsubopt, IndexFieldsOfTheSuboptions) {
  // The region entity "2" of a chosen item becomes the dialogue's region
  // fields.
  const char* f = "CMD l\nl $[a]whole[b]part\nl.2 2\n2 #i1|j1|k1|i2|j2|k2|\n";
  Dialogue g;
  ASSERT_EQ(dlgbuild(dlgparse(dlgsection(f, 52), "cmd"), 60, g), dbuild::built);
  EXPECT_EQ(g.fld2, 0);
  const hxint e = dlgrow(g, 2, 0).group;
  EXPECT_FALSE(dlgoption(g, 2, e, 1));
  ASSERT_TRUE(dlgsubopts(g, f, 2, e));
  ASSERT_GT(g.fld2, 2);
  EXPECT_EQ(g.at(g.field(g.fld2).start, g.field(g.fld2).end), "i1");
}

TEST(Dlgsubopt, ChosenOnThePage) {
  dlgpagereset();
  ASSERT_EQ(dlgpagebuild(file, "CMD", 60), dpage::built);
  // Choosing c brings in the corner's title, two numbers and a label.
  hxint cpos = -1;
  for (const Dlgpiece& p : dlgpieces(dlgpagenow().g))
    if (p.kind == dpiece::text && dlgpagenow().g.at(dlgpagenow().g.field(p.field).start, dlgpagenow().g.field(p.field).start + 2) == "[c]")
      cpos = p.pos;
  ASSERT_GE(cpos, 0);
  bool bell = false;
  EXPECT_TRUE(dlgpagepress(cpos, bell));
  EXPECT_FALSE(bell);
  std::string cmd;
  EXPECT_FALSE(dlgpageexec(cmd, bell));  // a of the first list, and the corner
  hxint apos = -1;
  for (const Dlgpiece& p : dlgpieces(dlgpagenow().g))
    if (p.kind == dpiece::text && dlgpagenow().g.at(dlgpagenow().g.field(p.field).start, dlgpagenow().g.field(p.field).start + 2) == "[a]")
      apos = p.pos;
  ASSERT_GE(apos, 0);
  EXPECT_TRUE(dlgpagepress(apos, bell));
  bool b = false;
  hxint group = 0;
  const hxint x = dlgnextfield(dlgpagenow().g, group);
  ASSERT_NE(x, 0);
  // A press on its prompt focuses it.
  EXPECT_TRUE(dlgpagepress(dlgrow(dlgpagenow().g, x, 0).start, b));
  EXPECT_EQ(dlgpagenow().g.firstin, x);
  for (const char ch : std::string("1\r2\rtop\r")) (void)dlgpagekey(ch, b);
  ASSERT_TRUE(dlgpageexec(cmd, bell));
  EXPECT_EQ(cmd, "CMD a c 1 2 top ");
  dlgpagereset();
}

}  // namespace dlgsubopttest
