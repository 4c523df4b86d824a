// The IGES entity tables: entities stored in the directory and the
// parameter store, numbered in the four pointer tables with their further
// placements, keyed by file, a failed file undone, and the look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

struct Igesdir : hxtest::Igessession {
  // An entity of type t as the reader stores it: its directory entry and
  // key, a record of len words, and its kind number where it has a kind
  // (140 and 144 get theirs after the file, from their base).
  static hxint add(hxint t, hxint form = 0, hxint len = 20) {
    const hxint e = igesdirnew();
    EXPECT_GE(e, 1);
    igesdirset(e, igesdw::type, t);
    igesdirset(e, igesdw::form, form);
    igeskeyassign(e);
    const hxint off = igesrecnew(e, len);
    EXPECT_GE(off, 0);
    Igeskind k = Igeskind::count;
    if (t == 128) k = Igeskind::nurbs;
    if (t == 108) k = Igeskind::plane;
    if (t == 114 || t == 118 || t == 120 || t == 122) k = Igeskind::surf;
    if (t == 100 || t == 102 || t == 104 || t == 110 || t == 112 || t == 126) k = Igeskind::curve;
    if (t == 106 && (form == 11 || form == 12 || form == 13 || form == 63)) k = Igeskind::curve;
    if (t == 402 && (form == 1 || form == 7 || form == 14 || form == 15)) k = Igeskind::group;
    if (k != Igeskind::count) igesparsetint(off, igespw::kindnum, igeskindnext(k));
    return e;
  }
  // An offset (140) or trimmed (144) surface on base b; its kind number
  // comes after the file (number), all offset surfaces first.
  static hxint addon(hxint t, hxint b) {
    const hxint e = add(t, 0, 30);
    const hxint off = igesrecof(e);
    igesparsetint(off, t == 140 ? 18 : 14, b);
    if (t == 140) igesparsetint(off, 19, igesdirget(b, igesdw::type));
    return e;
  }
  static void number(hxint e, Igeskind k) { igesparsetint(igesrecof(e), igespw::kindnum, igeskindnext(k)); }
  struct Commit {
    hxint first[igeskinds], last[igeskinds], related[igeskinds];
  };
  static Commit commit() {
    Commit c{};
    igesfilecommit(c.first, c.last, c.related);
    return c;
  }
  static std::vector<std::pair<hxint, hxint>> table(hxint kind) {
    std::vector<std::pair<hxint, hxint>> t;
    for (hxint j = 1; j <= igescount(kind); ++j) t.emplace_back(igesentry(kind, j).dirptr, igesentry(kind, j).placement);
    return t;
  }
};

using Entries = std::vector<std::pair<hxint, hxint>>;

// Two files: the second's entities follow the first's; an entity with two
// placements is (e, 1) among its file's entities and (e, 2) after all of
// them; the second file's NURBS surfaces come after the first's and its
// related entity; the kind number of each first placement is its index.
TEST_F(Igesdir, TwoFilesAreNumberedInTurnWithTheFurtherPlacementsAfterEachFilesEntities) {
  igesfilebegin("/models/first.igs");
  const hxint n1 = add(128), c1 = add(100), n2 = add(128), p1 = add(108);
  add(124);  // a transformation: no table
  hxtest::igessubfig(n1, {{0, 0, 0}, {5, 0, 0}});  // entities 6-8
  Commit a = commit();
  EXPECT_EQ(table(igesnurbs), (Entries{{n1, 1}, {n2, 1}, {n1, 2}}));
  EXPECT_EQ(table(igescurve), (Entries{{c1, 1}}));
  EXPECT_EQ(table(igesplane), (Entries{{p1, 1}}));
  EXPECT_EQ(a.first[igesnurbs - 1], 1);
  EXPECT_EQ(a.last[igesnurbs - 1], 3);
  EXPECT_EQ(a.related[igesnurbs - 1], 1);
  EXPECT_EQ(a.related[igescurve - 1], 0);
  EXPECT_EQ(igesdirstate.kindcnt[static_cast<int>(Igeskind::nurbs)], 2);

  igesfilebegin("second.igs");
  const hxint n3 = add(128), c2 = add(106, 12, 30), s1 = add(118), skip = add(106, 1, 30);
  Commit b = commit();
  EXPECT_EQ(n3, 9);
  EXPECT_EQ(igesparint(igesrecof(n3), igespw::kindnum), 4);
  EXPECT_EQ(table(igesnurbs), (Entries{{n1, 1}, {n2, 1}, {n1, 2}, {n3, 1}}));
  EXPECT_EQ(table(igescurve), (Entries{{c1, 1}, {c2, 1}}));  // 106 form 1 is no curve of the table
  EXPECT_EQ(table(igessurf), (Entries{{s1, 1}}));
  EXPECT_EQ(b.first[igesnurbs - 1], 4);
  EXPECT_EQ(b.last[igesnurbs - 1], 4);
  EXPECT_EQ(igesdircount(), skip);
  // Each file keys its own entities, counting from 1.
  EXPECT_EQ(igesentkey(igesnurbs, 4).number, 1);
  EXPECT_EQ(igesentkey(igesnurbs, 4).base, "second.igs");
  EXPECT_EQ(igesentkey(igesnurbs, 2).number, 3);
  EXPECT_EQ(igesentkey(igesnurbs, 2).base, "first.igs");
}

// A file that fails half-way leaves the directory, the store, the counters
// and the tables exactly as before it; the next file overwrites its words.
TEST_F(Igesdir, AFailedFileLeavesTheTablesAsTheyWere) {
  igesfilebegin("a.igs");
  add(128);
  add(100);
  commit();
  const hxint dirwords = igesdirstate.dirwords, parwords = igesdirstate.parwords;
  const Igesdirstate was = igesdirstate;
  igesfilebegin("b.igs");
  add(128);
  add(402, 1, 8);
  add(102);
  igesfilefail();
  EXPECT_EQ(igesdirstate.dirwords, dirwords);
  EXPECT_EQ(igesdirstate.parwords, parwords);
  EXPECT_TRUE(std::equal(std::begin(was.kindcnt), std::end(was.kindcnt), std::begin(igesdirstate.kindcnt)));
  EXPECT_TRUE(std::equal(std::begin(was.tablen), std::end(was.tablen), std::begin(igesdirstate.tablen)));
  EXPECT_EQ(igesdirstate.files.size(), 1u);
  EXPECT_EQ(igesdirstate.readfail, 1);
  igesfilebegin("c.igs");
  const hxint e = add(128);
  commit();
  EXPECT_EQ(e, 3);
  EXPECT_EQ(table(igesnurbs), (Entries{{1, 1}, {3, 1}}));
  EXPECT_EQ(igesparint(igesrecof(3), igespw::kindnum), 2);
}

// Offset and trimmed surfaces go by the surface they are built on: a 140
// on a 144 on a 128 goes nowhere, a 144 on a 140 on a 128 to the NURBS
// table, a 140 on a plane to the plane table, each after the entities
// proper of the file.
TEST_F(Igesdir, OffsetAndTrimmedSurfacesGoToTheTableOfTheirBase) {
  igesfilebegin("t.igs");
  const hxint n = add(128), pl = add(108);
  const hxint t = addon(144, n);
  const hxint o = addon(140, t);  // on a trimmed surface: no number, no table
  const hxint o2 = addon(140, n);
  const hxint t2 = addon(144, o2);
  const hxint o3 = addon(140, pl);
  addon(144, t);  // on a trimmed surface: no number, no table
  number(o2, Igeskind::nurbs);
  number(o3, Igeskind::plane);
  number(t, Igeskind::nurbs);
  number(t2, Igeskind::nurbs);
  commit();
  EXPECT_EQ(table(igesnurbs), (Entries{{n, 1}, {o2, 1}, {t, 1}, {t2, 1}}));
  EXPECT_EQ(table(igesplane), (Entries{{pl, 1}, {o3, 1}}));
  hxint type = 144, e = t2;
  igesfollowbase(type, e);
  EXPECT_EQ(type, 128);
  EXPECT_EQ(e, n);
  type = 140, e = o;
  igesfollowbase(type, e);  // 140 -> 144 -> 128: two levels
  EXPECT_EQ(type, 128);
  type = 100, e = 2;
  igesfollowbase(type, e);
  EXPECT_EQ(type, 100);
  EXPECT_EQ(e, 2);
}

// Entity keys count the kept types of a file; the third kept entity of
// type 128 has 52801 x 128 + 3; the file name key is the first 8
// characters of the base name; the level word folds levels above 64000.
TEST_F(Igesdir, EntityKeysFileKeysAndLevels) {
  igesfilebegin("C:\\parts\\bracket_long.igs");
  const hxint a = add(100), b = add(124), c = add(402, 7, 6), d = add(126), e = add(128);
  EXPECT_EQ(igesdirget(a, igesdw::key), 52801 * 100 + 1);
  EXPECT_EQ(igesdirget(b, igesdw::key), 0);
  EXPECT_EQ(igesdirget(c, igesdw::key), 0);
  EXPECT_EQ(igesdirget(d, igesdw::key), 52801 * 126 + 2);
  EXPECT_EQ(igesdirget(e, igesdw::key), 6758531);
  EXPECT_EQ(igesdirget(e, igesdw::filekey), basenamepack("bracket_"));
  EXPECT_EQ(igesdirget(e, igesdw::filekey + 1), 0);
  EXPECT_EQ(igesdirget(b, igesdw::filekey), 0);
  commit();
  const Igeskey k = igesentkey(igesnurbs, 1);
  EXPECT_EQ(k.type, 128);
  EXPECT_EQ(k.number, 3);
  EXPECT_EQ(k.base, "bracket_long.igs");
  EXPECT_EQ(igesfilekey(k), (std::array<std::int64_t, 3>{6758531, basenamepack("bracket_long.igs"), 0}));
  // The numeric key weighs the whole base name.
  EXPECT_EQ(igeskey(k), igeskey(Igeskey{128, 3, "bracket_long.igs"}));
  EXPECT_NE(igeskey(k), igeskey(Igeskey{128, 3, "bracket_"}));
  struct Case {
    std::string name;
    std::string packed;
  };
  for (const Case& c : {Case{"/a/b/model.igs  ", "model.ig"}, Case{"dir\\x.igs", "x.igs"},
                        Case{"two words", "words"}, Case{"abc", "abc"}}) {
    hxint want = 0;
    packtext(c.packed.data(), static_cast<hxint>(c.packed.size()), &want, 1);
    EXPECT_EQ(basenamepack(c.name), want) << c.name;
  }
  EXPECT_EQ(basenamepack("   "), 0);
  EXPECT_EQ(igeslevelof(64001), 1);
  EXPECT_EQ(igeslevelof(64000), 64000);
  EXPECT_EQ(igeslevelof(0), 0);
  EXPECT_EQ(igeslevelof(-5), -5);
}

// Groups by number, their members' kind numbers and classes.
TEST_F(Igesdir, AGroupListsItsMembersByKindNumberAndClass) {
  igesfilebegin("g.igs");
  const hxint n = add(128), c = add(110), s = add(120), pl = add(108), x = add(124);
  const hxint t = addon(144, n);
  number(t, Igeskind::nurbs);
  const hxint g = add(402, 7, 10);
  add(402, 2, 10);  // a form without a record of members
  const hxint off = igesrecof(g);
  igesparsetint(off, 2, 6);
  const hxint members[] = {c, s, pl, n, x, t};
  for (int k = 0; k < 6; ++k) igesparsetint(off, 3 + k, members[k]);
  commit();
  EXPECT_EQ(igesgroupcount(), 1);
  EXPECT_EQ(igesgroup(1), 6);
  EXPECT_EQ(igesdirstate.curgroup, 18 * (g - 1));
  EXPECT_EQ(igesgroup(2), 0);
  EXPECT_EQ(igesgroup(3), 0);
  std::vector<hxint> num, cls;
  igesgrpmem(1, num, cls);
  EXPECT_EQ(num, (std::vector<hxint>{1, 1, 1, 1, 0, 2}));
  EXPECT_EQ(cls, (std::vector<hxint>{2, 3, 4, 1, 0, 1}));
  // A member count past its record is held to the record.
  igesparsetint(off, 2, 1000000);
  EXPECT_EQ(igesgroup(1), 6);
}

// Room is refused for counts that no file can give, before anything grows.
TEST_F(Igesdir, ImpossibleSizesAreRefusedBeforeAnythingGrows) {
  igesfilebegin("r.igs");
  const hxint e = add(100);
  const hxint len = walen(wa::iges65), words = igesdirstate.parwords;
  EXPECT_EQ(igesrecnew(e, 1), -1);
  EXPECT_EQ(igesrecnew(e, -5), -1);
  EXPECT_EQ(igesrecnew(e + 1, 10), -1);
  EXPECT_EQ(igespargrow(-1), Status::failed);
  EXPECT_EQ(igespargrow(INT64_MAX), Status::failed);
  EXPECT_EQ(igesdirgrow(INT64_MAX), Status::failed);
  EXPECT_EQ(igesdirstate.readfail, 1);
  EXPECT_EQ(walen(wa::iges65), len);
  EXPECT_EQ(igesdirstate.parwords, words);
  // A record is wholly inside the words in use, or it is none.
  igesparsetint(igesrecof(e), igespw::length, words + 5);
  EXPECT_EQ(igesrecof(e), -1);
  // The store grows past its first room in steps of at least 10000 words.
  const hxint big = add(100, 0, len + 1);
  EXPECT_GE(igesrecof(big), 0);
  EXPECT_GE(walen(wa::iges65), len + 10000);
}

// The report of a missing object: the number in 3 columns (asterisks from
// 1000), the name cut to 39 characters, then the input-error report.
TEST_F(Igesdir, AMissingObjectIsReportedInItsThreeColumns) {
  struct Case {
    hxint n;
    std::string name, line;
  };
  const std::string fifty(50, 'x');
  const std::vector<Case> cases = {
      {7, "nurbs surface", " Could not find object number   7 of type nurbs surface"},
      {1000, "IGES plane surface", " Could not find object number *** of type IGES plane surface"},
      {12, fifty, " Could not find object number  12 of type " + std::string(39, 'x')}};
  for (const Case& c : cases) {
    int status = 0;
    const std::vector<std::string> out = hxtest::capturefd(1, [&] { igesnotfound(c.n, c.name); }, status);
    ASSERT_FALSE(out.empty()) << c.name;
    EXPECT_EQ(out[0], c.line);
  }
}

}  // namespace
