// The joints, springs and point masses, measures and material volumes,
// print blocks, element orientations, progression transforms, the
// material, thickness and shell commands, templates, smoothing
// constraints, edge materials and named regions: their records by name,
// the at-once moves of "tri", the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/features/featdefs.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/commands/measurecmds.h"
#include "partphase/commands/regioncmds.h"
#include "partphase/commands/runflags.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;

using hxtest::expectrefusals;

// Three of the four commands leave a record, in the order given; the fourth is dropped at its
// unknown word, so j[0] to j[2] belong to jt 1, 2 and 3.
TEST(Jointcmd, NodesAndFreePoints) {
  hxtest::Partterm r(
      "jt 1 16 ;\njt 2 1 p 0 0 0 2 dx rz v 1 0 0 inc 3 minc 4 llinc 5 glinc 6 ;\n"
      "jt 3 2 cylindrical 1 90 0 1 ;\njt 4 3 n 2 3 1 what ;");
  // The number is padded to a fixed width in the message, so the blanks before the 1 are part of
  // what must match.
  EXPECT_NE(r.out.find(" warning - joint number    1 is not defined"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" error - illegal joint option what\n"), std::string::npos) << r.out;
  const auto j = records(Plist::joints);
  ASSERT_EQ(j.size(), 3u) << r.out;
  EXPECT_EQ(j[0].w[Jointw::local], 16);
  // "jt 1 16 ;" names neither a node nor a point, so both flags stay 0, while the increment still
  // gets its default of 1.
  EXPECT_EQ(j[0].w[Jointw::pointgiven], 0);
  EXPECT_EQ(j[0].w[Jointw::nodegiven], 0);
  EXPECT_EQ(j[0].w[Jointw::mat], 1);
  EXPECT_EQ(j[0].w[Jointw::inc], 1);
  EXPECT_EQ(j[1].w[Jointw::mat], 2);
  // The direction words add their bits into one word: dx is 1 and rz is 32768, together 32769.
  EXPECT_EQ(j[1].w[Jointw::dof], 1 + 32768);
  // The point is given as 0 0 0 but stored with a first coordinate of 1: the "v 1 0 0" that
  // follows is already worked into the record.
  EXPECT_EQ(j[1].w[Jointw::point], 1.0);
  EXPECT_EQ(j[1].w[Jointw::inc], 3);
  EXPECT_EQ(j[1].w[Jointw::glinc], 6);
  // Cylindrical 1 90 0 is stored as Cartesian: x = 1 cos 90 = 0 and y = 1 sin 90 = 1. The sine and
  // cosine round, hence the tolerance instead of an exact comparison.
  EXPECT_NEAR(j[2].w[Jointw::point], 0.0, 1e-12);
  EXPECT_NEAR(j[2].w[Jointw::point + 1], 1.0, 1e-12);
  EXPECT_EQ(j[2].w[Jointw::pointgiven], 1);
  // The illegal option word was reported and the list went on: the
  // remainder of its line is gone, so the fourth command lacks its ";".
  expectrefusals({{"jt 301 1 ;", " error - joint number must be between 1 and   300"},
            {"jt 1 17 ;", " error - joint local node number must be between 1 and 16"},
            {"jt 1 1 n 1 1 1 p 0 0 0 1 ;", " error - node already selected"},
            {"jt 1 1 dx ;", " error - illegal option for specified node type"},
            {"jt 1 1 n 4 1 1 ;", " error -        4 not between 1 and        3"}},
           {Plist::joints});
}

TEST(Springcmds, SpringsAndPointMasses) {
  hxtest::Partcmds r(
      "spring 1 ;\nspring 2 v1 1 1 1 v2 2 2 2 ;\nspring 3 dx1 rz2 pm1 4 sddn 2 amp 2.5 xco 1 ;\n"
      "pm 1 1 1 3 3 3 1.5 mdz mrx ixx 2 ;\nnpm 5 1 2 3 4 inc 2 dx cdamp 0.1 ;");
  const auto s = records(Plist::springs);
  ASSERT_EQ(s.size(), 3u) << r.out;
  EXPECT_EQ(s[0].w[Springw::kind1], 0);
  // A spring with no ends given has kind 0 and -1 in both direction words. Spring 2 below, with
  // ends but no direction word, holds 0 there instead, so the two cases stay distinct.
  EXPECT_EQ(s[0].w[Springw::dof1], -1);
  EXPECT_EQ(s[0].w[Springw::dof2], -1);
  EXPECT_EQ(s[0].w[Springw::sinc], 1);
  EXPECT_EQ(s[0].w[Springw::amp], 1.0);
  EXPECT_EQ(s[1].w[Springw::kind1], 1);
  EXPECT_EQ(s[1].w[Springw::kind2], 1);
  EXPECT_EQ(s[1].w[Springw::dof1], 0);
  EXPECT_EQ(s[1].w[Springw::end2 + 2], 2);
  EXPECT_EQ(s[2].w[Springw::dof1], 1);
  // The digit that closes an option word picks the end of the spring: dx1 puts 1 into dof1, and
  // rz2 puts 32768 into dof2. The bits are those of the joint directions.
  EXPECT_EQ(s[2].w[Springw::dof2], 32768);
  // What the end word means depends on the kind: 1 goes with mesh indices, as in "v1 1 1 1", and 2
  // with the number of a point mass, here 4 from "pm1 4".
  EXPECT_EQ(s[2].w[Springw::kind1], 2);
  EXPECT_EQ(s[2].w[Springw::end1], 4);
  EXPECT_EQ(s[2].w[Springw::sddn], 2);
  EXPECT_EQ(s[2].w[Springw::amp], 2.5);
  EXPECT_EQ(s[2].w[Springw::comp], 1.0);
  const auto p = records(Plist::pmass);
  ASSERT_EQ(p.size(), 2u);
  // Both mass commands write to this one list, and form tells them apart: 1 for pm, 2 for npm. The
  // npm operands 5 1 2 3 4 are the node, three coordinates and the mass.
  EXPECT_EQ(p[0].w[Pmassw::form], 1);
  EXPECT_EQ(p[0].w[Pmassw::mass], 1.5);
  // The words mdz and mrx share one mask, 64 + 512 = 576, so the second must add to the first and
  // not replace it.
  EXPECT_EQ(p[0].w[Pmassw::mflags], 64 + 512);
  EXPECT_EQ(p[0].w[Pmassw::inertia], 2.0);
  EXPECT_EQ(p[1].w[Pmassw::form], 2);
  EXPECT_EQ(p[1].w[Pmassw::node], 5);
  EXPECT_EQ(p[1].w[Pmassw::point + 2], 3.0);
  EXPECT_EQ(p[1].w[Pmassw::mass], 4.0);
  EXPECT_EQ(p[1].w[Pmassw::inc], 2);
  EXPECT_EQ(p[1].w[Pmassw::dof], 1);
  EXPECT_EQ(p[1].w[Pmassw::cdamp], 0.1);
  // Numbers that must be positive are tried at 0, the value just outside their range.
  expectrefusals({{"spring 0 ;", " error - spring number must be positive"},
            {"spring 3 prflg 2 ;", " error - illegal print option"},
            {"spring 3 pm1 0 ;", " error - point mass number must be positive"},
            {"spring 3 sddn 0 ;", " error - spring material definition number must be positive"},
            {"spring 3 twist ;", " error - illegal spring option"},
            {"pm 1 1 1 3 3 3 1 spin ;", " error - illegal option in the pm command"},
            {"npm 0 1 2 3 4 ;", " error - mass point node number must be positive"},
            {"npm 1 1 2 3 4 spin ;", " error - illegal option in the npm command"}},
           {Plist::springs, Plist::pmass});
}

TEST(Measurecmds, MaterialVolumesWithoutVolumeDefinitions) {
  // Before any "vd" command no volume definition exists.
  hxtest::Partcmds r("mtv 1 1 1 3 3 3 1 2 1 ;");
  // The upper limit in the message is the count of volume definitions. With a count of 0 the range
  // is empty and even volume 1 is refused.
  EXPECT_NE(r.out.find(" error - volume number must be between 1 and        0"), std::string::npos);
  EXPECT_TRUE(records(Plist::mtv).empty());
  EXPECT_EQ(runflags.matvol, 0);  // a refused "mtv" sets no flag
  // With two volume definitions: the pairs, two command numbers.
  hxtest::Partrun a;
  // The callback sets the count itself, without any "vd" command in the text, so that volume
  // numbers 1 and 2 pass the range check.
  a.run(std::string(hxtest::cube3) +
            "mtv 1 1 1 3 3 3 2 3 0 ;\nmtv 1 1 1 2 2 2 1 5 4 1 7 2 8 ;\nendpart\nmerge\n",
        [] { setfeatcount(&Featcounts::vd, 2); });
  const auto m = records(Plist::mtv);
  ASSERT_EQ(m.size(), 2u) << a.out;
  EXPECT_EQ(m[0].w[Mtvw::voldef], 2);
  EXPECT_EQ(m[0].w[Mtvw::mode], 3);
  EXPECT_EQ(m[0].w[Mtvw::mat], 0);
  // No pairs follow "2 3 0", and firstpair 0 says so; pair numbers themselves start at 1.
  EXPECT_EQ(m[0].w[Mtvw::firstpair], 0);
  EXPECT_EQ(m[1].w[Mtvw::firstpair], 1);
  EXPECT_EQ(m[1].w[Mtvw::lastpair], 2);
  // The pairs lie flat in the array, counted from word 1: pair p takes words 2p - 1 and 2p. The
  // second pair, 2 8, is therefore in words 3 and 4.
  EXPECT_EQ(waint(wa::mtvpairs, 3), 2);
  EXPECT_EQ(waint(wa::mtvpairs, 4), 8);
  EXPECT_EQ(m[1].seq, m[0].seq + 2);  // a command without a region, then the region's
  EXPECT_EQ(runflags.matvol, 1);
  // The 8 occurs only in the second pair of the second command, so materials named in pairs must
  // raise the highest material number too.
  EXPECT_GE(matnums.maxmatno, 8);
  // The limit is 0 again: the count of 2 set for the run above does not reach these commands.
  expectrefusals({{"mtv 1 1 1 3 3 3 1 6 1 ;", " error - volume number must be between 1 and        0"}},
           {Plist::mtv});
}

TEST(Blockcmds, PrintBlocksOrientationsAndTransforms) {
  hxtest::Partcmds r(
      "epb 1 1 1 3 3 1\nnpb 1 1 1 3 1 1\nsupblk 1 1 1 3 3 3\nor 1 1 1 3 3 3 k 1\n"
      "tri 2 3 ; 1 3 ; 1 3 ; v 10 0 0 ;");
  EXPECT_EQ(records(Plist::epb).size(), 1u) << r.out;
  EXPECT_EQ(records(Plist::npb).size(), 1u);
  EXPECT_EQ(records(Plist::supblk).size(), 1u);
  const auto o = records(Plist::orient);
  ASSERT_EQ(o.size(), 1u);
  // Axes are stored as numbers, k as 3. A letter and a number can name the same axis, which is why
  // "i 1" is refused below as the same axis twice.
  EXPECT_EQ(o[0].w[Orientw::raxis], 3);
  EXPECT_EQ(o[0].w[Orientw::saxis], 1);
  const auto t = records(Plist::nodepos);
  ASSERT_EQ(t.size(), 1u);  // one record however many regions
  EXPECT_EQ(t[0].w[Nodeposw::kind], nodepos::xformprog);
  EXPECT_EQ(t[0].w[Nodeposw::progkind], 3);
  EXPECT_EQ(t[0].w[Nodeposw::shift], 10.0);
  EXPECT_GT(t[0].w[Nodeposw::textpos], 0);
  // The nodes of the progression (the corners of its box, at i = 2 and 3)
  // moved; no other.
  int moved = 0;
  // Node numbers start at 1, so entry 0 is passed over.
  for (std::size_t n = 1; n < r.x.size(); ++n) {
    // With a shift of 10 the expected 11 and 12 come from x = 1 and 2. A limit of 5 therefore
    // separates moved nodes from unmoved ones.
    if (r.x[n] < 5.0) continue;
    ++moved;
    EXPECT_TRUE(r.x[n] == 11.0 || r.x[n] == 12.0) << n;
  }
  // Two indices in each direction, i = 2, 3, j = 1, 3 and k = 1, 3, give 2 x 2 x 2 = 8 nodes.
  EXPECT_EQ(moved, 8);
  // The region 1 1 1 3 1 1 varies in i alone. It is an edge, and so holds no elements to print or
  // orient.
  expectrefusals({{"epb 1 1 1 3 1 1", " error - there are no elements in the selection"},
            {"or 1 1 1 3 1 1 i j", " error - illegal selection for 3D element orientation"},
            {"or 1 1 1 3 3 3 i 1", " error - the two axis must be different"},
            {"or 1 1 1 3 3 3 x 1", " error - unknown axis identifier"}},
           {Plist::epb, Plist::orient});
}

TEST(Propcmds, MaterialsThicknessesAndShells) {
  hxtest::Partcmds r(
      "mt 1 1 1 3 3 3 5\nthi 1 3 ; 1 3 ; -1 ; 0.1\nshoff 1 1 1 3 3 1 0.2\nvhg 1 1 1 3 3 3 0 1.5\n"
      "demp 1 1 1 3 3 3 2 1\norpt - 1 2 3\nn 1 1 1 3 3 1\nesh 1 1 1 3 3 1 2 0.5 ;");
  const auto p = records(Plist::props);
  // Five of the commands share this list, in the order given: mt, thi, shoff, vhg, demp. The n and
  // esh commands write to lists of their own.
  ASSERT_EQ(p.size(), 5u) << r.out;
  EXPECT_EQ(p[0].w[Propw::kind], propkind::mt);
  EXPECT_EQ(p[0].w[Propw::mat], 5);
  EXPECT_GE(matnums.maxmatno, 5);
  EXPECT_EQ(p[1].w[Propw::kind], propkind::th);
  EXPECT_EQ(p[1].w[Propw::thick], 0.1);
  EXPECT_EQ(p[2].w[Propw::offset], 0.2);
  EXPECT_EQ(p[3].w[Propw::kind], propkind::vhg);
  // The thick word has more than one use: in a vhg record it holds the command's second number.
  // Code that reads it must look at kind first.
  EXPECT_EQ(p[3].w[Propw::thick], 1.5);
  // The inertia is given as 2 and stored as -2. Input must be positive, as the refusal of 0 below
  // shows, so the minus sign is the record's own and not the user's.
  EXPECT_EQ(p[4].w[Propw::inertia], -2.0);
  const auto n = records(Plist::normals);
  ASSERT_EQ(n.size(), 1u);
  // The sign and point come from the "orpt - 1 2 3" before this command. The setting stays in
  // force, and the later esh record carries the same -1.
  EXPECT_EQ(n[0].w[Normalw::mode], -1.0);
  EXPECT_EQ(n[0].w[Normalw::point + 1], 2.0);
  const auto e = records(Plist::esh);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].w[Eshw::mat], 2);
  EXPECT_EQ(e[0].w[Eshw::thick], 0.5);
  EXPECT_EQ(e[0].w[Eshw::form], 1);
  EXPECT_EQ(e[0].w[Eshw::orptmode], -1.0);
  // The regions differ by their last indices: 3 3 3 is the solid block, 3 3 1 a face and 3 1 1 an
  // edge. Each command accepts only some of these. Zero is a valid load curve for vhg but no valid
  // inertia for demp.
  expectrefusals({{"th 1 1 1 3 3 3 0.1", " error - illegal selection for shell thickness"},
            {"mt 1 1 1 3 1 1 2", " error - illegal selection for the materials command"},
            {"mt 1 1 1 3 3 3 -1", " error - illegal material number"},
            {"shoff 1 1 1 3 3 3 1", " error - illegal selection for shell offset"},
            {"vhg 1 1 1 3 3 3 -1 1", " error - load curve number must be non-negative"},
            {"demp 1 1 1 3 3 3 0 1", " error - inertia must be positive"},
            {"demp 1 1 1 3 1 1 1 1", " error - illegal selection for DEM properties"},
            // "tn" is refused before its operands.
            {"tn 1 1 1 3 3 3 5", " error - tn command not available\n"
                                 "****************************************"},
            {"n 1 1 1 3 3 3", " error - illegal region for shell normal orientation\n"
                              "         region must be a face of the mesh with one constant index"},
            {"esh 1 1 1 3 3 3 2 0.5 ;", " error - illegal region for embedded shell"},
            {"esh 1 1 1 3 3 1 2 vth 5 6 ;", " error - illegal surface number or undefined surface"},
            {"esh 1 1 1 3 3 1 2 0.5 7", " error - illegal argument - expecting an option"},
            {"esh 1 1 1 3 3 1 2 0.5 x", " error - x        is an illegal esh option"},
            {"esh 1 1 1 3 3 1 2 thick ;", " error - thick    is an illegal esh option"}},
           {Plist::props, Plist::normals, Plist::esh});
  // "tn": its region is never read.
  hxtest::Partcmds t("tn 1 1 1 3 3 3 5");
  // The caret stands near the start of the echoed line. Had the region indices been read, it would
  // be further to the right.
  EXPECT_NE(t.out.find("tn 1 1 1 3 3 3 5\n ^"), std::string::npos) << t.out;
}

TEST(Regioncmds, TemplatesConstraintsMaterialsAndNames) {
  hxtest::Partcmds r(
      "tmplt 1 1 1 3 3 1 3\nsc 1 1 1 3 3 1 i\nsc 1 1 1 3 3 3 k\nchzi 1 3 ; 1 3 ; -1 ; 4\n"
      "namreg 1 1 1 3 3 1 TopFace\nnamreg 1 1 1 3 3 1 " + std::string(40, 'a'));
  const auto t = records(Plist::tmplt);
  ASSERT_EQ(t.size(), 1u) << r.out;
  EXPECT_EQ(t[0].w[Tmpltw::id], 3);
  const auto s = records(Plist::sc);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].w[Scw::orient], 1);
  // The form follows the region: 2 for the face, 3 for the solid. Direction k is accepted in the
  // solid but refused below for the face 3 3 1, on which k is constant.
  EXPECT_EQ(s[0].w[Scw::form], 2);
  EXPECT_EQ(s[1].w[Scw::form], 3);
  EXPECT_EQ(records(Plist::chz).size(), 1u);
  EXPECT_EQ(records(Plist::chz)[0].w[Chzw::mat], 4);
  const auto n = records(Plist::namregs);
  ASSERT_EQ(n.size(), 2u);
  hxint words[8];
  char text[65];
  // The length goes in as 64 and comes back as that of the unpacked name, 8 less 1 = 7 for
  // TopFace. It must be set again before the second call.
  hxint len = 64;
  for (hxint w = 0; w < 8; ++w) words[w] = n[0].w[Namregw::name + w];
  unpacktext(words, 8, text, len);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(len)), "TopFace");
  EXPECT_NE(r.out.find(" warning - region name truncated to 32 characters"), std::string::npos);
  for (hxint w = 0; w < 8; ++w) words[w] = n[1].w[Namregw::name + w];
  len = 64;
  unpacktext(words, 8, text, len);
  // Of the 40 letters given, 32 are kept: the name is shortened with a warning, and the record is
  // still made.
  EXPECT_EQ(len, 32);
  // No templates: the warning, and nothing stored.
  hxtest::Partcmds p("spp 1 1 1 3 3 3 kd 0 0 1 4");
  // A missing template brings a warning, not an error. The spp commands refused below fail
  // earlier, on their selection or index direction.
  EXPECT_NE(p.out.find(" warning - no templates have been defined"), std::string::npos) << p.out;
  EXPECT_TRUE(records(Plist::spp).empty());
  expectrefusals({{"tmplt 1 1 1 3 3 3 3", " error - illegal selection for a template"},
            {"tmplt 1 1 1 3 3 1 0", " error - template id. number must be positive"},
            {"spp 1 1 1 3 1 1 i 0 0 0 1", " error - illegal selection for a spherical projection"},
            {"spp 1 1 1 3 3 1 q 0 0 0 1", " error - illegal index direction"},
            {"sc 1 1 1 3 3 1 k", " error - illegal orientation for ALEsmoothing constraints"},
            {"sc 1 1 1 3 1 1 i", " error - illegal selection for ALE smoothing constraints"},
            {"chz 1 1 1 3 3 3 2", " error - illegal selection for initial interpolation"},
            {"namreg 1 1 1 3 1 1 abc", " error - selection contains no solids or faces"}},
           {Plist::tmplt, Plist::sc, Plist::chz, Plist::namregs});
}

// The template store walked by its entries' own lengths.
TEST(Regioncmds, TemplateLookup) {
  hxtest::Session s;
  // Two negative answers are kept apart: -1 here, where the store has not been set up, and -2
  // further down, where a store exists but does not hold the id.
  EXPECT_EQ(tmpllookup(3), -1);
  // Two entries: id 7 (a = 2, b = 3, c = 1: 6 + 2 + 3 + 8 + 0 = 19 words),
  // then id 9.
  waensure(wa::sphprojint, 19 + 6);
  wasetint(wa::sphprojint, 1, 7);
  wasetint(wa::sphprojint, 3, 2);
  wasetint(wa::sphprojint, 4, 3);
  wasetint(wa::sphprojint, 5, 1);
  // The first entry fills words 1 to 19, so the id of the second is word 20.
  wasetint(wa::sphprojint, 20, 9);
  EXPECT_EQ(tmpllookup(7), 0);
  // The answer is the number of words before the entry, not the position of its id: 0 for the
  // first entry and 19 for the second, whose id is at 19 + 1.
  EXPECT_EQ(tmpllookup(9), 19);
  EXPECT_EQ(tmpllookup(8), -2);
  // Asking for a smaller size shortens the array, here from 25 words to 1, too few for a whole
  // entry.
  waensure(wa::sphprojint, 1);
  EXPECT_EQ(tmpllookup(7), -2);  // a store of a single word
  waensure(wa::sphprojint, 0);
}

}  // namespace
