// The options, definitions, analysis features, information, deletion, set
// comment and block-boundary commands of every phase: what each stores, its
// messages and its handled flag.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d.h"
#include "geometry/surftable.h"
#include "input/comments.h"
#include "input/params.h"
#include "input/xform.h"
#include "main/bbcmds.h"
#include "main/defcmds.h"
#include "main/globalcmds.h"
#include "merge/featdefs.h"
#include "merge/loadcurves.h"
#include "partphase/namedsets.h"
#include "merge/quality.h"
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

Handled one(Session& s, const std::string& text) { return hxtest::everyone(s, text); }

using hxtest::said;

TEST(Meshopts, LimitsOrderOffsetsTemperatures) {
  Session s;
  qmlimitsreset();
  one(s, "arquah 0");
  EXPECT_EQ(qmlimits.aspect, 0.0);
  one(s, "arquah 1.0");
  EXPECT_TRUE(said(s, " error - aspect ratio must be greater than 1.0"));
  one(s, "arquah 1.5");
  EXPECT_EQ(qmlimits.aspect, 1.5);
  one(s, "esquah -1");
  EXPECT_TRUE(said(s, " error - edge size must be posiitive."));
  EXPECT_EQ(qmlimits.edgemin, 0.0);
  one(s, "qkink 30");
  EXPECT_EQ(qmlimits.kink, -30.0);
  one(s, "qsnglcri 30");
  EXPECT_EQ(qmlimits.kink, 30.0);
  one(s, "qconcav -4");
  EXPECT_EQ(qmlimits.concav, -85.0);
  one(s, "qcritang 60");
  EXPECT_EQ(qmlimits.critang, 60.0);
  EXPECT_EQ(one(s, "lcrtgl maybe"), Handled::redraw);
  EXPECT_TRUE(said(s, " error - illegal local rotation to global loads option"));
  EXPECT_EQ(one(s, "lcrtgl on"), Handled::redraw);
  EXPECT_EQ(newparts.lcrtgl, -1);
  parmset(parm::outcode, Outcode::mpact);
  one(s, "quadrati");
  EXPECT_EQ(elemorder.pendorder, 2);
  EXPECT_EQ(elemorder.pendkind, 3);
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
  newparts = Newparts{};
  qmlimitsreset();
}

TEST(Defcmds, PairsReferencesParametersAndFiles) {
  Session s;
  defcmdsreset();
  one(s, "mns 16");
  EXPECT_TRUE(said(s, " error - reference number must be between 1 and  15"));
  one(s, "mns 15 left right");
  EXPECT_EQ(std::string(mnspairs.names[14][0], 4), "left");
  EXPECT_EQ(mnspairs.highest, 15);
  EXPECT_GT(nsetlookup("right   "), 0);
  one(s, "mns 15 ;");
  EXPECT_EQ(mnspairs.names[14][0][0], ' ');
  EXPECT_EQ(mnspairs.highest, 15);
  one(s, "cooref symbolic");
  EXPECT_EQ(coordref, 0);
  one(s, "cooref abs");
  EXPECT_TRUE(said(s, " error - illegal coordinate reference type"));
  one(s, "cooref a");
  EXPECT_EQ(coordref, 1);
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
  one(s, "edgefile " + s.path("missing.edge"));
  EXPECT_FALSE(unitisopen(edgeunit));
  EXPECT_TRUE(edgefilename.empty());
  // A refused load arrival gives its number back.
  one(s, "arri 1 2 3");
  EXPECT_EQ(arricount, 0);
  one(s, "lsys 0");
  EXPECT_TRUE(said(s, " error - system definition number must be positive"));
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

TEST(Featcmds, BeamSectionOptions) {
  Session s;
  featdefsreset();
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
  EXPECT_EQ(w(1, 70), 0.0);
  EXPECT_EQ(w(1, 5), -3.16e18) << "not set by the command";
  one(s, "bsd 1 sthi1 -1");
  EXPECT_TRUE(said(s, " error - beam thickness must be positive"));
  EXPECT_EQ(w(1, 1), 0.5);
  one(s, "bsd 1 sthi1 0 ;");
  EXPECT_EQ(w(1, 1), 0.0) << "zero is a thickness";
  one(s, "bsd 2 lsd 7 10 2 1 sref 0.5 ;");
  EXPECT_EQ(w(2, 57), 30.0);
  EXPECT_EQ(w(2, 80), 10.0);
  EXPECT_EQ(w(2, 81), 10.0);
  EXPECT_EQ(w(2, 82), 0.0) << "a trapezoid has no flange thickness";
  EXPECT_EQ(w(2, 75), 2.0);
  EXPECT_EQ(w(2, 84), 1.0);
  EXPECT_EQ(w(2, 52), 0.5);
  EXPECT_EQ(w(2, 54), 0.5);
  one(s, "bsd 2 lsd 8");
  EXPECT_TRUE(said(s, " error - illegal LSDYNA beam cross section type"));
  EXPECT_EQ(w(2, 57), 30.0);
  one(s, "bsd 1 sth 1 ;");
  EXPECT_TRUE(said(s, " error - illegal beam section property option"));
  one(s, "bsd 1 bna1 a 1 ;");
  EXPECT_TRUE(said(s, " error - beam sections of the kind \"bna1\" are not built yet"));
  featdefsreset();
}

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
  EXPECT_EQ(waint(wa::lcptr, 16 * 4 + 1), 0);
  one(s, "spd 4 ;");
  one(s, "spd 2 ;");
  EXPECT_EQ(featcounts.spd, 4);
  one(s, "sid 0");
  EXPECT_TRUE(said(s, " error - sliding interface number must be positive"));
  one(s, "spd 0");
  EXPECT_TRUE(said(s, " error - sping/damper number must be positive"));
  settmmflag(0);
  one(s, "tmm 0 5");
  EXPECT_TRUE(said(s, " error - material number must be positive"));
  EXPECT_EQ(tmmflag, 0);
  one(s, "tmm 2 5");
  one(s, "tmm 2 7");
  EXPECT_EQ(tmmflag, 1);
  EXPECT_EQ(walen(wa::mattotmass), 4);
  EXPECT_EQ(wareal(wa::mattotmass, 2), 7.0);
  one(s, "bfd 1 2 0");
  EXPECT_TRUE(said(s, " error - Total Volume must be positive"));
  one(s, "bfd 2 3 1.5");
  EXPECT_EQ(featcounts.bfd, 2);
  EXPECT_EQ(waint(wa::bulkfluid, 4), 3);
  EXPECT_EQ(wareal(wa::bulkfluid, 6), 1.5);
  // From a file, whose lines run to 256 columns: 80 characters kept.
  Session f;
  f.input("cmds", "lchead 3 " + std::string(90, 'h') + "\n");
  f.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    (void)globalcmds(w);
  });
  ASSERT_FALSE(commentstore.line.empty());
  const Commentline& l = commentstore.line.back();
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

TEST(Infocmds, EmptyModel) {
  Session s;
  const char* words[] = {"nsetinfo", "pinf", "jtinfo", "plinfo", "ldinfo", "lcinfo", "lsysinfo",
                         "siinfo", "spinfo", "bbinfo", "fsetinfo", "esetinfo", "mpcinfo"};
  for (const char* w : words) EXPECT_EQ(one(s, w), Handled::taken) << w;
  EXPECT_EQ(one(s, "bsinfo 2"), Handled::taken);
  EXPECT_TRUE(said(s, " beam section      2 is not defined"));
  Session t;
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
  nsetfind("top     ", n, st);
  one(s, "nsetc top   The upper nodes");
  one(s, "nsetinfo");
  EXPECT_TRUE(said(s, " Node Set top      Has        0 Nodes"));
  EXPECT_TRUE(said(s, "The upper nodes"));
  const hxint len = walen(wa::nodesets);
  one(s, "nsetc top replaced");
  EXPECT_EQ(walen(wa::nodesets), len);
  s.input("cmds", "esetc nosuch " + std::string(90, 'c') + "\n");
  s.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    (void)globalcmds(w);
  });
  input::cmdline.curunit = termin;
  char text[80];
  ASSERT_TRUE(esetdesc("nosuch  ", text));
  EXPECT_EQ(std::string(text, 80), std::string(80, 'c'));
  one(s, "delset pile");
  EXPECT_TRUE(said(s, " error: illegal set deletion option"));
  one(s, "delset node bottom");
  EXPECT_TRUE(said(s, " error: set does not exist"));
  one(s, "delset node top");
  EXPECT_EQ(nsetlookup("top     "), 0);
  hxint fs = 0;
  fsetfind("skin    ", fs);
  one(s, "delset face skin");
  EXPECT_EQ(fsetlookup("skin    "), 0);
  one(s, "delnset ghost");
}

TEST(Delcmds, NumbersAndTheirChecks) {
  Session s;
  EXPECT_EQ(one(s, "sd 1 sp 0 0 0 1"), Handled::redraw);
  EXPECT_EQ(one(s, "sd 2 sp 0 0 0 2"), Handled::redraw);
  EXPECT_EQ(one(s, "delsd 3"), Handled::taken);
  EXPECT_TRUE(said(s, " error - illegal surface number or undefined surface"));
  EXPECT_EQ(one(s, "delsd 1"), Handled::redraw);
  EXPECT_EQ(nsurf, 2);
  EXPECT_EQ(srftype(1), 0);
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
  one(s, "mbb 1 4000000000 4000000000");
  EXPECT_TRUE(said(s, " error - block boundary interface too large for the work space"));
  one(s, "mbb 100000000000 2 2");
  EXPECT_TRUE(said(s, " error - block boundary interface too large for the work space"));
  EXPECT_EQ(walen(wa::surfaces), before);
  hxint words = 0;
  EXPECT_FALSE(mbbwords(1, hxint{1} << 40, hxint{1} << 40, 0, words));
  ASSERT_TRUE(mbbwords(3, 2, 3, 1, words));
  EXPECT_EQ(words, 24 + 2 * 39);
  // 2 rows of 3 points: corners 1, 3, 6 and 4.
  one(s, "mbb 2 2 3 0 0 0 1 0 0 2 0 0 0 1 0 1 1 0 2 1 0 ;");
  EXPECT_EQ(bbstorage.highest, 2);
  const hxint e99 = 27;
  EXPECT_EQ(wareal(wa::bbif99, e99 + 1), 6.0);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 5), 2.0);   // c2 = point 3
  EXPECT_EQ(wareal(wa::bbif99, e99 + 8), 2.0);   // c3 = point 6
  EXPECT_EQ(wareal(wa::bbif99, e99 + 9), 1.0);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 11), 0.0);  // c4 = point 4
  EXPECT_EQ(wareal(wa::bbif99, e99 + 12), 1.0);
  EXPECT_EQ(wareal(wa::bbif99, e99 + 14), 3.0);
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
  part::bbstorage.highest = 0;
}

}  // namespace modelcmdstest
