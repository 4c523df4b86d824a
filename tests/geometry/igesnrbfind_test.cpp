// The NURBS surfaces by their table number: the record of the 128 that
// holds a surface, through the shortcut of the current surface or the scan,
// a trimmed one's base record, identities, transformations, the trimmed
// flag and the description the evaluators take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesnrbfind.h"
#include "tests/geometry/nrbfix.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

hxtest::Nrbdata bilinear() {
  return hxtest::nrbpatch(2, 2, false, [](hxint i, hxint j, double p[4]) {
    p[0] = static_cast<double>(i), p[1] = static_cast<double>(j), p[2] = 0, p[3] = 1.0 + static_cast<double>(i);
  });
}

struct Igesnrbfinds : hxtest::Igessession {
  hxint e1 = 0, e2 = 0, eoff = 0, etrim = 0;
  void SetUp() override {
    hxtest::Igessession::SetUp();
    igesfilebegin("n.igs");
    hxtest::Nrbdata a = bilinear();
    // Rows (0 -1 0 | 1 0 0 | 0 0 1), T = (5, 6, 7).
    const double m[12] = {0, -1, 0, 5, 1, 0, 0, 6, 0, 0, 1, 7};
    std::copy(m, m + 12, a.mat);
    e1 = hxtest::nrbentity(a);
    hxtest::Nrbdata b = hxtest::nrbpatch(4, 3, true, [](hxint i, hxint j, double p[4]) {
      p[0] = static_cast<double>(i), p[1] = static_cast<double>(j), p[2] = static_cast<double>(i * j);
    });
    b.range[1] = 0.5;
    e2 = hxtest::nrbentity(b);
    const double n[3] = {0, 0, 1};
    eoff = hxtest::nrboffset(e1, 0.5, n);
    etrim = hxtest::nrbtrimmed(e2);
    hxtest::nrbcommit();
  }
};

TEST_F(Igesnrbfinds, ScanShortcutAndTrimmedBase) {
  ASSERT_EQ(igesdirstate.tablen[igesnurbs - 1], 4);
  struct Case {
    hxint n, rec;  // the entity whose record is found
  };
  for (const Case c : {Case{1, e1}, Case{2, e2}, Case{3, eoff}, Case{4, e2}}) {
    igesnrbinv();
    hxint b = -7, d = -7, miss = -7;
    igesnrbfind(c.n, b, d, miss);
    EXPECT_EQ(miss, 0) << c.n;
    EXPECT_EQ(b, igesrecof(c.rec)) << c.n;
    EXPECT_EQ(d, igesdw::words * (c.rec - 1)) << c.n;
    // Current now: the shortcut gives the same record.
    ASSERT_TRUE(igessetnrb(c.n));
    hxint b2 = -7, d2 = -7;
    igesnrbfind(c.n, b2, d2, miss);
    EXPECT_EQ(b2, b) << c.n;
    EXPECT_EQ(d2, d) << c.n;
  }
  // A number no entity carries: reported, b kept.
  hxint b = -7, d = 0, miss = 0;
  int end = 0;
  const auto out = hxtest::capturefd(1, [&] { igesnrbfind(9, b, d, miss); }, end);
  EXPECT_EQ(miss, 1);
  EXPECT_EQ(b, -7);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Could not find object number   9 of type nurbs surface");
}

TEST_F(Igesnrbfinds, IdentityTransformationAndTrimmedFlag) {
  hxint id[3] = {}, level = -1;
  igesdirset(e2, igesdw::level, 3);
  igesnrbid(2, id, level);
  EXPECT_EQ(id[0], igesdirget(e2, igesdw::key));
  EXPECT_EQ(id[1], basenamepack("n.igs"));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(igesdirstate.nrbnum, 0);
  double t[3], r[9];
  ASSERT_EQ(igesnrbxf(1, t, r, 0), Status::ok);
  EXPECT_EQ(std::vector<double>(t, t + 3), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(std::vector<double>(r, r + 9), (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1}));
  ASSERT_EQ(igesnrbxf(1, t, r, 1), Status::ok);
  EXPECT_EQ(std::vector<double>(r, r + 9), (std::vector<double>{0, -1, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(igesdirstate.nrbnum, 1);
  EXPECT_EQ(igesnrbxf(5, t, r, 0), Status::failed);
  EXPECT_EQ(r[0], 1.0);
  for (const hxint n : {1, 2, 3, 4}) {
    hxint flag = 7, e = 7;
    igesnrbtrim(n, flag, e);
    EXPECT_EQ(flag, n == 4 ? -1 : 0) << n;
    EXPECT_EQ(e, n == 4 ? etrim : 0) << n;
  }
}

TEST_F(Igesnrbfinds, DescriptionOffsetStateAndScratchRoom) {
  Nrbdesc d;
  ASSERT_EQ(igesnrbget(4, d), Status::ok);  // the trimmed surface: its base's sizes
  EXPECT_EQ(d.s.ku, 4);
  EXPECT_EQ(d.s.kv, 3);
  EXPECT_TRUE(d.s.poly);
  EXPECT_EQ(d.nk, 14);
  EXPECT_EQ(d.nwp, 48);
  EXPECT_EQ(d.u1, 0.5);
  EXPECT_EQ(nrboffstate.on, 0);
  EXPECT_EQ(d.rec[0], 2);
  EXPECT_GE(walen(wa::iges64), igesdirstate.dirwords + nrbscratchwords(d.s));
  ASSERT_EQ(igesnrbget(3, d), Status::ok);  // the offset surface: its base's, offset state on
  EXPECT_EQ(d.s.ku, 2);
  EXPECT_FALSE(d.s.poly);
  EXPECT_EQ(nrboffstate.on, 1);
  EXPECT_EQ(nrboffstate.netstate, -1);
  EXPECT_EQ(nrboffstate.offpar, igesrecof(eoff));
  EXPECT_EQ(nrboffstate.base.nk, 8);
  EXPECT_EQ(igesdirstate.nrbnum, 3);
  EXPECT_EQ(igesdirstate.nrbpar, igesrecof(e1));
  ASSERT_EQ(igesnrbget(1, d), Status::ok);
  EXPECT_EQ(nrboffstate.on, 0);
  // A record whose sizes no kernel takes: refused, nothing described.
  igesparsetint(igesrecof(e1), 16, 250);
  EXPECT_EQ(igesnrbget(1, d), Status::failed);
  EXPECT_EQ(d.nk, 0);
}

}  // namespace
