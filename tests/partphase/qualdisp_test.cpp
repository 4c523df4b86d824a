// The part-phase quality display, the element selection, the present
// part's counts and the check of the recorded commands: the message lines,
// the settings 50 to 53, the histogram table and the selection store.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "part/delflags.h"
#include "part/precstore.h"
#include "partphase/loops/partcounts.h"
#include "partphase/pictures/qualdisp.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;

bool has(const std::string& out, const std::string& line) {
  return out.find(line) != std::string::npos;
}

// The terminal output of body, run after a part's run.
std::string captured(hxtest::Partrun& r, void (*body)()) {
  hxtest::writefile(r.path("none"), "");
  (void)hxtest::runterminal(r.path("none"), r.path("body.out"), body);
  return hxtest::readfile(r.path("body.out"));
}

double binsum(hxint t) {
  double s = 0.0;
  for (double b : qualhist.bins[t - 1]) s += b;
  return s;
}

TEST(Qualdisp, EqualElementsAndTheirGraph) {
  hxtest::Partterm r("mea 0 0 0 0 0 0 volume");
  EXPECT_TRUE(has(r.out, " measure ranges from  1.000000E+00 to  1.000000E+00\n")) << r.out;
  EXPECT_NEAR(parmgetr(parm::mean), 1.0, 1e-12);
  EXPECT_NEAR(parmgetr(parm::standev), 0.0, 1e-12);
  EXPECT_NEAR(parmgetr(parm::minmea), 1.0, 1e-12);
  EXPECT_NEAR(parmgetr(parm::maxmea), 1.0, 1e-12);
  // A flat range: 0.9 to 1.1, with the margins 0.895 to 1.105.
  EXPECT_EQ(qualhist.latest, 1);
  EXPECT_TRUE(qualhist.made[0]);
  EXPECT_NEAR(qualhist.lower[0][0], 0.895, 1e-12);
  EXPECT_NEAR(qualhist.upper[0][0], 1.105, 1e-12);
  EXPECT_EQ(binsum(1), 8.0) << "the eight cells of the part";
  // The count axis: from the empty bins' 0 to the fullest bin's count.
  double most = 0.0;
  for (double b : qualhist.bins[0]) most = std::max(most, b);
  EXPECT_NEAR(qualhist.lower[0][1], -0.025 * most, 1e-12);
  EXPECT_NEAR(qualhist.upper[0][1], 1.025 * most, 1e-12);
  EXPECT_EQ(qualhist.extent[2], qualhist.upper[0][0]);
}

TEST(Qualdisp, MovedNodeRangeMeanAndDeviation) {
  hxtest::Partterm r("pa 2 2 2 xyz 1.5 1 1\nmea 1 1 1 3 3 3 volume\nmea 1 1 1 3 3 3 jacobian");
  EXPECT_TRUE(has(r.out, " measure ranges from  8.750000E-01 to  1.125000E+00\n")) << r.out;
  EXPECT_TRUE(has(r.out, " mean  1.000000E+00, standard deviation  1.250000E-01\n")) << r.out;
  // The latest display: the Jacobian at the eight points of each cell.
  EXPECT_EQ(qualhist.latest, 3);
  EXPECT_EQ(binsum(3), 64.0);
  EXPECT_EQ(binsum(1), 0.0) << "every display clears every column";
  EXPECT_TRUE(qualhist.made[0]) << "the earlier kind keeps its flag";
}

TEST(Qualdisp, WarningsDegenerateAndNothingToMeasure) {
  // Node (2, 2, 2) beyond the cells on its high side: four of them have
  // points of negative Jacobian.
  hxtest::Partterm r(
      "pa 2 2 2 xyz 3 1 1\nmea 1 1 1 3 3 3 volume\nmea 1 1 1 3 3 3 jacobian\n"
      "mea 1 1 1 3 3 3 pointvol\nmea 1 1 1 3 1 1 volume\nmea 2 2 2 2 2 2 volume");
  EXPECT_TRUE(has(r.out, " warning -       4 elements have some negative volume\n")) << r.out;
  EXPECT_TRUE(has(r.out, " warning -       4 elements have a negative Jacobian\n")) << r.out;
  EXPECT_FALSE(has(r.out, " elements with non-positive volumes")) << "the one-point volumes are positive";
  const auto first = r.out.find(" warning - no elements to measure\n");
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning - no elements to measure\n", first + 1), std::string::npos)
      << "a line and a point of indices measure nothing";
  EXPECT_EQ(parmgetr(parm::mean), 0.0) << "nothing measured: the cells stay 0";
  // Corner (1, 1, 1) onto (2, 1, 1): seven distinct corners follow no
  // collapse pattern, so the cell is measured as the hexahedron it is
  // stored as (the trilinear volume 3/4).
  hxtest::Partterm d("pa 1 1 1 xyz 1 0 0\nmea 1 1 1 3 3 3 volume");
  EXPECT_TRUE(has(d.out, " measure ranges from  7.500000E-01 to  1.000000E+00\n")) << d.out;
  EXPECT_NEAR(parmgetr(parm::minmea), 0.75, 1e-12);
  EXPECT_EQ(binsum(1), 8.0);
  // A corner whose coordinate is not finite (no command gives one; a
  // corrupted array could): its cell's values are not finite either, so the
  // cell counts as degenerate and the others are measured.
  hxtest::Partterm f("");
  const std::string shown = captured(f, [] {
    preclistclear(Plist::measure);
    const hxint all[6] = {1, 1, 1, 3, 3, 3};
    pbsetregion(all);
    precaddseq(Plist::measure, precseq(), Measurew::words);
    wordptr(wabase(wa::xcoord))[26] = std::bit_cast<std::int64_t>(HUGE_VAL);
    (void)pqualdisp(1);
    EXPECT_EQ(binsum(1), 7.0);
    (void)pqualdisp(3);
    EXPECT_EQ(binsum(3), 7.0 * 8.0);
  });
  const std::string range = " measure ranges from -1.000000E+10 to  1.000000E+00\n";
  const auto at = shown.find(range);
  ASSERT_NE(at, std::string::npos) << shown;
  EXPECT_NE(shown.find(range, at + 1), std::string::npos) << "the Jacobians too" << shown;
}

TEST(Qualdisp, FacesCylindersAndProgressions) {
  hxtest::Partterm f("mea 1 1 1 3 3 1 volume\nmea 1 1 1 3 3 1 smallest");
  EXPECT_TRUE(has(f.out, " measure ranges from  1.000000E+00 to  1.000000E+00\n")) << f.out;
  EXPECT_EQ(binsum(5), 4.0) << "the four faces of the layer";
  // A quarter annulus of radii 1 and 2, height 1: volume 1.5 in Cartesian.
  hxtest::Partterm c("mea 1 1 1 2 2 2 volume\nmea 1 1 1 2 2 2 aspect",
                     "cylinder 1 2; 1 2; 1 2; 1 2 0 90 0 1\n");
  EXPECT_TRUE(has(c.out, " measure ranges from  1.500000E+00 to  1.500000E+00\n")) << c.out;
  EXPECT_TRUE(has(c.out, " measure ranges from  2.828427E+00 to  2.828427E+00\n")) << c.out;
  // Two regions over the same cells: each measured once for each.
  hxtest::Partterm p("meai 1 3; 1 3; 1 2 3; volume");
  EXPECT_EQ(binsum(1), 8.0) << p.out;
}

TEST(Qualdisp, VolumeChangeAndLineRatios) {
  // Each cell of the cube is a box of one element: no neighbour and no
  // line of three nodes in it.
  hxtest::Partterm e("mea 1 1 1 3 3 3 dvi\nmea 1 1 1 3 3 3 dli");
  EXPECT_EQ(e.out.find(" measure ranges"), std::string::npos) << e.out;
  // One box of 2 x 2 x 2 elements, its interior nodes placed by the build
  // (the part phase sets up the partition nodes only): measured afterwards.
  hxtest::Partterm r("", "block 1 3;1 3;1 3;0 2;0 2;0 2\n");
  const std::string out = captured(r, [] {
    preclistclear(Plist::measure);
    const hxint all[6] = {1, 1, 1, 2, 2, 2};
    pbsetregion(all);
    precaddseq(Plist::measure, precseq(), Measurew::words);
    (void)pqualdisp(8);
    EXPECT_EQ(binsum(8), 4.0) << "the elements with a neighbour along i";
    (void)pqualdisp(12);
    EXPECT_EQ(binsum(12), 9.0) << "the lines along j";
    preclistclear(Plist::measure);
    const hxint layer[6] = {1, 1, 1, 2, 2, 1};
    pbsetregion(layer);
    precaddseq(Plist::measure, precseq(), Measurew::words);
    (void)pqualdisp(9);
    (void)pqualdisp(11);
    EXPECT_EQ(binsum(11), 3.0) << "a layer of faces: its lines along i";
  });
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2 + 2 + 1 + 2) << out;
  EXPECT_TRUE(has(out, " measure ranges from  1.000000E+00 to  1.000000E+00\n")) << out;
  EXPECT_TRUE(has(out, " warning - no elements to measure\n")) << "faces have no volume change";
}

TEST(Elmselect, InsideNearestAndCleared) {
  // Four cells of volume 1.125 and four of 0.875.
  const std::string moved = "pa 2 2 2 xyz 1.5 1 1\nmea 1 1 1 3 3 3 volume\n";
  hxtest::Partterm in(moved + "elm 1.1 1.2");
  EXPECT_EQ(elmstore.count[0], 4 * 6) << in.out;
  EXPECT_GE(walen(wa::specpoly), 4 * 24);
  // No value in the range: the nearest cell alone, corner (3, 3, 3)
  // pulled out makes cell (2, 2, 2) the largest.
  hxtest::Partterm near("pa 3 3 3 xyz 2.5 2 2\nmea 1 1 1 3 3 3 volume\nelm 5 6");
  EXPECT_EQ(elmstore.count[0], 6) << near.out;
  // Equally near: the last walked, cell (2, 2, 2), whose first face holds
  // the nodes 2, 3, 7, 6 of its corner list (the unit edges are exact).
  hxtest::Partterm tie("mea 1 1 1 3 3 3 smallest\nelm 2 3");
  EXPECT_EQ(elmstore.count[0], 6) << tie.out;
  const hxint ni = 3;
  const auto n = [&](hxint i, hxint j, hxint k) { return i + ni * ((j - 1) + ni * (k - 1)); };
  EXPECT_EQ(waint(wa::specpoly, 1), n(3, 2, 2));
  EXPECT_EQ(waint(wa::specpoly, 2), n(3, 3, 2));
  EXPECT_EQ(waint(wa::specpoly, 3), n(3, 3, 3));
  EXPECT_EQ(waint(wa::specpoly, 4), n(3, 2, 3));
  hxtest::Partterm none("pa 2 2 2 xyz 1.5 1 1\nmea 1 1 1 3 3 3 commands\nelm 0 1");
  EXPECT_TRUE(has(none.out, " warning - no elements found within range\n")) << none.out;
  hxtest::Partterm off(moved + "elm 1.1 1.2\nelmoff");
  EXPECT_EQ(elmstore.count[0], 0);
  hxtest::Partterm de(moved + "elm 1.1 1.2\nde 1 1 1 2 2 2");
  EXPECT_EQ(elmstore.count[0], 0) << "a deletion drops the selection";
}

TEST(Elmselect, FacesAndTwoValueKinds) {
  hxtest::Partterm f("mea 1 1 1 3 3 1 volume\nelm 0.5 1.5");
  EXPECT_EQ(elmstore.count[0], 4) << f.out;
  EXPECT_EQ(waint(wa::specpoly, 1), 1);
  EXPECT_EQ(waint(wa::specpoly, 2), 2);
  EXPECT_EQ(waint(wa::specpoly, 3), 5);
  EXPECT_EQ(waint(wa::specpoly, 4), 4);
  // The largest point volumes of the cells stretched by the moved node lie
  // above 0.15, those of the others below.
  hxtest::Partterm s("pa 2 2 2 xyz 1.5 1 1\nmea 1 1 1 3 3 3 subvol\nelm 0.15 0.2");
  EXPECT_EQ(elmstore.count[0], 4 * 6) << s.out;
}

TEST(Partcounts, InfoAfterDeletions) {
  hxtest::Partterm r("info\nde 1 1 1 2 2 2\ninfo");
  EXPECT_TRUE(has(r.out, " The present part is    1 and it contains\n")) << r.out;
  EXPECT_TRUE(has(r.out, "          27 nodes\n")) << r.out;
  EXPECT_TRUE(has(r.out, "           8 brick elements\n")) << r.out;
  EXPECT_TRUE(has(r.out, "          26 nodes\n")) << r.out;
  EXPECT_TRUE(has(r.out, "           7 brick elements\n")) << r.out;
  EXPECT_TRUE(has(r.out, "           1 parts\n")) << r.out;
  EXPECT_FALSE(has(r.out, " shell elements")) << r.out;
  // A face block counts its full-index faces.
  hxtest::Partterm s("info", "block 1 4;1 3;1;0 1;0 1;0\n");
  EXPECT_TRUE(has(s.out, "           6 shell elements\n")) << s.out;
  EXPECT_TRUE(has(s.out, "          12 nodes\n")) << s.out;
}

TEST(Partcounts, CommandCheck) {
  hxtest::Partterm r(
      "res 1 1 1 2 1 1 i 2\nres 2 2 2 3 2 2 i 2\nde 1 1 1 2 2 2\n"
      "mea 1 1 1 3 3 3 commands\nmea 3 3 3 3 3 3 commands");
  // The block is command 1: the first "res" lost its edge, the second
  // kept its own.
  EXPECT_TRUE(has(r.out, " COMMANDS WITH DELETED REGIONS\n  command sequence number -     2\n"))
      << r.out;
  EXPECT_FALSE(has(r.out, "number -     3")) << r.out;
  EXPECT_TRUE(has(r.out, " NO BAD COMMANDS\n")) << r.out;
  // The check sees every recorded command, also those a picture or a
  // measure has applied to the preview: the cube's cells, a deletion
  // and a measure made again after the run, a spacing command among those the preview applied.
  const std::string again = captured(r, [] {
    precclear();
    const hxint all[6] = {1, 1, 1, 3, 3, 3}, cell[6] = {1, 1, 1, 2, 2, 2};
    const hxint edge[6] = {1, 1, 1, 2, 1, 1};
    pbclear(Regionw::i1, precbufwords);
    for (hxint k = 1; k <= 2; ++k)
      for (hxint j = 1; j <= 2; ++j)
        for (hxint i = 1; i <= 2; ++i) {
          const hxint block[6] = {i, j, k, i + 1, j + 1, k + 1};
          pbsetregion(block);
          precaddseq(Plist::blocks, 1, Blockw::words);
        }
    pbsetregion(cell);
    precaddseq(Plist::deletes, 3, Deletew::words);
    bfbuild(0);
    pbsetregion(edge);
    precaddseq(Plist::spacing, 2, Spacingw::words);
    pbsetregion(all);
    precaddseq(Plist::measure, 4, Measurew::words);
    setpreviewseq(3);
    badcmds();
    EXPECT_EQ(partrecords.previewseq, 3) << "the preview mark is put back";
  });
  EXPECT_TRUE(has(again, " COMMANDS WITH DELETED REGIONS\n  command sequence number -     2\n"))
      << again;
}

}  // namespace
