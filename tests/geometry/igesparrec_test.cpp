// The parameter records of IGES entities: each kept type's layout and
// derived words, nested composite curves expanded, counts from the file
// refused before they take room, the records of unused types passed over.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/igestokens.h"
#include "tests/geometry/srfsession.h"
#include "tests/geometry/igesfix.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

using hxtest::igespline;

struct Igesparrecs : hxtest::Igessession {
  std::vector<std::string> lines;
  std::size_t next = 0;
  Igeslex lex;
  std::vector<std::string> out;
  Igescomposites composites;
  hxint e = 0;  // the entity read last
  hxint plines = 0;  // the P line count its directory entry claims (0: the text's)
  bool skipped = false;
  void SetUp() override {
    hxtest::Igessession::SetUp();
    igesfilebegin("r.igs");
    lex.nextline = [this](std::string& l) {
      if (next >= lines.size()) return igeslineend;
      l = lines[next++];
      return hxint{0};
    };
  }
  // Entity e of a directory type and form whose record is the text (over
  // lines of 64 columns); its status.
  Igesrecstat read(hxint type, hxint form, const std::vector<std::string>& text, hxint seq = 0) {
    e = igesdirnew();
    igesdirset(e, igesdw::type, type);
    igesdirset(e, igesdw::form, form);
    igesdirset(e, igesdw::plines, plines != 0 ? plines : static_cast<hxint>(text.size()));
    igesdirset(e, igesdw::seq, seq != 0 ? seq : 2 * e - 1);
    lines.clear();
    for (const std::string& t : text) lines.push_back(igespline(t));
    next = 0;
    lex.toks.clear();
    lex.cursor = 0;
    Igesrecstat st = Igesrecstat::ok;
    int end = 0;
    out = hxtest::capturefd(1, [&] { st = igesparrec(lex, e, e, composites, skipped); }, end);
    return st;
  }
  static double P(hxint e, hxint k) { return igesparreal(igesrecof(e), k); }
  static hxint I(hxint e, hxint k) { return igesparint(igesrecof(e), k); }
  bool said(const std::string& text) const { return std::find(out.begin(), out.end(), text) != out.end(); }
};

TEST_F(Igesparrecs, CurvesAreStoredWithTheirHeadsAndDerivedWords) {
  ASSERT_EQ(read(100, 0, {"100,2.,0.,0.,1.,0.,0.,1.,0,0;"}), Igesrecstat::ok);
  EXPECT_FALSE(skipped);
  EXPECT_EQ(I(e, igespw::length), 26);
  EXPECT_EQ(I(e, igespw::type), 100);
  EXPECT_EQ(I(e, igespw::kindnum), 1);
  EXPECT_EQ(P(e, 2), 1.0);
  EXPECT_EQ(P(e, 3), 0.0);
  EXPECT_EQ(P(e, 14), 2.0);
  EXPECT_NEAR(P(e, 22), std::numbers::pi / 2, 1e-15);
  // Copious data of form 11: the common z, chord parameters after the points.
  ASSERT_EQ(read(106, 11, {"106,1,3,2.5,0.,0.,3.,4.,", "3.,8.;"}), Igesrecstat::ok);
  EXPECT_EQ(I(e, igespw::kindnum), 2);
  EXPECT_EQ(I(e, 15), 3);
  EXPECT_EQ(P(e, 18), 2.5);
  EXPECT_EQ(P(e, 20), 4.0);
  EXPECT_EQ(P(e, 21), 2.5);
  EXPECT_EQ(P(e, 23), 8.0);
  EXPECT_EQ(P(e, 24), 2.5);
  EXPECT_EQ(P(e, 25), 0.0);
  EXPECT_NEAR(P(e, 26), 5.0 / 9.0, 1e-15);
  EXPECT_EQ(P(e, 27), 1.0);
  // A conic in its canonical form.
  ASSERT_EQ(read(104, 0, {"104,.25,0.,1.,0.,0.,-1.,0.,2.,0.,0.,1.;"}), Igesrecstat::ok);
  EXPECT_EQ(I(e, 14), 1);
  EXPECT_DOUBLE_EQ(P(e, 29), 2.0);
  // A line, its associativity and property counts read and dropped.
  ASSERT_EQ(read(110, 0, {"110,0.,0.,0.,1.,1.,1.,0,0;"}), Igesrecstat::ok);
  EXPECT_EQ(I(e, igespw::kindnum), 4);
  EXPECT_EQ(P(e, 19), 1.0);
  EXPECT_EQ(lex.cursor, lex.toks.size());
}

// A composite whose second member is a composite of three lines holds the
// three lines in its place; one that contains itself is dropped.
TEST_F(Igesparrecs, NestedCompositesAreExpandedAndACycleIsDropped) {
  composites = {{5, {7, 9, 11}}, {13, {15, 17}}, {17, {13}}};
  ASSERT_EQ(read(102, 0, {"102,2,3,5;"}), Igesrecstat::ok);
  EXPECT_EQ(I(e, 14), 4);
  EXPECT_EQ(I(e, igespw::length), 17 + 8);
  const hxint want[] = {3, 7, 9, 11};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(I(e, 15 + k), want[k]) << k;
  ASSERT_EQ(read(102, 0, {"102,0;"}), Igesrecstat::ok);
  EXPECT_EQ(I(e, igespw::length), 17);
  EXPECT_EQ(I(e, 14), 0);
  // 13 -> 15, 17 -> 13: a cycle.
  ASSERT_EQ(read(102, 0, {"102,1,17;"}, 13), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(igesdirget(e, igesdw::type), 0);
  EXPECT_TRUE(said(" warning - illegal IGES composite curve, DE" + std::string(5, ' ') + std::to_string(e)));
  EXPECT_EQ(igesdirstate.kindcnt[static_cast<int>(Igeskind::curve)], 2);
  std::vector<hxint> flat;
  EXPECT_FALSE(igesflatten(composites, 1, {17}, flat));
  EXPECT_TRUE(flat.empty());
  EXPECT_TRUE(igesflatten(composites, 1, {5, 5}, flat));
  EXPECT_EQ(flat, (std::vector<hxint>{7, 9, 11, 7, 9, 11}));
  // More members than a composite may hold, once expanded.
  composites[5] = std::vector<hxint>(600, 3);
  EXPECT_FALSE(igesflatten(composites, 1, {5, 5}, flat));
}

// Counts that the record's lines cannot hold, or that make no curve, are
// refused with a warning before they take room; the entity becomes null.
TEST_F(Igesparrecs, CountsAreCheckedBeforeTheyTakeRoom) {
  struct Case {
    hxint type, form;
    std::string text;
  };
  const std::vector<Case> cases = {
      {102, 0, "102,-1;"},
      {102, 0, "102,99999999,1,2;"},
      {106, 12, "106,2,1,0.,0.,0.;"},
      {106, 12, "106,2,2000000000,0.,0.,0.;"},
      {112, 0, "112,3,0,3,0;"},
      {126, 0, "126,1,2,0,0,1,0;"},            // fewer control points than the order
      {126, 0, "126,300,250,0,0,1,0;"},        // order 251
      {126, 0, "126,99999999999,2,0,0,1,0;"},  // more values than its lines hold
      {144, 0, "144,1,1,-3,2;"},
      {402, 7, "402,-2;"},
      {138, 0, "138,-1;"},
      {138, 0, "138,1,0,99999999999;"},
      {138, 0, "138,6,1,2,3,4,5,6,2;"},  // 74 values in one line
      {102, 0, "102,40,1,2;"},  // 1000 lines claimed, one left in the file: 32 values at most
  };
  for (const Case& c : cases) {
    const bool claims = c.text == "102,40,1,2;";
    lex.linesleft = claims ? 1 : INT64_MAX;
    plines = claims ? 1000 : 0;
    const hxint words = igesdirstate.parwords;
    const hxint curves = igesdirstate.kindcnt[static_cast<int>(Igeskind::curve)];
    EXPECT_EQ(read(c.type, c.form, {c.text}), Igesrecstat::ok) << c.text;
    EXPECT_TRUE(skipped) << c.text;
    EXPECT_EQ(igesdirget(e, igesdw::type), 0) << c.text;
    EXPECT_EQ(igesdirstate.parwords, words) << c.text;
    EXPECT_EQ(igesdirstate.kindcnt[static_cast<int>(Igeskind::curve)], curves) << c.text;
    ASSERT_FALSE(out.empty()) << c.text;
    EXPECT_EQ(out[0].rfind(" warning - IGES entity ", 0), 0u) << c.text << out[0];
  }
}

// A 106 whose flag does not fit its form is dropped with its warning; a
// plane without bounding curve gets form 0; a point may end after Z.
TEST_F(Igesparrecs, FlagsFormsAndAllowedEnds) {
  ASSERT_EQ(read(106, 11, {"106,2,2,0.,0.,0.,1.,1.,1.;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(igesdirget(e, igesdw::type), 0);
  EXPECT_TRUE(said(" warning - IGES entity    106, form  11, illegal interpretation flag:   2"));
  ASSERT_EQ(read(108, 1, {"108,0.,0.,1.,5.;"}), Igesrecstat::ok);
  EXPECT_EQ(igesdirget(e, igesdw::form), 0);
  EXPECT_EQ(I(e, 18), 0);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(read(108, 1, {"108,0.,0.,1.,5.,17,0.,0.,0.,1.;"}), Igesrecstat::ok);
  EXPECT_EQ(igesdirget(e, igesdw::form), 1);
  EXPECT_EQ(I(e, 18), 17);
  EXPECT_EQ(I(e, igespw::kindnum), 2);
  ASSERT_EQ(read(116, 0, {"116,1.,2.,3.;"}), Igesrecstat::ok);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(P(e, 16), 3.0);
  // A line that ends early: the warning, the read goes on.
  ASSERT_EQ(read(110, 0, {"110,1.,2.;"}), Igesrecstat::ok);
  EXPECT_TRUE(said(" Premature termination of an IGES parameter recd"));
  EXPECT_EQ(P(e, 15), 2.0);
  EXPECT_EQ(P(e, 16), 0.0);
  ASSERT_EQ(read(402, 7, {"402,3,21,0;"}), Igesrecstat::ok);
  EXPECT_TRUE(said(" warning - Premature termination of an IGES parameter record"));
  EXPECT_EQ(I(e, 1), 1);
  EXPECT_EQ(I(e, 2), 3);
  EXPECT_EQ(I(e, 3), 21);
  EXPECT_EQ(I(e, 4), -1);
}

// Knots stay as read and only the range is clamped: silently within 1% of
// the knot range, after the warning beyond; the polynomial flag takes the
// weights as 1.
TEST_F(Igesparrecs, ANurbsCurveKeepsItsKnotsAndClampsItsRange) {
  struct Case {
    std::string range;
    double v0, v1;
    bool warned;
  };
  const std::vector<Case> cases = {{"-.005,1.;", 0.0, 1.0, false}, {".25,.5;", 0.25, 0.5, false},
                                   {"-.5,.5;", 0.0, 1.0, true}};
  for (const Case& c : cases) {
    ASSERT_EQ(read(126, 0, {"126,2,2,0,0,1,0,-1.,0.,0.,1.,1.,2.,2.,2.,2.,", "0.,0.,0.,1.,0.,0.,1.,1.,0.,", c.range}),
              Igesrecstat::ok);
    EXPECT_EQ(I(e, 14), 3);
    EXPECT_EQ(I(e, 15), 3);
    EXPECT_EQ(I(e, 16), 1);
    EXPECT_EQ(I(e, igespw::length), 5 * 2 + 2 + 31);
    EXPECT_EQ(P(e, 18), -1.0);  // the first knot as read
    EXPECT_EQ(P(e, 23), 2.0);
    for (int w = 0; w < 3; ++w) EXPECT_EQ(P(e, 24 + w), 1.0) << w;
    EXPECT_EQ(P(e, 18 + 5 * 3 + 3), c.v0) << c.range;
    EXPECT_EQ(P(e, 19 + 5 * 3 + 3), c.v1) << c.range;
    EXPECT_EQ(said(" warning - IGES NURBS curve entity " + std::string(5, ' ') + std::to_string(e) +
                   " with parameters outside domain"),
              c.warned)
        << c.range;
  }
}

TEST_F(Igesparrecs, UnusedRecordsArePassedOverWholeAndMismatchesReported) {
  // A string holding delimiters does not end the record.
  ASSERT_EQ(read(314, 0, {"314,1.,2.,3.,5HA;B;C,", "7;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(igesdirget(e, igesdw::type), 314);
  EXPECT_EQ(next, 2u);
  EXPECT_EQ(lex.cursor, lex.toks.size());
  // A null entity's record and, with trimming off, a curve on a surface.
  ASSERT_EQ(read(0, 0, {"0;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  parmset(parm::igestrim, 1);
  ASSERT_EQ(read(142, 0, {"142,1,3,5,7,1;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  parmset(parm::igestrim, 0);
  ASSERT_EQ(read(142, 0, {"142,1,3,0,7,1;"}), Igesrecstat::ok);
  EXPECT_FALSE(skipped);
  EXPECT_EQ(I(e, 16), -1);
  EXPECT_EQ(I(e, igespw::kindnum), 1);
  // The directory says 110, the record 100: both lines, the file failed,
  // the record read as its own type.
  geometry::igesdirstate.readfail = 0;
  ASSERT_EQ(read(110, 0, {"100,0.,0.,0.,1.,0.,1.,0.;"}), Igesrecstat::ok);
  EXPECT_TRUE(said(" IGES Directory Entry type 110"));
  EXPECT_TRUE(said(" does not match type of its parameter data: 100"));
  EXPECT_EQ(igesdirstate.readfail, 1);
  EXPECT_EQ(I(e, igespw::type), 100);
  // A type that is no number, a string among the trailing values.
  EXPECT_EQ(read(100, 0, {"1X0,1.;"}), Igesrecstat::badtype);
  EXPECT_EQ(read(110, 0, {"110,0.,0.,0.,1.,1.,1.,2HAB;"}), Igesrecstat::failed);
  EXPECT_TRUE(said(" error - IGES String found where integer or real needed"));
}

// A long record over lines of 64 columns, cut after its delimiters.
std::vector<std::string> wrapped(const std::string& text) {
  std::vector<std::string> out{""};
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t cut = text.find_first_of(",;", from);
    const std::string field = text.substr(from, cut - from + 1);
    if (out.back().size() + field.size() > 64) out.emplace_back();
    out.back() += field;
    from = cut + 1;
  }
  return out;
}

TEST_F(Igesparrecs, PatchesNodesElementsAndPlacementsTakeTheirLayouts) {
  // A spline surface of 1 x 1 patches: the file's extra row and column of
  // patches are read and dropped.
  std::string text = "114,3,0,1,1,0.,1.,0.,1.,";
  for (int p = 0; p < 4; ++p)
    for (int w = 1; w <= 48; ++w) text += (p == 0 ? std::to_string(w) : std::string("9")) + ".,";
  text.back() = ';';
  ASSERT_EQ(read(114, 0, wrapped(text)), Igesrecstat::ok);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(I(e, igespw::length), 72);
  EXPECT_EQ(I(e, igespw::kindnum), 1);
  EXPECT_EQ(P(e, 19), 1.0);
  EXPECT_EQ(P(e, 21), 1.0);
  EXPECT_EQ(P(e, 22), 1.0);
  EXPECT_EQ(P(e, 69), 48.0);
  struct Case {
    hxint type;
    std::string text;
    hxint len;
    std::vector<std::pair<hxint, double>> reals;
    std::vector<std::pair<hxint, hxint>> ints;
  };
  const std::vector<Case> cases = {
      {134, "134,1.,2.,3.;", 6, {{3, 3.0}}, {{4, -1}}},
      {136, "136,2,4,1,3,5,0,4HQUAD,1,9,0;", 13, {}, {{1, 2}, {2, 4}, {5, 5}, {6, -1}, {9, 1}, {10, 0}, {11, 9}}},
      {308, "308,0,3HABC,2,11,0;", 20, {}, {{16, 2}, {17, 11}, {18, -1}}},
      {408, "408,7,1.,2.,3.;", 22, {{15, 1.0}, {18, 1.0}}, {{14, 7}}},
      {408, "408,7,1.,2.,3.,.5;", 22, {{18, 0.5}}, {}},
      {412, "412,5,0.,1.,2.,3.,2,3,1.,1.,0.,0;", 14, {{2, 1.0}, {5, 3.0}}, {{1, 5}, {6, 2}, {7, 3}, {11, 0}}},
      {412, "412,0,2.,0.,0.,0.,2,1,1.,1.,0.,2,1,4,5;", 16, {{2, 2.0}}, {{1, -1}, {11, 2}, {12, 1}, {14, 5}}},
      {418, "418,2,4,7,1,2;", 7, {}, {{1, 2}, {2, 4}, {3, 7}, {5, 2}}},
      // Two cases (the second pointer 0), one node of six values a case.
      {138, "138,2,5,0,1,3,1.,2.,3.,4.,5.,6.,7.,8.,9.,10.,11.,12.;", 19, {{6, 1.0}, {11, 6.0}, {17, 12.0}},
       {{1, 2}, {2, 5}, {3, -1}, {4, 1}, {5, 3}}},
      {138, "138,0,2,0,4;", 6, {}, {{1, 0}, {2, 2}, {3, -1}, {4, 4}}},
      {406, "406,2,5020,3,1,7,2HAB,8,9,10;", 11, {}, {{2, 5020}, {5, 7}, {6, 8}, {8, 9}, {9, 10}}},
      {406, "406,1,77,2,0,1.5,2.5;", 8, {{5, 1.5}, {6, 2.5}}, {{3, 2}}},
      {132, "132,1.,2.,3.,0,1,2,2HAB,0,2HCD,0,1,2,3,0;", 16, {{1, 1.0}},
       {{4, -1}, {5, 1}, {6, 2}, {8, -1}, {10, -1}, {11, 1}, {13, 3}, {14, -1}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(read(c.type, c.type == 406 ? 11 : 0, {c.text}), Igesrecstat::ok) << c.text;
    EXPECT_FALSE(skipped) << c.text;
    EXPECT_TRUE(out.empty()) << c.text << (out.empty() ? std::string() : out[0]);
    EXPECT_EQ(I(e, igespw::length), c.len) << c.text;
    for (const auto& [k, x] : c.reals) EXPECT_EQ(P(e, k), x) << c.text << " P" << k;
    for (const auto& [k, x] : c.ints) EXPECT_EQ(I(e, k), x) << c.text << " P" << k;
  }
  EXPECT_EQ(igesdirstate.fecount[0], 1);  // the node
  EXPECT_EQ(igesdirstate.fecount[3], 1);  // the linear shell
  EXPECT_EQ(igesdirstate.instances, 1);
  // A 5008 property keeps its name's first 32 characters; a property of
  // another form is a null entity.
  const std::string name(40, 'n');
  ASSERT_EQ(read(406, 11, {"406,1,5008,2,0,4.,40H" + name + ";"}), Igesrecstat::ok);
  EXPECT_EQ(I(e, igespw::length), 15);
  EXPECT_EQ(P(e, 5), 4.0);
  hxint words[8] = {};
  packtext(name.data(), 32, words, 8);
  for (int j = 0; j < 8; ++j) EXPECT_EQ(I(e, 6 + j), words[j]) << j;
  ASSERT_EQ(read(406, 1, {"406,1,2;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(igesdirget(e, igesdw::type), 0);
}

// A NURBS surface keeps its head and range in its record and its knots,
// weights and points in the paging files, each surface from a fresh record;
// a failed file's records are written over by the next file's.
TEST_F(Igesparrecs, ANurbsSurfacesBulkDataGoToThePagingFiles) {
  const std::string bulk = "0.,0.,1.,1.,0.,0.,1.,1.,2.,2.,2.,2.,0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,1.,";
  ASSERT_EQ(read(128, 0, wrapped("128,1,1,1,1,0,0,1,0,0," + bulk + "-.5,1.,0.,2.;")), Igesrecstat::ok);
  EXPECT_TRUE(out.empty()) << out[0];
  EXPECT_EQ(I(e, igespw::length), 34);
  EXPECT_EQ(I(e, igespw::kindnum), 1);
  EXPECT_EQ(I(e, 14), 1);
  EXPECT_EQ(I(e, 20), 1);  // PROP3
  EXPECT_EQ((std::vector<hxint>{I(e, 23), I(e, 24), I(e, 25), I(e, 26)}), (std::vector<hxint>{1, 1, 1, 1}));
  EXPECT_EQ((std::vector<double>{P(e, 28), P(e, 29), P(e, 30), P(e, 31)}), (std::vector<double>{0, 1, 0, 1}));
  double rec[igespagewords] = {};
  ASSERT_EQ(igespageflush(), Status::ok);
  ASSERT_EQ(unitreadrec(igespageknots, 1, rec, 8 * igespagewords), 0);
  EXPECT_EQ((std::vector<double>(rec, rec + 9)), (std::vector<double>{0, 0, 1, 1, 0, 0, 1, 1, 0}));
  ASSERT_EQ(unitreadrec(igespagewp, 1, rec, 8 * igespagewords), 0);
  EXPECT_EQ((std::vector<double>(rec, rec + 6)), (std::vector<double>{1, 1, 1, 1, 0, 0}));  // weights as 1
  EXPECT_EQ(rec[15], 1.0);
  // Read back by the record's own run numbers: the knots, the weights as
  // 1, then the points.
  std::vector<double> block(8 + 16);
  ASSERT_EQ(nrbpageread(block, 8, 16, I(e, 23), I(e, 24), I(e, 25), I(e, 26)), Status::ok);
  EXPECT_EQ(block, (std::vector<double>{0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1}));
  // The next surface on the next records; a missing V1 is its range's end.
  ASSERT_EQ(read(128, 0, wrapped("128,1,1,1,1,0,0,0,0,0," + bulk + ".25,.5,.5;")), Igesrecstat::ok);
  EXPECT_EQ(I(e, igespw::kindnum), 2);
  EXPECT_EQ((std::vector<hxint>{I(e, 23), I(e, 24), I(e, 25), I(e, 26)}), (std::vector<hxint>{2, 2, 2, 2}));
  EXPECT_EQ((std::vector<double>{P(e, 28), P(e, 29), P(e, 30), P(e, 31)}), (std::vector<double>{.25, .5, .5, 1}));
  ASSERT_EQ(igespageflush(), Status::ok);
  ASSERT_EQ(unitreadrec(igespagewp, 2, rec, 8 * igespagewords), 0);
  EXPECT_EQ(rec[0], 2.0);  // rational: the weights as read
  EXPECT_EQ(igesdirstate.page82, 2);
  igesfilefail();
  EXPECT_EQ(igesdirstate.page82, 0);
  EXPECT_EQ(igesdirstate.page84, 0);
  // An order past 199 or fewer control points than the order: refused.
  igesfilebegin("n.igs");
  EXPECT_EQ(read(128, 0, {"128,1,1,2,1,0,0,1,0,0;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(read(128, 0, {"128,300,1,250,1,0,0,1,0,0;"}), Igesrecstat::ok);
  EXPECT_TRUE(skipped);
  EXPECT_EQ(igesdirstate.page82, 0);
}

}  // namespace
