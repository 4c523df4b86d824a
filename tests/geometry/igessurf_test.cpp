// IGES NURBS and other IGES surfaces as grid surfaces ("sd n nurbs k", "sd n
// igess k"): a bicubic patch z = u^2 + v^2 refined into a grid on the
// surface, moved by its entity transformation and by the command's, and
// projected onto exactly at accuracy 2; a patch whose side u = 0 collapses
// to a point (type 29 + 4); a plane as another IGES surface (type 18); a trimmed
// entity and an entry without data refused; the ranges of "nurbsd" and
// "igessd", the words of cached surface data a range would load, and the
// surfaces taken from cached blocks (stale, broken and old-format ones
// included). The entities are built in the IGES tables, a file at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesviews.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/igesents.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Igessurfs : hxtest::Igessession {
  static hxtest::Nrbdata bowl(double lift = 0.0) { return hxtest::bowldata(lift); }
  // A NURBS surface in a file of its own.
  static void addnurbs(const hxtest::Nrbdata& d) {
    hxtest::igesfileof("c.igs", [&] { (void)hxtest::nrbentity(d); });
  }
  // A trimmed surface over the bowl (its outer loop absent): the bowl's
  // entry, then the trimmed surface's.
  static void addtrimmed() {
    hxtest::igesfileof("c.igs", [] { (void)hxtest::igestrimmed(hxtest::nrbentity(hxtest::bowldata()), 0, {}); });
  }
  static Vec3 project(hxint n, Vec3 q) {
    Vec3 nrm;
    hxint nwarn = 100;
    EXPECT_LE(projentry(q, nrm, srfentryof(n), projquiet, nwarn), 0);
    return q;
  }
};

TEST_F(Igessurfs, ABicubicPatchBecomesAGridOnTheSurfaceAndIsProjectedOntoExactly) {
  addnurbs(bowl(5.0));  // its entity frame lifted by 5
  const std::string out = file("sd 3 nurbs 1 my 2 ;\n");
  ASSERT_EQ(srftype(3), 16) << out;
  EXPECT_EQ(srfentryword(3, srfword::igesentry), 1);
  const Gridrec r = hxtest::gridrecof(3);
  ASSERT_GE(r.ni, 3);
  ASSERT_GE(r.nj, 3);
  // Every grid point is on the moved surface: x = u, y = v + 2, z = 5 + u^2 + v^2.
  for (hxint j = 1; j <= r.nj; ++j)
    for (hxint i = 1; i <= r.ni; ++i) {
      const Vec3 p = hxtest::gridpt(r, i, j);
      EXPECT_NEAR(p.z, 5.0 + p.x * p.x + (p.y - 2.0) * (p.y - 2.0), 1e-12);
    }
  // The placement is kept in the block, the grid parameters behind it.
  EXPECT_EQ(hxtest::gridword(r, gridw::xform + 1), 2.0);
  const hxint w = gridparamw(r.off, 16);
  EXPECT_EQ(blkreal(r.off, w), 0.0);
  EXPECT_EQ(blkreal(r.off, w + r.ni - 1), 1.0);
  EXPECT_EQ(blkreal(r.off, w + r.ni + r.nj - 1), 1.0);
  // At accuracy 2 a point above the bowl lands on the exact surface, its
  // offset along the surface normal (-2x, -2v, 1).
  file("accuracy 2\n");
  const Vec3 q0{0.4, 2.6, 6.0};
  const Vec3 q = project(3, q0);
  const double v = q.y - 2.0;
  EXPECT_NEAR(q.z, 5.0 + q.x * q.x + v * v, 1e-9);
  const Vec3 n = unit(Vec3{-2.0 * q.x, -2.0 * v, 1.0});
  EXPECT_NEAR(norm(cross(unit(q0 - q), n)), 0.0, 1e-6);
  setacclevel(1.0);
}

TEST_F(Igessurfs, CollapsedSidesGiveTypes29PlusTheirClassAndAPlaneIsAnOtherSurfaceOfType18) {
  // x = u, y = u v: the side u = 0 (the first column of the grid, class 4)
  // is one point; x = v, y = u v collapses the first row v = 0 (class 1).
  addnurbs(hxtest::bezierdata([](int i, int j) { return Vec3{i / 3.0, (i / 3.0) * (j / 3.0), 0.0}; }));
  addnurbs(hxtest::bezierdata([](int i, int j) { return Vec3{j / 3.0, (i / 3.0) * (j / 3.0), 0.0}; }));
  file("sd 1 nurbs 1 ;\n");
  EXPECT_EQ(srftype(1), 33);
  file("sd 3 nurbs 2 ;\n");
  EXPECT_EQ(srftype(3), 30);
  // A point beyond the pole lands on it.
  const Vec3 q1 = project(1, {-1.0, 0.0, 0.5});
  EXPECT_NEAR(norm(q1), 0.0, 1e-9);
  // x = 2u, y = 3v, z = 1: a ruled surface between two lines.
  hxtest::igesfileof("c.igs", [] { (void)hxtest::igesruledplane(); });
  const std::string out = file("sd 2 igess 1 ;\n");
  ASSERT_EQ(srftype(2), 18) << out;
  const Gridrec r = hxtest::gridrecof(2);
  EXPECT_EQ(r.ni, 13);  // flat: the first grid, 13 x 13 lines, holds
  EXPECT_EQ(r.nj, 13);
  const Vec3 q = project(2, {1.0, 1.0, 4.0});
  EXPECT_NEAR(norm(q - Vec3{1.0, 1.0, 1.0}), 0.0, 1e-12);
}

TEST_F(Igessurfs, TheRangesBuildTheirEntriesFromTheFirstNumberOnPassingOverFailedOnes) {
  // Entries 1, the bowl under the trimmed surface 3 (part of it, declined
  // in a range), 4.
  addnurbs(bowl());
  addtrimmed();
  addnurbs(bowl());
  file("sd 2 sp 0 0 0 1\n");
  std::string out = file("nurbsd 1 4 20 mz 1 ;\n");
  EXPECT_EQ(srftype(20), 16) << out;
  EXPECT_EQ(srftype(21), 0);
  EXPECT_EQ(srftype(22), 0);
  EXPECT_EQ(srftype(23), 16);
  EXPECT_TRUE(has(out, " warning - trimmed surface        3 has no outer boundary"));
  EXPECT_EQ(srfentryword(23, srfword::igesentry), 4);
  EXPECT_EQ(srfparm(23, 4), 23.0);
  const Gridrec r = hxtest::gridrecof(23);
  const Vec3 p = hxtest::gridpt(r, r.ni, r.nj);
  EXPECT_NEAR(norm(p - Vec3{1, 1, 3}), 0.0, 1e-12);  // z = 1 + u^2 + v^2 at (1, 1)
  EXPECT_EQ(srftype(2), stype::sphere);
  hxtest::igesfileof("c.igs", [] { (void)hxtest::igesruledplane(); });
  out = file("igessd 1 1 30 ;\n");
  EXPECT_EQ(srftype(30), 18) << out;
}

TEST_F(Igessurfs, ATrimmedEntityWithoutOuterBoundaryAndAnEntryWithoutDataAreRefused) {
  addtrimmed();
  EXPECT_TRUE(has(file("sd 1 nurbs 2 ;\n"), " error - trimmed surface        2 has no outer boundary"));
  EXPECT_EQ(srftype(1), 0);
  // Control-point counts whose product would overflow are refused before
  // anything is sized.
  hxtest::Nrbdata huge = bowl();
  huge.s.nu = huge.s.nv = hxint{1} << 40;
  addnurbs(huge);
  EXPECT_TRUE(has(file("sd 1 nurbs 3 ;\n"), " error - NURBS surface      3 has no data"));
  EXPECT_EQ(srftype(1), 0);
  EXPECT_TRUE(has(file("sd 1 igess 3 ;\n"), " error - non-NURBS IGES surface number        3 does not exist"));
}

// An offset surface over the plane x = 2u, y = 3v, z = 1, at 0.5 on the
// side of its indicator (0, 0, 1): a grid of points only, sampled through
// the IGES surface evaluation, every point on z = 1.5.
TEST_F(Igessurfs, AnOffsetSurfaceIsSampledThroughItsPoints) {
  hxtest::igesfileof("c.igs", [] {
    const hxint base = hxtest::igesruledplane();
    const hxint o = hxtest::igesent(140, 0, "140,0.,0.,1.,.5,7;");
    igesparsetint(igesrecof(o), 18, base);
    igesparsetint(igesrecof(o), 19, 118);
    igesparsetint(igesrecof(o), igespw::kindnum, igeskindnext(Igeskind::surf));
  });
  const std::string out = file("sd 1 igess 2 ;\n");
  ASSERT_EQ(srftype(1), 18) << out;
  const Gridrec r = hxtest::gridrecof(1);
  ASSERT_GE(r.ni, 3);
  for (hxint i = 1; i <= r.ni; ++i)
    for (hxint j = 1; j <= r.nj; ++j) EXPECT_NEAR(hxtest::gridpt(r, i, j).z, 1.5, 1e-12) << i << " " << j;
  EXPECT_NEAR(hxtest::gridpt(r, r.ni, r.nj).x + hxtest::gridpt(r, r.ni, r.nj).y, 5.0, 1e-12);
}

// The cached words of a range: over its distinct entities, the data length
// in the registered binary cache files of the copy each entry names (the
// first for a trimmed entity) under the entity's identity; an entity that
// belongs to another, has no identity or is not held adds nothing. Files
// older than 2.1.0 keep the numeric key alone; a block whose data do not
// fill its claimed size is absent; "nurbsd" makes room for the words at once.
TEST_F(Igessurfs, TheCachedWordsOfARangeCountEachEntityOnceUnderItsIdentityAndCopy) {
  const Igeskey a{128, 1, "model.igs"}, b{144, 2, "model.igs"}, c{128, 3, "model.igs"}, d{128, 5, "model.igs"};
  // Entries 1-8: a, the surface b trims (part of it, no identity), c (part
  // of another entity), d (not cached), one of no identity, b (trimmed),
  // then the second copies of a and b; the other surface of identity
  // (120, 9).
  hxtest::igesfileof("model.igs", [] {
    auto keyed = [](hxint e, hxint type, hxint number) {
      igesdirset(e, igesdw::key, number == 0 ? 0 : igeskeyfactor * type + number);
      if (number == 0) igesdirset(e, igesdw::filekey, 0);
    };
    std::vector<hxint> e;
    for (int k = 0; k < 5; ++k) e.push_back(hxtest::nrbentity(bowl()));
    const hxint b = hxtest::igestrimmed(e[1], 0, {});
    keyed(e[0], 128, 1), keyed(e[1], 128, 0), keyed(e[2], 128, 3), keyed(e[3], 128, 5), keyed(e[4], 128, 0);
    keyed(b, 144, 2);
    igesdirset(e[2], igesdw::referenced, 1);
    keyed(hxtest::igesruledplane(), 120, 9);
    hxtest::igessubfig(e[0], {{0, 0, 0}, {0, 0, 0}});
    hxtest::igessubfig(b, {{0, 0, 0}, {0, 0, 0}});
  });
  ASSERT_EQ(igescount(igesnurbs), 8);
  ASSERT_EQ(igesentry(igesnurbs, 7).dirptr, igesentry(igesnurbs, 1).dirptr);
  ASSERT_EQ(igesentry(igesnurbs, 8).dirptr, igesentry(igesnurbs, 6).dirptr);
  // The cache: a's two copies, b's two, c, another file's entity 1 and a
  // block under the key of no identity.
  const std::string cache = s.path("model.bin");
  ASSERT_EQ(igesbopen(cache), Status::ok);
  const std::vector<std::pair<Igeskey, hxint>> blocks = {
      {a, 100}, {b, 300}, {a, 40}, {c, 1000}, {{128, 1, "other.igs"}, 5000}, {Igeskey{}, 9000}, {b, 7},
      {{120, 9, "model.igs"}, 55}};
  for (const auto& [key, n] : blocks)
    ASSERT_EQ(igesbput(igesfilekey(key), "model.igs", std::vector<double>(static_cast<std::size_t>(n), 1.0)),
              Status::ok);
  ASSERT_EQ(igesbclose(), Status::ok);
  EXPECT_EQ(igesnrbwords(1, 8), 0);  // nothing registered yet
  ASSERT_EQ(igesbuse(cache), Status::ok);
  struct Range {
    hxint first, last, words;
  };
  for (const Range& r : std::vector<Range>{{1, 1, 100}, {7, 7, 40}, {6, 6, 300}, {8, 8, 300}, {3, 3, 0},
                                           {2, 2, 0}, {4, 5, 0}, {1, 7, 400}, {1, 8, 400}, {7, 8, 340},
                                           {0, 99, 400}})
    EXPECT_EQ(igesnrbwords(r.first, r.last), r.words) << r.first << ".." << r.last;
  EXPECT_EQ(igessrfwords(1, 1), 55);
  // A 1.0.3 file keyed by the numeric key of a: 100 x 68293 (the codes of
  // "model.igs" weighted 80, 79, ...) + 5281 x 128 + 1.
  geometry::igescache = Igescache{};
  const std::string old = s.path("old.bin");
  {
    std::string bytes;
    auto put = [&](std::uint64_t v, int n) {
      for (int k = 0; k < n; ++k) bytes += static_cast<char>(v >> (8 * k) & 0xff);
    };
    auto rec = [&](const std::string& body) {
      put(body.size(), 4);
      bytes += body;
      put(body.size(), 4);
    };
    auto word = [&](std::uint64_t v) {
      std::string w;
      for (int k = 0; k < 8; ++k) w += static_cast<char>(v >> (8 * k) & 0xff);
      return w;
    };
    const hxint n = 300000;
    rec(igesbanner("1.0.3"));
    rec(word(static_cast<std::uint64_t>(1 + n + 12)));
    rec(word(7505269));
    rec(std::string(80, ' '));
    rec(std::string(static_cast<std::size_t>(8 * n), '\0'));
    // d's block claims 10^12 words and holds 3: absent.
    rec(word(static_cast<std::uint64_t>(1 + n + 12 + 1'000'000'000'012)));
    rec(word(7505273));
    rec(std::string(80, ' '));
    rec(std::string(24, '\0'));
    rec(word(0));
    std::FILE* f = std::fopen(old.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }
  ASSERT_EQ(igesbuse(old), Status::ok);
  EXPECT_EQ(igeskey(a), 7505269);
  EXPECT_EQ(igeskey(Igeskey{128, 1, "   "}), 0);
  EXPECT_EQ(igesnrbwords(1, 8), 300000);
  EXPECT_EQ(igesnrbwords(2, 3), 0);
  EXPECT_EQ(igesnrbwords(5, 5), 0);
  EXPECT_EQ(igescache.entities.size(), 1u);
  // "nurbsd" over entry 1 makes room for them and 1000 more at once; the
  // words held for it are no grid block, which it says; the entity that
  // belongs to another keeps its number free.
  const hxint len = walen(wa::surfaces);
  const std::string out = file("nurbsd 1 3 20 ;\n");
  EXPECT_GE(arraydir.cap[wa::surfaces], len + 301000) << out;
  EXPECT_TRUE(has(out, " error - internal problem with IGES binary file")) << out;
  EXPECT_EQ(srftype(20), 0) << out;
  EXPECT_EQ(srftype(22), 0) << out;
}

}  // namespace

namespace {

// A cache file written byte by byte in the format of a version (2.1.0 or
// 2.2.0): the banner, per entity its position, key, name and data, the end.
void writecache(const std::string& path, const std::string& version,
                const std::vector<std::pair<std::array<std::int64_t, 3>, std::vector<double>>>& blocks) {
  std::string bytes;
  auto put = [&](std::string& out, std::uint64_t v, int n) {
    for (int k = 0; k < n; ++k) out += static_cast<char>(v >> (8 * k) & 0xff);
  };
  auto rec = [&](const std::string& body) {
    put(bytes, body.size(), 4);
    bytes += body;
    put(bytes, body.size(), 4);
  };
  rec(igesbanner(version));
  std::uint64_t p = 1;
  for (const auto& [key, data] : blocks) {
    std::string w, k, d;
    p += data.size() + 12;
    put(w, p, 8);
    for (const std::int64_t v : key) put(k, static_cast<std::uint64_t>(v), 8);
    for (const double v : data) put(d, std::bit_cast<std::uint64_t>(v), 8);
    rec(w), rec(k), rec(std::string(80, ' ')), rec(d);
  }
  std::string end;
  put(end, 0, 8);
  rec(end);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

// The words of surface n's grid block up to its grid parameters (integer
// words as their bits, which compare as numbers where a double would be NaN).
std::vector<double> blockof(hxint n) {
  const hxint off = srfentryword(n, srfword::offset);
  const Gridsizes g = gridsizesof(off);
  const hxint len = 3 * g.npt() + g.ni + g.nj + g.ncell() + gridentries(off) + 43;
  std::vector<double> b(static_cast<std::size_t>(len));
  for (hxint w = 1; w <= len; ++w) b[static_cast<std::size_t>(w - 1)] = blkreal(off, w);
  return b;
}
std::vector<std::uint64_t> bits(const std::vector<double>& b) {
  std::vector<std::uint64_t> u;
  for (const double v : b) u.push_back(std::bit_cast<std::uint64_t>(v));
  return u;
}


// An entity placed twice (at its place and 10 further along x) whose two
// copies the registered cache files hold: "nurbsd" over its two entries
// takes each entry's surface from the block of its copy, with its marker
// (z of the first grid point raised by 0.125), also from a 2.1.0 file
// whose blocks lack 14 header words; a copy saved at another placement
// than the one it gets now, or not held at all, makes that copy's grid
// computed; a block whose sizes do not fit it gives the error and no
// surface; "saveiges" then "useiges" gives back the computed surfaces
// exactly.
TEST_F(Igessurfs, CachedBlocksGiveTheSurfacesOfTheirPlacementsUnlessStaleOrBroken) {
  const Igeskey id{128, 1, "model.igs"};
  hxtest::igesfileof("model.igs", [] { hxtest::igessubfig(hxtest::nrbentity(bowl()), {{0, 0, 0}, {10, 0, 0}}); });
  ASSERT_EQ(igescount(igesnurbs), 2);
  std::string out = file("nurbsd 1 2 1 ;\n");
  ASSERT_EQ(srftype(1), 16) << out;
  ASSERT_EQ(srftype(2), 16) << out;
  const std::vector<double> b1 = blockof(1), b2 = blockof(2);
  ASSERT_EQ(b2[gridw::grid - 1], b1[gridw::grid - 1] + 10.0);
  ASSERT_EQ(b2[gridw::xform - 1], 10.0);
  const std::size_t z11 = static_cast<std::size_t>(gridw::grid - 1 + 2 * hxtest::gridrecof(1).n());
  auto marked = [&](std::vector<double> b) {
    b[z11] += 0.125;
    return b;
  };
  auto old = [](const std::vector<double>& b) {  // without words 27-40
    std::vector<double> o(b.begin(), b.begin() + 26);
    o.insert(o.end(), b.begin() + 40, b.end());
    return o;
  };
  std::vector<double> moved = marked(b2);
  moved[gridw::xform - 1] = 10.0 + 1e-6;  // saved 1e-6 further along
  std::vector<double> cut = marked(b2);
  cut.pop_back();
  const auto key = igesfilekey(id);
  enum class Got { cached, computed, broken };
  struct Case {
    const char* name;
    std::string version;
    std::vector<std::vector<double>> copies;
    Got got[2];  // the two copies' surfaces
  };
  const std::vector<Case> cases = {
      {"current", "2.2.0", {marked(b1), marked(b2)}, {Got::cached, Got::cached}},
      {"2.1.0", "2.1.0", {old(marked(b1)), old(marked(b2))}, {Got::cached, Got::cached}},
      {"stale placement", "2.2.0", {marked(b1), moved}, {Got::cached, Got::computed}},
      {"one copy held", "2.2.0", {marked(b1)}, {Got::cached, Got::computed}},
      {"truncated", "2.2.0", {marked(b1), cut}, {Got::cached, Got::broken}},
  };
  hxint n = 3;
  for (const Case& c : cases) {
    geometry::igescache = Igescache{};
    const std::string path = s.path("cache.bin");
    std::vector<std::pair<std::array<std::int64_t, 3>, std::vector<double>>> blocks;
    for (const auto& b : c.copies) blocks.push_back({key, b});
    writecache(path, c.version, blocks);
    ASSERT_EQ(igesbuse(path), Status::ok) << c.name;
    const hxint at = n, next = n + 1;
    out = file("nurbsd 1 2 " + std::to_string(at) + " ;\n");
    n = nsurf + 1;
    const bool broken = c.got[1] == Got::broken;
    EXPECT_EQ(has(out, " error - internal problem with IGES binary file"), broken) << c.name << out;
    if (!broken) {
      EXPECT_FALSE(has(out, " error")) << c.name << out;
    }
    ASSERT_EQ(srftype(at), 16) << c.name << out;
    ASSERT_EQ(srftype(next), broken ? 0 : 16) << c.name << out;
    std::vector<double> l1 = blockof(at);
    ASSERT_EQ(l1.size(), b1.size()) << c.name;
    if (c.version != "2.2.0") std::copy(b1.begin() + 26, b1.begin() + 40, l1.begin() + 26);
    EXPECT_EQ(bits(l1), bits(c.got[0] == Got::cached ? marked(b1) : b1)) << c.name;
    if (broken) continue;
    std::vector<double> l2 = blockof(next);
    ASSERT_EQ(l2.size(), b2.size()) << c.name;
    // Words 27-40 of an old block keep what the block held there.
    if (c.version != "2.2.0") std::copy(b2.begin() + 26, b2.begin() + 40, l2.begin() + 26);
    EXPECT_EQ(bits(l2), bits(c.got[1] == Got::cached ? marked(b2) : b2)) << c.name;
    EXPECT_EQ(srfentryword(next, srfword::igesentry), 2) << c.name;
  }
  // The cache that "saveiges" writes is read back as the same surfaces.
  geometry::igescache = Igescache{};
  const std::string saved = s.path("saved.bin");
  out = file("saveiges " + saved + "\nuseiges " + saved + "\nnurbsd 1 2 30 ;\n");
  EXPECT_FALSE(has(out, " error")) << out;
  EXPECT_EQ(igescache.entities.size(), 2u) << out;
  ASSERT_EQ(srftype(30), 16) << out;
  EXPECT_EQ(bits(blockof(30)), bits(b1));
  EXPECT_EQ(bits(blockof(31)), bits(b2));
}

// A trimmed entity's cached block: its masked patch (type 27), with the
// position of its boundary runs set for where it lies now; or a whole grid
// block, which gives its untrimmed surface (type 16). A 2.1.0 patch lacks 6
// header words from word 35, where the last placement word lies: its
// placement no longer matches and the patch is computed.
TEST_F(Igessurfs, ATrimmedEntityTakesItsCachedMaskedPatchOrItsCachedUntrimmedGrid) {
  // Entry 2 the bowl trimmed (entry 1 the bowl under it), entry 3 a bowl.
  hxtest::igesfileof("model.igs", [] {
    const hxint base = hxtest::nrbentity(bowl());
    const hxint po = hxtest::igesploop({{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.9, 0.9, 0}, {0.1, 0.9, 0}});
    const hxint pi = hxtest::igesploop({{0.5, 0.3, 0}, {0.7, 0.5, 0}, {0.5, 0.7, 0}, {0.3, 0.5, 0}});
    igesdirset(hxtest::igestrimmed(base, po, {pi}), igesdw::key, igeskeyfactor * 144 + 1);
  });
  addnurbs(bowl());
  const Igeskey id{144, 1, "model.igs"};
  std::string out = file("ltrim 2000000\nsd 1 nurbs 2 ;\nsd 2 nurbs 3 ;\n");
  ASSERT_EQ(srftype(1), 27) << out;
  ASSERT_EQ(srftype(2), 16) << out;
  const hxint off1 = srfentryword(1, srfword::offset);
  const hxint len = blkcount(off1, maskw::params) + blkcount(off1, maskw::ni) + blkcount(off1, maskw::nj);
  std::vector<double> patch(static_cast<std::size_t>(len));
  for (hxint w = 1; w <= len; ++w) patch[static_cast<std::size_t>(w - 1)] = blkreal(off1, w);
  patch[static_cast<std::size_t>(gridw::grid - 1)] += 0.125;  // x of the first grid point: the marker
  std::vector<double> old(patch.begin(), patch.begin() + 34);
  old.insert(old.end(), patch.begin() + 40, patch.end());
  std::vector<double> grid = blockof(2);
  grid[static_cast<std::size_t>(gridw::grid - 1)] += 0.125;
  struct Case {
    const char* name;
    std::string version;
    std::vector<double> block;
    hxint type;
    bool cached;
  };
  const std::vector<Case> cases = {{"patch", "2.2.0", patch, 27, true},
                                   {"2.1.0 patch", "2.1.0", old, 27, false},
                                   {"grid", "2.2.0", grid, 16, true}};
  hxint n = 3;
  for (const Case& c : cases) {
    geometry::igescache = Igescache{};
    const std::string path = s.path("trim.bin");
    writecache(path, c.version, {{igesfilekey(id), c.block}});
    ASSERT_EQ(igesbuse(path), Status::ok) << c.name;
    out = file("sd " + std::to_string(n) + " nurbs 2 ;\n");
    EXPECT_FALSE(has(out, " error")) << c.name << out;
    ASSERT_EQ(srftype(n), c.type) << c.name << out;
    const hxint off = srfentryword(n, srfword::offset);
    const hxint from = srfentryword(c.type == 27 ? 1 : 2, srfword::offset);
    EXPECT_EQ(blkreal(off, gridw::grid), blkreal(from, gridw::grid) + (c.cached ? 0.125 : 0.0)) << c.name;
    if (c.type == 27) {
      EXPECT_EQ(blkint(off, maskw::runs) - off, blkint(off1, maskw::runs) - off1) << c.name;
    }
    ++n;
  }
}

}  // namespace
