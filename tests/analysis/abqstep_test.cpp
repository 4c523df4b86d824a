// The ABAQUS step command: the step pointers and step records that whole
// runs of "abstep" leave in work arrays abaqstepptr and abaqstepdata, read
// back word by word, and the messages of refused values (each error ends
// its run, so it is the last command of its file).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "analysis/options/abqstep.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// A status of -1 marks a run that has not yet set it; out keeps the whole printed output, which
// the error tests search for their messages.
struct Steprun {
  int status = -1;
  std::string out;
};
// Runs the words as command file case.hx, with "abaqstep" as the first line and "end" as the last.
// The work arrays can still be read after the Hxrun object is gone, so callers look at them once
// this returns. Each call starts from empty arrays: KeyTextLimit stores 164 words in one run and
// finds none after the next, refused one.
Steprun stepsession(const std::string& words) {
  hxtest::Hxrun r;
  r.put("case.hx", "abaqstep\n" + words + "\nend\n");
  Steprun res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

// One expected record word: an integer or a real.
using Word = std::variant<hxint, double>;
// The word number counts from 1 within its record. The alternative held by value also picks the
// reader: hxint{0} is compared through waint and 0.0 through wareal, so a table entry must be
// written with the type its record word has.
struct Expect {
  hxint word;
  Word value;
};

// The record of step s: its first word in array abaqstepdata.
hxint recstart(hxint s) { return waint(wa::abaqstepptr, s) + 1; }

void checkwords(hxint first, const std::vector<Expect>& words, const std::string& what) {
  for (const Expect& e : words) {
    const hxint pos = first + e.word - 1;
    if (const hxint* i = std::get_if<hxint>(&e.value)) EXPECT_EQ(waint(wa::abaqstepdata, pos), *i) << what << " word " << e.word;
    else EXPECT_EQ(wareal(wa::abaqstepdata, pos), std::get<double>(e.value)) << what << " word " << e.word;
  }
}

// Records are laid down in the order the steps are read, while the pointer array is indexed by
// step number and is as long as the highest one. A pointer is the count of words ahead of the
// record, and a number that was never defined, here step 1, holds -1.
TEST(Abqstep, PointersOfStepsOutOfOrderAndDefinedAgain) {
  // The first ";" closes the procedure and the second closes the step, so these steps have no
  // options.
  const Steprun r = stepsession("abstep 3 static 0.1 1 ; ;\nabstep 2 static 0.2 1 ; ;\n"
                                "abstep 3 static 0.3 1 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(abqnstep(), 3);
  ASSERT_EQ(walen(wa::abaqstepptr), 3);
  EXPECT_EQ(waint(wa::abaqstepptr, 1), -1);
  // Step 2 is read second, so one record of 60 words, the first definition of step 3, lies ahead
  // of it.
  EXPECT_EQ(waint(wa::abaqstepptr, 2), 60);
  // Step 3 defined again points at its second record; the first stays.
  EXPECT_EQ(waint(wa::abaqstepptr, 3), 120);
  // Three definitions of 60 words each; nothing is appended, as there are neither frequency ranges
  // nor load cases.
  EXPECT_EQ(walen(wa::abaqstepdata), 180);
  // Word 42 of a static record is the first number after "static", which tells the three records
  // apart by their 0.1, 0.2 and 0.3.
  EXPECT_EQ(wareal(wa::abaqstepdata, 42), 0.1);
  EXPECT_EQ(wareal(wa::abaqstepdata, 60 + 42), 0.2);
  EXPECT_EQ(wareal(wa::abaqstepdata, 120 + 42), 0.3);
}

// Each step option against the record word it sets (the last value read wins).
TEST(Abqstep, StepOptionsAndDefaults) {
  // Step 1 gives no options and shows the start values. Word 9 is shared by rewfreq, which stores
  // its number as given, and rewni, which stores it negated: "rewfreq 5 rewni 3" leaves -3, and
  // "rewfreq 4" alone leaves 4. Word 5 is shared in the same way by linear and nlgeom, so "linear
  // n nlgeom" ends as 3.
  Steprun r = stepsession("abstep 1 static 0.1 1 ; ;\n"
                          "abstep 2 static 0.1 1 ; amplitude ramp cycle 7 inc 40 linear old "
                          "monotonic rottol 2.5 submax rewfreq 5 rewni 3 rewtm rewov ;\n"
                          "abstep 3 static 0.1 1 ; amplitud s linear n nlgeom rewfreq 4 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  checkwords(recstart(1), {{1, hxint{11}}, {2, hxint{0}}, {3, hxint{0}}, {4, hxint{0}}, {5, hxint{0}},
                           {6, hxint{0}}, {7, 0.0}, {8, hxint{0}}, {9, hxint{-1000000}}, {10, hxint{0}},
                           {11, hxint{0}}, {39, hxint{0}}, {40, hxint{0}}},
             "defaults");
  checkwords(recstart(2), {{2, hxint{2}}, {3, hxint{7}}, {4, hxint{40}}, {5, hxint{2}}, {6, hxint{1}},
                           {7, 2.5}, {8, hxint{1}}, {9, hxint{-3}}, {10, hxint{1}}, {11, hxint{1}}},
             "options");
  checkwords(recstart(3), {{2, hxint{1}}, {5, hxint{3}}, {9, hxint{4}}}, "last wins");
}

// Each procedure against its code, ipar (words 31-40) and rpar (41-60).
TEST(Abqstep, ProcedureWords) {
  // A case lists the words that matter for its procedure, with numbers counted from the start of
  // the record, so ipar(1) is word 31 and rpar(1) is word 41.
  struct Case {
    const char* input;
    std::vector<Expect> words;
  };
  // The same option can land in different words from one procedure to the next: mtol is word 43
  // for ctd, 44 for static and 42 for geostatic. Some entries pin start values, such as -0.05 in
  // word 42 of an explicit dynamic step without alpha. In the cfd cases "inc 1" takes ten numbers
  // into words 43 to 52 and leaves word 53 at zero, while "inc 2" takes four into words 53 to 56
  // and leaves word 43 at zero.
  const std::vector<Case> cases = {
      {"buckle l 5 100.0 nvecs 10 ;", {{1, hxint{1}}, {31, hxint{1}}, {32, hxint{5}}, {33, hxint{10}}, {34, hxint{0}}, {41, 100.0}}},
      {"buckle dead ;", {{1, hxint{1}}, {31, hxint{2}}, {32, hxint{0}}}},
      {"ctd 0.1 0.2 0.01 5 explicit mtol 0.3 nocreep steady cetol 0.4 deltmx 6 timemin 0.001 timemax 0.5 ;",
       {{1, hxint{2}}, {31, hxint{1}}, {32, hxint{1}}, {33, hxint{1}}, {41, 0.1}, {42, 0.2}, {43, 0.3},
        {44, 0.4}, {45, 6.0}, {46, 0.01}, {47, 5.0}, {48, 0.001}, {49, 0.5}}},
      {"dynamic explicit 0.01 1.0 ;", {{1, hxint{3}}, {31, hxint{1}}, {42, -0.05}, {45, 0.01}, {46, 1.0}}},
      {"dynamic implicit 0.02 0.01 1.0 direct vectors 4 alpha 0 haftol 0.5 initial mtol 0.6 nohaf "
       "timemin 0.001 timemax 0.1 ;",
       {{31, hxint{0}}, {32, hxint{1}}, {33, hxint{4}}, {34, hxint{1}}, {35, hxint{1}}, {41, 0.02}, {42, 0.0},
        {43, 0.5}, {44, 0.6}, {47, 0.001}, {48, 0.1}}},
      {"dynamic subspace 0.01 1.0 alpha -0.2 ;", {{31, hxint{2}}, {42, -0.2}}},
      {"frequency 6 50 shift 0 nvecs 8 maxit 30 ;",
       {{1, hxint{4}}, {31, hxint{6}}, {32, hxint{8}}, {33, hxint{30}}, {41, 50.0}, {42, 0.0}}},
      {"geostatic 0.1 mtol 0 ;", {{1, hxint{5}}, {41, 0.1}, {42, 0.0}}},
      {"heat 0.1 0.2 10 0.01 deltmx 5 endcon ss steady timmxinc 2 temprate 3 ;",
       {{1, hxint{6}}, {31, hxint{1}}, {32, hxint{1}}, {41, 0.1}, {42, 0.2}, {43, 10.0}, {44, 0.01},
        {45, 5.0}, {46, 2.0}, {47, 3.0}}},
      {"moddyn 0.1 2 initial y ;", {{1, hxint{7}}, {31, hxint{1}}, {41, 0.1}, {42, 2.0}}},
      {"soils 0.1 0.2 3 consolidation endcon ss mtol 0 utol 1 tmmninc 0.01 tmmxinc 0.5 presrate 4 ;",
       {{1, hxint{10}}, {31, hxint{1}}, {32, hxint{1}}, {41, 0.1}, {42, 0.2}, {43, 3.0}, {44, 0.0}, {45, 1.0},
        {46, 0.01}, {47, 0.5}, {48, 4.0}}},
      {"static 0.1 1 mtol 0.2 tmmninc 0.01 tmmxinc 0.5 ;",
       {{1, hxint{11}}, {41, 0.0}, {42, 0.1}, {43, 1.0}, {44, 0.2}, {45, 0.01}, {46, 0.5}}},
      {"visco 0.1 0.2 3 cetol 0.4 explicit mtol 0.5 tmmninc 0.01 tmmxinc 0.6 ;",
       {{1, hxint{13}}, {31, hxint{1}}, {41, 0.1}, {42, 0.2}, {43, 3.0}, {44, 0.4}, {45, 0.5}, {46, 0.01},
        {47, 0.6}}},
      {"cfd incomp energy 2 steady inc 2 0.1 1.0 0.001 0.5 ;",
       {{1, hxint{14}}, {31, hxint{1}}, {32, hxint{1}}, {33, hxint{1}}, {34, hxint{1}}, {41, 2.0}, {42, 2.0},
        {43, 0.0}, {53, 0.1}, {54, 1.0}, {55, 0.001}, {56, 0.5}}},
      {"cfd inc 1 1 2 3 4 5 6 7 8 9 10 ;", {{42, 1.0}, {43, 1.0}, {52, 10.0}, {53, 0.0}}},
      {"cfd ;", {{1, hxint{14}}, {31, hxint{0}}, {41, 0.0}}},
  };
  // All cases share one run, case k as step k + 1. The ";" inside a case ends its procedure and
  // the one added here ends the step.
  std::string input;
  for (std::size_t k = 0; k < cases.size(); ++k)
    input += "abstep " + std::to_string(k + 1) + " " + cases[k].input + " ;\n";
  const Steprun r = stepsession(input);
  // This has to be an ASSERT: after a failed run the pointers that recstart reads below may not
  // exist.
  ASSERT_EQ(r.status, 0) << r.out;
  for (std::size_t k = 0; k < cases.size(); ++k)
    checkwords(recstart(static_cast<hxint>(k + 1)), cases[k].words, cases[k].input);
}

// Frequency ranges come first in the appended data, load-case entries after.
TEST(Abqstep, FrequencyRangesThenLoadCases) {
  // Random reads its ranges five values at a time and ssdyn does the same, so step 1 has two
  // ranges and step 2 has one.
  const Steprun r = stepsession("abstep 1 random 1 10 20 1.0 1 10 100 30 2.0 2 ; "
                                "abdload blc 4 pr abcload blc 5 mom ;\n"
                                "abstep 2 ssdyn 5 6 7 8 9 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const hxint s1 = recstart(1);
  // The record of step 1 is 60 fixed words, 2 ranges of 5 words and 2 load cases of 10 words: 60 +
  // 10 + 20 = 90.
  EXPECT_EQ(waint(wa::abaqstepptr, 2) - waint(wa::abaqstepptr, 1), 90);
  // Word 39 counts the range words (10) and word 40 the load cases (2). The ranges fill words 61
  // to 70, so the load cases start at 71 and 81, each with its set number first and its type code
  // second.
  checkwords(s1, {{1, hxint{8}}, {31, hxint{2}}, {32, hxint{0}}, {39, hxint{10}}, {40, hxint{2}},
                  {61, 1.0}, {62, 10.0}, {63, hxint{20}}, {64, 1.0}, {65, hxint{1}}, {66, 10.0}, {67, 100.0},
                  {68, hxint{30}}, {69, 2.0}, {70, hxint{2}}, {71, hxint{4}}, {72, hxint{-1}}, {73, hxint{0}},
                  {81, hxint{5}}, {82, hxint{25}}},
             "random");
  checkwords(recstart(2), {{1, hxint{12}}, {31, hxint{1}}, {39, hxint{5}}, {40, hxint{0}}, {65, hxint{9}}},
             "ssdyn");
  // Step 2 has one range and no load case, so its record ends at 60 + 5 words.
  EXPECT_EQ(walen(wa::abaqstepdata), 90 + 65);
}

// Each load type against its code.
TEST(Abqstep, LoadTypeCodes) {
  // The abdload codes listed are negative, the abcload codes zero or positive.
  const std::vector<std::pair<std::string, hxint>> types = {
      {"abdload blc 1 pr", -1}, {"abdload blc 1 tr", -9}, {"abdload blc 1 ge", -10},
      {"abcload blc 1 fc", 0},  {"abcload blc 1 fd", 1},  {"abcload blc 1 fv", 2},
      {"abcload blc 1 ft", 3},  {"abcload blc 1 acc", 20}, {"abcload blc 1 mom", 25},
      {"abcload blc 1 b", 54}};
  // All ten loads go into one step, so entry k of the table is load case k + 1 of a single record.
  std::string line = "abstep 1 static 0.1 1 ;";
  for (const auto& t : types) line += " " + t.first;
  const Steprun r = stepsession(line + " ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Without ranges the load cases begin at word 61, and the type is the second word of an entry.
  // For k = 1 this reads record word 72, the type of the second load.
  for (std::size_t k = 0; k < types.size(); ++k)
    EXPECT_EQ(waint(wa::abaqstepdata, recstart(1) + 61 + 10 * static_cast<hxint>(k)), types[k].second)
        << types[k].first;
}

// The load cases of a step gather without a fixed area: a long list is kept whole.
TEST(Abqstep, ManyLoadCasesKeptWhole) {
  std::string line = "abstep 1 static 0.1 1 ;";
  for (int k = 1; k <= 300; ++k) line += "\nabcload blc " + std::to_string(k) + " fc";
  const Steprun r = stepsession(line + " ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // 300 entries of 10 words follow the 60 fixed ones.
  EXPECT_EQ(walen(wa::abaqstepdata), 60 + 3000);
  // The only record starts at array word 1, so its word 40, the load case count, can be read
  // without recstart.
  EXPECT_EQ(waint(wa::abaqstepdata, 40), 300);
  // The last entry begins after 299 others, at 60 + 2990 + 1, and its first word is the set number
  // 300.
  EXPECT_EQ(waint(wa::abaqstepdata, 60 + 2991), 300);
}

// A command after the step's ";" stays in the input and runs.
TEST(Abqstep, FollowingCommandStaysInTheInput) {
  // The second ";" closes step 1, and the rest of the same line must then be read as a new
  // command.
  const Steprun r = stepsession("abstep 1 static 0.1 1 ; ; abstep 2 static 0.2 1 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(abqnstep(), 2);
  EXPECT_EQ(wareal(wa::abaqstepdata, recstart(2) + 41), 0.2);
}

// The output request records of array abaqoutreq, from the first on.
std::vector<std::int64_t> requestwords() {
  // Takes the array as one flat run of raw words, with no split into records, so a stray word
  // anywhere shows up in the comparison. Reals come back as their bit patterns.
  std::vector<std::int64_t> w;
  for (hxint k = 1; k <= walen(wa::abaqoutreq); ++k) w.push_back(waint(wa::abaqoutreq, k));
  return w;
}
// The first character goes into the lowest byte: "gu" gives 0x7567. Characters past the eighth are
// dropped and missing ones stay zero bytes, not blanks. The tables below depend on this: the last
// word of a key text is expected zero-filled, while a name field is blank-filled and must be
// written out as "m1      ". The cast through unsigned char keeps a negative char from setting the
// higher bytes.
std::int64_t text8(const std::string& t) {
  std::int64_t w = 0;
  for (std::size_t k = 0; k < t.size() && k < 8; ++k) w |= static_cast<std::int64_t>(static_cast<unsigned char>(t[k])) << (8 * k);
  return w;
}
// Request records mix integers, text and reals, so a real is compared by its bits as an integer
// word.
std::int64_t realw(double v) { return std::bit_cast<std::int64_t>(v); }
const std::int64_t blank = text8("        ");
// The word expected in the frequency place when a request gives no freq; "FREQ 5" puts the bits of
// 5.0 there instead.
const std::int64_t nofreq = realw(-3.16e18);

// Each results-file and data-file request against its record words.
TEST(Abqstep, ResultsAndDataFileRequests) {
  // Unlike the step records above, a request record is given whole: its length, the step number,
  // the type code, the option words and last the key text.
  struct Case {
    const char* input;
    std::vector<std::int64_t> record;
  };
  // A data-file request has the type code of its results-file partner plus 10, as in 3 for nrsltf
  // and 13 for ndataf. An empty record means the request stores nothing, as with "nrsltf noglob".
  // In the section requests word 7 tells how the point was given: dann 12 sets 1 and puts the
  // integer 12 in word 8, danc 1 2 3 sets 2 and puts three reals in words 8 to 10. Words 11 and 12
  // do the same for the two axis points, whose values are in words 13 to 15 and 16 to 18.
  const std::vector<Case> cases = {
      {"nrsltf u rf ;", {9, 1, 3, nofreq, 1, -1, -1, blank, text8("u rf")}},
      {"nrsltf noglob ;", {}},
      {"crsltf sinm m1 sins s1 FREQ 5 cstress ;",
       {8, 1, 1, realw(5.0), text8("m1      "), text8("s1      "), blank, text8("cstress")}},
      {"ersltf dirw elesn e1 lmode 4 fmode 2 posi 3 reba r1 s ;",
       {11, 1, 2, 1, nofreq, 4, 2, 3, text8("e1      "), text8("r1      "), text8("s")}},
      {"mrsltf freq 2 gu ;", {5, 1, 4, realw(2.0), text8("gu")}},
      {"rrsltf cavi c1 surf f1 namees e2 rad ;",
       {8, 1, 5, nofreq, text8("c1      "), text8("f1      "), text8("e2      "), text8("rad")}},
      {"enrsltf namees e1 ;", {5, 1, 7, nofreq, text8("e1      ")}},
      {"cdataf nsum tota namens n1 cf ;",
       {10, 1, 11, nofreq, 0, 1, blank, blank, text8("n1      "), text8("cf")}},
      {"edataf nsum s ;", {13, 1, 12, 0, nofreq, -1, -1, -1, 0, 0, blank, blank, text8("s")}},
      {"ndataf tota abcdefghi ;",
       {12, 1, 13, nofreq, 1, -1, -1, 1, 1, blank, text8("abcdefgh"), text8("i")}},
      {"mdataf gu ;", {5, 1, 14, nofreq, text8("gu")}},
      {"rdataf nsum rad ;", {10, 1, 15, nofreq, 0, 0, blank, blank, blank, text8("rad")}},
      {"endataf ;", {5, 1, 17, nofreq, blank}},
      {"srsltf s1 sec1 dann 12 daxc1 0 0 1 sf ;",
       {21, 1, 6, 0, nofreq, 0, 1, 12, 0, 0, 2, 0, 0, realw(0.0), realw(1.0), 0, 0, 0, text8("s1      "),
        text8("sec1    "), text8("sf")}},
      {"sdataf s2 sec2 laxe nupd danc 1 2 3 daxn2 7 sf ;",
       {21, 1, 16, 1, nofreq, 1, 2, realw(1.0), realw(2.0), realw(3.0), 0, 1, 0, 0, 0, 7, 0, 0,
        text8("s2      "), text8("sec2    "), text8("sf")}},
  };
  std::string line = "abstep 1 static 0.1 1 ;";
  // All requests sit in one step, so the array must equal the records joined in input order.
  std::vector<std::int64_t> all;
  for (const Case& c : cases) {
    line += std::string("\n") + c.input;
    all.insert(all.end(), c.record.begin(), c.record.end());
  }
  const Steprun r = stepsession(line + "\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(requestwords(), all);
}

// Keys keep their case, a name is cut to 20 characters, and a key text of
// c characters takes (c + 7) / 8 words.
TEST(Abqstep, KeyTextPacking) {
  const Steprun r = stepsession("abstep 2 static 0.1 1 ;\nmrsltf abcdefghijklmnopqrstuvwxy ;\n"
                                "mrsltf ABCDEFGH ;\nmrsltf ABCDEFGH I ;\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<std::int64_t> w = requestwords();
  // The name of 25 letters is cut to 20, which takes (20 + 7) / 8 = 3 words after the 4 fixed
  // ones, length 7. "ABCDEFGH I" counts the blank between its names: 10 characters, 2 words,
  // length 6.
  const std::vector<std::int64_t> expect = {
      7, 2, 4, nofreq, text8("abcdefgh"), text8("ijklmnop"), text8("qrst"),
      5, 2, 4, nofreq, text8("ABCDEFGH"),
      6, 2, 4, nofreq, text8("ABCDEFGH"), text8(" I")};
  EXPECT_EQ(w, expect);
}

// A key text holds 1280 characters and refuses a name that would pass them.
TEST(Abqstep, KeyTextLimit) {
  std::string keys;
  // 127 names of 9 characters and the 126 blanks between them: 1143 + 126 = 1269.
  for (int k = 0; k < 127; ++k) keys += "abcdefghi\n";  // 127 names: 1269 characters
  // One more blank and 10 characters reach exactly 1280, which is still accepted.
  keys += "abcdefghij\n";                                // 1280 characters
  Steprun r = stepsession("abstep 1 static 0.1 1 ;\nmrsltf\n" + keys + ";\n;");
  ASSERT_EQ(r.status, 0) << r.out;
  // 4 fixed words and 1280 / 8 = 160 words of key text.
  EXPECT_EQ(walen(wa::abaqoutreq), 4 + 160);
  // The extra "x" would need a blank and a character more, 1282 in all.
  r = stepsession("abstep 1 static 0.1 1 ;\nmrsltf\n" + keys + "x\n;\n;");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find(" error - output variable names pass 1280 characters\n"), std::string::npos) << r.out;
  EXPECT_EQ(walen(wa::abaqoutreq), 0);
}

// The requests of a step reach their array only when the step is stored.
TEST(Abqstep, RequestsGatherWithTheirStep) {
  // The mrsltf request is complete and valid by itself; the later abdload error drops the step,
  // and the request must go with it.
  const Steprun r = stepsession("abstep 1 static 0.1 1 ; mrsltf gu ; abdload all");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find(" error - illegal option to select a set\n"), std::string::npos) << r.out;
  EXPECT_EQ(walen(wa::abaqoutreq), 0);
}

// Each error ends its run with its message; nothing of its step is stored.
TEST(Abqstep, ErrorsStoreNothing) {
  // The message is the full text of the line the run must print, without its line end.
  struct Case {
    const char* input;
    const char* message;
  };
  // The inputs need no closing ";", as reading stops at the error. A word quoted in a message is
  // blank-filled to eight characters, hence the gap in "nvecs    is". The two large step numbers
  // check separate limits: 2000000 is read and then refused as a step number, while 100000000 is
  // already refused as an integer.
  const Case cases[] = {
      {"abstep 0", " error - step sequence number must be positive"},
      {"abstep 2000000", " error - step sequence number must not pass 1000000"},
      {"abstep 100000000", " error - integer value must be below 100000000"},
      {"abstep 1 static 0.1 1 ; abcload blc 100000000 fc", " error - integer value must be below 100000000"},
      {"abstep 1 explain", " error - illegal step procedure"},
      {"abstep 1 buckle dead nvecs", " error - nvecs    is an illegal procedure option"},
      {"abstep 1 buckle x", " error - illegal buckle procedure option"},
      {"abstep 1 buckle l 0", " error - number of eigenvalues must be positive"},
      {"abstep 1 buckle l 2 1 maxit 0", " error - maximum number of iterations must be positive"},
      {"abstep 1 buckle l 2 1 nvecs 0", " error - number of vectors must be positive"},
      {"abstep 1 static 0 1", " error - time must be positive"},
      {"abstep 1 ctd 0", " error - tolerance must be positive"},
      {"abstep 1 ctd 1 1 1 1 deltmx 0", " error - maximum change must be positive"},
      {"abstep 1 dynamic explicit 0.01 1 alpha -0.4", " error - damping parameter must be between -.333 and 0"},
      {"abstep 1 dynamic explicit 0.01 1 vectors 0", " error - number of modes must be positive"},
      {"abstep 1 dynamic slow", " error - slow     is an illegal procedure option"},
      {"abstep 1 frequency 0", " error - number of eigenvalues must be positive"},
      {"abstep 1 frequency 2 0", " error - maximum frequency must be positive"},
      {"abstep 1 frequency 2 10 shift -1", " error - squared frequency must be positive"},
      {"abstep 1 heat 1 1 1 1 endcon x", " error - illegal end condition"},
      {"abstep 1 heat 1 1 1 1 deltmx -1", " error - temperature must be positive"},
      {"abstep 1 moddyn 1 1 initial maybe", " error - illegal initial option"},
      {"abstep 1 soils 1 1 1 presrate 0", " error - pore pressure rate must be positive"},
      {"abstep 1 random 1 10 20 1.0 1 :", " error - :        is an illegal list terminator"},
      {"abstep 1 response ;", " error - missing first response spectrum"},
      {"abstep 1 response spec1", " error - spec1    is an undefined Response Spectrum"},
      {"abstep 1 cfd fast", " error - fast     is an illegal procedure option"},
      {"abstep 1 static 0.1 1 ; amplitud up", " error - up       is an illegal AMPLITUDE option"},
      {"abstep 1 static 0.1 1 ; linear mid", " error - mid      is an illegal linear option"},
      {"abstep 1 static 0.1 1 ; cycle -2", " error - maximum iterations must be non-negative"},
      {"abstep 1 static 0.1 1 ; inc -2", " error - maximum increments must be non-negative"},
      {"abstep 1 static 0.1 1 ; rottol -1", " error - rotation must be positive"},
      {"abstep 1 static 0.1 1 ; abdload all", " error - illegal option to select a set"},
      {"abstep 1 static 0.1 1 ; abdload blc 2 fc", " error - illegal ABAQUS LOAD option"},
      {"abstep 1 static 0.1 1 ; abc", " error - abc      is an illegal ABAQUS step option"},
      {"abstep 1 static 0.1 1 ; enrsltf u", " error - illegal ABAQUS LOAD option"},
      {"abstep 1 static 0.1 1 ; fielo oni 0", " error - number of iterations must be positive"},
      {"abstep 1 static 0.1 1 ; histo list cont all u", " error - illegal Output History option"},
  };
  // Each case needs a run of its own, because the first error ends the run.
  for (const Case& c : cases) {
    const Steprun r = stepsession(c.input);
    EXPECT_NE(r.status, 0) << c.input;
    // The line end is part of the search, so a longer message that merely begins with the expected
    // text does not pass.
    EXPECT_NE(r.out.find(std::string(c.message) + "\n"), std::string::npos) << c.input << "\n" << r.out;
    EXPECT_EQ(walen(wa::abaqstepdata), 0) << c.input;
    // The highest step number must stay 0 as well, so that no step is left defined without a
    // record.
    EXPECT_EQ(abqnstep(), 0) << c.input;
  }
}

}  // namespace
