// The options, definitions, analysis features, information, deletion, set
// comment and block-boundary commands of every phase: what each stores, its
// messages and its handled flag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/surfaces/surftable.h"
#include "input/comments.h"
#include "input/params.h"
#include "input/xform.h"
#include "main/bbcmds.h"
#include "main/defcmds.h"
#include "main/globalcmds.h"
#include "analysis/features/arrivals.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/loadcurves.h"
#include "partphase/sets/namedsets.h"
#include "merge/quality/quality.h"
#include "output/cardtext.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "quadmesh/qmlimits.h"
#include "tests/geometry/curvedefs.h"
#include "tests/main/everyrun.h"
#include "tests/support/session.h"

namespace modelcmdstest {

using namespace hx;
using hxtest::Session;

// Sends the text through everyone and passes its handled flag back, so a test can compare the flag
// or drop it and look only at the stored state and the messages.
Handled one(Session& s, const std::string& text) { return hxtest::everyone(s, text); }

using hxtest::said;

// The settings checked here are globals, not members of the Session, so the test resets what it
// relies on before use and puts them back at the end. A refused operand must leave the value set
// by the command before it.
TEST(Meshopts, LimitsOrderOffsetsTemperatures) {
  Session s;
  qmlimitsreset();
  one(s, "arquah 0");
  // Zero is accepted although 1.0 is refused just below: the "greater than 1.0" check does not
  // apply to it.
  EXPECT_EQ(qmlimits.aspect, 0.0);
  one(s, "arquah 1.0");
  EXPECT_TRUE(said(s, " error - aspect ratio must be greater than 1.0"));
  one(s, "arquah 1.5");
  EXPECT_EQ(qmlimits.aspect, 1.5);
  one(s, "esquah -1");
  EXPECT_TRUE(said(s, " error - edge size must be posiitive."));
  EXPECT_EQ(qmlimits.edgemin, 0.0);
  one(s, "qkink 30");
  // Both angle commands write the one field kink and differ in sign: "qkink 30" leaves -30 and
  // "qsnglcri 30" leaves +30, so the later command replaces the earlier one.
  EXPECT_EQ(qmlimits.kink, -30.0);
  one(s, "qsnglcri 30");
  EXPECT_EQ(qmlimits.kink, 30.0);
  one(s, "qconcav -4");
  EXPECT_EQ(qmlimits.concav, -85.0);
  one(s, "qcritang 60");
  EXPECT_EQ(qmlimits.critang, 60.0);
  // The refused and the accepted option both return redraw. The flag therefore does not tell
  // success from failure; only the message and the stored value do.
  EXPECT_EQ(one(s, "lcrtgl maybe"), Handled::redraw);
  EXPECT_TRUE(said(s, " error - illegal local rotation to global loads option"));
  EXPECT_EQ(one(s, "lcrtgl on"), Handled::redraw);
  EXPECT_EQ(newparts.lcrtgl, -1);
  // The output code is set before the order command and put back to none afterwards, because it is
  // global state that later tests would see.
  parmset(parm::outcode, Outcode::mpact);
  one(s, "quadrati");
  EXPECT_EQ(elemorder.pendorder, 2);
  EXPECT_EQ(elemorder.pendkind, 3);
  // With a part already counted, "linear" comes too late: it is refused and the pending order
  // stays 2. The kind is not held back in this way, as "demicle" still changes it from 3 to 4
  // while nparts is 1.
  parmset(parm::nparts, 1);
  one(s, "linear");
  EXPECT_TRUE(said(s, " error - request to change element order is out of sequence"));
  EXPECT_EQ(elemorder.pendorder, 2);
  one(s, "demicle");
  EXPECT_EQ(elemorder.pendkind, 4);
  parmset(parm::nparts, 0);
  parmset(parm::outcode, Outcode::none);
  setpendingorder(1);
  setpendingkind(1);
  clearidoffsets();
  one(s, "offset nodes 1000 shells 50 ;");
  EXPECT_EQ(idoffsets.nodes, 1000);
  EXPECT_EQ(idoffsets.shells, 50);
  EXPECT_EQ(idoffsets.bricks, 0);
  // Options take effect one by one as they are read. The lsys offset of 7 is stored before "nodes
  // -5" is refused, and nodes keeps the 1000 of the previous command; nothing is rolled back.
  one(s, "offset lsys 7 nodes -5");
  EXPECT_TRUE(said(s, " error - offset must be non-negative"));
  EXPECT_EQ(idoffsets.lsys, 7);
  EXPECT_EQ(idoffsets.nodes, 1000);
  one(s, "offset widgets 3");
  EXPECT_TRUE(said(s, " error - illegal offset option"));
  clearidoffsets();
  one(s, "temp 300");
  EXPECT_EQ(newparts.deftemp, 300.0);
  EXPECT_EQ(newparts.tempflag, 1);
  one(s, "gtemp 20");
  EXPECT_EQ(newparts.gtemp, 20.0);
  // Assigning a fresh Newparts clears the temperatures, their flag and the lcrtgl value of -1 in
  // one step.
  newparts = Newparts{};
  qmlimitsreset();
}

// Covers commands that store a single definition each. Names handed to the lookups are padded with
// blanks to their fixed width, since they are compared as character fields and not as C strings.
TEST(Defcmds, PairsReferencesParametersAndFiles) {
  Session s;
  defcmdsreset();
  one(s, "mns 16");
  EXPECT_TRUE(said(s, " error - reference number must be between 1 and  15"));
  one(s, "mns 15 left right");
  // Pair 15 sits at index 14, and its names are fixed-width fields without a terminator, hence the
  // explicit length of 4.
  EXPECT_EQ(std::string(mnspairs.names[14][0], 4), "left");
  EXPECT_EQ(mnspairs.highest, 15);
  // Naming a set in a pair also enters it in the node set table, so the lookup returns a positive
  // number for a set that no other command here has made.
  EXPECT_GT(nsetlookup("right   "), 0);
  // An empty pair blanks its names but does not lower the highest number, so code that walks up to
  // highest must expect blank entries.
  one(s, "mns 15 ;");
  EXPECT_EQ(mnspairs.names[14][0][0], ' ');
  EXPECT_EQ(mnspairs.highest, 15);
  one(s, "cooref symbolic");
  EXPECT_EQ(coordref, 0);
  // Only the exact words count: "abs" is refused although "a" is accepted.
  one(s, "cooref abs");
  EXPECT_TRUE(said(s, " error - illegal coordinate reference type"));
  one(s, "cooref a");
  EXPECT_EQ(coordref, 1);
  // Each parameter is given as type letter, name and value. The letter decides which output of
  // paramlookup holds the result: r for x, i for n.
  one(s, "tpara i n 5 r x 2.5 ;");
  double r = 0;
  hxint i = 0, code = 0;
  paramlookup("x               ", r, i, code);
  EXPECT_EQ(r, 2.5);
  paramlookup("n               ", r, i, code);
  EXPECT_EQ(i, 5);
  one(s, "tparamet q y 1");
  EXPECT_TRUE(said(s, " error - illegal parameter type"));
  one(s, "box  Label of the box that runs on");
  // The command word itself is part of the label, the two blanks after it become one, and the
  // whole is cut at 24 characters, here in the middle of "that".
  EXPECT_EQ(boxlabel, "box Label of the box tha");
  s.run("", [] {});
  // A failed open leaves no edge file name behind.
  one(s, "edgefile " + s.path("missing.edge"));
  EXPECT_TRUE(said(s, " error - can open edge file"));
  EXPECT_TRUE(edgefilename.empty());
  hxtest::writefile(s.path("e.edge"), "1 2\n");
  one(s, "edgefile " + s.path("e.edge"));
  EXPECT_EQ(edgefilename, s.path("e.edge"));
  EXPECT_TRUE(unitisopen(edgeunit));
  // A failed open also gives up the file that was open before: the unit is closed and the name
  // cleared, so the two never disagree.
  one(s, "edgefile " + s.path("missing.edge"));
  EXPECT_FALSE(unitisopen(edgeunit));
  EXPECT_TRUE(edgefilename.empty());
  // A load arrival takes the next number, and keeps it.
  one(s, "arri 1 ;");
  EXPECT_EQ(arrcount, 1);
  EXPECT_EQ(waint(wa::arrtime56, 1), 1);
  one(s, "lsys 0");
  EXPECT_TRUE(said(s, " error - system definition number must be positive"));
  // Each system takes 13 words, so system 2 starts at word 14. Its last word, 26, is 1 once the
  // system is defined, while word 13, the last of system 1, stays 0: number 1 has room but no
  // definition, though the count is 2.
  one(s, "lsys 2 mx 1 my 2 mz 3 ;");
  EXPECT_EQ(featcounts.lsys, 2);
  EXPECT_EQ(wareal(wa::lcsystems, 13 + 1), 1.0);
  EXPECT_EQ(wareal(wa::lcsystems, 13 + 13), 1.0);
  EXPECT_EQ(wareal(wa::lcsystems, 13), 0.0);
  one(s, "orpt + 1 2");
  EXPECT_EQ(orient.pt[0], 0.0);  // stored together: nothing yet
  featdefsreset();
  defcmdsreset();
}

// Follows single options into the section record. Some options fill two words, one for each end or
// direction, and a refused option leaves the words already stored alone.
TEST(Featcmds, BeamSectionOptions) {
  Session s;
  featdefsreset();
  // Word k of section n, with 110 words to a section and k counted from 1: w(2, 57) reads word
  // 167.
  const auto w = [](hxint n, hxint k) { return wareal(wa::beamxsect, 110 * (n - 1) + k); };
  one(s, "bsd 1 sthi 0.5 tthi1 0.2 tthi2 0.3 carea 4 cablcid 2.5 ldp 7 ;");
  EXPECT_EQ(w(1, 1), 0.5);
  EXPECT_EQ(w(1, 2), 0.5);
  EXPECT_EQ(w(1, 3), 0.2);
  EXPECT_EQ(w(1, 4), 0.3);
  EXPECT_EQ(w(1, 32), 4.0);
  EXPECT_EQ(w(1, 33), 4.0);
  EXPECT_EQ(w(1, 26), 3.0) << "a coordinate system's number rounded";
  EXPECT_EQ(w(1, 19), 7.0);
  EXPECT_EQ(w(1, 57), 0.0) << "named: a generic section";
  EXPECT_EQ(w(1, 20), 0.0);
  EXPECT_EQ(w(1, 21), -1.51) << "no list block";
  // The block words hold an offset kept as a real, and -1.51 stands for none: adding 0.5 gives
  // -1.01, which truncates to -1, a value no offset can take.
  EXPECT_EQ(w(1, 70), 0.0);
  EXPECT_EQ(w(1, 5), -3.16e18) << "not set by the command";
  // A negative thickness is refused before it is stored, so 0.5 survives; the zero in the next
  // command is stored as given and does not count as unset.
  one(s, "bsd 1 sthi1 -1");
  EXPECT_TRUE(said(s, " error - beam thickness must be positive"));
  EXPECT_EQ(w(1, 1), 0.5);
  one(s, "bsd 1 sthi1 0 ;");
  EXPECT_EQ(w(1, 1), 0.0) << "zero is a thickness";
  one(s, "bsd 2 lsd 7 10 2 1 sref 0.5 ;");
  EXPECT_EQ(w(2, 57), 30.0);
  // The first of the three sizes goes to both words 80 and 81, as "sref" goes to both 52 and 54,
  // so a change to one word of such a pair must be made to the other.
  EXPECT_EQ(w(2, 80), 10.0);
  EXPECT_EQ(w(2, 81), 10.0);
  EXPECT_EQ(w(2, 82), 0.0) << "a trapezoid has no flange thickness";
  EXPECT_EQ(w(2, 75), 2.0);
  EXPECT_EQ(w(2, 84), 1.0);
  EXPECT_EQ(w(2, 52), 0.5);
  EXPECT_EQ(w(2, 54), 0.5);
  // The type is checked before word 57 is touched, so the section remains the trapezoid of the
  // command before.
  one(s, "bsd 2 lsd 8");
  EXPECT_TRUE(said(s, " error - illegal LSDYNA beam cross section type"));
  EXPECT_EQ(w(2, 57), 30.0);
  one(s, "bsd 1 sth 1 ;");
  EXPECT_TRUE(said(s, " error - illegal beam section property option"));
  one(s, "bsd 1 bna1 a 1 ;");
  EXPECT_TRUE(said(s, " error - illegal option a        in a cross section"));
  featdefsreset();
}

// The kind loops of the other codes: each command on a section of its own
// (or the same one, to see what a second command keeps), then words of the
// record (r), of its list block (l: column offset + row) or of its station
// block (t: word) and the message, if any.
TEST(Featcmds, BeamSectionKinds) {
  // The mark of a word that no command has set. It is distinct from zero, which is a legal value
  // for many of these words, and it is compared exactly.
  const double unset = -3.16e18;
  // List blocks are stored by columns of 25 rows. For "cscrv 1 2 3 4 5 6" the three points put 1
  // in word 1, 5 in word 3 and the second point's 4 in word 25 + 2. Station blocks of a beam give
  // each station 15 words, so station 2 starts at word 16.
  struct Word {
    char where;  // 'r' record, 'l' list block, 't' station block, 'i' record integer
    hxint w;
    double v;
  };
  // The commands run in order on one session, so a second one shows what it keeps of the first. In
  // the station cases, "spcsd 0.5" and "spcsd 0.500001" end up as one station holding the later
  // position and area, while 0.50002 opens a second one at word 16.
  struct Case {
    std::vector<std::string> commands;
    std::vector<Word> words;
    std::string message;
  } cases[] = {
      {{"bsd 1 cstype 7 abcs1 0.5 ; ;"}, {{'r', 73, 0.5}, {'r', 100, 7}, {'r', 57, 1}}, ""},
      {{"bsd 1 cstype 6"}, {{'r', 57, 0}}, " error - illegal cross section option      6"},
      {{"bsd 1 cstype 17"}, {}, " error - illegal cross section option     17"},
      {{"bsd 1 cstype 13 abcs1 2.0 nabip1 3.7 trss 4 5 abtemp g ; ;"},
       {{'r', 68, 4.0}, {'r', 70, 3}, {'r', 97, 4}, {'r', 98, 5}, {'r', 99, 1}, {'r', 57, 1}}, ""},
      {{"bsd 1 cstype 7 abcs1 0.5 abtemp x"}, {{'r', 99, 0}, {'r', 73, 0.5}, {'r', 57, 0}, {'r', 100, 0}},
       " error - illegal option x        in a cross section"},
      {{"bsd 1 cstype 16 cscrv 1 2 3 4 5 6 ; cssth 0.1 0.2 ; ; ;"},
       {{'r', 20, 3}, {'l', 1, 1}, {'l', 3, 5}, {'l', 25 + 2, 4}, {'l', 50 + 2, 0.2}, {'l', 50 + 3, unset},
        {'l', 275 + 1, 0}, {'r', 100, 16}},
       ""},
      {{"bsd 1 ban44 area1 5 ;", "bsd 1 ban44 area2 7 xoff1 1 zoff2 3 ;"},
       {{'r', 32, 5}, {'r', 33, 7}, {'r', 13, 1}, {'r', 18, 3}, {'r', 57, 23}}, ""},
      {{"bsd 1 ban24 cssth 1 2 ; rxoff2 4 ; ;"},
       {{'l', 50 + 1, 1}, {'l', 75 + 2, 2}, {'r', 31, 4}, {'r', 30, 4}, {'r', 57, 21}}, ""},
      {{"bsd 1 ban8 instr 0.1 theta 3"}, {{'r', 34, 0.1}, {'r', 57, 19}},
       " error - illegal option theta    in a cross section"},
      {{"bsd 1 marc52 bend 100"}, {{'r', 57, 7}}, " error - illegal option bend     in a cross section"},
      {{"bsd 1 marc31 bend 100 etsay 2 ;"}, {{'r', 86, 100}, {'r', 37, 2}, {'r', 57, 6}}, ""},
      {{"bsd 1 marc13 thick 2"}, {{'r', 57, 3}}, " error - illegal option thick    in a cross section"},
      {{"bsd 1 marc14 thick 2 cssslp 1 2 3 4 ; csdiv 5 ; ; ;"},
       {{'r', 65, 2}, {'l', 175 + 1, 1}, {'l', 250 + 1, 4}, {'l', 275 + 1, 5}, {'r', 57, 4}}, ""},
      {{"bsd 1 marc79 cscrv 1 2 :"}, {{'r', 20, 0}, {'r', 21, -1.51}},
       " error - illegal option :        in a polygon curve"},
      // Release flags reach the record only at the end of the command.
      {{"bsd 1 bna1 dx1 rz2 ; ;"}, {{'i', 11, 1}, {'i', 12, 32768}, {'r', 57, 11}}, ""},
      {{"bsd 1 bna1 dx1 rz2 ; ;", "bsd 1 bna5 ry1"}, {{'i', 11, 1}, {'i', 12, 32768}, {'r', 57, 15}}, ""},
      {{"bsd 1 bna5 ry1 sdr2 1 2 ; ;"},
       {{'i', 11, 4096}, {'t', 1, 0}, {'t', 10, 1}, {'t', 11, 2}, {'t', 8, unset}, {'r', 22, 1}}, ""},
      {{"bsd 1 bna1 spcsd 0.5 area 2 ; spcsd 0.500001 area 3 ;\nspcsd 0.50002 sdr1 7 8 ; ; ;"},
       {{'t', 1, 0.500001}, {'t', 2, 3}, {'t', 16, 0.50002}, {'t', 23, 7}, {'t', 24, 8}, {'r', 22, 2}}, ""},
      {{"bsd 1 bna1 spcsd 1.0 ; spcsd 0.0 ; ; ;"}, {{'t', 1, 1.0}, {'t', 16, 0.0}, {'r', 22, 2}}, ""},
      {{"bsd 1 bna1 spcsd 1.0 area 2 iyy"}, {{'r', 22, 0}, {'r', 23, -1.51}}, ""},
      {{"bsd 1 bna1 spcsd 1.0 x"}, {}, " error - illegal beam section property option"},
      {{"bsd 1 bna1 shrlf 1 2 cengrav 1 2 3 4 nsmmi2 6 ; ;"},
       {{'r', 42, 1}, {'r', 43, 2}, {'r', 48, 1}, {'r', 51, 4}, {'r', 45, 6}, {'r', 44, 6}}, ""},
      {{"bsd 1 bna2 cstype 5 cssar 1 2 ; ; neuaxis 3 4 ; ;"},
       {{'r', 100, 6}, {'l', 225 + 2, 2}, {'r', 52, 3}, {'r', 54, 3}, {'r', 53, 4}, {'r', 55, 4}}, ""},
      {{"bsd 1 bna2 cstype 6"}, {}, " error -      6 an illegal cross section type"},
      {{"bsd 1 bna6 iyy 2"}, {{'r', 57, 16}}, " error - illegal option iyy      in a cross section"},
      {{"bsd 1 bna7 od 2 od2 3 ; bna8 islack 1 ats 2 ; bna4 fsi 5 ip 6 ; ;"},
       {{'r', 68, 2}, {'r', 69, 3}, {'r', 101, 1}, {'r', 103, 2}, {'r', 63, 5}, {'r', 66, 6}, {'r', 57, 14}}, ""},
      {{"bsd 1 bna9 sob yesa ky 0.5 csdb a 2 iz 3 my 4 ; ; ;"},
       {{'r', 43, 2}, {'r', 40, 0.5}, {'r', 46, 2}, {'r', 52, 4}, {'t', 31, 3}, {'r', 22, 6}, {'r', 57, 32}}, ""},
      {{"bsd 1 bna9 sob yesa ;"}, {{'r', 43, unset}, {'r', 57, 32}}, ""},
      {{"bsd 1 bna9 stress mid"}, {}, " error - illegal option mid      in a cross section"},
  };
  // Each case gets a new session and cleared definitions, so section 1 starts unset and a word
  // expected to be unset cannot be left over from the case before.
  for (const Case& c : cases) {
    Session s;
    featdefsreset();
    for (const std::string& cmd : c.commands) one(s, cmd);
    const hxint at = 110 * 0;
    // Rounds the stored real back to a whole offset. The no-block mark becomes -1, which the "list
    // >= 0" and "block >= 0" tests below rely on to avoid reading in front of the data.
    const hxint list = static_cast<hxint>(std::trunc(wareal(wa::beamxsect, at + 21) + 0.5));
    const hxint block = static_cast<hxint>(std::trunc(wareal(wa::beamxsect, at + 23) + 0.5));
    for (const Word& w : c.words) {
      double got = 0.0;
      // The release flags are integers kept in the same record as the reals, so 'i' must read the
      // word with waint; wareal would take the bits for a real.
      if (w.where == 'r') got = wareal(wa::beamxsect, at + w.w);
      else if (w.where == 'i') got = static_cast<double>(waint(wa::beamxsect, at + w.w));
      else if (w.where == 'l' && list >= 0) got = wareal(wa::beamxdata, list + w.w);
      else if (w.where == 't' && block >= 0) got = wareal(wa::beamxdata, block + w.w);
      else ADD_FAILURE() << c.commands.back() << ": no block for " << w.where << w.w;
      EXPECT_EQ(got, w.v) << c.commands.back() << ": " << w.where << w.w;
    }
    // A case with an empty message makes no demand on the output; only its words are checked.
    if (!c.message.empty()) {
      EXPECT_TRUE(said(s, c.message)) << c.commands.back();
    }
  }
  featdefsreset();
}

// Two kinds of station block: the three stations of "bna9" take one of 90
// words; a beam's stations after it take a new one of 150.
TEST(Featcmds, BeamSectionStationBlocks) {
  Session s;
  featdefsreset();
  // Reads the offset afresh from word 23 of section 1 on each call, because every command below
  // may name another block.
  auto block = [] { return static_cast<hxint>(std::trunc(wareal(wa::beamxsect, 23) + 0.5)); };
  one(s, "bsd 1 bna1 spcsd 0.5 ; ; ;");
  const hxint first = block();
  one(s, "bsd 1 bna9 ; bna9 ; ;");
  const hxint abc = block();
  EXPECT_NE(abc, first) << "another kind's block is not reused";
  // An offset is the number of words in front of its block, so a newly added block of 90 words
  // ends exactly at the array's length. Equality shows that the second "bna9" added nothing.
  EXPECT_EQ(walen(wa::beamxdata), abc + 90) << "one block for both \"bna9\" of the command";
  one(s, "bsd 1 bna1 spcsd 0.5 ; ; ;");
  EXPECT_EQ(block(), abc + 90) << "stations of 15 words never in the 90-word block";
  EXPECT_EQ(walen(wa::beamxdata), abc + 90 + 150);
  // A kind without stations between keeps the 90-word block named; the
  // beam's stations after it still take a block of their own.
  one(s, "bsd 1 bna9 ; bna4 ; ;");
  const hxint abc2 = block();
  EXPECT_EQ(walen(wa::beamxdata), abc2 + 90);
  // Kind 14 has replaced that of "bna9", yet word 23 still names the 90-word block. The kind alone
  // therefore cannot tell whether the named block has the right size for the next stations.
  EXPECT_EQ(wareal(wa::beamxsect, 57), 14.0);
  one(s, "bsd 1 bna1 spcsd 0.5 ; ; ;");
  EXPECT_EQ(block(), abc2 + 90);
  EXPECT_EQ(walen(wa::beamxdata), abc2 + 90 + 150);
  // Twenty-six points are one more than the 25 rows of a column. The list is refused and the row
  // count of section 2 stays 0, so no reader sees part of it.
  one(s, "bsd 2 cstype 16 cscrv 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11 12 12\n"
         "13 13 14 14 15 15 16 16 17 17 18 18 19 19 20 20 21 21 22 22 23 23 24 24\n"
         "25 25 26 26 ; ; ;");
  EXPECT_TRUE(said(s, " error - too many items in the list"));
  EXPECT_EQ(wareal(wa::beamxsect, 110 + 20), 0.0);
  // Ten stations fill the block; an eleventh would run past it.
  std::string ten = "bsd 3 bna1";
  // Gives every station an area equal to its number, so a station overwritten by mistake shows in
  // the value. The line breaks keep the input lines short.
  for (int t = 1; t <= 10; ++t) ten += "\nspcsd " + std::to_string(t) + " area " + std::to_string(t) + " ;";
  one(s, ten + "\n; ;");
  EXPECT_EQ(wareal(wa::beamxsect, 220 + 22), 10.0);
  const hxint third = static_cast<hxint>(std::trunc(wareal(wa::beamxsect, 220 + 23) + 0.5));
  const hxint after = walen(wa::beamxdata);
  // The refusal must change neither the array's length nor the station count. Station 10 starts at
  // word 136 of the block, so its area is word 137, which is 150 - 15 + 2.
  one(s, "bsd 3 bna1 spcsd 11 area 11 ; ; ;");
  EXPECT_TRUE(said(s, " error - too many items in the list"));
  EXPECT_EQ(walen(wa::beamxdata), after);
  EXPECT_EQ(wareal(wa::beamxsect, 220 + 22), 10.0);
  EXPECT_EQ(wareal(wa::beamxdata, third + 150 - 15 + 2), 10.0) << "the tenth station's area";
  featdefsreset();
}

// Defining a number makes room for all the lower ones, so each record must tell by its contents
// whether it was ever named: word 57 is -1.51 in section 2, which was only made, and 0 in section
// 3, which was named.
TEST(Featcmds, RoomCountsAndStoredDefinitions) {
  Session s;
  featdefsreset();
  one(s, "bsd 3 ;");
  EXPECT_EQ(featcounts.bsd, 3);
  // Records 1 and 2 made, never named; record 3 named: a generic section.
  EXPECT_EQ(wareal(wa::beamxsect, 110 * 1 + 11), 0.0);
  EXPECT_EQ(wareal(wa::beamxsect, 110 * 1 + 57), -1.51);
  EXPECT_EQ(wareal(wa::beamxsect, 110 * 1 + 1), -3.16e18);
  EXPECT_EQ(wareal(wa::beamxsect, 110 * 2 + 57), 0.0);
  EXPECT_EQ(wareal(wa::beamxsect, 110 * 2 + 1), -3.16e18);
  one(s, "lcd 5 ;");
  EXPECT_EQ(nlcrv, 5);
  // Curves take 16 words each in this table, so this is the first word of the fifth.
  EXPECT_EQ(waint(wa::lcptr, 16 * 4 + 1), 0);
  one(s, "spd 4 ;");
  // Going back to a lower number must not shrink the count, which is the highest number used and
  // not how many commands were given.
  one(s, "spd 2 ;");
  EXPECT_EQ(featcounts.spd, 4);
  one(s, "sid 0");
  EXPECT_TRUE(said(s, " error - sliding interface number must be positive"));
  one(s, "spd 0");
  EXPECT_TRUE(said(s, " error - sping/damper number must be positive"));
  settmmflag(0);
  // The number is checked before the flag is raised, so a refused command leaves tmmflag at 0.
  one(s, "tmm 0 5");
  EXPECT_TRUE(said(s, " error - material number must be positive"));
  EXPECT_EQ(tmmflag, 0);
  one(s, "tmm 2 5");
  // A second mass for the same material replaces the first: word 2 ends as 7.0, not 5.0.
  one(s, "tmm 2 7");
  EXPECT_EQ(tmmflag, 1);
  EXPECT_EQ(walen(wa::mattotmass), 4);
  EXPECT_EQ(wareal(wa::mattotmass, 2), 7.0);
  one(s, "bfd 1 2 0");
  EXPECT_TRUE(said(s, " error - Total Volume must be positive"));
  // A record has three words, so record 2 covers words 4 to 6: the integer 3 in word 4 and the
  // volume, a real, in word 6. Each has to be read by the accessor of its own type.
  one(s, "bfd 2 3 1.5");
  EXPECT_EQ(featcounts.bfd, 2);
  EXPECT_EQ(waint(wa::bulkfluid, 4), 3);
  EXPECT_EQ(wareal(wa::bulkfluid, 6), 1.5);
  // From a file, whose lines run to 256 columns: 80 characters kept.
  Session f;
  f.input("cmds", "lchead 3 " + std::string(90, 'h') + "\n");
  // The command word is read first and then handed to globalcmds, which reads the rest of the line
  // itself; the read must succeed or the call would work on an unset word.
  f.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    (void)globalcmds(w);
  });
  ASSERT_FALSE(commentstore.line.empty());
  const Commentline& l = commentstore.line.back();
  // The heading is filed under key 14 and the curve's number, the same two keys that commentget
  // needs to find it again.
  EXPECT_EQ(l.key1, 14);
  EXPECT_EQ(l.key2, 3);
  char field[78];
  hxint st = 0;
  commentget(14, 3, field, 78, st);
  EXPECT_EQ(std::string(field, 78), std::string(78, 'h'));
  EXPECT_EQ(one(s, "shso 1 2 ; 3 ;"), Handled::taken);
  one(s, "trp sideways");
  EXPECT_TRUE(said(s, " error - illegal tracer particles option"));
  settmmflag(0);
  featdefsreset();
}

// Reports must cope with a model that has nothing to report: each returns taken, and those checked
// further say so in a message.
TEST(Infocmds, EmptyModel) {
  Session s;
  const char* words[] = {"nsetinfo", "pinf", "jtinfo", "plinfo", "ldinfo", "lcinfo", "lsysinfo",
                         "siinfo", "spinfo", "bbinfo", "fsetinfo", "esetinfo", "mpcinfo"};
  for (const char* w : words) EXPECT_EQ(one(s, w), Handled::taken) << w;
  EXPECT_EQ(one(s, "bsinfo 2"), Handled::taken);
  EXPECT_TRUE(said(s, " No Beam Cross Sections Have Been Defined"));
  Session t;
  // The set tables are started afresh before the "no sets" messages are expected, since sets named
  // by other tests would change these reports.
  setsinit();
  one(t, "nsetinfo");
  EXPECT_TRUE(said(t, " There Are No Node Sets"));
  one(t, "fsetinfo");
  EXPECT_TRUE(said(t, " There Are No Face Sets"));
  one(t, "esetinfo");
  EXPECT_TRUE(said(t, " There Are No Element Sets"));
}

TEST(Setcmds, CommentsReportsAndDeletion) {
  Session s;
  setsinit();
  hxint n = 0, st = 0;
  // nsetfind makes the set if it is missing, with no nodes in it, whereas nsetlookup further down
  // only searches and returns 0 for none.
  nsetfind("top     ", n, st);
  one(s, "nsetc top   The upper nodes");
  one(s, "nsetinfo");
  EXPECT_TRUE(said(s, " Node Set top      Has        0 Nodes"));
  EXPECT_TRUE(said(s, "The upper nodes"));
  const hxint len = walen(wa::nodesets);
  // A new comment on a set overwrites the old one in place, so the array keeps its length.
  one(s, "nsetc top replaced");
  EXPECT_EQ(walen(wa::nodesets), len);
  // The element set is never made, yet its comment is stored and can be read back. Of the 90
  // characters typed, 80 are kept.
  s.input("cmds", "esetc nosuch " + std::string(90, 'c') + "\n");
  s.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    (void)globalcmds(w);
  });
  // Input goes back to the terminal after the command file, so that the commands typed below are
  // read from there.
  input::cmdline.curunit = termin;
  char text[80];
  ASSERT_TRUE(esetdesc("nosuch  ", text));
  EXPECT_EQ(std::string(text, 80), std::string(80, 'c'));
  one(s, "delset pile");
  EXPECT_TRUE(said(s, " error: illegal set deletion option"));
  one(s, "delset node bottom");
  EXPECT_TRUE(said(s, " error: node set bottom does not exist"));
  one(s, "delset node top");
  EXPECT_EQ(nsetlookup("top     "), 0);
  hxint fs = 0;
  fsetfind("skin    ", fs);
  one(s, "delset face skin");
  EXPECT_EQ(fsetlookup("skin    "), 0);
  // The same missing set is an error to "delset" but only a warning to "delnset".
  one(s, "delnset ghost");
  EXPECT_TRUE(said(s, " warning - node set ghost does not exist"));
}

// Deleting empties an entry without renumbering the others: nsurf stays 2 after surface 1 is gone,
// and the type 0 marks the hole. Code that loops up to the count must skip such entries.
TEST(Delcmds, NumbersAndTheirChecks) {
  Session s;
  EXPECT_EQ(one(s, "sd 1 sp 0 0 0 1"), Handled::redraw);
  EXPECT_EQ(one(s, "sd 2 sp 0 0 0 2"), Handled::redraw);
  EXPECT_EQ(one(s, "delsd 3"), Handled::taken);
  EXPECT_TRUE(said(s, " error - illegal surface number or undefined surface"));
  EXPECT_EQ(one(s, "delsd 1"), Handled::redraw);
  EXPECT_EQ(nsurf, 2);
  EXPECT_EQ(srftype(1), 0);
  // The list forms go on past a bad number: 99 draws a warning and surface 2 is still deleted.
  EXPECT_EQ(one(s, "delsds 2 99 ;"), Handled::redraw);
  EXPECT_TRUE(said(s, " warning - surface number     99 is not defined"));
  EXPECT_EQ(srftype(2), 0);
  EXPECT_EQ(one(s, "delcd 0"), Handled::redraw);
  EXPECT_EQ(one(s, "delcd 5"), Handled::redraw);
  EXPECT_TRUE(said(s, " error - curve number        5 is not defined"));
  EXPECT_EQ(one(s, "delld 0"), Handled::taken);
  EXPECT_TRUE(said(s, " error - 2D curve definition number must be positive"));
  hxtest::curve2d(1, {{0, 0}, {1, 1}});
  hxtest::curve2d(2, {{0, 0}, {1, 1}});
  EXPECT_EQ(one(s, "delld 3"), Handled::taken);
  EXPECT_TRUE(said(s, " error - 2D curve definition number must not exceed        2"));
  // Curve 2 is emptied although 0 and 7 in the same list are no valid numbers. Curve 1 keeps its
  // two points and the count stays 2.
  one(s, "dellds 2 0 7 ;");
  EXPECT_EQ(crv2dref(2).count, 0);
  EXPECT_EQ(crv2dref(1).count, 2);
  EXPECT_EQ(ncrv2d, 2);
  EXPECT_TRUE(said(s, " warning - 2D curve definition number must be positive"));
}

TEST(Bbcmds, TypedMasterAndItsLimits) {
  Session s;
  one(s, "mbb 0");
  EXPECT_TRUE(said(s, " error - Block Boundary number must be positive"));
  one(s, "mbb 1 0");
  EXPECT_TRUE(said(s, " error - number of rows must be positive"));
  // Sizes that cannot fit are refused before anything grows.
  const hxint before = walen(wa::surfaces);
  // The product, 1.6e19, is beyond a signed 64-bit integer, so the size check must catch it before
  // multiplying. The next command has a small grid but an interface number too large for the
  // tables.
  one(s, "mbb 1 4000000000 4000000000");
  EXPECT_TRUE(said(s, " error - block boundary interface too large for the work space"));
  one(s, "mbb 100000000000 2 2");
  EXPECT_TRUE(said(s, " error - block boundary interface too large for the work space"));
  EXPECT_EQ(walen(wa::surfaces), before);
  hxint words = 0;
  // The two sizes multiply to 2 to the power 80, and the function reports this by returning false.
  // The small case after it comes to 102 words.
  EXPECT_FALSE(mbbwords(1, hxint{1} << 40, hxint{1} << 40, 0, words));
  ASSERT_TRUE(mbbwords(3, 2, 3, 1, words));
  EXPECT_EQ(words, 24 + 2 * 39);
  // 2 rows of 3 points: corners 1, 3, 6 and 4.
  one(s, "mbb 2 2 3 0 0 0 1 0 0 2 0 0 0 1 0 1 1 0 2 1 0 ;");
  EXPECT_EQ(bbstorage.highest, 2);
  // Interface 1 takes the first 27 words of the table, so interface 2 begins at word 28. Its first
  // word is the number of points, then come four corners of three coordinates each, in order round
  // the grid: corner 2 starts at e99 + 5, corner 3 at e99 + 8 and corner 4 at e99 + 11.
  const hxint e99 = 27;
  EXPECT_EQ(wareal(wa::bbif99, e99 + 1), 6.0);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 5), 2.0);   // c2 = point 3
  EXPECT_EQ(wareal(wa::bbif99, e99 + 8), 2.0);   // c3 = point 6
  EXPECT_EQ(wareal(wa::bbif99, e99 + 9), 1.0);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 11), 0.0);  // c4 = point 4
  EXPECT_EQ(wareal(wa::bbif99, e99 + 12), 1.0);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 14), 3.0);
  // The command takes the rows first, but the record's m is the 3 points along a row and n the 2
  // rows, which is why the table below prints "3 by 2".
  EXPECT_EQ(bbrecword(2, bbrec::m), 3);
  EXPECT_EQ(bbrecword(2, bbrec::n), 2);
  // A definition of the same interface that fails (its transformation is
  // refused) leaves the master side as it was, and the room it asked for
  // goes back.
  const hxint offset = bbrecword(2, bbrec::offset), room = walen(wa::surfaces);
  one(s, "mbb 2 2 2 5 5 5 6 6 6 7 7 7 8 8 8 bogus");
  EXPECT_EQ(bbrecword(2, bbrec::m), 3);
  EXPECT_EQ(bbrecword(2, bbrec::n), 2);
  EXPECT_EQ(bbrecword(2, bbrec::offset), offset);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 1), 6.0);
  EXPECT_EQ(walen(wa::surfaces), room);
  one(s, "bbinfo");
  EXPECT_TRUE(said(s, " Master Block Boundary Interface Table\n BB number      2 is      3 by      2 nodes"));
  // The getbb refusals.
  one(s, "getbb " + s.path("nofile.prt"));
  EXPECT_TRUE(said(s, " error - file does not exist"));
  // The interface table is global, so its highest number is put back to 0 for the tests that
  // follow.
  part::bbstorage.highest = 0;
}

}  // namespace modelcmdstest
