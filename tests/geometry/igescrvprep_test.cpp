// The derived words of IGES curve records: arc angles, the canonical forms
// of conics, chord-length parameters, composed transformations and the
// parameter lengths of composite members.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/iges/igescrvprep.h"
#include "geometry/iges/igesdir.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

constexpr double pi = std::numbers::pi;

struct Igescrvprep : hxtest::Igessession {
  // A record of type t whose words from P[first] are the values.
  static hxint record(hxint t, hxint first, const std::vector<double>& v, hxint len = 40) {
    if (igesdircount() == 0) igesfilebegin("c.igs");
    const hxint e = igesdirnew();
    igesdirset(e, igesdw::type, t);
    const hxint off = igesrecnew(e, len);
    for (std::size_t k = 0; k < v.size(); ++k) igesparsetreal(off, first + static_cast<hxint>(k), v[k]);
    return off;
  }
  static double P(hxint off, hxint k) { return igesparreal(off, k); }
};

TEST_F(Igescrvprep, ArcsRunCounterclockwiseFromAStartAngleInZeroToTwoPi) {
  struct Case {
    std::array<double, 6> pts;  // centre, start, end
    double a0, da, r;
  };
  const Case cases[] = {
      {{0, 0, 1, 0, 0, 1}, 0.0, pi / 2, 1.0},
      {{0, 0, 0, 1, 1, 0}, pi / 2, 3 * pi / 2, 1.0},
      {{1, 1, 3, 1, 3, 1}, 0.0, 2 * pi, 2.0},           // closed
      {{0, 0, 0, -2, 2, 0}, 3 * pi / 2, pi / 2, 2.0},   // start below the centre
      {{0, 0, 0, 0, 1, 0}, 0.0, 2 * pi, 0.0},           // start on the centre: no direction
  };
  for (const Case& c : cases) {
    std::vector<double> v{5.0};
    v.insert(v.end(), c.pts.begin(), c.pts.end());
    const hxint off = record(100, 14, v);
    igesarcprep(off);
    EXPECT_NEAR(P(off, 21), c.a0, 1e-12) << c.pts[2] << " " << c.pts[3];
    EXPECT_NEAR(P(off, 22), c.da, 1e-12) << c.pts[2] << " " << c.pts[3];
    EXPECT_NEAR(P(off, 23), c.r, 1e-15);
    EXPECT_GE(P(off, 21), 0.0);
    EXPECT_LT(P(off, 21), 2 * pi);
    EXPECT_EQ(P(off, 14), 5.0);  // ZT kept
  }
}

// The ellipse x^2/4 + y^2 = 1 both ways round; the parabola y = x^2 run
// backwards; a cross term below the tolerance is no rotation; a hyperbola;
// coefficients of no conic.
TEST_F(Igescrvprep, ConicsGetTheirCanonicalFormKindAndParameterRun) {
  // A B C D E F ZT X1 Y1 X2 Y2
  hxint off = record(104, 16, {0.25, 0, 1, 0, 0, -1, 3, 2, 0, 0, 1});
  igesconicprep(off);
  EXPECT_EQ(igesparint(off, 14), conicellipse);
  EXPECT_DOUBLE_EQ(P(off, 29), 2.0);
  EXPECT_DOUBLE_EQ(P(off, 30), 1.0);
  EXPECT_EQ(P(off, 19), 0.0);
  EXPECT_EQ(P(off, 20), 0.0);
  EXPECT_NEAR(P(off, 27), 0.0, 1e-15);
  EXPECT_NEAR(P(off, 28), pi / 2, 1e-15);
  EXPECT_EQ(P(off, 22), 3.0);
  off = record(104, 16, {0.25, 0, 1, 0, 0, -1, 3, 0, 1, 2, 0});
  igesconicprep(off);
  EXPECT_NEAR(P(off, 27), pi / 2, 1e-15);
  EXPECT_NEAR(P(off, 28), 3 * pi / 2, 1e-15);
  // The same ellipse with all signs changed is the same curve.
  off = record(104, 16, {-0.25, 0, -1, 0, 0, 1, 3, 2, 0, 0, 1});
  igesconicprep(off);
  EXPECT_EQ(igesparint(off, 14), conicellipse);
  EXPECT_DOUBLE_EQ(P(off, 29), 2.0);
  EXPECT_NEAR(P(off, 28), pi / 2, 1e-15);

  off = record(104, 16, {1, 0, 0, 0, -1, 0, 0, 1, 1, -1, 1});
  igesconicprep(off);
  EXPECT_EQ(igesparint(off, 14), conicparabx);
  EXPECT_EQ(P(off, 27), -1.0);
  EXPECT_EQ(P(off, 28), 2.0);
  EXPECT_EQ(P(off, 29), -1.0);
  // x = -y^2: a parabola in y.
  off = record(104, 16, {0, 0, 1, 1, 0, 0, 0, -1, 1, -4, 2});
  igesconicprep(off);
  EXPECT_EQ(igesparint(off, 14), conicparaby);
  EXPECT_EQ(P(off, 27), 1.0);
  EXPECT_EQ(P(off, 28), 1.0);
  EXPECT_EQ(P(off, 29), 1.0);

  off = record(104, 16, {1, 1e-12, 1, 0, 0, -1, 0, 1, 0, 0, 1});
  igesconicprep(off);
  EXPECT_EQ(P(off, 17), 0.0);
  EXPECT_EQ(igesparint(off, 14), conicellipse);

  // x^2 - y^2 = 1 from (1, 0) to (sqrt 2, 1), opening along x.
  off = record(104, 16, {1, 0, -1, 0, 0, -1, 0, 1, 0, std::sqrt(2.0), 1});
  igesconicprep(off);
  EXPECT_EQ(igesparint(off, 14), conichyperx);
  EXPECT_DOUBLE_EQ(P(off, 30), 1.0);
  EXPECT_DOUBLE_EQ(P(off, 31), 1.0);
  EXPECT_NEAR(P(off, 27), 0.0, 1e-15);
  EXPECT_NEAR(P(off, 28), pi / 4, 1e-15);  // y = b tan q - K: tan q = 1
  // xy = 1 turned by 45 degrees: a hyperbola of semi-axes sqrt 2 on a new frame.
  off = record(104, 16, {0, 1, 0, 0, 0, -1, 0, 1, 1, 2, 0.5});
  igesconicprep(off);
  EXPECT_NEAR(P(off, 17), pi / 4, 1e-15);
  EXPECT_EQ(igesparint(off, 14), conichyperx);
  EXPECT_NEAR(P(off, 30), std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(P(off, 23), std::sqrt(2.0), 1e-14);  // (1, 1) on the new x axis
  EXPECT_NEAR(P(off, 24), 0.0, 1e-14);

  // x^2 + y^2 + 1 = 0 has no points: kind 0, the words untouched.
  off = record(104, 16, {1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1});
  igesparsetreal(off, 27, 9.0);
  igesconicprep(off);
  EXPECT_EQ(igesparint(off, 14), conicnone);
  EXPECT_EQ(P(off, 16), 1.0);
  EXPECT_EQ(P(off, 27), 9.0);
}

TEST_F(Igescrvprep, ChordParametersAreNormalisedBetweenZeroAndOne) {
  const std::vector<double> pts{0, 0, 0, 3, 4, 0, 3, 4, 5, 3, 4, 15};
  std::vector<double> t(4);
  igeschordpar(4, pts, t);
  EXPECT_EQ(t, (std::vector<double>{0.0, 0.25, 0.5, 1.0}));  // chords 5, 5, 10
  // All points the same: the inner parameters stay 0, the last is 1.
  const std::vector<double> same(9, 2.0);
  std::vector<double> u(3, 7.0);
  igeschordpar(3, same, u);
  EXPECT_EQ(u, (std::vector<double>{0.0, 0.0, 1.0}));
}

TEST_F(Igescrvprep, ATransformationEntityIsAppliedAfterTheEntitysOwn) {
  std::array<double, 12> target{1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0};  // moves by (0, 1, 0)
  const std::array<double, 12> other{0, -1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0};  // 90 degrees about z, then (1, 0, 0)
  igesxfcompose(target, other);
  auto map = [&](double x, double y, double z) {
    return std::array<double, 3>{target[0] * x + target[1] * y + target[2] * z + target[3],
                                 target[4] * x + target[5] * y + target[6] * z + target[7],
                                 target[8] * x + target[9] * y + target[10] * z + target[11]};
  };
  EXPECT_EQ(map(0, 0, 0), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(map(1, 0, 0), (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(map(0, 0, 2), (std::array<double, 3>{0, 0, 2}));
}

TEST_F(Igescrvprep, MembersHaveTheParameterLengthsOfTheirTypes) {
  const hxint arc = record(100, 22, {-1.5});
  const hxint conic = record(104, 28, {2.5});
  // A 112 of 2 segments: T(1..3) = 0.5, 1, 4.
  const hxint spline = record(112, 16, {0.5, 1.0, 4.0});
  igesparsetint(spline, 14, 2);
  // A 126 of m = 4 control points and order k = 3: V0, V1 at P[18 + 5m + k].
  const hxint nurbs = record(126, 18 + 23, {0.25, 0.75}, 60);
  igesparsetint(nurbs, 14, 4);
  igesparsetint(nurbs, 15, 3);
  struct Case {
    hxint off, type;
    double len;
  };
  for (const Case& c : {Case{arc, 100, 1.5}, Case{conic, 104, 2.5}, Case{arc, 106, 1.0}, Case{arc, 110, 1.0},
                        Case{spline, 112, 3.5}, Case{nurbs, 126, 0.5}, Case{arc, 116, -7.0}}) {
    double len = -7.0;
    igesmemberlen(c.off, c.type, len);
    EXPECT_EQ(len, c.len) << c.type;
  }
}

TEST_F(Igescrvprep, ANewCurveRecordTakesTheNextCurveNumberAndTheIdentity) {
  igesfilebegin("h.igs");
  const hxint a = record(110, 14, {9, 9, 9}), b = record(142, 14, {});
  igesparsetreal(a, 5, 7.0);
  igescrvhead(a);
  igescoshead(b);
  igescrvhead(b);
  EXPECT_EQ(igesparint(a, igespw::kindnum), 1);
  EXPECT_EQ(igesparint(b, igespw::kindnum), 2);
  igescoshead(b);
  EXPECT_EQ(igesparint(b, igespw::kindnum), 2);  // the second curve on a surface
  const double id[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  for (int w = 0; w < 12; ++w) EXPECT_EQ(P(a, 2 + w), id[w]) << w;
  EXPECT_EQ(P(a, 14), 9.0);
}

}  // namespace
