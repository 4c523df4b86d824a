// IGES surface and plane lookups: table numbers resolved to records (a
// trimmed surface to its base, a further placement to its entity), the
// transformation by rows or columns, planes, offsets, base parameter
// ranges and trimming data.
#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <string>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igessrffind.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/igesrecs.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// Lines, the four surfaces built on curves or patches, an offset and a
// trimmed surface on the ruled one, a bounded plane and a trimmed plane.
struct Igesfinds : hxtest::Igesrecs {
  hxint l1 = 0, l2 = 0, axis = 0, pl = 0, ruled = 0, rev = 0, tab = 0, patch = 0, offs = 0, trim = 0;
  hxint bline = 0, mline = 0, cos = 0, plane = 0, ptrim = 0;
  void SetUp() override {
    hxtest::Igesrecs::SetUp();
    l1 = read(110, 0, {"110,0.,0.,0.,1.,0.,0.;"});
    l2 = read(110, 0, {"110,0.,1.,0.,1.,1.,1.;"});
    axis = read(110, 0, {"110,0.,0.,0.,0.,0.,1.;"});
    ruled = read(118, 0, {"118,1,3,1,0;"});
    seti(ruled, 14, l1), seti(ruled, 15, l2);
    rev = read(120, 0, {"120,5,1,0.,1.5707963267948966;"});
    seti(rev, 14, axis), seti(rev, 15, l1);
    tab = read(122, 0, {"122,1,0.,0.,5.;"});
    seti(tab, 14, l1);
    std::string p = "114,3,0,1,1,0.,2.,0.,1.";
    for (int k = 0; k < 4 * 48; ++k) p += k == 1 || k == 16 + 4 || k == 32 + 5 ? ",1." : ",0.";
    patch = read(114, 0, {p + ";"});
    offs = read(140, 0, {"140,0.,0.,1.,2.5,7;"});
    seti(offs, 18, ruled), seti(offs, 19, 118), seti(offs, 1, igeskindnext(Igeskind::surf));
    // The trimming curves: a parameter-space line and a model-space line
    // joined by a curve on the surface.
    bline = read(110, 0, {"110,0.,0.,0.,1.,1.,0.;"});
    mline = read(110, 0, {"110,0.,0.,0.,1.,1.,.5;"});
    cos = read(142, 0, {"142,0,7,23,25,0;"});
    seti(cos, 15, ruled), seti(cos, 16, bline), seti(cos, 17, mline);
    trim = read(144, 0, {"144,7,1,0,29;"});
    seti(trim, 14, ruled), seti(trim, 17, cos), seti(trim, 22, 118);
    for (int k = 0; k < 4; ++k) setr(trim, 18 + k, k == 1 || k == 3 ? 1.0 : 0.0);
    seti(trim, 1, igeskindnext(Igeskind::surf));
    plane = read(108, 1, {"108,0.,0.,1.,3.,19,0.,0.,0.,0.;"});
    seti(plane, 18, bline);
    ptrim = read(144, 0, {"144,35,1,0,29;"});
    seti(ptrim, 14, plane), seti(ptrim, 17, cos), seti(ptrim, 22, 108);
    seti(ptrim, 1, igeskindnext(Igeskind::plane));
    // The ruled surface is placed twice.
    hxtest::igessubfig(ruled, {{0, 0, 0}, {5, 0, 0}});
    commit();
  }
  static hxint dirof(hxint e) { return igesdw::words * (e - 1); }
};

TEST_F(Igesfinds, ANumberResolvesToTheRecordItsEntryNames) {
  ASSERT_EQ(igescount(igessurf), 7);
  struct Want {
    hxint n, entity, record, type;
  };
  // The trimmed surface reads its base under its own directory offset; the
  // offset surface reads itself; the second placement its entity.
  const Want want[] = {{1, ruled, ruled, 118}, {2, rev, rev, 120}, {3, tab, tab, 122}, {4, patch, patch, 114},
                       {5, offs, offs, 140},   {6, trim, ruled, 118}, {7, ruled, ruled, 118}};
  for (const Want& w : want) {
    igessetsrf(w.n);
    hxint pos = -2, type = 0, dir = -1;
    ASSERT_EQ(igessrffind(w.n, pos, type, dir), Status::ok) << w.n;
    EXPECT_EQ(pos, igesrecof(w.record)) << w.n;
    EXPECT_EQ(type, w.type) << w.n;
    EXPECT_EQ(dir, dirof(w.entity)) << w.n;
    // From the cache of another number as well.
    igessetsrf(w.n == 1 ? 2 : 1);
    ASSERT_EQ(igessrffind(w.n, pos, type, dir), Status::ok);
    EXPECT_EQ(pos, igesrecof(w.record)) << w.n;
  }
  hxint pos = 0, dir = 0;
  ASSERT_EQ(igesplnfind(2, pos, dir), Status::ok);
  EXPECT_EQ(pos, igesrecof(plane));
  EXPECT_EQ(dir, dirof(ptrim));
  // Identity words and level, then a lookup that starts afresh.
  std::array<hxint, 3> id{};
  hxint level = -1, type = 0;
  igessrfid(6, id, level, type);
  EXPECT_EQ(id[0], igesdirget(trim, igesdw::key));
  EXPECT_EQ(id[1], basenamepack("c.igs"));
  EXPECT_EQ(type, 118);
  EXPECT_EQ(igesdirstate.srfnum, 0);
  // A number that names nothing.
  int status = 0;
  hxint t = 0;
  Status got = Status::ok;
  const auto out = hxtest::capturefd(1, [&] { got = igessrffind(8, pos, t, dir); }, status);
  EXPECT_EQ(got, Status::failed);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Could not find object number   8 of type IGES surface");
}

TEST_F(Igesfinds, TheTransformationComesByColumnsUnlessTheFixOptionAsksRows) {
  const double m[12] = {0, -1, 0, 4, 1, 0, 0, 5, 0, 0, 1, 6};
  for (int k = 0; k < 12; ++k) setr(ruled, igespw::matrix + k, m[k]);
  std::array<double, 3> o{};
  std::array<double, 9> r{};
  igessrfxf(1, o, r, false);
  EXPECT_EQ(o, (std::array<double, 3>{4, 5, 6}));
  EXPECT_EQ(r, (std::array<double, 9>{0, 1, 0, -1, 0, 0, 0, 0, 1}));
  igessrfxf(6, o, r, true);
  EXPECT_EQ(r, (std::array<double, 9>{0, -1, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(igesdirstate.srftype, 118);
}

TEST_F(Igesfinds, PlanesOffsetsAndRanges) {
  std::array<double, 4> abcd{};
  hxint sixth = -1, flag = 0, curve = 0;
  igesplnget(1, abcd, sixth, flag, curve);
  EXPECT_EQ(abcd, (std::array<double, 4>{0, 0, 1, 3}));
  EXPECT_EQ(sixth, 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(curve, bline);
  hxint form = 0;
  igesplnbnd(1, form, curve);
  EXPECT_EQ(form, 1);
  EXPECT_EQ(curve, kindof(bline));
  seti(plane, 18, 0);
  igesplnget(1, abcd, sixth, flag, curve);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(curve, 0);
  EXPECT_EQ(igessrfoffs(5), 2.5);
  EXPECT_EQ(igessrfoffs(1), 0.0);
  EXPECT_EQ(igessrfofftype(5), 118);
  struct Want {
    hxint e;
    std::array<double, 4> r;
  };
  const Want want[] = {{ruled, {0, 1, 0, 1}}, {rev, {0, 1, 0, std::numbers::pi / 2}}, {tab, {0, 1, 0, 1}},
                       {patch, {0, 2, 0, 1}}};
  for (const Want& w : want) {
    std::array<double, 4> r{-1, -1, -1, -1};
    ASSERT_TRUE(igesbaserange(w.e, r)) << w.e;
    EXPECT_EQ(r, w.r) << w.e;
  }
  std::array<double, 4> r{-1, -1, -1, -1};
  EXPECT_FALSE(igesbaserange(l1, r));
  EXPECT_EQ(r[0], -1.0);
  // The offset's sign and middle: the cache switched to the base.
  double sign = 9, d = 0, mu = 0, mv = 0;
  std::array<double, 3> nv{};
  setr(offs, 22, 0), setr(offs, 23, 1), setr(offs, 24, 0), setr(offs, 25, 3);
  nrbmidparam(igesrecof(offs), sign, d, mu, mv, nv);
  EXPECT_EQ(sign, 0.0);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(mu, 0.5);
  EXPECT_EQ(mv, 1.5);
  EXPECT_EQ(nv, (std::array<double, 3>{0, 0, 1}));
  EXPECT_EQ(igesdirstate.srfpos, igesrecof(ruled));
  EXPECT_EQ(igesdirstate.srftype, 118);
}

TEST_F(Igesfinds, TrimmingDataNameTheCurvesByTheirNumbers) {
  Igestrim t;
  hxint base = 0;
  EXPECT_EQ(igessrftrim(1, t, base), 0);
  ASSERT_EQ(igessrftrim(6, t, base), -1);
  EXPECT_EQ(base, 1);
  EXPECT_EQ(t.po, kindof(bline));
  EXPECT_EQ(t.mo, kindof(mline));
  EXPECT_TRUE(t.pi.empty());
  EXPECT_EQ(t.dom[1], 1.0);
  // An offset surface on the trimmed surface is followed to its data.
  seti(offs, 18, trim);
  ASSERT_EQ(igessrftrim(5, t, base), -1);
  EXPECT_EQ(t.mo, kindof(mline));
  ASSERT_EQ(igesplntrim(2, t, base), -1);
  EXPECT_EQ(base, 1);
  EXPECT_EQ(igesplntrim(1, t, base), 0);
}

}  // namespace
