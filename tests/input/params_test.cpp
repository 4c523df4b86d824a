// Parameters, parameter arrays, the built-in arrays and words, and the
// saved comment lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/runmode.h"
#include "core/settings.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/crvspline.h"
#include "geometry/surfaces/surfnames.h"
#include "input/builtins.h"
#include "input/comments.h"
#include "input/params.h"
#include "main/globalcmds.h"
#include "part/partidx.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// The parameter routines take names as 16 columns filled with blanks, without a length. A longer
// name is cut here. The string returned is a temporary, so its data() may be used inside the same
// call but must not be kept in a pointer.
std::string f16(const std::string& s) {
  std::string f = s;
  f.resize(16, ' ');
  return f;
}
const char* b8 = "b       ";

struct Paramvalue {
  double real;
  hxint integer;
  hxint code;
};

// The fields start at -1 so that a zero in a test comes from paramlookup itself. The padded name
// is held in a local because its data has to outlive the call.
Paramvalue lookup(const std::string& name) {
  Paramvalue v{-1, -1, -1};
  const std::string n = f16(name);
  paramlookup(n.data(), v.real, v.integer, v.code);
  return v;
}

// The order of search is built-in arrays, then parameters, then function words. That is why pi
// gives the 3.0 set here while idxlist keeps code 1 in spite of a parameter with its name.
TEST(Params, LookupOrderAndHiding) {
  Session s;
  s.run("", [] {
    paramset(f16("pi").data(), 3.0, 3, b8);
    paramset(f16("idxlist").data(), 7.0, 7, b8);
    paramset(f16("r").data(), 2.5, 2, b8);
    paramset(f16("r").data(), 4.5, 4, b8);  // redefined in place
    EXPECT_EQ(lookup("pi").real, 3.0);        // a parameter hides a function word
    EXPECT_EQ(lookup("idxlist").code, 1);     // but never a built-in data array
    EXPECT_EQ(lookup("r").real, 4.5);
    EXPECT_EQ(lookup("r").integer, 4);
    EXPECT_EQ(lookup("nextsrf").integer, nsurf + 1);
    // An unknown name is no error: it gives zeros with code 0 and one warning, in which the name
    // fills its 16 columns.
    const Paramvalue u = lookup("nosuch");
    EXPECT_EQ(u.real, 0.0);
    EXPECT_EQ(u.integer, 0);
    EXPECT_EQ(u.code, 0);
  });
  // Four calls leave three entries, since the second r overwrites the first.
  EXPECT_EQ(paramtab.entry.size(), 3u);
  EXPECT_EQ(s.out, " warning - parameter nosuch           not assigned a value - using 0.0\n");
}

TEST(Params, TheTableHolds10000) {
  Session s;
  s.input("in.hx", "");
  // With error mode 2 the refused parameter does not end the run, so the redefinition after it is
  // still carried out.
  input::msgstate.errmode = 2;
  s.run("", [] {
    for (int n = 1; n <= 10000; ++n) paramset(f16("p" + std::to_string(n)).data(), n, n, b8);
    EXPECT_EQ(paramtab.entry.size(), 10000u);
    paramset(f16("onemore").data(), 1, 1, b8);
    // A full table refuses new names, but p17 already has an entry and needs no room.
    paramset(f16("p17").data(), -1.0, -1, b8);
  });
  EXPECT_EQ(paramtab.entry.size(), 10000u);
  EXPECT_EQ(lookup("p17").integer, -1);  // redefining still works
  EXPECT_NE(s.out.find(" error - exceeded maximum number of 10000 parameters\n"), std::string::npos);
}

TEST(Params, PercentOperands) {
  Session s;
  s.input("in.hx", "val %n val %x\n%n end\n");
  hxtest::Wordloop loop;
  s.run("", [&] {
    paramset(f16("n").data(), 12.0, 12, b8);
    paramset(f16("x").data(), 2.5, 2, b8);
    loop();
  });
  // The loop records the integer of the operand, so x, set to 2.5 with integer 2, shows as val=2.
  // At the start of a line %n is read as a word and arrives as the text 12.
  EXPECT_EQ(loop.words, (std::vector<std::string>{"val=12", "val=2", "12"}));
}

// Reads the first n elements of a one-dimensional array by name: builtinarr turns the name into a
// code, and arrget reads by that code. An index that arrget refuses appears as -99, so asking for
// one element too many shows where the array ends.
std::vector<double> elements(const std::string& name, hxint n) {
  const std::string nm = f16(name);
  hxint code = 0;
  hxint nidx = 0;
  builtinarr(nm.data(), code, nidx);
  std::vector<double> out;
  for (hxint i = 1; i <= n; ++i) {
    double r = 0;
    hxint iv = 0;
    hxint st = 0;
    // arrget takes a pointer to its indices; with one dimension the address of the loop variable
    // will do. Indices count from 1.
    arrget(code, &i, r, iv, st);
    out.push_back(st == 0 ? r : -99.0);
  }
  return out;
}

TEST(Arrays, DefinitionsAndValues) {
  Session s;
  s.input("in.hx",
          "array b(2,3) 1 2 3 4 5 6 ; next\n"
          "array c(4) 7 ;\narray d(4) ;\narray e(4) 1 2 ;\n"
          "array b(5) 4 5 6 7 8 ;\n");
  std::string rest;
  s.run("", [&] {
    char w[8];
    // The word array has to be taken first: arraydef goes on from the name that follows it.
    ASSERT_EQ(readword(" control>", w), Status::ok);
    arraydef();
    hxint code = 0;
    hxint nidx = 0;
    hxint st = 0;
    builtinarr(f16("b").data(), code, nidx);
    EXPECT_EQ(code, 12);
    EXPECT_EQ(nidx, 2);
    const double want[6] = {1, 2, 3, 4, 5, 6};
    hxint at = 0;
    // Values are stored with the first index running fastest, so j is the outer loop: 1 and 2 go
    // to (1,1) and (2,1), then 3 goes to (1,2).
    for (hxint j = 1; j <= 3; ++j) {
      for (hxint i = 1; i <= 2; ++i) {
        const hxint idx[2] = {i, j};
        double r = 0;
        hxint iv = 0;
        arrget(code, idx, r, iv, st);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(r, want[at++]) << i << "," << j;
      }
    }
    // The first index is checked against its own dimension of 2. As a plain offset (3,1) would be
    // the third of six elements and would wrongly pass.
    const hxint bad[2] = {3, 1};
    double r = 0;
    hxint iv = 0;
    arrget(code, bad, r, iv, st);
    EXPECT_EQ(st, 1);
    // Six values fill the 2 by 3 array and end the list, so the semicolon is still unread and
    // arrives as the next word.
    ASSERT_EQ(readword(" control>", w), Status::ok);
    rest = std::string(trimmed(w, 8));  // the ";" stays on the line
    ASSERT_EQ(readword(" control>", w), Status::ok);
    // The four other definitions follow, one per line. Where the list is shorter than the array,
    // arraydef has to take the semicolon itself, or the next pass would read it in place of the
    // word array.
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(readword(" control>", w), Status::ok);
      arraydef();
    }
  });
  EXPECT_EQ(rest, ";");
  // A short list is continued with its last value: 7 fills c, and 1 2 becomes 1 2 2 2 in e. With
  // no values at all, as in d, the elements hold 3.16e18.
  EXPECT_EQ(elements("c", 4), (std::vector<double>{7, 7, 7, 7}));
  EXPECT_EQ(elements("d", 4), (std::vector<double>(4, 3.16e18)));
  EXPECT_EQ(elements("e", 4), (std::vector<double>{1, 2, 2, 2}));
  // The second definition of b replaces the 2 by 3 array by five elements, so the sixth index is
  // refused.
  EXPECT_EQ(elements("b", 6), (std::vector<double>{4, 5, 6, 7, 8, -99}));
  EXPECT_EQ(lookup("b").code, 12);  // the parameter number plus 11: b is the first name
  EXPECT_EQ(s.out, "");
}

TEST(Arrays, ErrorsOfTheDefinition) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"array b(3) 1 2 :", " error - missing closing ;"},
      {"array b(0) ;", " error - an array dimension must be at least 1"},
      {"array b(100000,100000,100000,100000,100000) ;", " error - array too large"},
      {"array b(x) ;", " error - expecting a floating point number"},
  };
  // The product of five dimensions of 100000 is 1e25, beyond a 64-bit integer, so the size has to
  // be refused without relying on a product that may have wrapped.
  for (const Case& c : cases) {
    Session s;
    s.input("in.hx", std::string(c.text) + "\n");
    input::msgstate.errmode = 2;
    s.run("", [] {
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      arraydef();
    });
    // The report of an input error goes on with file name, line and caret, so the comparison stops
    // at the first line end.
    EXPECT_EQ(s.out.substr(0, s.out.find('\n')), c.message) << c.text;
  }
}

// The status tells the two refusals apart: 1 for an index outside the array, 2 for an array that
// cannot be written. The refused write at index 4 leaves the three elements as they were.
TEST(Arrays, WritingElements) {
  Session s;
  s.input("in.hx", "array b(3) ;\n");
  s.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    arraydef();
    hxint code = 0;
    hxint nidx = 0;
    hxint st = 0;
    builtinarr(f16("b").data(), code, nidx);
    const hxint two = 2;
    arrparamset(code, &two, 9.5, st);
    EXPECT_EQ(st, 0);
    const hxint four = 4;
    arrparamset(code, &four, 1.0, st);
    EXPECT_EQ(st, 1);
    arrparamset(1, &two, 1.0, st);
    EXPECT_EQ(st, 2);  // built-in arrays cannot be written
  });
  EXPECT_EQ(elements("b", 3), (std::vector<double>{3.16e18, 9.5, 3.16e18}));
}

TEST(Painfo, ListsScalarsAndArrays) {
  Session s;
  s.input("in.hx", "painfo\narray q(2) 1 ;\npainfo\n");
  s.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    EXPECT_TRUE(globalcmds(w).taken());
    paramset(f16("alpha").data(), -1234.5, -1234, b8);
    paramset(f16("zero").data(), 0.0, 0, b8);
    // The first pass carries out the array definition and the second the painfo after it, so
    // globalcmds has to take both words.
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(readword(" control>", w), Status::ok);
      EXPECT_TRUE(globalcmds(w).taken());
    }
  });
  // The first painfo runs before anything is set and gives the one-line answer. The second lists
  // the names in the order of their definition; alpha shows the integer handed to paramset, and of
  // the array q just the name is given.
  EXPECT_EQ(s.out, " There Are No Defined Parameters\n"
                   " PARAMETERS\n"
                   "   alpha            has real value -1.23450E+03 and integer value      -1234\n"
                   "   zero             has real value  0.00000E+00 and integer value          0\n"
                   "   q                array parameter values skipped\n");
}

TEST(Builtins, ArraysByPhase) {
  Session s;
  s.input("in.hx", "");
  s.run("", [] {
    // The index table, the spline data and the command phase are globals shared between tests, so
    // the test sets what it needs and puts the phase back to 1 at its end.
    part::idxtab = Idxtab{};
    part::idxtab.nred[0] = 3;
    part::idxtab.red[0][0] = 1;
    part::idxtab.red[0][1] = 5;
    part::idxtab.red[0][2] = 9;
    double r = 0;
    hxint iv = 0;
    hxint st = 0;
    const hxint two = 2;
    const hxint four = 4;
    setcmdphase(1);
    arrget(1, &two, r, iv, st);
    EXPECT_EQ(st, 2);  // not available outside a part
    EXPECT_EQ(lookup("maxrudi").code, 0);
    setcmdphase(2);
    arrget(1, &two, r, iv, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(r, 5.0);
    EXPECT_EQ(iv, 5);
    // Inside a part the array exists but has three entries, so index 4 gives status 1, where phase
    // 1 gave status 2 for any use of it.
    arrget(1, &four, r, iv, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(lookup("maxrudi").integer, 3);
    EXPECT_EQ(lookup("mxiridx").integer, 3);
    const hxint one = 1;
    arrget(4, &one, r, iv, st);
    EXPECT_EQ(st, 1);  // no spline defined
    setcmdphase(1);
  });
  EXPECT_EQ(s.out, " warning - parameter maxrudi          not assigned a value - using 0.0\n");
}

// The words are worked out from the run state at the moment of the lookup: nextprt is the number
// of parts plus one, 4 + 1 = 5, and the integer of a real word is its value cut, 2.75 to 2. Both
// settings are zeroed again for the tests that follow.
TEST(Builtins, WordsReadTheRunState) {
  Session s;
  s.run("", [] {
    parmsetr(parm::distance, 2.75);
    parmset(parm::nparts, 4);
    EXPECT_EQ(lookup("distance").real, 2.75);
    EXPECT_EQ(lookup("distance").integer, 2);
    EXPECT_EQ(lookup("nextprt").integer, 5);
    EXPECT_EQ(lookup("pi").real, 3.141592653589793);
    EXPECT_EQ(lookup("pi").integer, 3);
    parmsetr(parm::distance, 0.0);
    parmset(parm::nparts, 0);
  });
}

TEST(Apainfo, OutsideAPartWithIntersections) {
  Session s;
  // The third point is all zeros and must still be listed: the length of the list decides, not the
  // values.
  geometry::int2drec.points = {{1.5, -2.0, 0.25, 1e-3}, {3.0, 4.0, 5.0, 6.0}, {0, 0, 0, 0}};
  s.input("in.hx", "apainfo\n");
  s.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    EXPECT_TRUE(globalcmds(w).taken());
  });
  geometry::int2drec.points.clear();
  const std::string head = "2D curve intersections\n"
                           "     c2Dint  =  1.500000D+00 -2.000000D+00  2.500000D-01  1.000000D-03\n"
                           "             =  3.000000D+00  4.000000D+00  5.000000D+00  6.000000D+00\n"
                           "             =  0.000000D+00  0.000000D+00  0.000000D+00  0.000000D+00\n"
                           "Next surface number\n"
                           "     nextsrf =       1\n";
  EXPECT_EQ(s.out.substr(0, head.size()), head);
  EXPECT_NE(s.out.find("Irrational constant circle circumference/diameter\n"
                       "     pi      = 3.141593E+00\n"),
            std::string::npos)
      << s.out;
  EXPECT_NE(s.out.find("Next linear beam\n     nextlbeam =       1\n"), std::string::npos);
  const std::string tail = "Next quadratic beam element\n     nextqbeam =       1\n";
  // If the output were shorter than the tail, the subtraction would wrap and substr would throw,
  // so the test could not pass by accident.
  EXPECT_EQ(s.out.substr(s.out.size() - tail.size()), tail);
}

TEST(Apainfo, PartListsAndSpline) {
  Session s;
  part::idxtab = Idxtab{};
  part::idxtab.nred[0] = 11;
  // The indices are 1, 3 and so on up to 21. Nine fit on a printed row, so 19 and 21 move to a
  // continuation row.
  for (int r = 0; r < 11; ++r) part::idxtab.red[0][r] = 1 + 2 * r;
  part::idxtab.nred[1] = 1;
  part::idxtab.red[1][0] = -1;
  part::idxtab.nred[2] = 1;
  part::idxtab.red[2][0] = -1;
  geometry::splinedata = Splinedata{2, 7, 2, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, {}};
  setcmdphase(2);
  s.run("", [] { builtinlist(); });
  setcmdphase(1);
  geometry::splinedata = Splinedata{};
  const std::string head =
      "List of full i-indices of the part\n"
      "     idxlist =     1     3     5     7     9    11    13    15    17\n"
      "                  19    21\n"
      "List of full j-indices of the part\n"
      "     jdxlist =    -1\n";
  EXPECT_EQ(s.out.substr(0, head.size()), head);
  EXPECT_NE(s.out.find("Maximun reduced index in the i-direction\n     maxrudi =      11\n"),
            std::string::npos);
  EXPECT_NE(s.out.find("B-Spline Data\n     Curve # =       7\n     Order   =       2\n"
                       "     #_Knots =       4\n     Knots   =  0.000000D+00\n"
                       "             =  0.000000D+00\n"),
            std::string::npos);
  // The six coordinates are printed three to a row, one row per point, here (0,0,0) and (1,1,1).
  EXPECT_NE(s.out.find("     K Points=  0.000000D+00  0.000000D+00  0.000000D+00\n"
                       "             =  1.000000D+00  1.000000D+00  1.000000D+00\n"
                       "     C Points="),
            std::string::npos);
}

TEST(Comments, SavedLinesByKeys) {
  Session s;
  input::commentstore = Commentstore{};
  // commentput is given a pointer and no length, so the lines are filled to their 80 columns
  // before they are handed over.
  auto line = [](const std::string& t) {
    std::string l = t;
    l.resize(80, ' ');
    return l;
  };
  s.run("", [&] {
    commentput(14, 3, line("c first heading").data());
    commentput(14, 3, line("c second heading").data());
    commentput(1, 9, line("x remark").data());
    char field[100];
    hxint st = -1;
    // Two lines share the keys 14 and 3, and the first one stored is found. Its two leading
    // columns, the comment mark and a blank, are dropped.
    commentget(14, 3, field, 100, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(std::string(field, 14), "first heading ");
    // Of 80 stored columns 78 remain without the mark; the other 22 of the 100 asked for are
    // filled with blanks.
    EXPECT_EQ(std::string(field + 78, 22), std::string(22, ' '));
    // A second key of -1 matches the line stored under 9.
    commentget(1, -1, field, 10, st);
    EXPECT_EQ(std::string(field, 10), "remark    ");
    commentget(14, 4, field, 10, st);
    EXPECT_EQ(st, 1);
    // A field of no columns counts as not found, although the keys exist.
    commentget(14, 3, field, 0, st);
    EXPECT_EQ(st, 1);
    char t[80];
    // commentline goes by position in the store, not by keys, and keeps the mark. Past the last of
    // the three lines it gives blanks.
    commentline(2, t);
    EXPECT_EQ(std::string(t, 16), "c second heading");
    commentline(4, t);
    EXPECT_EQ(std::string(t, 80), std::string(80, ' '));
    // Three lines are stored already, so the numbers 4 to 20000 bring the store to exactly 20000.
    // The next line is dropped with one warning, and the earlier ones can still be found.
    for (int n = 4; n <= 20000; ++n) commentput(2, n, line("filler").data());
    commentput(2, 1, line("dropped").data());
    commentget(2, 1, field, 10, st);
    EXPECT_EQ(st, 1);
    commentget(1, 9, field, 8, st);
    EXPECT_EQ(st, 0);
  });
  EXPECT_EQ(s.out, " warning - number of saved comments have exceeded    20000\n");
  input::commentstore = Commentstore{};
}

}  // namespace

namespace {

// The value 123456789 has nine digits and a word holds eight characters; cut, it would read as
// 12345678. The read fails instead, while 12 passes and is filled with blanks.
TEST(Params, APercentWordMustFitInEightCharacters) {
  Session s;
  s.input("in.hx", "%small %big\n");
  input::msgstate.errmode = 2;
  char w1[8];
  char w2[8];
  Status st1 = Status::ok;
  Status st2 = Status::ok;
  s.run("", [&] {
    paramset(f16("small").data(), 12.0, 12, b8);
    paramset(f16("big").data(), 123456789.0, 123456789, b8);
    st1 = readword(" w:", w1);
    st2 = readword(" w:", w2);
  });
  EXPECT_EQ(st1, Status::ok);
  EXPECT_EQ(std::string(w1, 8), "12      ");
  EXPECT_EQ(st2, Status::failed);  // its digits would be cut to another number
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')), " error - parameter value too long for a word");
}

}  // namespace
