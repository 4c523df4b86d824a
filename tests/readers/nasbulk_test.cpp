// The NASTRAN bulk-data entry parser: field forms, continuations,
// replication and increments, number recognition, label increments, and
// every error with its line and field.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "readers/nastran/nasbulk.h"

namespace {

using namespace hx;

// The lines of a file that starts its bulk data at once.
Nasbulk::Source lines(std::vector<std::string> v, bool bulk = true) {
  if (bulk) v.insert(v.begin(), "BEGIN BULK");
  auto at = std::make_shared<std::size_t>(0);
  auto all = std::make_shared<std::vector<std::string>>(std::move(v));
  return [at, all](std::string& line) {
    if (*at >= all->size()) return -1;
    line = (*all)[(*at)++];
    return 0;
  };
}

// Every record delivered, with its status.
std::vector<std::pair<int, Nasentry>> entries(Nasbulk& b) {
  std::vector<std::pair<int, Nasentry>> out;
  b.rewind();
  Nasentry e;
  for (int st = b.next(e); st >= 0; st = b.next(e)) out.emplace_back(st, e);
  return out;
}

// A small-field line from its fields (8 columns each, field 10 in 74-80).
std::string small(std::vector<std::string> f) {
  std::string s(80, ' ');
  for (std::size_t k = 0; k < f.size() && k < 9; ++k) s.replace(8 * k, f[k].size(), f[k]);
  if (f.size() == 10) s.replace(72, f[9].size(), f[9]);
  return s;
}

TEST(Nasbulk, NumberRecognition) {
  const struct {
    const char* text;
    int cls;
    double value;
  } rows[] = {{"1.5-3", 2, 0.0015}, {"1.5E-3", 2, 0.0015}, {"1.5e-3", 2, 0.0015}, {"1.5D-3", 2, 0.0015},
              {"15.-4", 2, 0.0015}, {"1.5+3", 2, 1500.0},  {"1.E39", 0, 0},        {"1.E1234", 0, 0},
              {"1.E-39", 2, 0.0},   {"12", 1, 12},         {"-12", 1, -12},        {"+", 0, 0},
              {"", 0, 0},           {"ABC", 0, 0},         {"1.5E", 0, 0},         {".5", 2, 0.5},
              {"1.5+", 2, 1.5}};
  for (const auto& r : rows) EXPECT_EQ(nasnumclass(r.text), r.cls) << r.text;
  // The values through a free-field entry (the "E" before a minus is made
  // by the parser, as for every data field).
  for (const auto& r : rows) {
    if (r.cls != 2) continue;
    Nasbulk b;
    ASSERT_TRUE(b.parse(lines({std::string("X,") + r.text}))) << r.text;
    const auto e = entries(b);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].second.is(2, naskind::real)) << r.text;
    EXPECT_DOUBLE_EQ(e[0].second.rval[1], r.value) << r.text;
  }
}

TEST(Nasbulk, FieldFormsGiveOneRecord) {
  for (const std::string& grid :
       {small({"GRID", "1", "0", "1.0", "2.0", "3.0"}), std::string("GRID,1,0,1.,2.,3."),
        std::string("GRID*   1               0               1.0             2.0             *")}) {
    std::vector<std::string> in{grid};
    if (grid.rfind("GRID*", 0) == 0) in.push_back("*       3.0");
    Nasbulk b;
    ASSERT_TRUE(b.parse(lines(in))) << grid;
    const auto e = entries(b);
    ASSERT_EQ(e.size(), 1u) << grid;
    const Nasentry& g = e[0].second;
    EXPECT_EQ(e[0].first, 1);
    EXPECT_EQ(g.count, 10);
    EXPECT_EQ(g.str(1), "GRID    ");
    EXPECT_TRUE(g.is(2, naskind::integer) && g.ival[1] == 1) << grid;
    EXPECT_TRUE(g.is(3, naskind::integer) && g.ival[2] == 0) << grid;
    EXPECT_TRUE(g.is(4, naskind::real) && g.rval[3] == 1.0) << grid;
    EXPECT_TRUE(g.is(5, naskind::real) && g.rval[4] == 2.0) << grid;
    EXPECT_TRUE(g.is(6, naskind::real) && g.rval[5] == 3.0) << grid;
    for (int k = 7; k <= 9; ++k) EXPECT_TRUE(g.is(k, naskind::blank)) << grid << " " << k;
    EXPECT_EQ(g.line, 2);
  }
}

// Blanks beside a comma are not significant, a blank between two other
// characters separates fields; a "$" begins a comment wherever it stands;
// a free-field line is read whole, a fixed-field one to column 80, the
// lines of text past it counted.
TEST(Nasbulk, FieldsAsTheFormatAllowsThem) {
  const std::string grid = small({"GRID", "1", "", "0.", "1.", "2."});
  const struct {
    std::vector<std::string> in;
    std::vector<std::int8_t> kinds;  // fields 2-9
    hxint cut;
  } rows[] = {
      {{"GRID, 1, , 0., 1., 2."}, {1, 0, 2, 2, 2, 0, 0, 0}, 0},
      {{" GRID ,1 ,  ,0. ,1.,2.  "}, {1, 0, 2, 2, 2, 0, 0, 0}, 0},
      {{"GRID,1 2,3"}, {1, 1, 1, 0, 0, 0, 0, 0}, 0},
      {{"GRID,1,,0.,1.,2.,$,,7"}, {1, 0, 2, 2, 2, 0, 0, 0}, 0},
      {{grid.substr(0, 48) + "       $ 123456"}, {1, 0, 2, 2, 2, 0, 0, 0}, 0},
      {{"GRID,1,,0.000000000000,1.000000000000,2.000000000000,12,,,+C", "+C"}, {1, 0, 2, 2, 2, 1, 0, 0}, 0},
      {{grid + "  past 80"}, {1, 0, 2, 2, 2, 0, 0, 0}, 1},
      {{grid + "      "}, {1, 0, 2, 2, 2, 0, 0, 0}, 0},
  };
  for (const auto& r : rows) {
    Nasbulk b;
    ASSERT_TRUE(b.parse(lines(r.in))) << r.in[0] << ": " << b.error();
    const auto e = entries(b);
    ASSERT_FALSE(e.empty()) << r.in[0];
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(e[0].second.kind[static_cast<std::size_t>(k - 1)], r.kinds[k - 2]) << r.in[0] << " " << k;
    EXPECT_EQ(b.cutlines(), r.cut) << r.in[0];
    EXPECT_EQ(b.firstcut(), r.cut > 0 ? 2 : 0) << r.in[0];
  }
}

TEST(Nasbulk, ContinuationsByLabelAndAutomatic) {
  Nasbulk b;
  ASSERT_TRUE(b.parse(lines({small({"CHEXA", "1", "2", "1", "2", "3", "4", "5", "6", "+C1"}),
                             small({"+C1", "7", "8"}), small({"CQUAD4", "2", "2", "1", "2", "3", "4"}),
                             std::string(80, ' '), "$ a comment", "ENDDATA", "GRID,9"})));
  const auto e = entries(b);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].first, 1);
  EXPECT_EQ(e[1].first, 0);
  EXPECT_TRUE(e[1].second.is(2, naskind::integer) && e[1].second.ival[1] == 7);
  EXPECT_EQ(e[2].first, 1);
  EXPECT_EQ(e[3].first, 0) << "a blank line continues the last record";
  EXPECT_EQ(e[3].second.line, 5);
  // A large-field first line alone: count 6, fields 6-10 blank.
  Nasbulk l;
  ASSERT_TRUE(l.parse(lines({"GRID*   1               0               1.0             2.0"})));
  const auto g = entries(l);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].second.count, 6);
  EXPECT_TRUE(g[0].second.is(6, naskind::blank));
  // Labels reused: a continuation goes to the newest open record with it.
  Nasbulk r;
  ASSERT_TRUE(r.parse(lines({"A,1,,,,,,,,+X", "B,2,,,,,,,,+X", "+X,22", "+X,11"})));
  const auto c = entries(r);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[1].second.ival[1], 11) << "A's continuation is the later one";
  EXPECT_EQ(c[3].second.ival[1], 22);
}

TEST(Nasbulk, ReplicationAndIncrements) {
  Nasbulk b;
  ASSERT_TRUE(b.parse(lines({"GRID,1,,0.,0.,0.", "=,*1,=,*1.5,==", "=2"}))) << b.error() << " " << b.field();
  const auto e = entries(b);
  ASSERT_EQ(e.size(), 4u);
  const double x[] = {0.0, 1.5, 3.0, 4.5};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(e[k].second.str(1), "GRID    ");
    EXPECT_EQ(e[k].second.ival[1], static_cast<hxint>(k + 1));
    EXPECT_TRUE(e[k].second.is(3, naskind::blank));
    EXPECT_EQ(e[k].second.rval[3], x[k]);
  }
  EXPECT_EQ(e[3].second.line, 4) << "the copies carry the line of their =n";
  // An increment of a blank field makes kinds -1 and -2; '*(2.5)' is '*2.5'.
  Nasbulk c;
  ASSERT_TRUE(c.parse(lines({"P,1", "=,=,*1,*(2.5)"})));
  const auto f = entries(c);
  EXPECT_TRUE(f[1].second.is(3, naskind::incint) && f[1].second.ival[2] == 1);
  EXPECT_TRUE(f[1].second.is(4, naskind::increal) && f[1].second.rval[3] == 2.5);
  // Label increments in base 36.
  const struct {
    const char* in;
    const char* out;
  } labels[] = {{"A1      ", "A2      "}, {"A9      ", "AA      "}, {"AZ      ", "B0      "},
                {"ZZ      ", "00      "}, {"Z9Z     ", "ZA0     "}, {"        ", "        "}};
  for (const auto& l : labels) {
    char t[8];
    std::copy(l.in, l.in + 8, t);
    ASSERT_TRUE(nasinclabel(t, 1));
    EXPECT_EQ(std::string(t, 8), l.out) << l.in;
  }
  char bad[8] = {'A', '#', ' ', ' ', ' ', ' ', ' ', ' '};
  EXPECT_FALSE(nasinclabel(bad, 1));
}

TEST(Nasbulk, ErrorsWithLineAndField) {
  const struct {
    std::vector<std::string> in;
    bool bulk;
    hxint code, field, line;
  } rows[] = {{{"GRID,1"}, false, naserr::nobulk, 0, 1},
              {{"begin bulk", " BEGIN BULK", "GRID,1"}, false, naserr::nobulk, 0, 3},
              {{"GRID,ABCDEFGHIJKLMNOPQ"}, true, naserr::toolong, 2, 2},
              {{"A,1,2,3,4,5,6,7,8,9,10"}, true, naserr::toomany, 0, 2},
              {{"=,1"}, true, naserr::noprevious, 0, 2},
              {{"GRID,1", "=0"}, true, naserr::badrepl, 1, 3},
              {{"GRID,1", "=-1"}, true, naserr::badrepl, 1, 3},
              {{"GRID,1", "=A"}, true, naserr::badrepl, 1, 3},
              // More copies than 8-digit ids tell apart: none is made.
              {{"GRID,1", "=100000000"}, true, naserr::replcount, 1, 3},
              {{"GRID,1", "=2000000000"}, true, naserr::replcount, 1, 3},
              {{"A,1,,,,,,,,+C", "+D,2"}, true, naserr::noparent, 0, 3},
              {{std::string(80, ' ')}, true, naserr::noauto, 0, 2},
              {{"GRID*   1               0", "        1.0"}, true, naserr::largesmall, 0, 3},
              {{"A,1", "=,*A"}, true, naserr::badinc, 2, 3},
              {{"A,X", "=,*1"}, true, naserr::inctext, 2, 3},
              {{"A,1", "=,=A"}, true, naserr::replfield, 2, 3},
              {{"A,1,,,,,,,,="}, true, naserr::labelrepl, 10, 2},
              {{"A,1", "B,1,,,,,,,,="}, true, naserr::labelrepl, 10, 3},
              {{"A,*(2.5"}, true, naserr::noparen, 2, 2},
              {{"A,*()"}, true, naserr::emptyparen, 2, 2},
              {{"A,2.3.4"}, true, 0, 0, 0},
              {{"A*      1               2147483648"}, true, naserr::badfield, 3, 2},
              {{"A#,1", "*,1"}, true, naserr::badlabel, 1, 3}};
  for (const auto& r : rows) {
    Nasbulk b;
    const bool ok = b.parse(lines(r.in, r.bulk));
    EXPECT_EQ(ok, r.code == 0) << r.in[0];
    EXPECT_EQ(b.error(), r.code) << r.in.back();
    if (r.code == 0) continue;
    EXPECT_EQ(b.field(), r.field) << r.in.back();
    EXPECT_EQ(b.lines(), r.line) << r.in.back();
  }
  // The copies bounded by the records the memory holds, with those made:
  // a deck of 1 + 5 + 1 + 3 records in a room of 10 reads, one more does
  // not.
  for (const auto& [more, ok] : {std::pair{"=3", true}, std::pair{"=4", false}}) {
    Nasbulk c;
    c.recordlimit(10);
    EXPECT_EQ(c.parse(lines({"GRID,1", "=5", "GRID,7", more})), ok) << more;
    EXPECT_EQ(c.error(), ok ? 0 : naserr::replcount) << more;
    EXPECT_EQ(c.count(), ok ? 10 : 7) << more;
  }
  // The messages: position lines only for the codes that have them.
  Nasbulk b;
  EXPECT_FALSE(b.parse(lines({"GRID,ABCDEFGHIJKLMNOPQ"})));
  const auto m = b.errorlines();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0], " error - Invalid NASTRAN field - exceeds 16 characters");
  EXPECT_EQ(m[1], "    This error occurred on line 2 of the NASTRAN input file:");
  EXPECT_EQ(m[2].substr(0, 22), "GRID,ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(m[3], "    Offending field number: 2");
  Nasbulk n;
  EXPECT_FALSE(n.parse(lines({"GRID"}, false)));
  // The line it looks for, and the file when the reader names it.
  EXPECT_EQ(n.errorlines(), (std::vector<std::string>{" error - File does not contain a BULK DATA section: no line "
                                                      "\"BEGIN BULK\" (in capitals, from column 1)"}));
  EXPECT_EQ(n.errorlines("mesh.bdf")[0], " error - File does not contain a BULK DATA section: mesh.bdf has no line "
                                         "\"BEGIN BULK\" (in capitals, from column 1)");
}

// An "=n" whose copies would repeat the id of an entry whose ids are its
// own is refused before a copy is made, whatever n; a copy whose id grows,
// or of an entry of other ids, is made.
TEST(Nasbulk, ReplicationRepeatingAnIdIsRefused) {
  const struct {
    std::vector<std::string> in;
    bool ok;
    hxint count;  // records made
  } rows[] = {{{"GRID,1,,0.,0.,0.", "=(99999999)"}, false, 1},
              {{"GRID           1               0.      0.      0.", "=1"}, false, 1},
              {{"GRID,1,,0.,0.,0.", "=,=,=,*1.", "=3"}, false, 2},
              {{"GRID,1,,0.,0.,0.", "=,*0,=,*1.", "=3"}, false, 2},
              {{"GRID,1,,0.,0.,0.", "=,*1,=,*1.", "=3"}, true, 5},
              {{"FORCE,1,1,,1.,1.,0.,0.", "=3"}, true, 4}};
  for (const auto& r : rows) {
    Nasbulk b;
    b.uniqueids({nasname("GRID")});
    EXPECT_EQ(b.parse(lines(r.in)), r.ok) << r.in.back();
    EXPECT_EQ(b.count(), r.count) << r.in.back();
    if (r.ok) continue;
    EXPECT_EQ(b.error(), naserr::replid);
    const auto m = b.errorlines();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], " error - GRID 1 given twice, at lines " + std::to_string(r.in.size()) + " and " +
                        std::to_string(r.in.size() + 1));
    EXPECT_EQ(m[2].substr(0, r.in.back().size()), r.in.back());
  }
}

// The copies of "=n" of a continuation line continue the entry of the line
// they copy, one after another: for an entry whose id is its own (an
// element) they are refused at once, automatic or labelled, for one whose
// continuations are a list (plies) they lengthen it, for any other they
// are made, each found its parent without a walk along the entry.
TEST(Nasbulk, ReplicatedContinuations) {
  const struct {
    std::vector<std::string> in;
    hxint code;       // 0: read
    hxint count;      // records made
    hxint entry = 0;  // the line of the entry a copy repeats
  } rows[] = {{{"CHEXA,1,10,1,2,3,4,5,6,+", "+,7,8", "=(99999999)"}, naserr::replid, 2, 2},
              {{"CHEXA,1,10,1,2,3,4,5,6,+", "+,7,8", "=3"}, naserr::replid, 2, 2},
              {{"GRID,9", "CHEXA,1,10,1,2,3,4,5,6,+C1", "+C1,7,8,,,,,,,+C2", "*,9,,,,,,,,*", "=(5)"}, naserr::replid, 4, 3},
              // A copy of a line whose label its entry has taken finds no parent.
              {{small({"CHEXA", "1", "10", "1", "2", "3", "4", "5", "6", "+C1"}), small({"+C1", "7", "8"}), "=2"},
               naserr::noparent,
               2},
              {{"PCOMP,1,,,,,,,,+", "+,1,0.1,0.,YES,1,0.1,90.,YES", "=(3)"}, 0, 5},
              {{"XYZ,1,,,,,,,,+", "+,1,2", "=(100000)"}, 0, 100002}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.in.back());
    Nasbulk b;
    b.uniqueids({nasname("GRID"), nasname("CHEXA"), nasname("PCOMP")}, {nasname("PCOMP")});
    EXPECT_EQ(b.parse(lines(r.in)), r.code == 0);
    EXPECT_EQ(b.error(), r.code);
    EXPECT_EQ(b.count(), r.count);
    if (r.code == 0) {
      // One entry, all its continuations in order.
      const auto e = entries(b);
      ASSERT_EQ(e.size(), static_cast<std::size_t>(r.count));
      EXPECT_EQ(e[0].first, 1);
      for (std::size_t k = 1; k < e.size(); ++k) ASSERT_EQ(e[k].first, 0) << k;
      EXPECT_EQ(e.back().second.ival[1], 1);
    }
    if (r.code != naserr::replid) continue;
    const auto m = b.errorlines();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], " error - CHEXA 1 given twice, at lines " + std::to_string(r.entry) + " and " +
                        std::to_string(r.in.size() + 1) + ": a copy of a continuation line continues its entry");
    EXPECT_EQ(m[2].substr(0, r.in.back().size()), r.in.back());
  }
}

// The copies of "=n" ask for their words at once, before the first is
// made and only once none would repeat an id: a room that has them not
// (the reader's ends the run) leaves no copy made.
TEST(Nasbulk, CopiesAskForTheirRoomFirst) {
  struct Refused {};
  // A copy takes 116 bytes: its record of 104 and its place in the index (12).
  const struct {
    std::vector<std::string> in;
    hxint copies;  // asked for; 0: not asked
    hxint words;   // the words asked for them
  } rows[] = {{{"GRID,1,,0.,0.,0.", "=,*1,=,*1.", "=(5000)"}, 5000, 72500},
              {{"XYZ,1,,,,,,,,+", "+,1,2", "=(300)"}, 300, 4350},
              {{"GRID,1,,0.,0.,0.", "=(99999999)"}, 0, 0},
              {{"CHEXA,1,10,1,2,3,4,5,6,+", "+,7,8", "=(99999999)"}, 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.in.back());
    for (const bool room : {true, false}) {
      Nasbulk b;
      b.uniqueids({nasname("GRID"), nasname("CHEXA")});
      hxint asked = 0, made = -1;
      b.copyroom([&](hxint words) {
        asked = words;
        made = b.count();
        if (!room) throw Refused{};
      });
      const hxint before = static_cast<hxint>(r.in.size()) - 1;
      if (!room && r.copies > 0) {
        EXPECT_THROW((void)b.parse(lines(r.in)), Refused);
        EXPECT_EQ(b.count(), before) << "no copy made";
        continue;
      }
      EXPECT_EQ(b.parse(lines(r.in)), r.copies > 0);
      EXPECT_EQ(asked, r.words);
      if (r.copies == 0) continue;
      EXPECT_EQ(made, before) << "asked before the first copy";
      EXPECT_EQ(b.count(), before + r.copies);
    }
  }
}

// The integer field '1234567890' is read whole, no longer cut to
// 123456789; an identifier the format cannot hold is a bad field.
TEST(Nasbulk, LongIntegersAreNotCut) {
  Nasbulk c;
  ASSERT_TRUE(c.parse(lines({"GRID*   1234567890      2147483647"})));
  EXPECT_EQ(entries(c)[0].second.ival[1], 1234567890);
  EXPECT_EQ(entries(c)[0].second.ival[2], 2147483647);
  Nasbulk b;
  EXPECT_FALSE(b.parse(lines({"GRID*   2147483648"})));
  EXPECT_EQ(b.error(), naserr::badfield);
  EXPECT_EQ(b.field(), 2);
  Nasbulk d;
  EXPECT_FALSE(d.parse(lines({"GRID,99999999999999999999"})));
  EXPECT_EQ(d.error(), naserr::toolong);
  // A free field of full precision reads as a large field does.
  Nasbulk f;
  ASSERT_TRUE(f.parse(lines({"GRID,11,,0.E+0,3.33333333333E-1,0.E+0"})));
  EXPECT_EQ(entries(f)[0].second.rval[4], 3.33333333333E-1);
}

// The files of a deck kept in memory: each INCLUDE enters the file of its
// name (a name of no file is refused), "deeper" a file that includes it
// once more.
class Memfiles final : public Nasinput {
 public:
  explicit Memfiles(std::map<std::string, std::vector<std::string>> files) : files_(std::move(files)) {
    open_.push_back({"main", 0});
  }
  int next(std::string& line) override {
    auto& [name, at] = open_.back();
    const std::vector<std::string> lines = name == "deeper" ? std::vector<std::string>{"INCLUDE 'deeper'"}
                                                            : files_.at(name);
    if (at >= lines.size()) return -1;
    line = lines[at++];
    return 0;
  }
  std::string enter(std::string_view name, std::string& shown) override {
    if (name != "deeper" && files_.count(std::string(name)) == 0) return "no file " + std::string(name);
    shown = std::string(name);
    open_.push_back({shown, 0});
    ++entered;
    return {};
  }
  void leave() override { open_.pop_back(); }
  int entered = 0;

 private:
  std::map<std::string, std::vector<std::string>> files_;
  std::vector<std::pair<std::string, std::size_t>> open_;
};

// An INCLUDE is followed wherever it stands (before the bulk data too, in
// either case, its name quoted on one line or on several, or a word); an
// included file's BEGIN BULK is passed over and its ENDDATA ends it alone;
// each record's line is its own file's, and a nesting deeper than the
// bound is refused.
TEST(Nasbulk, IncludedFilesAndTheirLines) {
  Memfiles files({{"main", {"SOL 101", "include 'exec.dat'", "BEGIN BULK", "GRID,1", "INCLUDE 'a.bdf'",
                            "GRID,2", "INCLUDE 'long", "     name.bdf'", "GRID,3", "INCLUDE b.bdf $ a word",
                            "GRID,4", "ENDDATA", "GRID,99"}},
                  {"exec.dat", {"CEND"}},
                  {"a.bdf", {"BEGIN BULK", "GRID,11", "ENDDATA", "GRID,98"}},
                  {"longname.bdf", {"GRID,21", "GRID,22"}},
                  {"b.bdf", {"GRID,31"}}});
  Nasbulk b;
  ASSERT_TRUE(b.parse(files)) << b.error();
  EXPECT_EQ(files.entered, 4);
  EXPECT_EQ(b.includes(), 4u);
  const struct {
    hxint id;
    const char* file;
    hxint line;
  } want[] = {{1, "", 4}, {11, "a.bdf", 2}, {2, "", 6}, {21, "longname.bdf", 1}, {22, "longname.bdf", 2},
              {3, "", 9}, {31, "b.bdf", 1}, {4, "", 11}};
  const auto e = entries(b);
  ASSERT_EQ(e.size(), std::size(want));
  for (std::size_t k = 0; k < e.size(); ++k) {
    EXPECT_EQ(e[k].second.ival[1], want[k].id) << k;
    const Nasplace p = b.place(e[k].second.line);
    EXPECT_EQ(p.name, want[k].file) << want[k].id;
    EXPECT_EQ(p.line, want[k].line) << want[k].id;
  }
  // A name of no file, a quote that does not close, no name, and one
  // INCLUDE too deep: refused at the line of the INCLUDE.
  const struct {
    std::vector<std::string> main;
    const char* says;
    hxint line;
  } refused[] = {{{"BEGIN BULK", "GRID,1", "INCLUDE 'none.bdf'"}, "no file none.bdf", 3},
                 {{"BEGIN BULK", "INCLUDE 'a.bdf"}, "INCLUDE of a name whose quote does not close", 2},
                 {{"BEGIN BULK", "INCLUDE"}, "INCLUDE names no file", 2},
                 {{"BEGIN BULK", "INCLUDE 'deeper'"}, "INCLUDE nested deeper than 16 files", 1}};
  for (const auto& r : refused) {
    Memfiles f({{"main", r.main}, {"a.bdf", {"GRID,1"}}});
    Nasbulk c;
    EXPECT_FALSE(c.parse(f)) << r.main.back();
    EXPECT_EQ(c.error(), naserr::include) << r.main.back();
    const auto m = c.errorlines();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0], std::string(" error - ") + r.says);
    EXPECT_EQ(c.place(c.lines()).line, r.line) << r.main.back();
    if (std::string(r.says).find("deeper") != std::string::npos) {
      EXPECT_EQ(f.entered, Nasbulk::includedepth);
      EXPECT_EQ(m[1], "    This error occurred on line 1 of deeper, included at line 1 of deeper:");
    }
  }
}

}  // namespace
