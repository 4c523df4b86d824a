// The parser of command descriptions in dialogue data files: the file's
// syntax, the parse statuses and the resolution of entity references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialogues/dlgparse.h"

namespace dlgparsetest {

using namespace hx;

// A sequence of nodes as text: name@level:kind, the title in (), the
// prompts in {}, the items in [] with their suboption sequences in <>.
std::string show(const Ddesc& d, hxint seq) {
  std::string s;
  // Links are indices with 0 as the end of a chain, so an empty sequence gives an empty string.
  for (hxint n = seq; n != 0; n = d.node(n).next) {
    const Dnode& node = d.node(n);
    if (!s.empty()) s += ' ';
    s += node.name + "@" + std::to_string(node.level) + ":" + std::to_string(node.kind);
    if (node.hastitle) s += "(" + node.title + ")";
    // Number, number list and string entries own prompts. A literal (kind 4) falls outside this
    // range and keeps its text as the title, so "!set !" shows as "(set )".
    if (node.kind >= dkind::number && node.kind <= dkind::string) {
      s += "{";
      // The bar goes only between prompts: "x|y|z|" in a file shows as "{x|y|z}".
      for (hxint p = node.first; p != 0; p = d.prompt(p).next) s += d.prompt(p).text + (d.prompt(p).next ? "|" : "");
      s += "}";
    }
    // Kinds 5 to 8 are the lists. A recursion point has kind -1 and gets neither braces nor
    // brackets, which is what ends the descent for a list that names itself.
    if (node.kind >= dkind::exclnone) {
      s += "[";
      for (hxint i = node.first; i != 0; i = d.item(i).next) {
        s += d.item(i).name + "=" + d.item(i).text;
        if (d.item(i).subopt != 0) s += "<" + show(d, d.item(i).subopt) + ">";
        if (d.item(i).next) s += ";";
      }
      s += "]";
    }
  }
  return s;
}

// Keeps 52 columns of each line, and passes the name in lower case by default although the headers
// say CMD, so these tests also rely on the parser's upper-casing.
Ddesc parse(const std::string& file, const std::string& cmd = "cmd") {
  return dlgparse(dlgsection(file, 52), cmd);
}

// The tree is compared with the output of show character by character, blanks included, so a
// change to that notation means rewriting the expected trees.
struct Case {
  const char* what;
  const char* file;
  const char* tree;
};

TEST(Dlgparse, DescriptionsAsTrees) {
  // The last row is sized to the limit: "t #(" takes 4 columns, the 47 letters reach column 51 and
  // the ")" is the 52nd. The "#x|" after it is cut off, so the title stands alone and no number
  // entry follows.
  const Case cases[] = {
      {"a title alone is a comment", "CMD t\nt #(Title)\n", "t@1:0(Title)"},
      {"a title then a further entry", "CMD p\np #(Position)#x|y|z|\n", "p@1:0(Position) p@1:1{x|y|z}"},
      {"a number chained to a string", "CMD n\nn #x|#%label|\n", "n@1:1{x} n@1:3{label}"},
      {"a number list, prompts with blanks", "CMD n\nn ##(Nodes) first | second}\n", "n@1:2(Nodes){ first | second}"},
      {"items keep the blanks around their texts", "CMD m\nm $(Mode) [a] first [b] second\n",
       "m@1:6(Mode)[a= first ;b= second]"},
      {"an item text continued from column 3", "CMD m\nm $[a] sec\n  ond part\n", "m@1:6[a= second part]"},
      {"nested brackets and parentheses are kept", "CMD m\nm %%(a (b) c)[x[1]]one[y]\n",
       "m@1:8(a (b) c)[x[1]=one;y=]"},
      {"the four list markers", "CMD a b c d\na $$[x]\nb $[x]\nc %[x]\nd %%[x]\n",
       "a@1:5[x=] b@1:6[x=] c@1:7[x=] d@1:8[x=]"},
      {"a literal keeps its inner blank", "CMD l\nl !set !\n", "l@1:4(set )"},
      {"a line with nothing after the name is skipped", "CMD t\nt\nt #x|\n", "t@1:1{x}"},
      {"suboptions one level down, in any order", "CMD m\nm $[a]x[b]y[c]z\nm.3 r\nm.2 p q\np #v|\nq !w!\nr #%s|\n",
       "m@1:6[a=x;b=y<p@2:1{v} q@2:4(w)>;c=z<r@2:3{s}>]"},
      {"an entity defined before the header", "p #v|\nCMD p\n", "p@1:1{v}"},
      {"a second reference takes a copy", "CMD p p\np #(T)#v|\n", "p@1:0(T) p@1:1{v} p@1:0(T) p@1:1{v}"},
      {"a copied list's suboptions one below the copy", "CMD a b\na $[x]q\na.1 c\nb $[y]w\nb.1 a\nc #v|\n",
       "a@1:6[x=q<c@2:1{v}>] b@1:6[y=w<a@2:6[x=q<c@3:1{v}>]>]"},
      {"a list naming itself is a recursion point", "CMD l\nl $[a]x[b]y\nl.1 l\n", "l@1:6[a=x<l@2:-1>;b=y]"},
      {"two lists naming each other", "CMD a\na $[x]\na.1 b\nb $[y]\nb.1 a\n", "a@1:6[x=<b@2:6[y=<a@3:-1>]>]"},
      {"a switch reads as an exclusive list", "CMD s\ns ~[LS-DYNA]one\n  [NASTRAN]two\n", "s@1:6[LS-DYNA=one;NASTRAN=two]"},
      {"columns past the 52nd are not seen", "CMD t\nt #(abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstu)#x|\n",
       "t@1:0(abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstu)"},
  };
  // The status is checked before the tree, with the parser's line and name in the message, so a
  // failing row tells where reading stopped. EXPECT lets the remaining rows run.
  for (const Case& c : cases) {
    const Ddesc d = parse(c.file);
    EXPECT_EQ(d.status, dparse::complete) << c.what << ": line " << d.line << " " << d.name;
    EXPECT_EQ(show(d, d.top), c.tree) << c.what;
  }
}

// Not every column counts in every row: the line is compared for statuses 1 to 8, the name for
// notfound and unresolved.
struct Statuscase {
  const char* what;
  const char* file;
  hxint status;
  hxint line;
  const char* name;
};

TEST(Dlgparse, Statuses) {
  const Statuscase cases[] = {
      {"no header", "OTHER a\n", dparse::notfound, 1, "CMD"},
      {"a header after the first blank line", "x #v|\n\nCMD x\n", dparse::notfound, 1, "CMD"},
      {"a title without its end", "CMD t\nt #(Title\n", dparse::notitleend, 2, ""},
      {"the title's line continued", "CMD t\nt #(Ti\n  tle|\n", dparse::notitleend, 3, ""},
      {"a prompt without its bar", "CMD t\nt #x|y\n", dparse::nopromptend, 2, ""},
      {"a list marker ends the definition", "CMD t\nt $(Mode)\n", dparse::noitems, 2, ""},
      {"a list's items not starting with [", "CMD t\nt $\n  x[a]\n", dparse::noitem, 3, ""},
      {"an item name without its end", "CMD t\nt $[a]b[c\n", dparse::noitemend, 2, ""},
      {"a literal without its end", "CMD t\nt !abc\n", dparse::noliteralend, 2, ""},
      {"a suboption past the items", "CMD m\nm $[a][b][c]\nm.4 p\np #v|\n", dparse::badsubopt, 3, ""},
      {"a suboption of item 0", "CMD m\nm $[a]\nm.0 p\n", dparse::badsubopt, 3, ""},
      {"a suboption naming nothing", "CMD m\nm $[a]\nm.1\n", dparse::emptysubopt, 3, ""},
      {"an entity never defined", "CMD a b\na #v|\n", dparse::unresolved, 0, "b"},
      {"the last queued undefined entity is named", "CMD a b c\nb #v|\n", dparse::unresolved, 0, "c"},
  };
  for (const Statuscase& c : cases) {
    const Ddesc d = parse(c.file);
    EXPECT_EQ(d.status, c.status) << c.what;
    if (c.status >= 1 && c.status <= 8) {
      EXPECT_EQ(d.line, c.line) << c.what;
    }
    if (c.status == dparse::notfound || c.status == dparse::unresolved) {
      EXPECT_EQ(d.name, c.name) << c.what;
    }
  }
}

TEST(Dlgparse, CommandNameUpperCasedAndReported) {
  // The mixed-case name has to match the header CMD and come back in upper case.
  Ddesc d = parse("CMD t\nt #(T)\n", "cMd");
  EXPECT_EQ(d.status, dparse::complete);
  EXPECT_EQ(d.cmd, "CMD");
  d = parse("CMD t\nt #x|y\n");
  // A syntax error reports two lines, the place and then the delimiter missed; an unresolved
  // entity or an unknown command reports one.
  EXPECT_EQ(dlgparsereport(d), (std::vector<std::string>{"Error while parsing file (line 2)", "Cannot find delimiter - |"}));
  d = parse("CMD t\nt #(x\n");
  EXPECT_EQ(dlgparsereport(d), (std::vector<std::string>{"Error while parsing file (line 2)", "Cannot find delimter - )"}));
  d = parse("CMD a b\na #v|\n");
  EXPECT_EQ(dlgparsereport(d), (std::vector<std::string>{"Bad format in dialogue file - unresolved entity b"}));
  d = parse("X\n", "none");
  EXPECT_EQ(dlgparsereport(d), (std::vector<std::string>{"Command not found: NONE"}));
}

// A few lines whose references multiply at every level would copy about
// 8^10 nodes: the parse is refused at the records' capacity.
TEST(Dlgparse, ReferencesMultiplyingPastTheCapacityAreRefused) {
  std::string file = "CMD e0\n";
  // Each pass adds a list whose single item refers eight times to the next entity: "e0 $[x]y",
  // then "e0.1 e1 e1 ...". The longest such line, for e9, has 4 + 8 * 4 = 36 characters, so the
  // 52-column cut drops no reference.
  for (int i = 0; i < 10; ++i) {
    const std::string e = "e" + std::to_string(i), f = "e" + std::to_string(i + 1);
    file += e + " $[x]y\n" + e + ".1";
    for (int k = 0; k < 8; ++k) file += " " + f;
    file += "\n";
  }
  file += "e10 #v|\n";
  const Ddesc d = parse(file);
  EXPECT_EQ(d.status, dparse::toolarge);
  // Counted as 6 words a node, 5 an item and 3 a prompt, the records left by the refused parse
  // must still fit the capacity: the refusal has to come before the limit is passed.
  EXPECT_LE(6 * d.nodes.size() + 5 * d.items.size() + 3 * d.prompts.size(), std::size_t(dlgrecwords));
  // The use of at() makes a report of one line fail the test by an exception instead of reading
  // past its end.
  EXPECT_EQ(dlgparsereport(d).at(1), "Description too large");
}

// A switch's alternatives by output code: the chosen one's entities take
// its place; without a code (or without an alternative for it) the switch
// is an exclusive list whose numbered lines are its items' suboptions.
TEST(Dlgparse, SwitchesByOutputCode) {
  const std::string file =
      "ELEM 1 type\n1 #Number|\ntype ~(Element type)\n  [1] AUTODYN\n  [2] LS-DYNA\n  [3] NASTRAN\n"
      "type.2 shell solid\ntype.3 beam\nshell #%Shell|\nsolid #%Solid|\nbeam #%Beam|\n";
  // As a list the switch keeps its own node, so the entities sit at level 2; when an alternative
  // replaces it they stand at level 1. Item 1 has no numbered line and so no suboptions.
  const std::string list =
      "1@1:1{Number} type@1:6(Element type)[1= AUTODYN;2= LS-DYNA<shell@2:3{Shell} solid@2:3{Solid}>;3= "
      "NASTRAN<beam@2:3{Beam}>]";
  // Code 9 picks LS-DYNA and so the type.2 line, 7 picks NASTRAN and type.3; 0 is no code and 42
  // matches no alternative, so both give the list.
  const struct {
    hxint outcode;
    std::string tree;
  } cases[] = {{9, "1@1:1{Number} shell@1:3{Shell} solid@1:3{Solid}"},
               {7, "1@1:1{Number} beam@1:3{Beam}"},
               {0, list},
               {42, list}};
  for (const auto& c : cases) {
    const Ddesc d = dlgparse(dlgsection(file, 52), "elem", c.outcode);
    EXPECT_EQ(d.status, dparse::complete) << c.outcode;
    EXPECT_EQ(show(d, d.top), c.tree) << c.outcode;
  }
  // A switch whose alternative names itself is replaced a bounded number
  // of times, then there is no description.
  const Ddesc d = dlgparse(dlgsection("CMD s\ns ~\n  [1] LS-DYNA\ns.1 s\n", 52), "cmd", 8);
  EXPECT_EQ(d.status, dparse::notfound);
}

TEST(Dlgparse, SectionLines) {
  // A carriage return inside a line becomes a blank, giving "A  b", while one before the line feed
  // is dropped. The line of blanks ends the section, so C is not returned.
  const std::string text = std::string("A\r b\r\nB ") + std::string(60, 'x') + "\n  \nC\n";
  const std::vector<std::string> lines = dlgsection(text, 52);
  // An ASSERT, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "A  b");
  // "B " and 50 of the 60 x make up the 52 columns; the cut follows the width passed, as the call
  // with 50 shows.
  EXPECT_EQ(lines[1], "B " + std::string(50, 'x'));
  EXPECT_EQ(dlgsection(text, 50)[1].size(), 50u);
}

}  // namespace dlgparsetest
