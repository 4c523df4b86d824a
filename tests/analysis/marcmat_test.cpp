// The MARC, Fluent and ICFEP material commands: the records they leave after
// whole runs of command files, read back in their word layout by the test's
// own reader (lists in work array abaqmat through a count word and the words
// before the list, "timetemp" sets through shmatang), and every keyword row
// of the MARC tables checked against the layout from one table here.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/marc/marcmat.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace marctest {

using namespace hx;

// The helpers read global work arrays as the last run left them, so every check on a run has to
// stand before the next run of the same test. Word numbers start at 1. CellZones addresses the
// same parameter words directly, as 240 * (m - 1) + k, so material 3 starts at word 481.
double w(hxint m, hxint k) { return hxtest::matw(m, k); }
// The header words are shared between the three programs. The tests below find the MARC type code
// in word 1, the material number in word 2, the ICFEP element type in word 3 and the Fluent cell
// type in word 7.
hxint h(hxint m, hxint k) { return hxtest::math(m, k); }
using Result = hxtest::Matresult;
// Commands are run under "marc" unless the text itself switches program, as SideListAfterSets does
// with "lsdyna keyword". The records left by an earlier call do not carry over: a list cut short
// in a second run is expected to leave abaqmat with length 0, although the run before it stored
// two values.
Result session(const std::string& commands, bool ends = true) { return hxtest::matrun("marc", commands, ends); }

// The reader of the records: a list of material m (entries of per values)
// from its count word and its reference word, the reference being the words
// before the list in abaqmat.
std::vector<double> list(hxint m, hxint countword, hxint refword, hxint per) {
  // The count word holds entries, not words, so per has to match the keyword: 1 for a plain list,
  // 2 for pairs, 3 for triples. The wrong per still returns numbers, but too few or too many of
  // them.
  std::vector<double> v;
  const double n = w(m, countword), ref = w(m, refword);
  // Counts and references are stored as reals. A fraction here would mean that the word holds a
  // property value and not a count, for example after a layout mix-up.
  EXPECT_EQ(n, static_cast<hxint>(n));
  EXPECT_GE(ref, 0.0);
  // The reference is the number of words before the list, hence the + 1. With reference 13, count
  // 2 and per 1 the list is words 14 and 15.
  const hxint first = static_cast<hxint>(ref) + 1, count = per * static_cast<hxint>(n);
  EXPECT_LE(first + count - 1, walen(wa::abaqmat));
  // The expectations above do not stop the function when they fail, so the loop carries its own
  // upper bound. A count that runs past the end then gives a short list and a failed comparison,
  // not a read beyond the array.
  for (hxint k = 0; k < count && first + k <= walen(wa::abaqmat); ++k) v.push_back(wareal(wa::abaqmat, first + k));
  return v;
}
// A "timetemp" property: its sets, each the three coefficients and the
// pairs, found through the two words of each set in shmatang.
std::vector<std::vector<double>> propsets(hxint m, hxint countword, hxint refword) {
  // There are two levels of reference here. The material's words lead to a run of word couples in
  // shmatang, and each couple leads to the numbers in abaqmat. The count word holds the number of
  // sets, which may have different lengths.
  std::vector<std::vector<double>> sets;
  const hxint n = static_cast<hxint>(w(m, countword)), ref = static_cast<hxint>(w(m, refword));
  for (hxint i = 0; i < n; ++i) {
    // The first word of a couple is the number of abaqmat words before the set, the second its
    // number of pairs. With reference 1 the first couple is words 2 and 3, the second words 4 and
    // 5.
    const hxint at = static_cast<hxint>(wareal(wa::shmatang, ref + 1 + 2 * i));
    const hxint pairs = static_cast<hxint>(wareal(wa::shmatang, ref + 2 + 2 * i));
    std::vector<double> s;
    // A set takes 3 + 2 * pairs words. The pair count in shmatang leaves the three leading
    // coefficients out, so a set given as 1 2 3 10 100 20 200 has 2 pairs and 7 words.
    for (hxint k = 1; k <= 3 + 2 * pairs; ++k) s.push_back(wareal(wa::abaqmat, at + k));
    sets.push_back(s);
  }
  return sets;
}
// The last word of shmatang is its terminator and should read -1.0 after a command, whether the
// command appended to the array or stopped on an error. An empty shmatang still has this one word,
// which is why set references start at 1 and not at 0.
double last69() { return wareal(wa::shmatang, walen(wa::shmatang)); }

TEST(Marcmat, HandlerAndTypes) {
  // The materials are given out of order, 3 then 2 then 4, so that the sizing of the records is
  // tested apart from their filling. Material 2 has no class at all and must still get a record.
  Result r = session("marcmats 3 stm isots e 2.1e5 ;\nmarcmats 2 ;\nmarcmats 4 stm hypoelastic anexp ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(3, 1), 2);
  EXPECT_EQ(h(3, 2), 3);
  // No yield keyword was given, so the 1.0 is what "isots" stores by itself. It equals the
  // constant of "vm", the first choice of word 1 in the layout table.
  EXPECT_EQ(w(3, 1), 1.0);
  EXPECT_EQ(w(3, 5), 2.1e5);
  EXPECT_EQ(walen(wa::abaqmat), 0);
  // The one word is the terminator. Commands without "timetemp" sets or side lists add nothing to
  // this array, just as commands without lists leave abaqmat empty.
  EXPECT_EQ(walen(wa::shmatang), 1);
  EXPECT_EQ(matnums.maxmatno, 4);
  EXPECT_EQ(h(2, 1), 0);  // class ";": the records sized, nothing stored
  EXPECT_EQ(h(4, 1), 6);  // the 8 characters kept of "hypoelastic"
  // "anexp" is a choice without a value: the keyword alone writes its constant 1 into word 1.
  EXPECT_EQ(w(4, 1), 1.0);

  // Words of earlier commands stay; "lmc" then "vm", "kh" then "ch".
  r = session("marcmats 1 stm prots rttc 20 rtsh 30 ;\nmarcmats 1 stm isots lmc vm kh ch ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 1), 2);
  // A choice overwrites its word, so the last one given wins: "lmc" writes 2 and "vm" then 1; in
  // word 2 "kh" writes 2 and "ch" then 3.
  EXPECT_EQ(w(1, 1), 1.0);
  EXPECT_EQ(w(1, 2), 3.0);
  // Words 8 and 9 were written as "rttc" and "rtsh" of "prots". The type is now "isots", where the
  // layout gives the same words to "alpha" and "ty", so a change of type reinterprets old values
  // and does not clear them.
  EXPECT_EQ(w(1, 8), 20.0);
  EXPECT_EQ(w(1, 9), 30.0);

  // A type word that only begins with one, a wrong class, a type not built,
  // a keyword of another type: each refused, the file ends.
  const hxtest::Refusal refusals[] = {
      {"marcmats 1 stm isotsa ;", " error - invalid option"},
      {"marcmats 1 xyz isots ;", " error - invalid option"},
      {"marcmats 1 stm hypoelas vm ;", " error - invalid option"},
      {"marcmats 0 stm isots ;", " error - material number must be positive"},
      {"marcmats 1 stm isots temp tempts ;", " error - invalid option"},
  };
  // "isotsa" is refused while "hypoelastic" above is accepted, because a word is cut to 8
  // characters and then compared whole. "hypoelastic" becomes "hypoelas", a full match, but
  // "isotsa" has 6 characters and keeps its extra letter.
  hxtest::expectrefusals("marc", refusals);
  // The other classes; "bh" and "b1h1" share their words.
  r = session("marcmats 1 elm isoelmag per 2.5 ;\nmarcmats 2 msm orthomgs bhrel ortho b2h2 1 2 3 4 5 6 ; ; m11 3 ;\n"
              "marcmats 3 msm isomgst bhrel bh 1 2 3 4 ; b1h1 5 6 7 8 9 10 11 12 ; ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 1), 26);
  EXPECT_EQ(w(1, 5), 2.5);
  // Opening a sub-option writes its kind code into the first word of its block, here 56 for
  // "bhrel" in word 41. The choice "ortho" then goes to word 42 as 2.
  EXPECT_EQ(w(2, 41), 56.0);
  EXPECT_EQ(w(2, 42), 2.0);
  EXPECT_EQ(list(2, 44, 52, 2), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  // "m11" stands after the ";" that closes "bhrel". Its value arriving in word 5 shows that
  // control went back to the keywords of the type and that the command was not ended.
  EXPECT_EQ(w(2, 5), 3.0);
  // The second list replaces the first, since "bh" and "b1h1" have the same count and reference
  // words. Eight values are 4 pairs. The 6 words of material 2 and the 4 words of "bh" come before
  // them, which gives the reference 10 checked next.
  EXPECT_EQ(w(3, 43), 4.0);
  EXPECT_EQ(w(3, 51), 10.0);
  const hxtest::Refusal more[] = {{"marcmats 1 am isoacu bhrel ;", " error - invalid option"}};
  hxtest::expectrefusals("marc", more);
}

// "marcmats" at " merge>" defines its material as at " control>" (it was
// passed over there, its operands run as merge commands).
TEST(Marcmat, AtTheMergePhase) {
  // The block, "endpart" and "merge" lines are needed to bring the program to the merge phase
  // before the material command is read. The checks are the same words as for a command given at
  // the control phase.
  const Result r = session("block 1 2;1 2;1 2;0 1;0 1;0 1;\nendpart\nmerge\nmarcmats 1 stm isots e 2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 1), 2);
  EXPECT_EQ(h(1, 2), 1);
  EXPECT_EQ(w(1, 5), 2.0);
}

TEST(Marcmat, ListsAndReferences) {
  // Ten words first, then two lists of 3 and 2 values in one command.
  Result r = session("marcmats 1 stm isots vp 1 2 3 4 5 6 7 8 9 10 ; ;\n"
                     "marcmats 2 stm isots vp 11 12 13 ; damping modal 0.1 0.2 ; ; ;\n"
                     "marcmats 2 stm isots vp 21 22 ; ;");
  // The lists lie in abaqmat in the order they were closed: 1 to 10 in words 1 to 10, then 11 12
  // 13 in words 11 to 13, the damping fractions in 14 and 15, and 21 22 in 16 and 17.
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(list(1, 4, 15, 1), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Reference 0 is a valid value and means that the list starts at word 1. Whether a list exists
  // is told by its count word, not by its reference.
  EXPECT_EQ(w(1, 15), 0.0);
  EXPECT_EQ(w(2, 156), 2.0);
  EXPECT_EQ(w(2, 155), 13.0);
  // Word 157 is set to 1 along with the modal list. SubOptions shows that a later bare "damping"
  // sets it back to 0 while the count in word 156 stays, so the count alone does not tell whether
  // the list is in use.
  EXPECT_EQ(w(2, 157), 1.0);
  EXPECT_EQ(list(2, 156, 155, 1), (std::vector<double>{0.1, 0.2}));
  // The second "vp" re-points words 4 and 15; the first copy stays.
  EXPECT_EQ(w(2, 15), 15.0);
  EXPECT_EQ(list(2, 4, 15, 1), (std::vector<double>{21, 22}));
  // 17 words are 10 + 3 + 2 + 2, with the 3 words of the replaced "vp" still counted. Lists are
  // appended and not reused in place, so the references of other materials remain valid when one
  // list is given again.
  EXPECT_EQ(walen(wa::abaqmat), 17);
  EXPECT_EQ(wareal(wa::abaqmat, 11), 11.0);
  // The lists are gathered by the command itself, not in the scratch array
  // from its word 14001 on.
  std::vector<double> scratch;
  // The loop stops at the length of the array, as zbuffer may be shorter than 14010 words. The
  // comparison needs all ten values in a row to fail, so other uses of these words do not disturb
  // it.
  for (hxint k = 14001; k <= 14010 && k <= walen(wa::zbuffer); ++k) scratch.push_back(wareal(wa::zbuffer, k));
  EXPECT_NE(scratch, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  // A command that ends on an error after a list (the run ends there) keeps
  // the list; a list cut by ":" records nothing; a pair list as well.
  r = session("marcmats 1 stm isots vp 0.5 0.7 ; bad ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - invalid option"), std::string::npos) << r.out;
  // The list was recorded at its own ";" and not at the end of the command, so the refusal of the
  // next word, "bad", does not take it back.
  EXPECT_EQ(list(1, 4, 15, 1), (std::vector<double>{0.5, 0.7}));
  r = session("marcmats 1 stm isots vp 0.5 : ;", false);
  EXPECT_EQ(r.status, 1);
  // The value 0.5 had been read when ":" came. Neither the array nor the count word changed, which
  // shows that values are held back until the ";" of the list and then stored together.
  EXPECT_EQ(walen(wa::abaqmat), 0);
  EXPECT_EQ(w(1, 4), 0.0);
  r = session("marcmats 1 stm ogden mpse 1 2 : ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" illegal termination of the 2D list"), std::string::npos) << r.out;
  EXPECT_EQ(walen(wa::abaqmat), 0);
  r = session("marcmats 1 stm foam mpse 1 2 3 4 5 6 ; mpse 7 8 9 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // The first "mpse" list has 2 triples, 6 words, so the second one has 6 words before it. For
  // "foam" the count is in word 1 and the reference in word 8, unlike the "vp" lists with words 4
  // and 15.
  EXPECT_EQ(w(1, 8), 6.0);
  EXPECT_EQ(list(1, 1, 8, 3), (std::vector<double>{7, 8, 9}));
}

TEST(Marcmat, OrthotropicTypes) {
  // Material 1 has a type and no keywords, to show what the type stores by itself. Material 2
  // gives "vp" twice: the two values of the first list stay in front, so the second has reference
  // 2. Material 3 names "anels" and then "anisodat", which share word 3.
  Result r = session("marcmats 1 stm orthots ;\nmarcmats 2 stm orthots vp 1 2 ; vp 3 4 5 6 ; ;\n"
                     "marcmats 3 stm anisots anels anisodat c45 12.5 k22 1 k33 3 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 1), 4);
  EXPECT_EQ(w(1, 1), 1.0);
  // The type itself puts 1 into word 2 as well as into word 1. "isots" differs here: SubOptions
  // expects its word 2 to be 0 when no hardening keyword was given.
  EXPECT_EQ(w(1, 2), 1.0);
  EXPECT_EQ(w(2, 34), 2.0);
  EXPECT_EQ(list(2, 4, 34, 1), (std::vector<double>{3, 4, 5, 6}));
  EXPECT_EQ(h(3, 1), 5);
  EXPECT_EQ(w(3, 3), 2.0);
  EXPECT_EQ(w(3, 25), 12.5);
  EXPECT_EQ(w(3, 45), 1.0);
  // The conductivities do not fill a solid run of words. "k22" is word 45 and "k33" word 47, and
  // no "anisots" row of the layout table names word 46. A reader that counted its words on from
  // "k22" would put "k33" here.
  EXPECT_EQ(w(3, 46), 0.0);
  EXPECT_EQ(w(3, 47), 3.0);
}

TEST(Marcmat, GapSoilCompositeThermal) {
  // Several commands set a word and then set it again, or leave a sub-option and go on with the
  // type, since both depend on the order in which words are written. The lists of materials 3, 4,
  // 6 and 7 all go into one abaqmat, so their references also depend on the commands before.
  Result r = session("marcmats 1 stm gap tdg ci1 ;\nmarcmats 1 stm gap ;\nmarcmats 2 stm soil camclay linear ;\n"
                     "marcmats 3 stm composit percent ld 1 0.5 0 2 0.5 90 ; ;\n"
                     "marcmats 4 stm powder dens vymrd 1 0.5 ; ; e 7 ;\n"
                     "marcmats 5 tm isoth ankorien emiss 0.8 ;\n"
                     "marcmats 6 tm orthoth orthotem slopes sk22 1 2 3 4 ; ; k11 9 ;\n"
                     "marcmats 7 tm proth tempth lhtemp 5 6 7 ; ; ;\nmarcmats 8 hbm isobear tempbear ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(1, 1), 12);
  // The first "gap" command wrote 1 into words 7 and 8 with "tdg" and "ci1". The second names
  // neither and both read 0 again. These two words are therefore set anew by the type itself, in
  // contrast to plain values, which stay from one command to the next.
  EXPECT_EQ(w(1, 7), 0.0);
  EXPECT_EQ(w(1, 8), 0.0);
  // "camclay" wrote 3 and "linear" after it wrote 1. The three soil models are choices of one
  // word, so they replace each other and do not combine.
  EXPECT_EQ(w(2, 1), 1.0);
  EXPECT_EQ(w(3, 2), 1.0);
  EXPECT_EQ(list(3, 1, 4, 3), (std::vector<double>{1, 0.5, 0, 2, 0.5, 90}));
  EXPECT_EQ(w(4, 91), 48.0);
  // Materials before this one have stored 6 words for the "ld" triples, so the pair is at words 7
  // and 8 of abaqmat. The reader finds it through reference word 97, four words after count word
  // 93.
  EXPECT_EQ(list(4, 93, 97, 2), (std::vector<double>{1, 0.5}));
  EXPECT_EQ(w(4, 1), 7.0);
  EXPECT_EQ(h(5, 1), 17);
  EXPECT_EQ(w(5, 4), 1.0);
  EXPECT_EQ(w(5, 9), 0.8);
  // The keyword "orthotem" leads to different blocks by type: the thermal types write code 54 into
  // word 41, while "orthots" and "anisots" write code 52 into word 51. The lists differ as well:
  // "sk22" is counted in word 44 here and in word 68 there.
  EXPECT_EQ(w(6, 41), 54.0);
  EXPECT_EQ(w(6, 42), 1.0);
  EXPECT_EQ(list(6, 44, 55, 2), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(w(6, 5), 9.0);
  EXPECT_EQ(list(7, 45, 53, 3), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(h(8, 1), 20);
  EXPECT_EQ(w(8, 41), 55.0);
  const hxtest::Refusal refusals[] = {{"marcmats 1 tm orthoth tempth ;", " error - invalid option"},
                                      {"marcmats 1 tm proth orthotem ;", " error - invalid option"},
                                      {"marcmats 1 stm composit ld 1 2 3 : ;", " illegal termination of the 3D list"}};
  // The first two cases swap the temperature sub-options: "orthoth" knows only "orthotem" and
  // "proth" only "tempth". The third cuts a list of triples with ":" after a whole triple, so the
  // refusal comes from the terminator and not from a missing number.
  hxtest::expectrefusals("marc", refusals);
}

TEST(Marcmat, TimetempSets) {
  // Three levels of ";" are in play: one closes a set, the next closes the property, and the last
  // closes the command. The command also runs over two lines, with "pr" on the second, so a line
  // end must not end it.
  Result r = session("marcmats 2 stm timetemp mintemp 20 e 1 2 3 10 100 20 200 ; 4 5 6 30 300 ; ;\n"
                     "  pr 7 8 9 0.3 100 ; ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(2, 1), 10);
  // Word 1 is a plain value here, while words 3 to 9 hold the number of sets of one property each.
  // "yld" in word 5 was not given and stays 0.
  EXPECT_EQ(w(2, 1), 20.0);
  EXPECT_EQ(w(2, 3), 2.0);
  EXPECT_EQ(w(2, 4), 1.0);
  EXPECT_EQ(w(2, 5), 0.0);
  // shmatang held its terminator: the sets' words follow it, and a new
  // terminator follows them.
  EXPECT_EQ(w(2, 10), 1.0);
  // "e" has two sets and so takes 4 words of shmatang after the first one. "pr" therefore has 1 +
  // 4 = 5 words before its own couple.
  EXPECT_EQ(w(2, 11), 5.0);
  // The couples are (0, 2), (7, 1) and (12, 1). The first set has 3 + 2 * 2 = 7 words, so the
  // second starts after 7; that one has 3 + 2 * 1 = 5 words, so the "pr" set starts after 12. The
  // leading -1 stays in place as word 1.
  EXPECT_EQ(hxtest::arrayreals(wa::shmatang), (std::vector<double>{-1, 0, 2, 7, 1, 12, 1, -1}));
  const auto e = propsets(2, 3, 10);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0], (std::vector<double>{1, 2, 3, 10, 100, 20, 200}));
  EXPECT_EQ(e[1], (std::vector<double>{4, 5, 6, 30, 300}));
  EXPECT_EQ(propsets(2, 4, 11), (std::vector<std::vector<double>>{{7, 8, 9, 0.3, 100}}));

  // A word after the sets other than ";": refused, "pr" not started; the set
  // read stays recorded and shmatang still ends in -1.0.
  r = session("marcmats 1 stm timetemp e 1 2 3 10 100 ; pr 1 ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - illegal option in the property definition"), std::string::npos) << r.out;
  // The set was closed by its ";" before the wrong word came, so it is already counted. This
  // matches the plain lists, where a closed list also survives the refusal of a later word.
  EXPECT_EQ(w(1, 3), 1.0);
  EXPECT_EQ(w(1, 4), 0.0);
  EXPECT_EQ(last69(), -1.0);
  EXPECT_EQ(propsets(1, 3, 10), (std::vector<std::vector<double>>{{1, 2, 3, 10, 100}}));
}

// A side list appended after the MARC set words leaves them whole: the
// array ends in -1.0 after every command.
TEST(Marcmat, SideListAfterSets) {
  Result r = session("marcmats 1 stm timetemp e 1 2 3 10 100 20 200 ; ; ;\n"
                     "lsdyna keyword\nlsdymats 2 22 ea 1 beta 30 45 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(propsets(1, 3, 10), (std::vector<std::vector<double>>{{1, 2, 3, 10, 100, 20, 200}}));
  // Word 3 is the pair count of the set. It is checked by itself because a side list that began
  // one word too early, or overwrote the couples, would first be seen in these words.
  EXPECT_EQ(wareal(wa::shmatang, 3), 2.0);
  EXPECT_EQ(last69(), -1.0);
  // The angle list follows the terminator after the set words.
  EXPECT_EQ(w(2, static_cast<hxint>(Matreal::anglepos)), 4.0);
  const std::vector<double> all = hxtest::arrayreals(wa::shmatang);
  // The eight words are the 4 of the MARC command, the angle count, the 2 angles and the closing
  // terminator. An angle list without its terminator would give 7.
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(std::vector<double>(all.begin(), all.begin() + 3), (std::vector<double>{-1, 0, 2}));
  EXPECT_EQ(std::vector<double>(all.begin() + 4, all.begin() + 7), (std::vector<double>{2, 30, 45}));
}

TEST(Marcmat, SubOptions) {
  // The three commands cover sub-options in which an earlier keyword decides where a later one
  // goes or whether it is allowed. The refused "cc" is put at the very end, so that all words
  // before it are already stored when the run stops with status 1.
  Result r = session(
      "marcmats 1 stm isots damage pscn msan 0.3 ; ;\n"
      "marcmats 2 stm isots damage scn msen 400 ; faildata sfds hill x 1200 tfds tsaiwu ; ;\n"
      "marcmats 3 stm prots faildata ffds ffds eyc 0.02 ; orient xyplane or 30 ; cc ;\n");
  EXPECT_EQ(r.status, 1);  // "cc" is no keyword of "prots"
  EXPECT_EQ(w(1, 25), 60.0);
  EXPECT_EQ(w(1, 26), 1.0);
  // "msan" and "msen" share word 32: 0.3 is a mean strain under "pscn", 400 in material 2 a mean
  // stress under "scn". The choice in word 26 tells which one it is, so the two must be kept
  // together.
  EXPECT_EQ(w(1, 32), 0.3);
  EXPECT_EQ(w(1, 31), 0.0);
  EXPECT_EQ(w(2, 32), 400.0);
  EXPECT_EQ(w(2, 107), 61.0);
  // Word 108 collects the chosen sets as bits: "sfds" is 2 and "tfds" is 4, together 6. This
  // differs from the choices elsewhere, where the last keyword replaces the one before.
  EXPECT_EQ(w(2, 108), 6.0);
  // The set chosen last decides where criteria and values go. The sets are 14 words apart, with
  // their criterion in words 110, 124 and 138. "hill" and "x" follow "sfds" and go to 124 and 125,
  // while "tsaiwu" follows "tfds" and goes to 138.
  EXPECT_EQ(w(2, 124), 4.0);
  EXPECT_EQ(w(2, 125), 1200.0);
  EXPECT_EQ(w(2, 138), 5.0);
  // "ffds" is given twice and word 108 is still 1. Adding the constants would give 2, which is the
  // bit of "sfds", so a repeated keyword must set its bit and not add it.
  EXPECT_EQ(w(3, 108), 1.0);
  // "eyc" lies 4 words after the criterion word of its set: 110 + 4 = 114 for "ffds". In the
  // layout table, which uses the second set, the same keyword is at 124 + 4 = 128.
  EXPECT_EQ(w(3, 114), 0.02);
  EXPECT_EQ(w(3, 165), 71.0);
  EXPECT_EQ(w(3, 49), 6.0);
  EXPECT_EQ(w(3, 50), 30.0);

  // "cc" sets word 3 when it returns; "damping" at once resets word 157.
  r = session("marcmats 1 stm isots damping modal 0.1 ; ; cc ccs 2 ; ;\nmarcmats 1 stm isots damping ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // "isots" has no keyword for word 3 in the layout. The word marks that "cc" was used, while the
  // block of "cc" itself starts with its code 42 in word 41.
  EXPECT_EQ(w(1, 3), 1.0);
  EXPECT_EQ(w(1, 41), 42.0);
  EXPECT_EQ(w(1, 42), 2.0);
  EXPECT_EQ(w(1, 154), 70.0);
  EXPECT_EQ(w(1, 157), 0.0);
  // The count from the first command survives the second "damping". The list itself is not
  // removed; the reset is carried by word 157 alone.
  EXPECT_EQ(w(1, 156), 1.0);

  // A conditional keyword outside its state, and a criterion of "faildata"
  // before a set is chosen: refused, no word written outside the sets.
  const hxtest::Refusal refusals[] = {
      {"marcmats 1 stm isots damage scn msan 1 ;", " error - invalid option"},
      {"marcmats 1 stm isots damage ddr 1 ;", " error - invalid option"},
      {"marcmats 1 stm isots viscelpr shiftfn c1 1 ;", " error - invalid option"},
      {"marcmats 1 stm isots viscelpr shiftfn wlfe psd 1 ;", " error - invalid option"},
      {"marcmats 1 stm isots faildata hill ;", " error - invalid option"},
      {"marcmats 1 stm isots faildata x 5 ;", " error - invalid option"},
  };
  hxtest::expectrefusals("marc", refusals);
  r = session("marcmats 1 stm isots faildata x 5 ;", false);
  // "x" comes before a set is chosen, so there is no set to add its offset to. All 240 words are
  // scanned because a misplaced value could land anywhere in the record. Word 1 is left out for
  // the choice "isots" stores by itself, and word 107 for the code of "faildata".
  for (hxint k = 1; k <= 240; ++k)
    if (k != 1 && k != 107) {
      EXPECT_EQ(w(1, k), 0.0) << k;
    }

  // The sub-options are nested three deep: the four ";" close the list, "shiftfn", "viscelpr" and
  // the command in turn. "mooney" opens "viscelmo" and closes it at once, and its "c10" must then
  // be read as a keyword of the type.
  r = session("marcmats 1 stm isots viscelpr shiftfn rtt 2.7 pse psd 1 2 ; ; ; ;\n"
              "marcmats 2 stm ogden viscelog vodi 1 2 ; ; ;\nmarcmats 3 stm mooney viscelmo ; c10 1.5 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(1, 91), 43.0);
  EXPECT_EQ(w(1, 98), 47.0);
  // "rtt" is an integer word: 2.7 is cut to 2 and not rounded to 3, and it is stored as a real
  // like its neighbours.
  EXPECT_EQ(w(1, 101), 2.0);
  EXPECT_EQ(list(1, 100, 104, 1), (std::vector<double>{1, 2}));
  EXPECT_EQ(list(2, 93, 95, 2), (std::vector<double>{1, 2}));
  EXPECT_EQ(w(3, 91), 45.0);
  EXPECT_EQ(w(3, 1), 1.5);
  EXPECT_EQ(h(3, 1), 7);
}

// Two users of one shared block, or of words 103 and 104, on one material:
// the record keeps the format, a warning says so and the file goes on.
TEST(Marcmat, SharedBlocksWarn) {
  // Material 4 is the counter-case: it opens "temp" and "workhard" twice each, and a sub-option
  // following itself is no conflict. In material 3 "orient" is empty, yet the warning about word
  // 103 is still expected, so it depends on the option having been used and not on "uv1w" having
  // been written.
  Result r = session("marcmats 1 stm isots temp vyldtemp 1 2 ; ; tempts ; ;\n"
                     "marcmats 2 stm isots workhard ; strainra ; ;\n"
                     "marcmats 3 stm isots orient ; viscelpr shiftfn wlfe c2 5 ; ; ;\n"
                     "marcmats 4 stm isots temp ; temp ; workhard ; workhard ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - option tempts replaces temp in the shared words of material       1"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" warning - option strainra replaces workhard in the shared words of material       2"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" warning - option c2 shares its word 103 with another option of material       3"),
            std::string::npos)
      << r.out;
  // The total of 3 also proves that material 4 gave no warning. Searching for the three texts
  // alone would not show an extra one.
  EXPECT_NE(r.out.find("       3 WARNING(S)"), std::string::npos) << r.out;
  EXPECT_EQ(w(1, 51), 51.0);
  // The yield list counted under "temp" is still there after "tempts" took over the block. The two
  // formats use other words for their references: yield has word 59 under "temp" and 63 under
  // "tempts", where 59 counts the conductivity pairs. Leftover words thus change their meaning,
  // which is why the replacement is reported.
  EXPECT_EQ(w(1, 53), 1.0);
  EXPECT_EQ(w(2, 91), 40.0);
  // The warning does not hold the value back: "c2" is stored in its word, and the run still ends
  // with status 0.
  EXPECT_EQ(w(3, 103), 5.0);
}

// One table, transcribed from the record layout: every keyword of every
// built reader, with its prompt and its word(s); the path names the type and
// the sub-options (and the state keywords) that lead to it.
struct Row {
  // Words are separated by blanks: the type first, then the sub-options in the order they are
  // opened. A state keyword such as "pscn", "wlfe" or "sfds" stands at the place where the command
  // needs it, before the keyword under test.
  const char* path;
  const char* key;
  // The kind decides three things in EveryKeywordRow: the value typed after the keyword, whether
  // the prompt is compared, and how the words are read back.
  char kind;  // v value, i integer, c choice, l list, p pairs, t triples, s sub (word := value), e property
  // Compared exactly, blanks and spelling included, for all kinds but 'c' and 's'. Those two ask
  // for no value, so their rows leave it empty.
  const char* prompt;
  // For lists, pairs, triples and properties this is the count word; for the other kinds it is the
  // word that receives the value, the constant or the code.
  hxint word;
  // For 'v' and 'i' the field is not read and stands at 0. For a property it is the word that
  // holds the reference into shmatang, as in {"timetemp", "e", 'e', ..., 3, 10}: 3 counts the sets
  // and 10 refers to them.
  double value;  // the choice's constant; a list's reference word; a sub's kind code
};
// A new keyword in the command's tables needs a row here, or EveryKeywordRow fails at its end. The
// keywords of a sub-option that several types share are listed under one type only, such as "isots
// temp", because completeness is judged by reader and not by path. Slope and value keywords, such
// as "syldtemp" and "vyldtemp", share their words. Some word numbers are skipped on purpose of the
// layout, as between "im11" in word 8 and "im33" in word 10.
const Row layout[] = {
    // "prots"
    {"prots", "e", 'v', " modulus :", 1, 0}, {"prots", "pr", 'v', " ratio :", 2, 0},
    {"prots", "rho", 'v', " rho :", 3, 0}, {"prots", "alpha", 'v', " coefficient :", 4, 0},
    {"prots", "tinit", 'v', " temperature :", 5, 0}, {"prots", "ty", 'v', " yield :", 6, 0},
    {"prots", "ab", 'v', " stress :", 7, 0}, {"prots", "rttc", 'v', " temperature :", 8, 0},
    {"prots", "rtsh", 'v', " temperature :", 9, 0}, {"prots", "rrho", 'v', " rho :", 10, 0},
    {"prots", "emiss", 'v', " emissivity :", 11, 0}, {"prots", "strainra", 's', "", 91, 40},
    {"prots", "workhard", 's', "", 91, 41}, {"prots", "temp", 's', "", 51, 50},
    {"prots", "tempts", 's', "", 51, 51}, {"prots", "damage", 's', "", 25, 60},
    {"prots", "faildata", 's', "", 107, 61}, {"prots", "damping", 's', "", 154, 70},
    {"prots", "orient", 's', "", 165, 71},
    // "isots"
    {"isots", "vm", 'c', "", 1, 1}, {"isots", "lmc", 'c', "", 1, 2}, {"isots", "pmc", 'c', "", 1, 3},
    {"isots", "bmc", 'c', "", 1, 4}, {"isots", "nornl", 'c', "", 1, 5}, {"isots", "cmnornl", 'c', "", 1, 6},
    {"isots", "rpornl", 'c', "", 1, 7}, {"isots", "aornl", 'c', "", 1, 8}, {"isots", "genplast", 'c', "", 1, 9},
    {"isots", "vspl", 'c', "", 1, 10}, {"isots", "ih", 'c', "", 2, 1}, {"isots", "kh", 'c', "", 2, 2},
    {"isots", "ch", 'c', "", 2, 3}, {"isots", "vp", 'l', "viscoplastic parameter:", 4, 15},
    {"isots", "e", 'v', " modulus :", 5, 0}, {"isots", "pr", 'v', " ratio :", 6, 0},
    {"isots", "rho", 'v', " rho :", 7, 0}, {"isots", "alpha", 'v', " coefficient :", 8, 0},
    {"isots", "ty", 'v', " yield :", 9, 0}, {"isots", "ab", 'v', " stress :", 10, 0},
    {"isots", "co", 'v', " tc :", 11, 0}, {"isots", "sh", 'v', " sh :", 12, 0},
    {"isots", "hrho", 'v', " hrho :", 13, 0}, {"isots", "emiss", 'v', " emissivity :", 14, 0},
    {"isots", "strainra", 's', "", 91, 40}, {"isots", "workhard", 's', "", 91, 41},
    {"isots", "cc", 's', "", 41, 42}, {"isots", "viscelpr", 's', "", 91, 43},
    {"isots", "temp", 's', "", 51, 50}, {"isots", "tempts", 's', "", 51, 51},
    {"isots", "damage", 's', "", 25, 60}, {"isots", "faildata", 's', "", 107, 61},
    {"isots", "damping", 's', "", 154, 70}, {"isots", "orient", 's', "", 165, 71},
    // "isorpts"
    {"isorpts", "py", 'v', " py :", 1, 0}, {"isorpts", "rho", 'v', " rho :", 2, 0},
    {"isorpts", "alpha", 'v', " coefficient :", 3, 0}, {"isorpts", "ty", 'v', " yield :", 4, 0},
    {"isorpts", "co", 'v', " tc :", 5, 0}, {"isorpts", "sh", 'v', " sh :", 6, 0},
    {"isorpts", "hrho", 'v', " hrho :", 7, 0}, {"isorpts", "emiss", 'v', " emissivity :", 8, 0},
    {"isorpts", "strainra", 's', "", 91, 40}, {"isorpts", "workhard", 's', "", 91, 41},
    {"isorpts", "temp", 's', "", 51, 50}, {"isorpts", "tempts", 's', "", 51, 51},
    {"isorpts", "damage", 's', "", 25, 60}, {"isorpts", "faildata", 's', "", 107, 61},
    {"isorpts", "damping", 's', "", 154, 70}, {"isorpts", "orient", 's', "", 165, 71},
    // "hypoelas"
    {"hypoelas", "anexp", 'c', "", 1, 1}, {"hypoelas", "rho", 'v', " rho :", 2, 0},
    {"hypoelas", "alpha", 'v', " coefficient :", 3, 0}, {"hypoelas", "co", 'v', " tc :", 4, 0},
    {"hypoelas", "sh", 'v', " sh :", 5, 0}, {"hypoelas", "rs", 'v', " rs :", 6, 0},
    {"hypoelas", "hrho", 'v', " hrho :", 7, 0}, {"hypoelas", "temp", 's', "", 51, 50},
    {"hypoelas", "tempts", 's', "", 51, 51}, {"hypoelas", "faildata", 's', "", 107, 61},
    {"hypoelas", "damping", 's', "", 154, 70}, {"hypoelas", "orient", 's', "", 165, 71},
    // "mooney", "ogden", "foam"
    {"mooney", "c10", 'v', " constant :", 1, 0}, {"mooney", "c01", 'v', " constant :", 2, 0},
    {"mooney", "rho", 'v', " rho :", 3, 0}, {"mooney", "alpha", 'v', " coefficient :", 4, 0},
    {"mooney", "c11", 'v', " constant :", 5, 0}, {"mooney", "c20", 'v', " constant :", 6, 0},
    {"mooney", "c30", 'v', " constant :", 7, 0}, {"mooney", "co", 'v', " co :", 8, 0},
    {"mooney", "sh", 'v', " sh :", 9, 0}, {"mooney", "hrho", 'v', " hrho :", 10, 0},
    {"mooney", "viscelmo", 's', "", 91, 45}, {"mooney", "temp", 's', "", 51, 50},
    {"mooney", "tempts", 's', "", 51, 51}, {"mooney", "faildata", 's', "", 107, 61},
    {"mooney", "damping", 's', "", 154, 70},
    {"ogden", "bm", 'v', " modulus :", 2, 0}, {"ogden", "rho", 'v', " rho :", 3, 0},
    {"ogden", "alpha", 'v', " coefficient :", 4, 0}, {"ogden", "co", 'v', " tc :", 5, 0},
    {"ogden", "sh", 'v', " sh :", 6, 0}, {"ogden", "hrho", 'v', " hrho :", 7, 0},
    {"ogden", "mpse", 'p', "modulus :", 1, 8}, {"ogden", "viscelog", 's', "", 91, 46},
    {"ogden", "temp", 's', "", 51, 50}, {"ogden", "tempts", 's', "", 51, 51},
    {"ogden", "faildata", 's', "", 107, 61}, {"ogden", "damping", 's', "", 154, 70},
    {"foam", "rho", 'v', " rho :", 2, 0}, {"foam", "alpha", 'v', " coefficient :", 3, 0},
    {"foam", "co", 'v', " co :", 4, 0}, {"foam", "sh", 'v', " sh :", 5, 0}, {"foam", "hrho", 'v', " hrho :", 6, 0},
    {"foam", "mpse", 't', "modulus :", 1, 8}, {"foam", "temp", 's', "", 51, 50},
    {"foam", "tempts", 's', "", 51, 51}, {"foam", "faildata", 's', "", 107, 61},
    {"foam", "damping", 's', "", 154, 70},
    // "timetemp", "creep"
    {"timetemp", "mintemp", 'v', " mintemp :", 1, 0}, {"timetemp", "maxtemp", 'v', " maxtemp :", 2, 0},
    {"timetemp", "e", 'e', "Young's Modulus", 3, 10}, {"timetemp", "pr", 'e', "Poisson's Ratio", 4, 11},
    {"timetemp", "yld", 'e', "Yield Point", 5, 12}, {"timetemp", "whr", 'e', "Work Hardening Rate", 6, 13},
    {"timetemp", "alpha", 'e', "Coefficient of Thermal Expansion", 7, 14},
    {"timetemp", "co", 'e', "Coefficient of Thermal Conductivity", 8, 15},
    {"timetemp", "sh", 'e', "Specific Heat", 9, 16}, {"timetemp", "faildata", 's', "", 107, 61},
    {"timetemp", "damping", 's', "", 154, 70},
    {"creep", "slopes", 'c', "", 1, 1}, {"creep", "values", 'c', "", 1, 2},
    {"creep", "ncsr", 'v', " constant :", 6, 0}, {"creep", "cstrat", 'v', " tolerance :", 7, 0},
    {"creep", "cstret", 'v', " tolerance :", 8, 0}, {"creep", "avrf", 'c', "", 9, 1},
    {"creep", "crplawf", 'c', "", 18, 1}, {"creep", "scvte", 'p', "slope of creep strain rate:", 2, 10},
    {"creep", "vcvte", 'p', "value of creep strain rate:", 2, 10},
    {"creep", "scvts", 'p', "slope of creep strain rate:", 3, 11},
    {"creep", "vcvts", 'p', "value of creep strain rate:", 3, 11},
    {"creep", "scvcs", 'p', "slope of creep strain rate:", 4, 12},
    {"creep", "vcvcs", 'p', "value of creep strain rate:", 4, 12},
    {"creep", "scvti", 'p', "slope of creep strain rate:", 5, 13},
    {"creep", "vcvti", 'p', "value of creep strain rate:", 5, 13},
    // "orthots", "anisots", "viscelor", "orthotem"
    {"orthots", "vm", 'c', "", 1, 1.0},
    {"orthots", "nornl", 'c', "", 1, 5.0},
    {"orthots", "cmnornl", 'c', "", 1, 6.0},
    {"orthots", "rpornl", 'c', "", 1, 7.0},
    {"orthots", "aornl", 'c', "", 1, 8.0},
    {"orthots", "genplast", 'c', "", 1, 9.0},
    {"orthots", "vspl", 'c', "", 1, 10.0},
    {"orthots", "ih", 'c', "", 2, 1.0},
    {"orthots", "kh", 'c', "", 2, 2.0},
    {"orthots", "ch", 'c', "", 2, 3.0},
    {"orthots", "ianels", 'c', "", 3, 1.0},
    {"orthots", "vp", 'l', "viscoplastic parameter:", 4, 34},
    {"orthots", "e11", 'v', " modulus :", 5, 0},
    {"orthots", "e22", 'v', " modulus :", 6, 0},
    {"orthots", "e33", 'v', " modulus :", 7, 0},
    {"orthots", "v12", 'v', " ratio :", 8, 0},
    {"orthots", "v23", 'v', " ratio :", 9, 0},
    {"orthots", "v31", 'v', " ratio :", 10, 0},
    {"orthots", "rho", 'v', " rho :", 11, 0},
    {"orthots", "g12", 'v', " modulus :", 12, 0},
    {"orthots", "g23", 'v', " modulus :", 13, 0},
    {"orthots", "g31", 'v', " modulus :", 14, 0},
    {"orthots", "a11", 'v', " coefficient :", 15, 0},
    {"orthots", "a22", 'v', " coefficient :", 16, 0},
    {"orthots", "a33", 'v', " coefficient :", 17, 0},
    {"orthots", "ty", 'v', "yield stress :", 18, 0},
    {"orthots", "ab", 'v', "ORNL yield stress :", 19, 0},
    {"orthots", "yrdir1", 'v', " ratio :", 20, 0},
    {"orthots", "yrdir2", 'v', " ratio :", 21, 0},
    {"orthots", "yrdir3", 'v', " ratio :", 22, 0},
    {"orthots", "yrshr1", 'v', " ratio :", 23, 0},
    {"orthots", "yrshr2", 'v', " ratio :", 24, 0},
    {"orthots", "yrshr3", 'v', " ratio :", 25, 0},
    {"orthots", "k11", 'v', " conductivity :", 26, 0},
    {"orthots", "k22", 'v', " conductivity :", 27, 0},
    {"orthots", "k33", 'v', " conductivity :", 28, 0},
    {"orthots", "hrho", 'v', " hrho :", 29, 0},
    {"orthots", "sh", 'v', " specific heat :", 30, 0},
    {"orthots", "r11", 'v', " R11 :", 31, 0},
    {"orthots", "r22", 'v', " R22 :", 32, 0},
    {"orthots", "r33", 'v', " R33 :", 33, 0},
    {"anisots", "vm", 'c', "", 1, 1.0},
    {"anisots", "nornl", 'c', "", 1, 5.0},
    {"anisots", "cmnornl", 'c', "", 1, 6.0},
    {"anisots", "rpornl", 'c', "", 1, 7.0},
    {"anisots", "aornl", 'c', "", 1, 8.0},
    {"anisots", "ih", 'c', "", 2, 1.0},
    {"anisots", "kh", 'c', "", 2, 2.0},
    {"anisots", "ch", 'c', "", 2, 3.0},
    {"anisots", "anels", 'c', "", 3, 1.0},
    {"anisots", "anisodat", 'c', "", 3, 2.0},
    {"anisots", "rho", 'v', " rho :", 4, 0},
    {"anisots", "ty", 'v', " yield :", 5, 0},
    {"anisots", "ab", 'v', " stress :", 6, 0},
    {"anisots", "hrho", 'v', " hrho :", 7, 0},
    {"anisots", "sh", 'v', " sh :", 8, 0},
    {"anisots", "a11", 'v', " coefficient :", 30, 0},
    {"anisots", "a12", 'v', " coefficient :", 31, 0},
    {"anisots", "a13", 'v', " coefficient :", 32, 0},
    {"anisots", "a22", 'v', " coefficient :", 33, 0},
    {"anisots", "a23", 'v', " coefficient :", 34, 0},
    {"anisots", "a33", 'v', " coefficient :", 35, 0},
    {"anisots", "yrdir1", 'v', " ratio :", 36, 0},
    {"anisots", "yrdir2", 'v', " ratio :", 37, 0},
    {"anisots", "yrdir3", 'v', " ratio :", 38, 0},
    {"anisots", "yrshr1", 'v', " ratio :", 39, 0},
    {"anisots", "yrshr2", 'v', " ratio :", 40, 0},
    {"anisots", "yrshr3", 'v', " ratio :", 41, 0},
    {"anisots", "k11", 'v', " conductivity :", 42, 0},
    {"anisots", "k12", 'v', " conductivity :", 43, 0},
    {"anisots", "k13", 'v', " conductivity :", 44, 0},
    {"anisots", "k22", 'v', " conductivity :", 45, 0},
    {"anisots", "k33", 'v', " conductivity :", 47, 0},
    {"anisots", "c11", 'v', " c11 :", 9, 0},
    {"anisots", "c12", 'v', " c12 :", 10, 0},
    {"anisots", "c13", 'v', " c13 :", 11, 0},
    {"anisots", "c14", 'v', " c14 :", 12, 0},
    {"anisots", "c15", 'v', " c15 :", 13, 0},
    {"anisots", "c16", 'v', " c16 :", 14, 0},
    {"anisots", "c22", 'v', " c22 :", 15, 0},
    {"anisots", "c23", 'v', " c23 :", 16, 0},
    {"anisots", "c24", 'v', " c24 :", 17, 0},
    {"anisots", "c25", 'v', " c25 :", 18, 0},
    {"anisots", "c26", 'v', " c26 :", 19, 0},
    {"anisots", "c33", 'v', " c33 :", 20, 0},
    {"anisots", "c34", 'v', " c34 :", 21, 0},
    {"anisots", "c35", 'v', " c35 :", 22, 0},
    {"anisots", "c36", 'v', " c36 :", 23, 0},
    {"anisots", "c44", 'v', " c44 :", 24, 0},
    {"anisots", "c45", 'v', " c45 :", 25, 0},
    {"anisots", "c46", 'v', " c46 :", 26, 0},
    {"anisots", "c55", 'v', " c55 :", 27, 0},
    {"anisots", "c56", 'v', " c56 :", 28, 0},
    {"anisots", "c66", 'v', " c66 :", 29, 0},
    {"orthots viscelor", "nterm", 'i', " nterm :", 92, 0},
    {"orthots viscelor", "tc", 'v', " tc :", 93, 0},
    {"orthots viscelor", "exxn", 'v', " exxn :", 94, 0},
    {"orthots viscelor", "eyyn", 'v', " eyyn :", 95, 0},
    {"orthots viscelor", "ezzn", 'v', " ezzn :", 96, 0},
    {"orthots viscelor", "vxyn", 'v', " vxyn :", 97, 0},
    {"orthots viscelor", "vyzn", 'v', " vyzn :", 98, 0},
    {"orthots viscelor", "vzxn", 'v', " vzxn :", 99, 0},
    {"orthots viscelor", "gxyn", 'v', " gxyn :", 100, 0},
    {"orthots viscelor", "gyzn", 'v', " gyzn :", 101, 0},
    {"orthots viscelor", "gzxn", 'v', " gzxn :", 102, 0},
    {"orthots orthotem", "slopes", 'c', "", 52, 1}, {"orthots orthotem", "values", 'c', "", 52, 2},
    {"orthots orthotem", "syldtemp", 'p', "slope of yield:", 53, 72}, {"orthots orthotem", "vyldtemp", 'p', "value of yield:", 53, 72},
    {"orthots orthotem", "se11", 'p', "slope of e11:", 54, 73}, {"orthots orthotem", "ve11", 'p', "value of e11:", 54, 73},
    {"orthots orthotem", "se22", 'p', "slope of e22:", 55, 74}, {"orthots orthotem", "ve22", 'p', "value of e22:", 55, 74},
    {"orthots orthotem", "se33", 'p', "slope of e33:", 56, 75}, {"orthots orthotem", "ve33", 'p', "value of e33:", 56, 75},
    {"orthots orthotem", "sv12", 'p', "slope of v12:", 57, 76}, {"orthots orthotem", "vv12", 'p', "value of v12:", 57, 76},
    {"orthots orthotem", "sv23", 'p', "slope of v23:", 58, 77}, {"orthots orthotem", "vv23", 'p', "value of v23:", 58, 77},
    {"orthots orthotem", "sv31", 'p', "slope of v31:", 59, 78}, {"orthots orthotem", "vv31", 'p', "value of v31:", 59, 78},
    {"orthots orthotem", "sg12", 'p', "slope of g12:", 60, 79}, {"orthots orthotem", "vg12", 'p', "value of g12:", 60, 79},
    {"orthots orthotem", "sg23", 'p', "slope of g23:", 61, 80}, {"orthots orthotem", "vg23", 'p', "value of g23:", 61, 80},
    {"orthots orthotem", "sg31", 'p', "slope of g31:", 62, 81}, {"orthots orthotem", "vg31", 'p', "value of g31:", 62, 81},
    {"orthots orthotem", "sa11", 'p', "slope of a11:", 63, 82}, {"orthots orthotem", "va11", 'p', "value of a11:", 63, 82},
    {"orthots orthotem", "sa22", 'p', "slope of a22:", 64, 83}, {"orthots orthotem", "va22", 'p', "value of a22:", 64, 83},
    {"orthots orthotem", "sa33", 'p', "slope of a33:", 65, 84}, {"orthots orthotem", "va33", 'p', "value of a33:", 65, 84},
    {"orthots orthotem", "swhtemp", 'p', "slope of work hardening:", 66, 85}, {"orthots orthotem", "vwhtemp", 'p', "value of work hardening:", 66, 85},
    {"orthots orthotem", "sk11", 'p', "slope of k11:", 67, 86}, {"orthots orthotem", "vk11", 'p', "value of k11:", 67, 86},
    {"orthots orthotem", "sk22", 'p', "slope of k22:", 68, 87}, {"orthots orthotem", "vk22", 'p', "value of k22:", 68, 87},
    {"orthots orthotem", "sk33", 'p', "slope of k33:", 69, 88}, {"orthots orthotem", "vk33", 'p', "value of k33:", 69, 88},
    {"orthots orthotem", "sshtemp", 'p', "slope of specific heat:", 70, 89}, {"orthots orthotem", "vshtemp", 'p', "value of specific heat:", 70, 89},
    {"orthots orthotem", "lhtemp", 't', "latent heat:", 71, 90}, {"orthots orthotem", "vlhtemp", 't', "latent heat:", 71, 90},
    {"orthots", "strainra", 's', "", 91, 40}, {"orthots", "workhard", 's', "", 91, 41},
    {"orthots", "viscelor", 's', "", 91, 44}, {"orthots", "orthotem", 's', "", 51, 52},
    {"orthots", "faildata", 's', "", 107, 61}, {"orthots", "damping", 's', "", 154, 70},
    {"orthots", "orient", 's', "", 165, 71},
    {"anisots", "strainra", 's', "", 91, 40}, {"anisots", "workhard", 's', "", 91, 41},
    {"anisots", "viscelor", 's', "", 91, 44}, {"anisots", "orthotem", 's', "", 51, 52},
    {"anisots", "faildata", 's', "", 107, 61}, {"anisots", "damping", 's', "", 154, 70},
    {"anisots", "orient", 's', "", 165, 71},
    // "gap", "powder", "soil", "composit", "dens"; the thermal and bearing types
    {"gap", "gd", 'v', " gap distance:", 1, 0},
    {"gap", "mi", 'v', "  coeff of friction:", 2, 0},
    {"gap", "kgap", 'v', " kgap:", 3, 0},
    {"gap", "kfrict", 'v', " kfrict:", 4, 0},
    {"gap", "mr1", 'v', " mr1:", 5, 0},
    {"gap", "mr4", 'v', " mr4:", 6, 0},
    {"gap", "fdg", 'c', "", 7, 0.0},
    {"gap", "tdg", 'c', "", 7, 1.0},
    {"gap", "oi1", 'c', "", 8, 0.0},
    {"gap", "ci1", 'c', "", 8, 1.0},
    {"powder", "e", 'v', " modulus :", 1, 0},
    {"powder", "pr", 'v', " ratio :", 2, 0},
    {"powder", "rho", 'v', " rho :", 3, 0},
    {"powder", "alpha", 'v', " alpha :", 4, 0},
    {"powder", "cys", 'v', " yield :", 5, 0},
    {"powder", "gm", 'v', " gama :", 6, 0},
    {"powder", "bt", 'v', " beta :", 7, 0},
    {"powder", "vy", 'v', " viscosity :", 8, 0},
    {"powder", "co", 'v', " conductivity :", 9, 0},
    {"powder", "sh", 'v', " spec. heat :", 10, 0},
    {"powder", "hrho", 'v', " hrho :", 11, 0},
    {"powder", "q1", 'v', " q1 :", 12, 0},
    {"powder", "q2", 'v', " q2 :", 13, 0},
    {"powder", "q3", 'v', " q3 :", 14, 0},
    {"powder", "q4", 'v', " q4 :", 15, 0},
    {"powder", "b1", 'v', " b1 :", 16, 0},
    {"powder", "b2", 'v', " b2 :", 17, 0},
    {"powder", "b3", 'v', " b3 :", 18, 0},
    {"powder", "b4", 'v', " b4 :", 19, 0},
    {"soil", "linear", 'c', "", 1, 1.0},
    {"soil", "nonlinea", 'c', "", 1, 2.0},
    {"soil", "camclay", 'c', "", 1, 3.0},
    {"soil", "e", 'v', " modulus :", 2, 0},
    {"soil", "pr", 'v', " ratio :", 3, 0},
    {"soil", "rho", 'v', " rho :", 4, 0},
    {"soil", "alpha", 'v', " alpha :", 5, 0},
    {"soil", "ys", 'v', " yield strength:", 6, 0},
    {"soil", "bmf", 'v', " bmf :", 7, 0},
    {"soil", "dvf", 'v', " dvf :", 8, 0},
    {"soil", "ps", 'v', " permeability :", 9, 0},
    {"soil", "vcr", 'v', " vcr :", 10, 0},
    {"soil", "rr", 'v', " rr :", 11, 0},
    {"soil", "scsl", 'v', " scsl :", 12, 0},
    {"composit", "actual", 'c', "", 2, 0.0},
    {"composit", "percent", 'c', "", 2, 1.0},
    {"composit", "zpos", 'v', " fti :", 3, 0},
    {"composit", "ld", 't', "material no:", 1, 4},
    {"powder dens", "vymrd", 'p', "Young's Modulus:", 93, 97},
    {"powder dens", "symrd", 'p', "slope of Young's Modulus:", 93, 97},
    {"powder dens", "vprrd", 'p', "Poisson's Ratio:", 94, 98},
    {"powder dens", "sprrd", 'p', "slope of Poisson's Ratio:", 94, 98},
    {"powder dens", "vcrd", 'p', "Conductivity:", 95, 99},
    {"powder dens", "scrd", 'p', "slope of conductivity:", 95, 99},
    {"powder dens", "vshrd", 'p', "Specific Heat:", 96, 100},
    {"powder dens", "sshrd", 'p', "slope of specific heat:", 96, 100},
    {"proth", "rttc", 'v', " rttc :", 3, 0},
    {"proth", "rtsh", 'v', " rtsh :", 4, 0},
    {"proth", "rrho", 'v', " rrho :", 5, 0},
    {"proth", "rr", 'v', " rr :", 6, 0},
    {"proth", "emiss", 'v', " emissivity :", 7, 0},
    {"isoth", "ankorien", 'c', "", 4, 1.0},
    {"isoth", "co", 'v', " co :", 5, 0},
    {"isoth", "sh", 'v', " sh :", 6, 0},
    {"isoth", "rho", 'v', " rho :", 7, 0},
    {"isoth", "r", 'v', " r :", 8, 0},
    {"isoth", "emiss", 'v', " emissivity :", 9, 0},
    {"orthoth", "ankorien", 'c', "", 4, 1.0},
    {"orthoth", "k11", 'v', " k11 :", 5, 0},
    {"orthoth", "k22", 'v', " k22 :", 6, 0},
    {"orthoth", "k33", 'v', " k33 :", 7, 0},
    {"orthoth", "rho", 'v', " rho :", 8, 0},
    {"orthoth", "sh", 'v', " sh :", 9, 0},
    {"orthoth", "r11", 'v', " r11 :", 10, 0},
    {"orthoth", "r22", 'v', " r22 :", 11, 0},
    {"orthoth", "r33", 'v', " r33 :", 12, 0},
    {"orthoth", "emiss", 'v', " emiss :", 13, 0},
    {"anisoth", "ankond", 'c', "", 4, 1.0},
    {"anisoth", "rho", 'v', " rho :", 5, 0},
    {"anisoth", "sh", 'v', " sh :", 6, 0},
    {"anisoth", "emiss", 'v', " emiss :", 7, 0},
    {"anisoth", "k11", 'v', " k11 :", 8, 0},
    {"anisoth", "k12", 'v', " k12 :", 9, 0},
    {"anisoth", "k13", 'v', " k13 :", 10, 0},
    {"anisoth", "k22", 'v', " k22 :", 11, 0},
    {"anisoth", "k23", 'v', " k23 :", 12, 0},
    {"anisoth", "k33", 'v', " k33 :", 13, 0},
    {"isobear", "rtv", 'v', " rtv :", 4, 0},
    {"isobear", "cp", 'v', " cp :", 5, 0},
    {"isobear", "rmdl", 'v', " rmdl :", 6, 0},
    {"proth tempth", "scotemp", 'p', "slope of conductivity:", 43, 51},
    {"proth tempth", "vcotemp", 'p', "value of conductivity:", 43, 51},
    {"proth tempth", "sshtemp", 'p', "slope of specific heat:", 44, 52},
    {"proth tempth", "vshtemp", 'p', "value of specific heat:", 44, 52},
    {"proth tempth", "lhtemp", 't', "latent heat:", 45, 53},
    {"proth tempth", "vlhtemp", 't', "latent heat:", 45, 53},
    {"proth tempth", "sretemp", 'p', "slope of resisitivity:", 46, 54},
    {"proth tempth", "vretemp", 'p', "value of resisitivity:", 46, 54},
    {"proth tempth", "setemp", 'p', "slope of emissivity:", 47, 55},
    {"proth tempth", "vetemp", 'p', "value of emissivity:", 47, 55},
    {"orthoth orthotem", "sk11", 'p', "slope of k11:", 43, 54},
    {"orthoth orthotem", "vk11", 'p', "value of k11:", 43, 54},
    {"orthoth orthotem", "sk22", 'p', "slope of k22:", 44, 55},
    {"orthoth orthotem", "vk22", 'p', "value of k22:", 44, 55},
    {"orthoth orthotem", "sk33", 'p', "slope of k33:", 45, 56},
    {"orthoth orthotem", "vk33", 'p', "value of k33:", 45, 56},
    {"orthoth orthotem", "sshtemp", 'p', "slope of specific heat:", 46, 57},
    {"orthoth orthotem", "vshtemp", 'p', "value of specific heat:", 46, 57},
    {"orthoth orthotem", "lhtemp", 't', "latent heat:", 47, 58},
    {"orthoth orthotem", "vlhtemp", 't', "latent heat:", 47, 58},
    {"orthoth orthotem", "sr11", 'p', "slope of r11:", 48, 59},
    {"orthoth orthotem", "vr11", 'p', "value of r11:", 48, 59},
    {"orthoth orthotem", "sr22", 'p', "slope of r22:", 49, 60},
    {"orthoth orthotem", "vr22", 'p', "value of r22:", 49, 60},
    {"orthoth orthotem", "sr33", 'p', "slope of r33:", 50, 61},
    {"orthoth orthotem", "vr33", 'p', "value of r33:", 50, 61},
    {"orthoth orthotem", "setemp", 'p', "slope of emissivity:", 51, 62},
    {"orthoth orthotem", "vetemp", 'p', "value of emissivity:", 51, 62},
    {"isobear tempbear", "svitemp", 'p', "slope of viscosity:", 43, 47},
    {"powder", "dens", 's', "", 91, 48}, {"powder", "temp", 's', "", 51, 50}, {"powder", "tempts", 's', "", 51, 51},
    {"powder", "faildata", 's', "", 107, 61}, {"powder", "damping", 's', "", 154, 70},
    {"soil", "workhard", 's', "", 91, 41}, {"soil", "temp", 's', "", 51, 50}, {"soil", "tempts", 's', "", 51, 51},
    {"soil", "faildata", 's', "", 107, 61}, {"soil", "damping", 's', "", 154, 70},
    {"powder dens", "slopes", 'c', "", 92, 1}, {"powder dens", "values", 'c', "", 92, 2}, {"powder dens", "wkslp", 'c', "", 92, 3},
    {"proth", "tempth", 's', "", 41, 53}, {"isoth", "tempth", 's', "", 41, 53}, {"orthoth", "orthotem", 's', "", 41, 54},
    {"anisoth", "orthotem", 's', "", 41, 54}, {"isobear", "tempbear", 's', "", 41, 55},
    {"proth tempth", "slopes", 'c', "", 42, 1}, {"proth tempth", "values", 'c', "", 42, 2},
    {"orthoth orthotem", "slopes", 'c', "", 42, 1}, {"orthoth orthotem", "values", 'c', "", 42, 2},
    {"isobear tempbear", "slopes", 'c', "", 42, 1}, {"isobear tempbear", "values", 'c', "", 42, 2},
    // The acoustic, electrostatic, magnetostatic and electromagnetic types
    {"isoacu", "bm", 'v', " bm :", 4, 0},
    {"isoacu", "rho", 'v', " rho :", 5, 0},
    {"isoelst", "per", 'v', " per :", 4, 0},
    {"orthoels", "uepsor", 'c', "", 4, 1.0},
    {"orthoels", "e11", 'v', " e11 :", 5, 0},
    {"orthoels", "e22", 'v', " e22 :", 6, 0},
    {"orthoels", "e33", 'v', " e33 :", 7, 0},
    {"isomgst", "umorient", 'c', "", 4, 1.0},
    {"isomgst", "pab", 'v', " pab :", 5, 0},
    {"isomgst", "ipc", 'v', " ipc :", 6, 0},
    {"orthomgs", "umorient", 'c', "", 4, 1.0},
    {"orthomgs", "m11", 'v', " m11 :", 5, 0},
    {"orthomgs", "m22", 'v', " m22 :", 6, 0},
    {"orthomgs", "m33", 'v', " m33 :", 7, 0},
    {"orthomgs", "im11", 'v', " im11 :", 8, 0},
    {"orthomgs", "im33", 'v', " im33 :", 10, 0},
    {"isoelmag", "pab", 'v', " pab :", 4, 0},
    {"isoelmag", "per", 'v', " per :", 5, 0},
    {"isoelmag", "paa", 'v', " paa :", 6, 0},
    {"isoelmag", "sigma", 'v', " sigma :", 7, 0},
    {"orthoelm", "uuu", 'c', "", 4, 1.0},
    {"orthoelm", "m11", 'v', " m11 :", 5, 0},
    {"orthoelm", "m22", 'v', " m22 :", 6, 0},
    {"orthoelm", "m33", 'v', " m33 :", 7, 0},
    {"orthoelm", "e11", 'v', " e11 :", 8, 0},
    {"orthoelm", "e22", 'v', " e22 :", 9, 0},
    {"orthoelm", "e33", 'v', " e33 :", 10, 0},
    {"orthoelm", "paa", 'v', " paa :", 11, 0},
    {"orthoelm", "sigma11", 'v', " sigma11 :", 12, 0},
    {"orthoelm", "sigma22", 'v', " sigma22 :", 13, 0},
    {"orthoelm", "sigma33", 'v', " sigma33 :", 14, 0},
    {"orthoelm bhrel", "iso", 'c', "", 42, 1.0},
    {"orthoelm bhrel", "ortho", 'c', "", 42, 2.0},
    {"orthoelm bhrel", "bh", 'p', "b:", 43, 51},
    {"orthoelm bhrel", "b1h1", 'p', "b1:", 43, 51},
    {"orthoelm bhrel", "b2h2", 'p', "b2:", 44, 52},
    {"orthoelm bhrel", "b3h3", 'p', "b3:", 45, 53},
    {"isomgst", "bhrel", 's', "", 41, 56},
    {"orthomgs", "bhrel", 's', "", 41, 56},
    {"isoelmag", "bhrel", 's', "", 41, 56},
    {"orthoelm", "bhrel", 's', "", 41, 56},
    // "damage"
    {"isots damage", "nonucle", 'c', "", 26, 0}, {"isots damage", "pscn", 'c', "", 26, 1},
    {"isots damage", "scn", 'c', "", 26, 2}, {"isots damage", "uvoidn", 'c', "", 26, 3},
    {"isots damage", "edm", 'c', "", 26, 4}, {"isots damage", "ueldam", 'c', "", 26, 5},
    {"isots damage", "q1", 'v', " First Yield Surface Multiplier :", 27, 0},
    {"isots damage", "q2", 'v', " Second Yield Surface Multiplier :", 28, 0},
    {"isots damage", "ivf", 'v', " Initial Volume Fraction :", 29, 0},
    {"isots damage", "fc", 'v', " Critical Void Volume Fraction  :", 30, 0},
    {"isots damage", "ff", 'v', " Failure Void Volume Fraction :", 31, 0},
    {"isots damage pscn", "msan", 'v', " Mean Strain for Nucleation :", 32, 0},
    {"isots damage scn", "msen", 'v', " Mean Stress for Nucleation :", 32, 0},
    {"isots damage", "sndr", 'v', " Standard Deviation in Nucleation Relation :", 33, 0},
    {"isots damage", "vfvnp", 'v', " Volume Fraction of Void Nucleating Particles :", 34, 0},
    {"isots damage edm", "ddr", 'v', " Deviatoric Damage Rate :", 35, 0},
    {"isots damage edm", "mddf", 'v', " Maximum Deviatoric Damage Factor :", 36, 0},
    {"isots damage edm", "vdr", 'v', " Volumetric Damage Rate :", 37, 0},
    {"isots damage edm", "mvdf", 'v', " Maximum Volumetric Damage Factor :", 38, 0},
    // "faildata" (the criterion and value words in the second set, from 124)
    {"isots faildata", "pf", 'c', "", 109, 1}, {"isots faildata", "ffds", 'c', "", 108, 1},
    {"isots faildata", "sfds", 'c', "", 108, 2}, {"isots faildata", "tfds", 'c', "", 108, 4},
    {"isots faildata sfds", "ufail", 'c', "", 124, 0}, {"isots faildata sfds", "mxstress", 'c', "", 124, 1},
    {"isots faildata sfds", "mxstrain", 'c', "", 124, 2}, {"isots faildata sfds", "hoffmn", 'c', "", 124, 3},
    {"isots faildata sfds", "hill", 'c', "", 124, 4}, {"isots faildata sfds", "tsaiwu", 'c', "", 124, 5},
    {"isots faildata sfds", "x", 'v', " x :", 125, 0}, {"isots faildata sfds", "ex", 'v', " ex :", 125, 0},
    {"isots faildata sfds", "xc", 'v', " xc :", 126, 0}, {"isots faildata sfds", "exc", 'v', " exc :", 126, 0},
    {"isots faildata sfds", "y", 'v', " y :", 127, 0}, {"isots faildata sfds", "ey", 'v', " ey :", 127, 0},
    {"isots faildata sfds", "yc", 'v', " yc :", 128, 0}, {"isots faildata sfds", "eyc", 'v', " eyc :", 128, 0},
    {"isots faildata sfds", "z", 'v', " z :", 129, 0}, {"isots faildata sfds", "ez", 'v', " ez :", 129, 0},
    {"isots faildata sfds", "zc", 'v', " zc :", 130, 0}, {"isots faildata sfds", "ezc", 'v', " ezc :", 130, 0},
    {"isots faildata sfds", "sxy", 'v', " sxy :", 131, 0}, {"isots faildata sfds", "gxy", 'v', " gxy :", 131, 0},
    {"isots faildata sfds", "syz", 'v', " syz :", 132, 0}, {"isots faildata sfds", "gyz", 'v', " gyz :", 132, 0},
    {"isots faildata sfds", "szx", 'v', " szx :", 133, 0}, {"isots faildata sfds", "gzx", 'v', " gzx :", 133, 0},
    {"isots faildata sfds", "fi", 'v', " fi :", 134, 0}, {"isots faildata sfds", "fxy", 'v', " fxy :", 135, 0},
    {"isots faildata sfds", "fyz", 'v', " fyz :", 136, 0}, {"isots faildata sfds", "fzx", 'v', " fzx :", 137, 0},
    // "damping", "orient"
    {"isots damping", "modal", 'l', "Fraction of Critical Damping for every Mode:", 156, 155},
    {"isots damping", "alpha", 'v', " alpha :", 158, 0}, {"isots damping", "beta", 'v', " beta :", 159, 0},
    {"isots damping", "gama", 'v', " gama :", 160, 0},
    {"isots orient", "edge12", 'c', "", 49, 1}, {"isots orient", "edge23", 'c', "", 49, 2},
    {"isots orient", "edge34", 'c', "", 49, 3}, {"isots orient", "edge41", 'c', "", 49, 5},
    {"isots orient", "xyplane", 'c', "", 49, 6}, {"isots orient", "yzplane", 'c', "", 49, 7},
    {"isots orient", "zxplane", 'c', "", 49, 8}, {"isots orient", "xuplane", 'c', "", 49, 9},
    {"isots orient", "yuplane", 'c', "", 49, 10}, {"isots orient", "zuplane", 'c', "", 49, 11},
    {"isots orient", "uuplane", 'c', "", 49, 12}, {"isots orient", "uorient", 'c', "", 49, 13},
    {"isots orient", "3daniso", 'c', "", 49, 14}, {"isots orient", "or", 'v', " or :", 50, 0},
    {"isots orient", "uv1w", 'v', " uv1w :", 103, 0}, {"isots orient", "uv1r", 'v', " uv1r :", 104, 0},
    {"isots orient", "uv1t", 'v', " uv1t :", 105, 0}, {"isots orient", "uv2w", 'v', " uv2w :", 106, 0},
    {"isots orient", "uv2r", 'v', " uv2r :", 152, 0}, {"isots orient", "uv2t", 'v', " uv2t :", 153, 0},
    // "temp" and "tempts"
    {"isots temp", "slopes", 'c', "", 52, 1}, {"isots temp", "values", 'c', "", 52, 2},
    {"isots temp", "syldtemp", 'p', "slope of yield:", 53, 59}, {"isots temp", "vyldtemp", 'p', "value of yield:", 53, 59},
    {"isots temp", "smodtemp", 'p', "slope of Young's modulus:", 54, 60},
    {"isots temp", "vmodtemp", 'p', "value of Young's modulus:", 54, 60},
    {"isots temp", "spoistem", 'p', "slope of Poisson's ratio:", 55, 61},
    {"isots temp", "vpoistem", 'p', "value of Poisson's ratio:", 55, 61},
    {"isots temp", "stctemp", 'p', "slope of thermal exp. coeff.:", 56, 62},
    {"isots temp", "vtctemp", 'p', "value of thermal exp. coeff.:", 56, 62},
    {"isots temp", "sy10temp", 'p', "slope of yield10:", 57, 63},
    {"isots temp", "vy10temp", 'p', "value of yield10:", 57, 63},
    {"isots temp", "swhrtemp", 'p', "slope of ratio work hard:", 58, 64},
    {"isots temp", "vwhtemp", 'p', "value of ratio work hard:", 58, 64},
    {"isots tempts", "slopes", 'c', "", 52, 1}, {"isots tempts", "values", 'c', "", 52, 2},
    {"isots tempts", "syldtemp", 'p', "slope of yield:", 53, 63},
    {"isots tempts", "vyldtemp", 'p', "value of yield:", 53, 63},
    {"isots tempts", "smodtemp", 'p', "slope of Young's modulus:", 54, 64},
    {"isots tempts", "vmodtemp", 'p', "value of Young's modulus:", 54, 64},
    {"isots tempts", "spoistem", 'p', "slope of Poisson's ratio:", 55, 65},
    {"isots tempts", "vpoistem", 'p', "value of Poisson's ratio:", 55, 65},
    {"isots tempts", "stctemp", 'p', "slope of thermal exp. coeff.:", 56, 66},
    {"isots tempts", "vtctemp", 'p', "value of thermal exp. coeff.:", 56, 66},
    {"isots tempts", "sy10temp", 'p', "slope of yield10:", 57, 67},
    {"isots tempts", "vy10temp", 'p', "value of yield10:", 57, 67},
    {"isots tempts", "swhrtemp", 'p', "slope of ratio work hard:", 58, 68},
    {"isots tempts", "vwhtemp", 'p', "value of ratio work hard:", 58, 68},
    {"isots tempts", "scotemp", 'p', "slope of conductivity:", 59, 69},
    {"isots tempts", "vcotemp", 'p', "value of conductivity:", 59, 69},
    {"isots tempts", "sshtemp", 'p', "slope of specific heat:", 60, 70},
    {"isots tempts", "vshtemp", 'p', "value of specific heat:", 60, 70},
    {"isots tempts", "lhtemp", 't', "latent heat:", 61, 71}, {"isots tempts", "vlhtemp", 't', "latent heat:", 61, 71},
    {"isots tempts", "setemp", 'p', "slope of emissivity:", 62, 72},
    {"isots tempts", "vetemp", 'p', "value of emissivity:", 62, 72},
    // "strainra", "workhard", "cc"
    {"isots strainra", "slopes", 'c', "", 92, 1}, {"isots strainra", "values", 'c', "", 92, 2},
    {"isots strainra", "ysl", 'p', "slope of yield:", 93, 94}, {"isots strainra", "yvl", 'p', "value of yield:", 93, 94},
    {"isots workhard", "slopes", 'c', "", 92, 1}, {"isots workhard", "values", 'c', "", 92, 2},
    {"isots workhard", "wkslp", 'c', "", 92, 3},
    {"isots workhard", "whsl", 'p', "slope of work hardening:", 93, 95},
    {"isots workhard", "whvl", 'p', "value of work hardening:", 93, 95},
    {"isots workhard", "wh10sl", 'p', "slope of work hardening(ornl):", 94, 96},
    {"isots workhard", "wh10vl", 'p', "value of work hardening(ornl):", 94, 96},
    {"isots cc", "ccs", 'v', " ccs :", 42, 0}, {"isots cc", "mtsm", 'v', " mtsm :", 43, 0},
    {"isots cc", "csv", 'v', " csv :", 44, 0}, {"isots cc", "srf", 'v', " srf :", 45, 0},
    // The visco-elastic blocks and the shift function
    {"isots viscelpr", "vpd", 'p', "sc:", 92, 95}, {"isots viscelpr", "vpv", 'p', "bc:", 93, 94},
    {"isots viscelpr", "shiftfn", 's', "", 98, 47},
    {"isots viscelpr shiftfn", "wlfe", 'c', "", 99, 1}, {"isots viscelpr shiftfn", "pse", 'c', "", 99, 2},
    {"isots viscelpr shiftfn", "us", 'c', "", 99, -1}, {"isots viscelpr shiftfn", "rtt", 'i', " rtt :", 101, 0},
    {"isots viscelpr shiftfn wlfe", "c1", 'v', " c1 :", 102, 0},
    {"isots viscelpr shiftfn wlfe", "c2", 'v', " c2 :", 103, 0},
    {"isots viscelpr shiftfn pse", "psd", 'l', "coefficients for power series expansions:", 100, 104},
    {"mooney viscelmo", "vmd", 'p', "multiplier of Energy Function:", 92, 93},
    {"ogden viscelog", "vode", 'p', "mdef:", 92, 94}, {"ogden viscelog", "vodi", 'p', "mdif:", 93, 95},
};

// The reader the path's words lead to in the command's tables.
const Marcreader* readerat(const std::vector<std::string>& path, std::size_t& depth, std::string& cls) {
  // Stays null when no class has the type word, and is also null for a type whose table entry has
  // no reader. The caller asserts on it before using the rows.
  const Marcreader* r = nullptr;
  // The type word is looked up in all classes, because the rows of the table do not name a class.
  // The class word is handed back with the reader, since the command line needs it in front of the
  // type.
  for (const Marcclass& c : marcclasses())
    for (const Marctype& t : c.types)
      if (path[0] == t.word) r = t.reader, cls = c.word;
  // depth counts the levels that a ";" must close: 1 for the type's own keyword list, and one more
  // for each sub-option entered below.
  depth = 1;
  // A path word that opens no sub-option is a state keyword. It leaves both reader and depth as
  // they are: "isots damage pscn" ends in the "damage" reader with depth 2, and "isots viscelpr
  // shiftfn wlfe" with depth 3.
  for (std::size_t i = 1; r != nullptr && i < path.size(); ++i)
    for (const Marcrow& row : r->rows)
      if (path[i] == row.key && row.act == Marcact::sub) {
        r = row.sub;
        ++depth;
        // The row belonged to the reader just left, so the search has to stop here; the next path
        // word is looked up in the rows of the new reader.
        break;
      }
  return r;
}

// The table and the command are compared both ways. The first loop runs each row as a real command
// and reads the words back; the second part walks the command's own tables and looks for keywords
// that have no row. Either one alone would miss a keyword present on one side only.
TEST(Marcmat, EveryKeywordRow) {
  // Holds reader and keyword, not path and keyword. The same keyword may occur in many readers,
  // and one reader may be reached by many paths.
  std::vector<std::pair<const Marcreader*, std::string>> seen;
  for (const Row& c : layout) {
    std::istringstream ps(c.path);
    std::vector<std::string> path;
    for (std::string p; ps >> p;) path.push_back(p);
    std::size_t depth = 0;
    std::string cls;
    const Marcreader* r = readerat(path, depth, cls);
    ASSERT_NE(r, nullptr) << c.path;
    const Marcrow* row = nullptr;
    for (const Marcrow& x : r->rows)
      if (x.key == std::string(c.key)) {
        row = &x;
        break;
      }
    ASSERT_NE(row, nullptr) << c.path << " " << c.key;
    seen.emplace_back(r, c.key);
    // The prompt is taken from the command's table and not from the output of the run, so a wrong
    // text is found even where a value on the same line keeps the prompt from being shown.
    if (c.kind != 's' && c.kind != 'c') {
      EXPECT_EQ(std::string(row->prompt), c.prompt) << c.key;
    }
    // Run the keyword with a value of its kind and look at its words.
    std::string cmd = "marcmats 1 " + cls + " " + std::string(c.path) + " " + c.key;
    // The trailing ";" in these values belong to the keyword itself: one ends a list or closes the
    // sub-option just opened, and a property needs two, for its set and for itself. The ones for
    // the surrounding levels are added after the switch.
    switch (c.kind) {
      case 'v': cmd += " 7.25"; break;
      // The fraction is there to tell truncation from rounding and from a plain real: the stored
      // word must be 2.0, not 3.0 or 2.7.
      case 'i': cmd += " 2.7"; break;
      case 'l': cmd += " 1.5 2.5 ;"; break;
      case 'p': cmd += " 1 2 3 4 ;"; break;
      case 't': cmd += " 1 2 3 ;"; break;
      case 's': cmd += " ;"; break;
      case 'e': cmd += " 1 2 3 10 20 ; ;"; break;
      default: break;
    }
    // Example: path "isots viscelpr shiftfn wlfe", keyword "c1" and depth 3 give "marcmats 1 stm
    // isots viscelpr shiftfn wlfe c1 7.25 ; ; ;". One ";" too few would leave the command open.
    for (std::size_t k = 0; k < depth; ++k) cmd += " ;";
    const Result res = session(cmd);
    // A refused command stops the whole table, as there is no record to read. The word checks
    // below merely note a failure, so one run can report several wrong rows.
    ASSERT_EQ(res.status, 0) << cmd << "\n" << res.out;
    switch (c.kind) {
      case 'v': EXPECT_EQ(w(1, c.word), 7.25) << cmd; break;
      case 'i': EXPECT_EQ(w(1, c.word), 2.0) << cmd; break;
      case 'c':
      // Both kinds leave a constant in a word: a choice its own number, a sub-option its kind
      // code, for example 50 in word 51 for "temp".
      case 's': EXPECT_EQ(w(1, c.word), c.value) << cmd; break;
      case 'l':
        EXPECT_EQ(list(1, c.word, static_cast<hxint>(c.value), 1), (std::vector<double>{1.5, 2.5})) << cmd;
        break;
      case 'p': EXPECT_EQ(list(1, c.word, static_cast<hxint>(c.value), 2), (std::vector<double>{1, 2, 3, 4})) << cmd; break;
      case 't': EXPECT_EQ(list(1, c.word, static_cast<hxint>(c.value), 3), (std::vector<double>{1, 2, 3})) << cmd; break;
      case 'e':
        // One set with one pair is enough here; several sets and their offsets are covered by
        // TimetempSets.
        EXPECT_EQ(propsets(1, c.word, static_cast<hxint>(c.value)), (std::vector<std::vector<double>>{{1, 2, 3, 10, 20}}))
            << cmd;
        break;
      default: break;
    }
  }
  // Every row of every built reader is in the table above.
  std::vector<const Marcreader*> todo;
  // Types without a reader are left out, as they have no rows to compare.
  for (const Marcclass& c : marcclasses())
    for (const Marctype& t : c.types)
      if (t.reader != nullptr) todo.push_back(t.reader);
  std::vector<const Marcreader*> done;
  while (!todo.empty()) {
    const Marcreader* r = todo.back();
    todo.pop_back();
    // Sub-option readers such as "faildata" hang below many types and so reach the list many
    // times. The check handles them once and also ends the walk if readers ever refer to each
    // other in a circle.
    if (std::find(done.begin(), done.end(), r) != done.end()) continue;
    done.push_back(r);
    for (const Marcrow& row : r->rows) {
      if (row.act == Marcact::sub) todo.push_back(row.sub);
      const std::pair<const Marcreader*, std::string> name{r, row.key};
      // The reader is compared by address, so this relies on marcclasses() giving the same tables
      // here as in the loop above. On failure the reader's name and the keyword tell which row to
      // add to the layout.
      EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << r->name << " " << row.key;
    }
  }
}

// The journal of a run, replayed as a command file, gives the same records.
TEST(Marcmat, JournalReplay) {
  const std::string commands =
      "marc\nmarcmats 1 stm isots vp 0.3 0.6 ; temp vyldtemp 1 2 ; ; ;\n"
      "marcmats 2 stm timetemp e 1 2 3 10 20 ; 4 5 6 30 40 ; ; damping modal 0.1 ; ; ;\n"
      "fluent\nfluemats 3 1 zname \"Z one\"\nicfep\nicfepmat 4 2\nend\n";
  // The four arrays together are the whole result: headers, parameter words, lists and set
  // couples. Comparing them raw, without the readers above, also catches differences in words that
  // no keyword check looks at.
  auto records = [] {
    std::vector<std::vector<double>> r;
    for (const hxint a : {wa::matheader, wa::matparams, wa::abaqmat, wa::shmatang}) r.push_back(hxtest::arrayreals(a));
    return r;
  };
  hxtest::Hxrun first;
  first.put("case.hx", commands);
  ASSERT_EQ(first.run({"-nogui", "i=case.hx"}), 0) << first.out;
  // The copy must be taken now, because the second run works on the same arrays and replaces their
  // contents.
  const auto before = records();
  const std::string journal = first.file("hsave");
  // Without this check a journal that lost the material commands would show up later as a bare
  // mismatch of numbers. The text printed on failure is the journal itself.
  ASSERT_NE(journal.find("marcmats 2"), std::string::npos) << journal;
  hxtest::Hxrun again;
  again.put("replay.hx", journal);
  ASSERT_EQ(again.run({"-nogui", "i=replay.hx"}), 0) << again.out;
  // Equal arrays also mean equal order: the references count the words before a list, so a journal
  // that wrote the lists in another sequence would already differ.
  EXPECT_EQ(records(), before);
}

TEST(Fluent, CellZones) {
  // The zone name is given both bare and in quotes, and the quoted one contains a blank that must
  // survive. One command has a cell type and no name.
  Result r = hxtest::matrun("fluent",
                            "fluemats 3 1 zname abcde\nfluemats 4 5 ;\nfluemats 2 0 zname \"Zone A\"\n", true);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(h(3, 7), 1);
  // Ten words of 8 characters make 80, and the extra zero byte ends the string. Both loops below
  // fill all 80 places, so nothing of the first name is left when the buffer is used again.
  char text[81] = {};
  for (hxint k = 0; k < 10; ++k) {
    // The name is kept in the first ten words of the material's 240, read as integers. Material 3
    // has two materials before it, so it starts at 240 * 2 + 1 = 481.
    const hxint v = waint(wa::matparams, 240 * 2 + 1 + k);
    // The characters are packed with the first one in the lowest byte, so byte b of word k is
    // character 8 * k + b. Shifting, unlike copying the memory, gives the same order on any
    // machine.
    for (int b = 0; b < 8; ++b) text[8 * k + b] = static_cast<char>((v >> (8 * b)) & 0xff);
  }
  EXPECT_EQ(std::string(text), "abcde" + std::string(75, ' '));
  for (hxint k = 11; k <= 240; ++k) EXPECT_EQ(w(3, k), 0.0) << k;
  // The cell type is stored as given. The message about an illegal type is a plain line of output:
  // the run has status 0, and neither the error nor the warning count is printed.
  EXPECT_EQ(h(4, 7), 5);
  EXPECT_NE(r.out.find(" Illegal cell type"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("ERROR(S)"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("WARNING(S)"), std::string::npos) << r.out;
  for (hxint k = 0; k < 10; ++k) {
    const hxint v = waint(wa::matparams, 240 * 1 + 1 + k);
    for (int b = 0; b < 8; ++b) text[8 * k + b] = static_cast<char>((v >> (8 * b)) & 0xff);
  }
  EXPECT_EQ(std::string(text, 8), "Zone A  ");

  // A Fluent record clears what an earlier command wrote.
  r = hxtest::matrun("fluent", "marcmats 1 stm isots e 5 ;\nfluent\nfluemats 1 0 ;", true);
  ASSERT_EQ(r.status, 0) << r.out;
  // This is the opposite of the MARC rule, where words of earlier commands stay. Word 5 held the
  // modulus and word 1 the choice that "isots" stores by itself; both must be gone, since a Fluent
  // record uses the first words for the zone name.
  EXPECT_EQ(w(1, 5), 0.0);
  EXPECT_EQ(w(1, 1), 0.0);
  const hxtest::Refusal refusals[] = {{"fluemats 2 0 rho ;", " error - illegal fluemats option"},
                                      {"fluemats 0 1 ;", " error - material number must be positive"}};
  hxtest::expectrefusals("fluent", refusals);
}

// With the interface on, the line also reaches the message printer: the
// journal has it as a comment.
TEST(Fluent, IllegalCellTypeThroughPrinter) {
  hxtest::Hxrun r;
  r.put("case.hx", "fluent\nfluemats 1 7 ;\nend\n");
  // The run is started with "g=nogui" here and not with "-nogui" as in JournalReplay. The status
  // stays 0: also on this path the message does not stop the file.
  ASSERT_EQ(r.run({"g=nogui", "i=case.hx"}), 0) << r.out;
  // The leading "c" makes the line a comment, so the message can stand in the journal without
  // being run as a command when the journal is replayed.
  EXPECT_NE(r.file("hsave").find("c  Illegal cell type"), std::string::npos) << r.file("hsave");
}

TEST(Icfep, ElementTypes) {
  // The higher number comes first, so the second command must not shrink the header, and the MARC
  // command for material 1 must not either. No ";" ends the ICFEP commands.
  Result r = hxtest::matrun("icfep", "icfepmat 5 1\nicfepmat 2 8\nmarc\nmarcmats 1 stm isots ;", true);
  ASSERT_EQ(r.status, 0) << r.out;
  // The MARC command sizes for material 1 only and keeps the longer header.
  EXPECT_GE(walen(wa::matheader), 55);
  // Read after the MARC command, so this also shows that the element types of other materials were
  // left alone.
  EXPECT_EQ(h(5, 3), 1);
  EXPECT_EQ(h(2, 3), 8);
  // The counter is 1 although material 5 has an element type. It therefore does not tell how many
  // materials the header holds; the length of the array does.
  EXPECT_EQ(matnums.maxmatno, 1);
  // Zero is tested for the other two commands; here a negative number has to give the same
  // message.
  const hxtest::Refusal refusals[] = {{"icfepmat -1 2", " error - material number must be positive"}};
  hxtest::expectrefusals("icfep", refusals);
}

}  // namespace marctest
