// The TASCflow database library, its base: the text helpers, the parameter
// store (a full store refused with a status), the named-array workspace
// (first fit, splits and merges, grows that keep the data and never lose
// it), the registry and the error reporter (warnings as warnings), the
// start and the files, the records of the files and the padding boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/tasclib/tasdb.h"
#include "output/tasclib/tasinit.h"
#include "output/tasclib/taspad.h"
#include "output/tasclib/tasparams.h"
#include "output/tasclib/tasrecords.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"
#include "output/tasclib/taswork.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Tasclib, TextHelpers) {
  std::string t = "ab1 _z";
  upcase(t);
  EXPECT_EQ(t, "AB1 _Z");
  EXPECT_EQ(lentrim1("   "), 1);
  EXPECT_EQ(lentrim1("abc  "), 3);
  EXPECT_EQ(tasitoa(-305), "-305");
  EXPECT_EQ(tasitoa(0, 4), "0   ");
  EXPECT_EQ(tasconsult(0), " Please consult an ZOR representative.");
  std::string indented(40, ' ');
  indented += "Please consult an ZOR representative.";
  EXPECT_EQ(tasconsult(50), indented);
  std::string b = "A   ";
  appendtrim(b, "B");
  EXPECT_EQ(b, "AB  ");
}

TEST(Tasclib, ParameterStore) {
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 10, 10, 1), 0);
  std::string v;
  ASSERT_EQ(parget(db, "_MXPART", v), 0);
  EXPECT_EQ(v, "4000");
  ASSERT_EQ(parset(db, "GRDFMT", "U"), 0);
  ASSERT_EQ(parset(db, "GRDFMT", "F"), 0);
  EXPECT_EQ(db.sorted.size(), 2u);
  hxint form = 7;
  fileform(db, form, "GRD");
  EXPECT_EQ(form, 1);
  form = 7;
  fileform(db, form, "RSO");
  EXPECT_EQ(form, 7);
  // A top definition hides the older one of its name until deleted.
  // A deletion takes the oldest: the newer still hides it until then.
  ASSERT_EQ(parsettop(db, "FLAG", "yes"), 0);
  EXPECT_TRUE(pargetlog(db, "FLAG"));
  ASSERT_EQ(parsettop(db, "FLAG", "Y"), 0);
  EXPECT_FALSE(pargetlog(db, "FLAG"));
  EXPECT_EQ(pardelete(db, "FLAG"), 0);
  ASSERT_EQ(parget(db, "FLAG", v), 0);
  EXPECT_EQ(v, "Y");
  EXPECT_EQ(pardelete(db, "FLAG"), 0);
  EXPECT_EQ(pardelete(db, "FLAG"), -1);
  ASSERT_EQ(parset(db, "N", "  -42ab"), 0);
  hxint n = 0;
  ASSERT_EQ(pargetint(db, "N", n), 0);
  EXPECT_EQ(n, -42);
  EXPECT_EQ(pardelete(db, "NONE"), -1);
  // A full store refuses a definition with a status and changes nothing.
  while (db.sorted.size() + db.top.size() + 2 < static_cast<std::size_t>(tasparammax))
    db.top.push_back(Tasparam{"FILL", "1", 0});
  ASSERT_EQ(parsettop(db, "LAST", "1"), 0);
  EXPECT_EQ(parset(db, "NEW", "1"), 1);
  EXPECT_EQ(parsettop(db, "NEW", "1"), 1);
  EXPECT_NE(parget(db, "NEW", v), 0);
}

TEST(Tasclib, NamedArrayWorkspace) {
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 1000, 1000, 1), 0);
  hxint a = 0, b = 0, c = 0;
  ASSERT_EQ(tasalloc(db, a, 100, 1, 1, 1, 1, "A", 0), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(taswsstat(db).largestr, 900);
  ASSERT_EQ(tasalloc(db, b, 50, 1, 1, 1, 1, "B", 0), 0);
  EXPECT_EQ(b, 101);
  // Two adjacent arrays released in either order leave one free block.
  EXPECT_EQ(tasfree(db, "A", 0), 0);
  EXPECT_EQ(tasfree(db, "", 101), 0);
  EXPECT_EQ(taswsstat(db).largestr, 1000);
  EXPECT_EQ(taswsstat(db).freer, 1000);
  // A smaller size keeps the position and gives the tail back.
  ASSERT_EQ(tasalloc(db, a, 200, 1, 1, 1, 1, "A", 0), 0);
  ASSERT_EQ(tasalloc(db, c, 120, 1, 1, 1, 1, "A", 0), 0);
  EXPECT_EQ(c, a);
  EXPECT_EQ(taswsstat(db).freer, 880);
  // A grow keeps every element at its indices.
  hxint g = 0;
  ASSERT_EQ(tasalloc(db, g, 2, 3, 1, 1, 1, "G", -2), 0);
  for (hxint j = 0; j < 3; ++j)
    for (hxint i = 0; i < 2; ++i) db.i(g + i + 2 * j) = 10 * (i + 1) + (j + 1);
  ASSERT_EQ(tasgrow(db, g, 4, 3, 1, 1, 1, "G", -2), 0);
  for (hxint j = 0; j < 3; ++j)
    for (hxint i = 0; i < 2; ++i) EXPECT_EQ(db.i(g + i + 4 * j), 10 * (i + 1) + (j + 1));
  // Mode 4 with a negative position finds only INTEGER arrays.
  Tasarray q;
  q.pos = -g;
  ASSERT_EQ(tasinquire(db, 4, q), 0);
  EXPECT_EQ(q.name, "G");
  q = Tasarray{};
  q.pos = -a;
  EXPECT_EQ(tasinquire(db, 4, q), -1);
  // A grow that finds no room keeps the array and its data.
  EXPECT_EQ(tasgrow(db, g, 4, 1000, 1, 1, 1, "G", -2), 2);
  EXPECT_TRUE(tasfind(db, "G", true, q));
  EXPECT_EQ(db.i(q.pos + 1 + 4 * 2), 23);
  EXPECT_EQ(tasalloc(db, c, 0, 1, 1, 1, 1, "Z", 0), 7);
  EXPECT_EQ(tasrename(db, "G", "H"), 0);
  EXPECT_TRUE(tasfind(db, "H", true, q));
  // The name index of capacity 120 takes 119 names.
  Tasindex x;
  x.init(120);
  for (hxint k = 1; k <= 119; ++k) ASSERT_EQ(x.insert("V" + std::to_string(k), k), 0);
  EXPECT_EQ(x.insert("V120", 120), -1);
  hxint v = 0;
  EXPECT_EQ(x.find("V77", v), 0);
  EXPECT_EQ(v, 77);
  EXPECT_EQ(x.remove("V1"), 0);
  EXPECT_EQ(x.find("V119", v), 0);
  EXPECT_EQ(v, 119);
}

TEST(Tasclib, FullIndexAllocatesNothing) {
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 100000, 10, 1), 0);
  // Named arrays until the directory has no entry for one more: refused
  // with code 3 before a block is taken.
  hxint p = 0, k = 0, code = 0;
  while ((code = tasalloc(db, p, 1, 1, 1, 1, 1, "N" + std::to_string(++k), 0)) == 0) {
  }
  EXPECT_EQ(code, 3);
  const Taswsstat before = taswsstat(db);
  EXPECT_EQ(tasalloc(db, p, 1, 1, 1, 1, 1, "ONEMORE", 0), 3);
  EXPECT_EQ(taswsstat(db).freer, before.freer);
  EXPECT_EQ(before.freer, 100000 - (k - 1));
}

TEST(Tasclib, RegistryAndReports) {
  hxtest::Session session;
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 10, 10, 1), 0);
  std::array<hxint, 15> w{};
  for (hxint n = 1; n <= tasregmax; ++n) ASSERT_EQ(GRDREG(db, "S" + std::to_string(n), 2, w), 0);
  EXPECT_EQ(GRDREG(db, "ONEMORE", 2, w), -1);
  EXPECT_EQ(GRDREG(db, "", 2, w), 0);
  EXPECT_EQ(tasregcount(db), tasregmax);
  struct Case {
    hxint code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {30600, {" error - originating in TASCLIB", " TASCflow Database Interface Internal Error in routine TWSSCL.", " a"}},
      {30605, {" error - originating in TASCLIB", " TASCflow Database Interface Error  5 in routine TWSSCL.", " a"}},
      {50000,
       {" error - originating in TASCLIB", " Error in TASCLIB TGPERR: invalid error code     50000",
        " TASCflow Database Interface Internal Error in routine ???.", " a"}},
      {31300,
       {" error - originating in TASCLIB", " Error in TASCLIB TGPERR: invalid error code     31300",
        " TASCflow Database Interface Internal Error in routine ???.", " a"}},
      // A warning code counts as a warning.
      {30807, {" warning - originating in TASCLIB", " TASCflow Database Interface Error  7 in routine TWINT1.", " a"}},
  };
  for (const Case& c : cases) {
    taspending(db, {"a   "});
    EXPECT_EQ(hxtest::stdoutlines([&] { TGPERR(db, c.code); }), c.lines) << c.code;
  }
  EXPECT_TRUE(hxtest::stdoutlines([&] { TGPERR(db, 0); }).empty());
}

TEST(Tasclib, StartFilesAndClose) {
  hxtest::Session session;
  hxtest::Tempdir dir("hxtasclib");
  Tasdb db;
  // Before TGINIT every routine is refused.
  EXPECT_EQ(hxtest::stdoutlines([&] { EXPECT_EQ(TGFILE(db, "grd", "x", "f"), 10301); }).back(),
            " TGINIT must be called before any other routine.");
  ASSERT_EQ(TGINIT(db, 10, 10, 1), 0);
  ASSERT_EQ(TGFILE(db, "grd", dir.path("a.grd"), "f"), 0);
  std::string v;
  ASSERT_EQ(parget(db, "GRDFMT", v), 0);
  EXPECT_EQ(v, "F");
  EXPECT_EQ(db.grdname, dir.path("a.grd"));
  const auto lines = hxtest::stdoutlines([&] { EXPECT_EQ(TGFILE(db, "RSI", "x", "f"), 10302); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], " Incorrect FTYPE specifier.");
  EXPECT_EQ(lines[3], " FTYPE must be set to one of: GRD, BCF or RSO.");
  EXPECT_EQ(TGCLOS(db), 0);
  EXPECT_EQ(tasgrdunit(db, 0), 0);
  EXPECT_EQ(tasgrdunit(db, -5), 0);
  EXPECT_TRUE(hxtest::stdoutlines([] {
                tasioerr(21);
                tasioerr(0);
              }).empty());
  EXPECT_EQ(hxtest::stdoutlines([] { tasioerr(12); }),
            (std::vector<std::string>{" ERROR detected in TASCLIB I/O system", " CLOSE statement failed."}));
}

TEST(Tasclib, FileRecords) {
  hxtest::Tempdir dir("hxtasrec");
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 10, 10, 1), 0);
  Outfile f;
  f.open(dir.path("r.grd"), Outsaid::quiet);
  ASSERT_EQ(univhead(f), 0);
  ASSERT_EQ(restarthead(f, 4, 3, 1, 2), 0);
  const std::vector<double> seven = {1.0, -0.0025, 2.5, 1e10, 0.0, 3.0, 4.0};
  RFOUT(f, seven, 101, 7, 1, 1);
  RFOUTA(f, std::vector<double>{1.0}, "TWELVE_CHARS", 1, 1, 1);
  std::array<hxint, 15> w = {2, 0, 1, 0, 0, 2, 0, 0, 1, 0, 2, 0, 0, 0, 1};
  ASSERT_EQ(GRDREG(db, "MAIN", 2, w), 0);
  ASSERT_EQ(sgtophead(db, f, "GRD"), 0);
  f.close();
  const std::string text = hxtest::readfile(dir.path("r.grd"));
  const std::string head = std::string("F ZOR Universal file") + std::string(60, ' ') + "\n     1\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  // Two dimensions for NK = 1, the title in 80 columns, three zeros.
  std::string title = " RESTART_89: Restart file produced by ZEV";
  title.resize(80, ' ');
  EXPECT_NE(text.find(" 2\n 4 3\n 1\n" + title + "\n 0\n 0\n 0\n"), std::string::npos);
  // A variable of seven values: five, then two.
  EXPECT_NE(text.find(" 101 6 100000\n 1 7 1 1 1 1\n 1.0000000E+00 -2.5000000E-03  2.5000000E+00  1.0000000E+10 "
                      " 0.0000000E+00 \n 3.0000000E+00  4.0000000E+00 \n"),
            std::string::npos);
  EXPECT_NE(text.find("\n12TWELVE_CHARS\n"), std::string::npos);
  EXPECT_NE(text.find(" 107 0 1\n 1 0 4\n 4 MAIN\n     2     0     1     0     0\n"), std::string::npos);
}

TEST(Tasclib, PaddingBoxes) {
  Tasdb db;
  ASSERT_EQ(TGINIT(db, 10, 1000, 1), 0);
  // Every cell covered: one box of all of them.
  hxint cells = 0, list = 0, count = 0;
  ASSERT_EQ(tasalloc(db, cells, 4, 3, 3, 1, 1, "C", -2), 0);
  ASSERT_EQ(tasalloc(db, list, 3, 100, 1, 1, 1, "L", -2), 0);
  for (hxint k = 0; k < 36; ++k) db.i(cells + k) = 0;
  ASSERT_EQ(FEASMB(db, list, count, 100, cells, 1, 3, 1, 2, 1, 2, 4, 3), 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(db.i(list), 0);
  EXPECT_EQ(db.i(list + 1), 1);
  EXPECT_EQ(db.i(list + 2), 3 + 4 * 1 + 12 * 1);
  // An L shape of one value stays two boxes.
  for (hxint k = 0; k < 36; ++k) db.i(cells + k) = -1;
  for (const hxint l : {1, 2, 5}) db.i(cells + l - 1) = 1;
  count = 0;
  ASSERT_EQ(FEASMB(db, list, count, 100, cells, 1, 3, 1, 2, 1, 1, 4, 3), 0);
  EXPECT_EQ(count, 2);
  // A list of one record and a row of two values: full.
  for (hxint k = 0; k < 36; ++k) db.i(cells + k) = -1;
  db.i(cells) = 0;
  db.i(cells + 1) = 1;
  count = 0;
  EXPECT_EQ(FEASMB(db, list, count, 1, cells, 1, 3, 1, 1, 1, 1, 4, 3), -1);
}

}  // namespace
