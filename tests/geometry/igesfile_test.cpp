// The IGES file reader and its pass after the terminate section: malformed
// files leave the tables as they were, pointers become entities, entities
// with unmet references drop and renumber the rest, transformation chains
// compose, and offset surfaces are numbered only into a table that takes
// them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/units.h"
#include "geometry/curves/crv3dcmd.h"
#include "geometry/curves/curves3d.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesfile.h"
#include "geometry/iges/igestables.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// One entity of a hand-made file: its type, form, parameters after the
// type, and the entity (index from 0) of its transformation, -1 none. A
// type of 0 is a null entry without parameter data.
struct Ent {
  hxint type, form;
  std::string params;
  int xform = -1;
};

std::string col(const std::string& s, std::size_t w) {
  std::string r = s.substr(0, std::min(s.size(), w));
  r.resize(w, ' ');
  return r;
}
std::string num(hxint v, int w) {
  std::string s = std::to_string(v);
  return std::string(static_cast<std::size_t>(std::max<int>(w - static_cast<int>(s.size()), 0)), ' ') + s;
}

// The file text: one S line, the G section, the D and P sections, T.
std::string igestext(const std::vector<Ent>& ents) {
  std::vector<std::string> out{col("hand-made", 72) + "S" + num(1, 7)};
  out.push_back(col("1H,,1H;,4HTEST,6Ht.iges;", 72) + "G" + num(1, 7));
  std::vector<std::string> d, p;
  for (std::size_t k = 0; k < ents.size(); ++k) {
    const Ent& e = ents[k];
    const hxint seq = 2 * static_cast<hxint>(k) + 1;
    std::vector<std::string> lines;
    if (e.type != 0) {
      std::string text = std::to_string(e.type) + "," + e.params + ";", cur;
      std::size_t at = 0;
      while (at < text.size()) {
        std::size_t next = text.find(',', at);
        next = next == std::string::npos ? text.size() : next + 1;
        if (cur.size() + (next - at) > 64) lines.push_back(std::exchange(cur, ""));
        cur += text.substr(at, next - at);
        at = next;
      }
      if (!cur.empty()) lines.push_back(cur);
    }
    const hxint pstart = e.type == 0 ? 0 : static_cast<hxint>(p.size()) + 1;
    for (const std::string& l : lines)
      p.push_back(col(l, 64) + " " + num(seq, 7) + "P" + num(static_cast<hxint>(p.size()) + 1, 7));
    const hxint xf = e.xform < 0 ? 0 : 2 * e.xform + 1;
    d.push_back(num(e.type, 8) + num(pstart, 8) + num(0, 8) + num(0, 8) + num(0, 8) + num(0, 8) + num(xf, 8) +
                num(0, 8) + "00000000" + "D" + num(seq, 7));
    d.push_back(num(e.type, 8) + num(0, 8) + num(0, 8) + num(static_cast<hxint>(lines.size()), 8) +
                num(e.form, 8) + std::string(24, ' ') + num(0, 8) + "D" + num(seq + 1, 7));
  }
  out.insert(out.end(), d.begin(), d.end());
  out.insert(out.end(), p.begin(), p.end());
  out.push_back(col("S      1G      1", 72) + "T" + num(1, 7));
  std::string all;
  for (const std::string& l : out) all += l + "\n";
  return all;
}

// What the tables hold, to compare before and after a file.
struct Tables {
  hxint dirwords, parwords, page82, page84;
  std::vector<hxint> tablen, kindcnt, fecount;
  bool operator==(const Tables&) const = default;
};
Tables tables() {
  const Igesdirstate& s = igesdirstate;
  return {s.dirwords,
          s.parwords,
          s.page82,
          s.page84,
          {std::begin(s.tablen), std::end(s.tablen)},
          {std::begin(s.kindcnt), std::end(s.kindcnt)},
          {std::begin(s.fecount), std::end(s.fecount)}};
}

struct Igesfile : hxtest::Igessession {
  std::string dir;
  std::vector<std::string> out;
  hxint first[igeskinds] = {}, last[igeskinds] = {};
  void SetUp() override {
    hxtest::Igessession::SetUp();
    char templ[] = "/tmp/hxigesfile.XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
  }
  void TearDown() override {
    std::system(("rm -rf '" + dir + "'").c_str());
    hxtest::Igessession::TearDown();
  }
  Status readpath(const std::string& path) {
    Status st = Status::failed;
    int end = 0;
    out = hxtest::capturefd(1, [&] { st = igesfilecmd(path, first, last); }, end);
    EXPECT_FALSE(unitisopen(igesdirstate.unit));
    return st;
  }
  Status read(const std::vector<Ent>& ents) {
    const std::string path = dir + "/t.igs";
    std::ofstream(path) << igestext(ents);
    return readpath(path);
  }
  bool said(const std::string& text) const {
    return std::any_of(out.begin(), out.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  static double P(hxint e, hxint k) { return igesparreal(igesrecof(e), k); }
  static hxint Pi(hxint e, hxint k) { return igesparint(igesrecof(e), k); }
};

const std::string line = "0.,0.,0.,1.,0.,0.";
const std::string nurbs =
    "1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,.2,.3,.4,.5";

TEST_F(Igesfile, MalformedFilesLeaveTheTablesAsTheyWere) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string cases = std::string(src) + "/tests/cases/";
  ASSERT_EQ(readpath(cases + "iges-file-read/part.igs"), Status::ok);
  struct Case {
    const char* file;
    const char* message;
  } table[] = {
      {"iges-file-refused/order.igs", " error - unrecognized record in IGES file"},
      {"iges-file-refused/short.igs", " error - IGES file prematurely ended"},
      {"iges-file-refused/count.igs", " error - invalid parameter count"},
      {"iges-file-refused/hollerith.igs", " error - IGES file with Hollerith too long"},
      {"iges-file-refused/members.igs", " error - IGES composite curve with more than 1055 members"},
      {"iges-file-refused/loop.igs", " error - IGES transformation matrices that refer to each other in a loop"},
      {"iges-file-missing-entry/missing.igs", " IGES Directory Entry sequence number    99 not found"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.file);
    const Tables before = tables();
    EXPECT_EQ(readpath(cases + c.file), Status::failed);
    EXPECT_TRUE(said(c.message));
    EXPECT_TRUE(tables() == before);
  }
  // The next good file numbers on from the first.
  ASSERT_EQ(readpath(cases + "iges-file-read/part.igs"), Status::ok);
  EXPECT_TRUE(said(" IGES file contained     4 curves from     5 to     8"));
}

TEST_F(Igesfile, AFileThatCannotBeOpened) {
  EXPECT_EQ(readpath(dir + "/none.igs"), Status::failed);
  EXPECT_TRUE(said(" error - cannot open IGES file"));
  EXPECT_EQ(igesdircount(), 0);
}

TEST_F(Igesfile, SectionsAndDelimiters) {
  struct Case {
    std::string text;
    const char* message;
  } table[] = {
      {col("1H,,1H;,4HTEST;", 72) + "C      1\n", " error - Compressed IGES format not supported"},
      {col("x", 72) + "S      1\n", " error - no entities found in IGES file"},
      {col("1H,,2H;,4HTEST;", 72) + "G      1\n", " error - Bad delimiter specification in IGES global section"},
      {"", " error - cannot read first line of IGES file"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.message);
    std::ofstream(dir + "/s.igs") << c.text;
    EXPECT_EQ(readpath(dir + "/s.igs"), Status::failed);
    EXPECT_TRUE(said(c.message));
  }
  // Delimiters of their own: the parameters split by them.
  const std::string text = igestext({{110, 0, line}});
  const std::string g = col("1H//1H$/4HTEST/6Ht.iges$", 72) + "G      1";
  std::istringstream in(text);
  std::string l, all;
  while (std::getline(in, l)) {
    if (l.size() > 72 && l[72] == 'G') l = g;
    if (l.size() > 72 && l[72] == 'P') {
      std::replace(l.begin(), l.begin() + 64, ',', '/');
      std::replace(l.begin(), l.begin() + 64, ';', '$');
    }
    all += l + "\n";
  }
  std::ofstream(dir + "/d.igs") << all;
  ASSERT_EQ(readpath(dir + "/d.igs"), Status::ok);
  EXPECT_TRUE(said("PRODUCT: TEST"));
  EXPECT_TRUE(said("   FILE: t.iges"));
  EXPECT_DOUBLE_EQ(P(1, 17), 1.0);
}

TEST_F(Igesfile, EntriesAndRecordsThatDoNotMeet) {
  // The first line's entry points at P line 99: its record is passed over,
  // the entry made null, and the second line is curve 1.
  std::string text = igestext({{110, 0, line}, {110, 0, line}});
  const std::size_t d = text.find("     110       1");
  ASSERT_NE(d, std::string::npos);
  text.replace(d + 8, 8, "      99");
  std::ofstream(dir + "/m.igs") << text;
  ASSERT_EQ(readpath(dir + "/m.igs"), Status::ok);
  EXPECT_TRUE(said(" warning - IGES parameter data without a directory entry skipped"));
  EXPECT_TRUE(said(" warning - IGES entity    110 without parameter data, DE     1"));
  EXPECT_TRUE(said(" IGES file contained     1 curves from     1 to     1"));
  EXPECT_EQ(igesdirget(1, igesdw::type), 0);
  EXPECT_EQ(igesrecof(1), -1);
  EXPECT_EQ(Pi(2, igespw::kindnum), 1);
}

TEST_F(Igesfile, TheSummaryCountsGroupsAndElements) {
  // Two nodes, a beam between them, a line and a group of the line.
  ASSERT_EQ(read({{134, 0, "0.,0.,0."}, {134, 0, "1.,0.,0."}, {136, 0, "1,2,1,3,4HBEAM,0,0"}, {110, 0, line},
                  {402, 1, "1,7"}}),
            Status::ok);
  for (const char* text : {" IGES file contained     1 curves from     1 to     1",
                           " IGES file contained     1 groups from     1 to     1", " IGES file contained     2 nodes",
                           " IGES file contained     1 beams"})
    EXPECT_TRUE(said(text)) << text;
  EXPECT_EQ(Pi(5, 3), 4);                    // the group's member, an entity
  EXPECT_EQ(igesdirget(3, igesdw::type), 136);
  // Nothing at all: a file of nodes only.
  ASSERT_EQ(read({{134, 0, "0.,0.,0."}}), Status::ok);
  EXPECT_TRUE(said(" IGES file contained no surfaces or curves"));
  EXPECT_TRUE(said(" IGES file contained     1 nodes"));
}

TEST_F(Igesfile, FilesWithoutStartOrGlobalSectionAndTrimmingOff) {
  // Without its S lines, and without its G lines as well: default
  // delimiters, no strings.
  const std::string text = igestext({{110, 0, line}, {110, 0, line}, {142, 0, "0,1,3,3,1"}});
  std::istringstream in(text);
  std::string l, nos, nog;
  while (std::getline(in, l)) {
    if (l[72] != 'S') nos += l + "\n";
    if (l[72] != 'S' && l[72] != 'G') nog += l + "\n";
  }
  for (const std::string* t : {&nos, &nog}) {
    std::ofstream(dir + "/n.igs") << *t;
    ASSERT_EQ(readpath(dir + "/n.igs"), Status::ok);
    EXPECT_TRUE(said(" IGES file contained     2 curves from"));
    EXPECT_EQ(said("PRODUCT: TEST"), t == &nos);
  }
  // With trimming off the curve on a surface is a null entity.
  EXPECT_EQ(igesdirget(3, igesdw::type), 142);
  parmset(parm::igestrim, 1);
  ASSERT_EQ(readpath(dir + "/n.igs"), Status::ok);
  parmset(parm::igestrim, 0);
  EXPECT_EQ(igesdirget(9, igesdw::type), 0);
  EXPECT_EQ(igesrecof(9), -1);
}

TEST_F(Igesfile, ADroppedCompositeRenumbersTheCurvesAfterIt) {
  // A composite of a null entry, a surface of revolution about a line with
  // the composite as generatrix, then a line and an arc.
  ASSERT_EQ(read({{0, 0, ""},
                  {102, 0, "1,1"},
                  {120, 0, "7,3,0.,1."},
                  {110, 0, line},
                  {100, 0, "0.,0.,0.,1.,0.,0.,1."}}),
            Status::ok);
  EXPECT_TRUE(said(" warning - illegal IGES composite curve, DE     2"));
  EXPECT_TRUE(said(" warning - illegal IGES surface of revolution DE     3"));
  EXPECT_TRUE(said(" IGES file contained     2 curves from     1 to     2"));
  EXPECT_EQ(igesdirget(2, igesdw::type), 0);
  EXPECT_EQ(igesdirget(3, igesdw::type), 0);
  EXPECT_EQ(Pi(4, igespw::kindnum), 1);
  EXPECT_EQ(Pi(5, igespw::kindnum), 2);
  EXPECT_EQ(igescount(igessurf), 0);
}

TEST_F(Igesfile, PointersBecomeEntitiesAndChainsCompose) {
  // 124 A (z + 5) placed by 124 B (x + 1); a line placed by A; a composite
  // of the line and a point (the point leaves it); a surface of revolution
  // about a line that its own matrix moves.
  ASSERT_EQ(read({{124, 0, "1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,5.", 1},
                  {124, 0, "1.,0.,0.,1.,0.,1.,0.,0.,0.,0.,1.,0."},
                  {110, 0, line, 0},
                  {116, 0, "1.,2.,3."},
                  {102, 0, "2,5,7"},
                  {110, 0, "0.,0.,0.,0.,0.,2.", 1},
                  {120, 0, "11,5,0.,6.283"}}),
            Status::ok);
  EXPECT_EQ(igesdirget(3, igesdw::xform), 1);
  for (const hxint k : {2, 7, 12}) EXPECT_DOUBLE_EQ(P(3, k), 1.0);
  EXPECT_DOUBLE_EQ(P(3, 5), 1.0);
  EXPECT_DOUBLE_EQ(P(3, 13), 5.0);
  EXPECT_EQ(Pi(5, 14), 1);
  EXPECT_EQ(Pi(5, 15), 3);
  EXPECT_EQ(igesdirget(3, igesdw::referenced), 1);
  EXPECT_DOUBLE_EQ(P(5, 16), 1.0);  // the line's parameter length
  const double axis[6] = {0, 0, 2, 1, 0, 0};
  for (hxint k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(P(7, 18 + k), axis[k]) << k;
  EXPECT_TRUE(said(" IGES file contained     1 surfaces from     1 to     1"));
}

TEST_F(Igesfile, OffsetSurfacesAreNumberedOnlyIntoATable) {
  // An offset surface on a point takes no number; the one on the NURBS
  // surface is NURBS surface 2 with the base's range.
  ASSERT_EQ(read({{128, 0, nurbs}, {116, 0, "1.,2.,3."}, {140, 0, "0.,0.,0.,.5,3"}, {140, 0, "0.,0.,0.,.5,1"}}),
            Status::ok);
  EXPECT_EQ(Pi(3, igespw::kindnum), 0);
  EXPECT_EQ(Pi(3, 19), 116);
  EXPECT_EQ(Pi(4, igespw::kindnum), 2);
  EXPECT_EQ(Pi(4, 19), 128);
  const double range[4] = {0.2, 0.3, 0.4, 0.5};
  for (hxint k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(P(4, 22 + k), range[k]);
  EXPECT_EQ(igescount(igesnurbs), 2);
  EXPECT_EQ(igesentry(igesnurbs, 2).dirptr, 4);
}

TEST_F(Igesfile, ATrimmedSurfaceOnADroppedSurfaceDrops) {
  // A tabulated cylinder whose directrix is a null entry; a trimmed surface
  // on it bounded by a curve on it.
  ASSERT_EQ(read({{0, 0, ""},
                  {122, 0, "1,0.,0.,1."},
                  {110, 0, line},
                  {142, 0, "0,3,5,5,1"},
                  {144, 0, "3,1,0,7"}}),
            Status::ok);
  EXPECT_TRUE(said(" warning - illegal IGES tabulated surface DE     2"));
  EXPECT_TRUE(said(" warning - illegal IGES curve on a parametric surface, DE     4"));
  EXPECT_TRUE(said(" warning - illegal IGES trimmed parametric surface entity, DE     5"));
  EXPECT_EQ(igesdirget(5, igesdw::type), 0);
  EXPECT_EQ(igesdirget(3, igesdw::referenced), 0);
}

TEST_F(Igesfile, ATabulatedCylinderTakesItsDirectionFromItsDirectrix) {
  // The directrix starts at (1, 0, 0); L = (1, 0, 5). A tabulated cylinder
  // on a point is dropped: a directrix must be a curve.
  ASSERT_EQ(read({{110, 0, "1.,0.,0.,2.,0.,0."}, {122, 0, "1,1.,0.,5."}, {116, 0, "1.,2.,3."}, {122, 0, "5,1.,0.,5."}}),
            Status::ok);
  const double dir[3] = {0, 0, 5};
  for (hxint k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(P(2, 19 + k), dir[k]) << k;
  EXPECT_TRUE(said(" warning - illegal IGES tabulated surface DE     4"));
  EXPECT_TRUE(said(" IGES file contained     1 surfaces from     1 to     1"));
}

TEST_F(Igesfile, AnOffsetSurfaceTakesTheRangeOfAnIgesSurface) {
  // A surface of revolution (SA 0.5, TA 2.5) and an offset surface on it:
  // other surface 2 with the base's angles as its v range.
  ASSERT_EQ(read({{110, 0, line}, {110, 0, "1.,0.,0.,1.,0.,1."}, {120, 0, "1,3,.5,2.5"}, {140, 0, "0.,0.,0.,.5,5"}}),
            Status::ok);
  EXPECT_EQ(Pi(4, igespw::kindnum), 2);
  EXPECT_EQ(Pi(4, 19), 120);
  EXPECT_DOUBLE_EQ(P(4, 24), 0.5);
  EXPECT_DOUBLE_EQ(P(4, 25), 2.5);
  EXPECT_EQ(igesentry(igessurf, 2).dirptr, 4);
}

// A line that a subfigure places twice (entries 1 and 3) beside another
// (entry 2): "igcs" of entry 1 makes both placements, the second at the
// number reserved after the file's curves; "igcsa" of entry 3 makes only
// its own placement on the current curve and reserves nothing.
TEST_F(Igesfile, IgesCurvesByPlacement) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  igesmark();
  ASSERT_EQ(readpath(std::string(src) + "/tests/cases/iges-subfigure-curves/sub.igs"), Status::ok);
  ASSERT_EQ(igescount(igescurve), 3);
  ASSERT_EQ(igesentry(igescurve, 3).placement, 2);
  Crvxform rec;
  hxint err = 0;
  const auto call = [&](const char* w, hxint n) { (void)crv3dcmd(Wordview(w, 8), n, 0, rec, 0, err); };
  igescrvnumset(10);
  call("igescd  ", 10);
  call("igcs    ", 1);
  EXPECT_EQ(err, 0);
  // Curve 10 the first placement, 12 (after 10 and 11 for the two entities)
  // the second, scaled by 2 and lifted to z = 5.
  EXPECT_EQ(crv3dpoints(10), (std::vector<double>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(crv3dpoints(12), (std::vector<double>{0, 0, 5, 2, 0, 5}));
  EXPECT_EQ(crv3dgetword(10, crv3dword::igesseq), 1);
  EXPECT_EQ(crv3dgetword(12, crv3dword::igesseq), 3);
  EXPECT_EQ(crv3dgetword(12, crv3dword::nsegs), 1);
  EXPECT_EQ(crv3dtab.crv3dcur, 10);
  const hxint count = crv3dtab.crv3dcount, next = igestables.nextcrv;
  call("igescd  ", 20);
  call("igcsa   ", 3);
  EXPECT_EQ(crv3dpoints(20), (std::vector<double>{0, 0, 5, 2, 0, 5}));
  EXPECT_EQ(crv3dtab.crv3dcount, std::max<hxint>(count, 20));
  EXPECT_EQ(igestables.nextcrv, next);
}

}  // namespace
