// The sliding interfaces: the words "sid" stores for each family, the
// material lists, the segment directory built from hand-made face and
// nodal-condition records, and the merge's pair tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/slidedir.h"
#include "analysis/features/slideifs.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/featview.h"
#include "part/meshcounts.h"
#include "tests/main/everyrun.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace slideifstest {

using namespace hx;
using hxtest::Session;

// Two different marks are in play: this negative one, which "inter" and "stablize none" store, and
// plain bigreal, which the nts, sts and ANSYS rows show in words no option has set. Swapping them
// would make "none" look the same as "not given".
constexpr double unset = -bigreal;

// A fresh table of interfaces, directory and mesh files.
void fresh() {
  // The tables are global and outlive a Session, so a test that skipped these resets would see the
  // interfaces and records of the test before it.
  featdefsreset();
  slidedirreset();
  meshreset();
  scrreset();
  waensure(wa::slideif42, 1);
  // A -1 in word 1 is the end mark of the material list chain, so the chain starts out empty and
  // the first list is written over the mark.
  wasetreal(wa::slideif42, 1, -1.0);
}

TEST(Slideifs, FamiliesStoreTheirWords) {
  struct Case {
    const char* name;
    std::vector<std::string> commands;
    std::vector<std::pair<hxint, double>> words;  // of interface 1
    const char* message;
  };
  // Rows name words of interface 1 by their number in the record. Some options keep the integer
  // part of what is typed: bwmrad 3.7 stores 3.0, and atbo 5 2.5 7.9 stores 2.5 as it is but 7 for
  // the last value. The typed LS-DYNA number is not always the stored type: a3 becomes 17 and 14
  // becomes 22, but 3 and 47 stay.
  const Case cases[] = {
      {"a type and its friction", {"sid 1 sl fric 0.2 ;"}, {{1, 1}, {2, 0.2}, {80, 0}}, ""},
      {"tcrs makes a TOPAZ3D interface", {"sid 1 tcrs 4.5 ;"}, {{1, 13}, {4, 4.5}, {61, 4.5}}, ""},
      {"inter leaves its friction words unset",
       {"sid 1 inter fric 0.3 ;"},
       {{1, 12}, {2, 0.3}, {3, unset}, {4, unset}, {6, unset}},
       ""},
      {"merge and nomerge", {"sid 1 sl merg ;"}, {{5, 1.0}}, ""},
      {"merge then nomerge", {"sid 1 sl merge nomerge ;"}, {{5, 0.0}}, ""},
      {"bwmrad takes the integer", {"sid 1 sl bwmrad 3.7 ;"}, {{12, 3.0}}, ""},
      {"iaug below 0 is taken", {"sid 1 sl iaug -3 ;"}, {{64, -3.0}}, ""},
      {"iaug above 1 is refused", {"sid 1 sl iaug 2 ;"}, {{64, 0.0}}, " error - augmentation flag cannot exceed 1"},
      {"a negative bond type is refused", {"sid 1 rebar rbibond -1 ;"}, {{1, 15}, {11, 0.0}}, " error - illegal bond option"},
      {"a redefinition clears word 80 only",
       {"sid 1 lsdsi a3 sfsps 2 ;", "sid 1 tied ;"},
       {{1, 2}, {9, 2.0}, {27, -1.0}, {37, -1.0}, {80, 0.0}},
       ""},
      {"LS-DYNA levels",
       {"sid 1 lsdsi a3 isym 1 edge 0.5 ;"},
       {{1, 17}, {88, 1.0}, {95, 0.5}, {94, 2.0}, {80, 1.0}, {27, -1.0}, {37, -1.0}},
       ""},
      {"the level only rises", {"sid 1 lsdsi 14 igap 1 softc 2 ;"}, {{1, 22}, {92, 1}, {54, 2}, {94, 3.0}}, ""},
      {"type 47", {"sid 1 lsdsi 47 ;"}, {{1, 47}}, ""},
      {"LS-DYNA type 11 does not exist",
       {"sid 1 lsdsi 11"},
       {{1, 0}, {80, 1.0}},
       " error - illegal option in slide surface definition"},
      {"LS-DYNA type 26 does not exist", {"sid 1 lsdsi 26"}, {{1, 0}}, " error - illegal option in slide surface definition"},
      {"atbo 4 asks nothing more", {"sid 1 lsdsi 9 atbo 4 ;"}, {{82, 4}, {83, 0}, {84, 0}}, ""},
      {"atbo 5", {"sid 1 lsdsi 9 atbo 5 2.5 7.9 ;"}, {{82, 5}, {83, 2.5}, {84, 7}}, ""},
      {"atbo 6", {"sid 1 lsdsi 9 atbo 6 0.25 ;"}, {{82, 6}, {85, 0.25}}, ""},
      {"atbo 7 is refused", {"sid 1 lsdsi 9 atbo 7"}, {{82, 0}}, " error - illegal option in slide surface definition"},
      {"nts alone", {"sid 1 nts ;"}, {{1, 200}, {20, bigreal}, {21, bigreal}, {45, 0}, {58, 0}, {72, 0}, {77, bigreal}, {78, 0}}, ""},
      {"a marked ABAQUS option sets word 20", {"sid 1 sts apt 0.01 frdamp 2 ;"}, {{1, 201}, {20, 1.0}, {21, 0.01}, {43, 2}}, ""},
      {"an unmarked one does not", {"sid 1 ntse frdamp 2 ;"}, {{1, 202}, {20, bigreal}, {43, 2}}, ""},
      {"onsetfrc and lagmult", {"sid 1 stse onsetfrc immediate lagmult yes ;"}, {{25, 0}, {26, 1}, {20, 1}}, ""},
      {"onsetfrc delayed", {"sid 1 nts onsetfrc delayed lagmult no ;"}, {{25, 1}, {26, 0}}, ""},
      {"another friction onset is refused",
       {"sid 1 nts onsetfrc later"},
       {{25, bigreal}, {20, bigreal}},
       " error - illegal contact option"},
      {"stablize none", {"sid 1 nts stablize none ;"}, {{39, unset}, {20, 1}}, ""},
      {"stablize a coefficient", {"sid 1 nts stablize 0.5 ;"}, {{39, 0.5}, {20, 1}}, ""},
      {"stablize another word", {"sid 1 nts stablize some"}, {{39, bigreal}}, " error - illegal stabilization option"},
      {"an unknown contact option", {"sid 1 nts bogus"}, {{1, 200}}, " error - illegal contact option"},
      {"ANSYS fill and options",
       {"sid 1 annts ancdof 3.9 anclcp 1 anccmd 2 ancmcc 0.5 ;"},
       {{1, 300}, {2, 3}, {5, 2}, {45, 0.5}, {46, bigreal}, {47, 0}},
       ""},
      {"ansts", {"sid 1 ansts ;"}, {{1, 301}, {2, bigreal}}, ""},
      {"an unknown ANSYS option", {"sid 1 ansts fric 1"}, {{1, 301}}, " error - illegal contact option"},
      {"an unknown first-level word", {"sid 1 sl bogus"}, {{1, 1}}, " error - illegal option in slide surface definition"},
      {"an unknown LS-DYNA option", {"sid 1 lsdsi 3 fric 1"}, {{1, 3}}, " error - illegal option in slide surface definition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    fresh();
    std::string out;
    for (const std::string& cmd : c.commands) {
      hxtest::everyone(s, cmd);
      // Texts are joined over the commands so that an error from the first of two is noticed as
      // well.
      out += s.out;
    }
    // Holds for the refused rows too: an illegal option ends the command, but the interface stays
    // counted and keeps the words stored before it.
    EXPECT_EQ(featcounts.sid, 1);
    for (const auto& [w, v] : c.words) EXPECT_EQ(sidword(1, w), v) << "word " << w;
    // The line end belongs to the search, so a message with more text after it fails. A row with
    // an empty message demands that no error at all was printed.
    if (*c.message != '\0') EXPECT_NE(out.find(std::string(c.message) + "\n"), std::string::npos) << out;
    else EXPECT_EQ(out.find(" error"), std::string::npos) << out;
  }
}

// Going from interface 1 straight to 4 has to create 2 and 3 on the way, with zero in every word,
// and growing the table must not disturb interface 1.
TEST(Slideifs, NewNumbersCreateZeroRecordsBetween) {
  Session s;
  fresh();
  hxtest::everyone(s, "sid 1 sl fric 0.5 ;");
  hxtest::everyone(s, "sid 4 dni ;");
  EXPECT_EQ(featcounts.sid, 4);
  for (hxint n : {2, 3})
    for (hxint w = 1; w <= Sidw::words; ++w) EXPECT_EQ(sidword(n, w), 0.0) << n << " " << w;
  EXPECT_EQ(sidword(1, 2), 0.5);
  EXPECT_EQ(sidtype(4), 5);
}

TEST(Slideifs, ABAQUSNamesKeepSixteenCharacters) {
  Session s;
  fresh();
  // Twenty letters are typed and sixteen fit, eight to a word, so q to t are dropped.
  hxtest::everyone(s, "sid 1 nts adjust abcdefghijklmnopqrst ;");
  // Interface 1's record starts the array, so its word number is the index. The words are read as
  // integers because they hold packed characters, not reals.
  auto word = [](hxint w) { return waint(wa::slideif26, w); };
  std::string got;
  for (hxint w = 45; w <= 46; ++w)
    for (int b = 0; b < 8; ++b) got += static_cast<char>((static_cast<std::uint64_t>(word(w)) >> (8 * b)) & 0xff);
  EXPECT_EQ(got, "abcdefghijklmnop");
  EXPECT_EQ(word(47), 0);
  EXPECT_EQ(word(48), 0);
}

TEST(Slideifs, MaterialListsAreChained) {
  Session s;
  fresh();
  hxtest::everyone(s, "sid 2 sms 3 4 ; mms 7 ; ;");
  hxtest::everyone(s, "sid 1 lsdsi 3 slvmat 5 ; slvmat 6 8 ; mstmat 9 ; ;");
  // Each list is stored as the position of the next list, the interface, the side (1 slave, 2
  // master), the number of materials and the materials. The first, 7 2 1 2 3 4, fills words 1 to
  // 6, so the next starts at 7; the last points to word 28, which holds the closing -1. Lists
  // stand in the order typed, which is why interface 2 comes before interface 1.
  const std::vector<double> want = {7, 2, 1, 2, 3, 4, 12, 2, 2, 1, 7, 17, 1, 1, 1, 5,
                                    23, 1, 1, 2, 6, 8, 28, 1, 2, 1, 9, -1};
  ASSERT_EQ(walen(wa::slideif42), static_cast<hxint>(want.size())) << s.out;
  std::vector<double> got;
  for (hxint w = 1; w <= walen(wa::slideif42); ++w) got.push_back(wareal(wa::slideif42, w));
  EXPECT_EQ(got, want);
  // Word 27 names the second slave list, 37 the master list.
  EXPECT_EQ(sidword(1, Sidw::slvlist), 17.0);
  EXPECT_EQ(sidword(1, Sidw::mstlist), 23.0);
  EXPECT_EQ(sidword(2, 1), 0.0) << "the SAND lists leave the record alone";
}

TEST(Slideifs, Listing) {
  Session s;
  fresh();
  s.run("", [] { sidlist(); });
  EXPECT_EQ(s.out, " There Are No Defined Sliding Interfaces\n");
  hxtest::everyone(s, "sid 1 sl ;");
  hxtest::everyone(s, "sid 3 nts ;");
  hxtest::everyone(s, "sid 4 dni ;");
  hxtest::everyone(s, "sid 5 dummy ;");
  s.run("", [] { sidlist(); });
  // An exact comparison, so it also checks what is left out: interface 2, which exists just as a
  // zero record, and interface 3, whose nts type gets no line.
  EXPECT_EQ(s.out,
            "    slide surface    1 is sliding only\n"
            "    slide surface    4 is discrete nodes impacting surface\n"
            "    slide surface    5 is a dummy slide\n");
}

// The directory from hand-made records: a segment of 4 nodes in the
// 4-node face file, of 8 in the 8-node one.
void segment(hxint n, hxint side, std::vector<hxint> nodes) {
  const bool quad = nodes.size() == 8;
  // Sized for either record; the 4-node one uses fewer words.
  hxint r[26] = {};
  for (std::size_t q = 0; q < nodes.size(); ++q) r[q] = nodes[q];
  // The mark that makes a face a sliding segment goes in a different word in each file, as do the
  // interface and side, hence the choice by quad on each line.
  r[quad ? Fc8w::kind : Fc4w::mat] = fc4slideseg;
  r[quad ? Fc8w::siface : Fc4w::siface] = n;
  r[quad ? Fc8w::siside : Fc4w::siside] = side;
  if (quad) scrfc8put(r);
  else scrfc4put(r);
}
void slidenode(hxint n, hxint kind, hxint node) {
  hxint r[10] = {};
  r[Ncw::node] = node;
  r[Ncw::siface] = n;
  r[Ncw::kind] = kind;
  scrncput(r);
  // The mesh keeps separate counts for slave nodes and the other interface nodes, and they have to
  // rise along with the records put in the scratch file.
  meshadd(kind == nckind::sislave ? &Meshcounts::nsibeamnodes : &Meshcounts::nsipartnodes);
}
// The directory has eight words for each interface, counted from 1, and k picks one of them.
hxint dir(hxint n, hxint k) { return waint(wa::slideif9, slidedir.sitaboff + 8 * (n - 1) + k); }
std::vector<hxint> list(hxint n, int side) {
  const hxint count = dir(n, side == 0 ? Sirw::snodes : Sirw::mnodes);
  // The start words are relative to their own side's area and count from 1, so the area's offset
  // must be added before reading.
  const hxint at = (side == 0 ? slidedir.silistoff : slidedir.simstoff) + dir(n, side == 0 ? Sirw::sstart : Sirw::mstart);
  std::vector<hxint> l;
  for (hxint q = 0; q < count; ++q) l.push_back(waint(wa::slideif9, at + q));
  return l;
}

TEST(Slidedir, ListsFromSegmentsAndNodes) {
  Session s;
  hxtest::Meshfixture m;
  fresh();
  hxtest::everyone(s, "sid 1 sl ;");
  hxtest::everyone(s, "sid 2 dni ;");
  hxtest::everyone(s, "sid 3 rebar ;");
  hxtest::everyone(s, "sid 4 sl ;");
  hxtest::everyone(s, "sid 5 lsdsi a5 ;");
  // Interface 1: two slave segments sharing an edge, one master segment.
  segment(1, 0, {4, 5, 2, 1});
  // Shares nodes 2 and 5 with the segment before, so eight entries reduce to six distinct nodes.
  segment(1, 0, {5, 6, 3, 2});
  segment(1, 1, {14, 15, 12, 11});
  // Interface 2: slave segments ignored, the slave nodes taken.
  segment(2, 0, {1, 2, 3, 4});
  slidenode(2, nckind::sislave, 30);
  slidenode(2, nckind::sislave, 20);
  segment(2, 1, {21, 22, 23, 24});
  // Interface 3 (rebar): master nodes taken; interface 4 has no member.
  slidenode(3, nckind::simaster, 40);
  slidenode(3, nckind::simaster, 40);
  // Interface 5 (type 18): its 8-node slave segments stay, its 4-node ones go.
  segment(5, 0, {100, 101, 102, 103, 104, 105, 106, 107});
  segment(5, 0, {1, 2, 3, 4});
  s.run("", [] { slideindex(); });
  EXPECT_TRUE(slidedir.sidirok);
  // Eight words for each of the five interfaces and eight more for a closing record that holds the
  // end starts.
  EXPECT_EQ(slidedir.silistoff, 8 * 5 + 8);
  EXPECT_EQ(list(1, 0), (std::vector<hxint>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(dir(1, Sirw::sseg4), 2);
  EXPECT_EQ(dir(2, Sirw::sstart) - dir(1, Sirw::sstart), 8) << "room for every node before repetitions go";
  EXPECT_EQ(list(1, 1), (std::vector<hxint>{11, 12, 14, 15}));
  // The nodes were put as 30, 20 and come back in ascending order.
  EXPECT_EQ(list(2, 0), (std::vector<hxint>{20, 30}));
  EXPECT_EQ(dir(2, Sirw::sseg4), 0);
  EXPECT_EQ(list(2, 1), (std::vector<hxint>{21, 22, 23, 24}));
  EXPECT_EQ(list(3, 1), (std::vector<hxint>{40}));
  EXPECT_EQ(dir(4, Sirw::snodes) + dir(4, Sirw::mnodes), 0);
  // An interface without members takes no room, so the next one starts at the same place.
  EXPECT_EQ(dir(4, Sirw::sstart), dir(5, Sirw::sstart));
  EXPECT_EQ(dir(4, Sirw::mstart), dir(5, Sirw::mstart));
  EXPECT_EQ(list(5, 0), (std::vector<hxint>{100, 101, 102, 103, 104, 105, 106, 107}));
  EXPECT_EQ(dir(5, Sirw::sseg8), 1);
  EXPECT_EQ(dir(5, Sirw::sseg4), 0);
  // Interface 4 has no nodes on either side and gets no line.
  EXPECT_EQ(s.out,
            "                 SLIDING INTERFACE SUMMARY\n"
            "  Surf   S-node   S-lseg   S-qseg   M-node   M-lseg   M-qseg\n"
            "     1        6        2        0        4        1        0\n"
            "     2        2        0        0        4        1        0\n"
            "     3        0        0        0        1        0        0\n"
            "     5        8        0        1        0        0        0\n");
  // Current: no second summary.
  s.run("", [] { slideindex(); });
  EXPECT_EQ(s.out, "");
  // The pictures read the same lists and each interface's type.
  ASSERT_EQ(featview.slides.size(), 5U);
  EXPECT_EQ(featview.slides[0].slaves, list(1, 0));
  EXPECT_EQ(featview.slides[0].masters, list(1, 1));
  EXPECT_EQ(featview.slides[1].slaves, (std::vector<hxint>{20, 30}));
  EXPECT_EQ(featview.slides[2].masters, (std::vector<hxint>{40}));
  for (hxint n = 1; n <= 5; ++n) {
    EXPECT_TRUE(featview.slides[static_cast<std::size_t>(n - 1)].defined) << n;
    EXPECT_EQ(featview.slides[static_cast<std::size_t>(n - 1)].type, sidtype(n)) << n;
  }
  // The pair tests.
  EXPECT_TRUE(sioppside(2, 12));
  EXPECT_TRUE(sioppside(12, 2));
  EXPECT_FALSE(sioppside(2, 3));
  EXPECT_FALSE(sioppside(20, 12));
  EXPECT_FALSE(sioppside(40, 100)) << "an interface with one list only";
}

// Nodes of undefined interfaces are listed with a warning, once an
// interface, and a record naming an interface or a side the table does not
// hold is skipped with the same count.
TEST(Slidedir, UndefinedAndOutOfRangeRecords) {
  Session s;
  hxtest::Meshfixture m;
  fresh();
  hxtest::everyone(s, "sid 1 sl ;");
  hxtest::everyone(s, "sid 3 sl ;");
  sidraise(3);
  // Interface 2 exists only as the zero record made between 1 and 3, so its eleven nodes are
  // warned of but still listed.
  for (hxint k = 1; k <= 11; ++k) slidenode(2, nckind::sislave, k);
  segment(7, 0, {1, 2, 3, 4});
  segment(1, 2, {1, 2, 3, 4});
  segment(-1, 1, {1, 2, 3, 4});
  slidenode(9, nckind::simaster, 5);
  segment(1, 1, {5, 6, 7, 8});
  s.run("", [] { slideindex(); });
  const std::string w = " warning - sliding interface         2 not defined for nodes\n";
  std::size_t count = 0;
  for (std::size_t at = s.out.find(w); at != std::string::npos; at = s.out.find(w, at + 1)) ++count;
  // Named once; the three bad segments come first (the face file is read
  // first).
  EXPECT_EQ(count, 1u) << s.out;
  EXPECT_LT(s.out.find(" warning - sliding interface        -1 not defined for nodes\n"), s.out.find(w)) << s.out;
  EXPECT_EQ(list(2, 0).size(), 11u);
  EXPECT_EQ(list(1, 0).size(), 0u);
  EXPECT_EQ(list(1, 1), (std::vector<hxint>{5, 6, 7, 8}));
  EXPECT_EQ(dir(1, Sirw::mseg4), 1);
  // Fifteen is eleven nodes of interface 2, three bad segments and the node naming interface 9.
  // One warning is printed for each of the interfaces 7, 1, -1, 2 and 9, which leaves the ten
  // repeats for interface 2.
  EXPECT_NE(s.out.find("         15 warning conditions encountered in creating this summary, 10 not printed\n"), std::string::npos)
      << s.out;
  // With three interfaces, record 4 is the closing one. Its slave start is 12 because interface 2
  // alone has slave entries, eleven of them, and starts count from 1.
  EXPECT_EQ(dir(4, Sirw::sstart), 1 + 11) << "the end starts of the table";
}

// "sid" makes the directory stale: a type that now takes its slave side
// from nodes drops the slave segments at the next rebuild.
TEST(Slidedir, SidMakesTheDirectoryStale) {
  Session s;
  hxtest::Meshfixture m;
  fresh();
  hxtest::everyone(s, "sid 1 sl ;");
  segment(1, 0, {1, 2, 3, 4});
  segment(1, 1, {5, 6, 7, 8});
  s.run("", [] { slideindex(); });
  EXPECT_TRUE(sioppside(1, 5));
  hxtest::everyone(s, "sid 1 dni ;");
  // The command just drops the flag; the lists change when slideindex runs again.
  EXPECT_FALSE(slidedir.sidirok);
  s.run("", [] { slideindex(); });
  // The type dni takes slaves from node records, and none were put, so the side ends up empty and
  // no pair can be opposite.
  EXPECT_EQ(list(1, 0).size(), 0u) << s.out;
  EXPECT_FALSE(sioppside(1, 5));
}

// The merge flag: word 5 of 1.0 lets the sides merge, but not for a rebar
// (word 5 its displacement) nor an ANSYS contact (its options and fill).
TEST(Slidedir, MarksKeepTheSidesApart) {
  struct Case {
    const char* sid;
    bool marked;
  };
  for (const Case& c : {Case{"sid 1 sl ;", true}, Case{"sid 1 sl merg ;", false},
                        Case{"sid 1 rebar rbumax 1 ;", true}, Case{"sid 1 lsdsi rebar rbumax 1 ;", true},
                        Case{"sid 1 annts anclcp 1 ;", true}, Case{"sid 1 ansts ;", true},
                        Case{"sid 1 nts ;", true}, Case{"sid 1 lsdsi 3 ;", true}}) {
    SCOPED_TRACE(c.sid);
    Session s;
    hxtest::Meshfixture m;
    fresh();
    hxtest::everyone(s, c.sid);
    segment(1, 0, {1, 2, 3, 4});
    segment(1, 1, {5, 6, 7, 8});
    s.run("", [] { slideindex(); });
    std::vector<char> flags(12, 0);
    simarknodes(flags);
    // flags is indexed from 0, so this is node 5, a master of the interface, and the one below is
    // node 10, which is in no list and must stay clear.
    EXPECT_EQ(flags[4], c.marked ? 1 : 0);
    EXPECT_EQ(flags[9], 0);
  }
}

// The shell-to-solid bits: shells in field 1, kind-31 nodes in field 2,
// the nodes of shell-to-solid faces in field 3; an absent or short array
// has no bit set.
TEST(Slidedir, ShellToSolidBits) {
  Session s;
  hxtest::Meshfixture m;
  fresh();
  std::vector<char> flags(200, 0);
  // Run before the bits are built: nothing is marked and no pair is refused.
  shsolmark(flags);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 0);
  EXPECT_TRUE(shsolpairok(36, 100));
  // With 64 nodes a field fills exactly one 64-bit word, so a node number beyond the range would
  // land in the neighbouring field.
  meshset(&Meshcounts::nnode, 64);
  hxint f[17] = {};
  f[0] = 1, f[1] = 2, f[2] = 3, f[3] = 4, f[Fc4w::mat] = 1;
  scrfc4put(f);
  hxint g[17] = {};
  // The face's nodes sit in words 0, 6 and 10; the words left at 0 are no nodes and must not be
  // marked.
  g[0] = 36, g[6] = 37, g[10] = 38, g[4] = 0, g[Fc4w::mat] = fc4shtoso;
  scrfc4put(g);
  hxint n[10] = {};
  n[Ncw::node] = 36, n[Ncw::kind] = nckind::shtoso;
  scrncput(n);
  meshadd(&Meshcounts::nnodecond);
  meshadd(&Meshcounts::nshtosoedge);
  s.run("", [] { slideindex(); });
  shsolmark(flags);
  std::vector<hxint> marked;
  for (std::size_t k = 0; k < flags.size(); ++k)
    if (flags[k] != 0) marked.push_back(static_cast<hxint>(k + 1));
  EXPECT_EQ(marked, (std::vector<hxint>{36, 37, 38}));
  // Node 36 is a shell-to-solid node and 5 belongs to no shell, so the pair is refused in either
  // order. Node 2 is a shell node and may pair with 36, and 5 with 6 involves no shell-to-solid
  // node.
  EXPECT_FALSE(shsolpairok(36, 5));
  EXPECT_FALSE(shsolpairok(5, 36));
  EXPECT_TRUE(shsolpairok(36, 2));
  EXPECT_TRUE(shsolpairok(5, 6));
  // Nodes past those the bits were built for (64 + 36 lies in the word
  // after field 1) are in no field.
  EXPECT_TRUE(shsolpairok(100, 5));
  // 164 is 36 + 2 * 64, so without a range check its bit would be looked up two words past that of
  // node 36.
  EXPECT_TRUE(shsolpairok(5, 100 + 64));
  // One word cannot hold three fields, and the pair refused above must now be allowed.
  waensure(wa::shellsolidbits, 1);
  EXPECT_TRUE(shsolpairok(36, 5)) << "a short array has no bit set";
}

}  // namespace slideifstest
