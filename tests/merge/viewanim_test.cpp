// The view animation's steps: the axis of a half turn with its sign rules,
// the frames of "av" (linear) and "avc" (cosine ease) between saved views,
// the extra frame of the last segment, a segment between one view and
// itself, and the end of the animation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/view/viewstate.h"
#include "merge/pictures/savedviews.h"
#include "merge/pictures/viewanim.h"

namespace {

using namespace hx;
constexpr double pi = std::numbers::pi;

void setslot(int v, const double rot[9], double cx, double cy, double cz, double zoom, double angle) {
  Savedview& s = merge::savedviews.slot[v - 1];
  for (int q = 0; q < 9; ++q) s.rot[q] = rot[q];
  s.centre[0] = cx;
  s.centre[1] = cy;
  s.centre[2] = cz;
  s.zoom = zoom;
  s.angle = angle;
}

// An animation through the views with the typed frame counts, as "av" or
// "avc" leaves it once its operands are read.
void start(hxint mode, const std::vector<hxint>& views, const std::vector<hxint>& typed) {
  viewanimreset();
  Viewanim& a = merge::viewanim;
  a.mode = mode;
  a.n = static_cast<hxint>(views.size());
  for (std::size_t q = 0; q < views.size(); ++q) a.views[q] = views[q];
  for (std::size_t q = 0; q < typed.size(); ++q) a.frames[q + 1] = typed[q] + 1;
}

struct Frame {
  double s, w;
  double rot[9], centre[3], zoom, angle;
};

// Every frame of the animation, as the picture of each would see the view.
std::vector<Frame> frames() {
  std::vector<Frame> out;
  const Viewanim& a = viewanim;
  for (int guard = 0; guard < 1000; ++guard) {
    if (a.counter == a.frames[a.k] && !animsegment()) break;
    animframe();
    Frame f{a.s, a.w, {}, {}, viewstate.zoom, viewstate.angle};
    for (int q = 0; q < 9; ++q) f.rot[q] = viewstate.rot[q];
    for (int q = 0; q < 3; ++q) f.centre[q] = viewstate.centre[q];
    out.push_back(f);
  }
  return out;
}

constexpr double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(Viewanim, HalfTurnAxesAndTheirSigns) {
  const double r2 = 1.0 / std::sqrt(2.0), r3 = 1.0 / std::sqrt(3.0);
  struct Case {
    double axis[3];      // the half turn's axis
    double expect[3];    // the axis the segment takes (the same line)
  };
  const Case cases[] = {
      {{1, 0, 0}, {1, 0, 0}},
      {{0, 1, 0}, {0, 1, 0}},
      {{0, 0, 1}, {0, 0, 1}},
      {{r2, r2, 0}, {r2, r2, 0}},
      {{r2, -r2, 0}, {-r2, r2, 0}},
      {{r2, 0, -r2}, {r2, 0, -r2}},
      {{0, r2, -r2}, {0, r2, -r2}},
      {{r3, -r3, r3}, {r3, -r3, r3}},
      {{-r3, r3, r3}, {-r3, r3, r3}},
      {{r3, r3, -r3}, {r3, r3, -r3}},
  };
  for (const Case& c : cases) {
    // The half turn 2 a a^T - I, exact where the axis has zeros.
    double half[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) half[i + 3 * j] = 2 * c.axis[i] * c.axis[j] - (i == j ? 1 : 0);
    setslot(1, identity, 0, 0, 0, 1, 0.3);
    setslot(2, half, 0, 0, 0, 1, 0.3);
    start(1, {1, 2}, {3});
    ASSERT_TRUE(animsegment());
    EXPECT_DOUBLE_EQ(viewanim.theta, pi);
    for (int q = 0; q < 3; ++q)
      EXPECT_NEAR(viewanim.axis[q], c.expect[q], 1e-12) << c.axis[0] << " " << c.axis[1] << " " << c.axis[2];
    // The full turn about the axis found is the second view.
    double back[9];
    axisrotation(viewanim.axis, viewanim.theta, back);
    for (int q = 0; q < 9; ++q) EXPECT_NEAR(back[q], half[q], 1e-12);
  }
}

TEST(Viewanim, LinearFramesTurnAboutTheAxisBetweenTheViews) {
  const double x[3] = {1, 0, 0};
  double quarter[9];
  axisrotation(x, pi / 2, quarter);
  // The first view turned a little about z, so that R(b) R(a)^T is no
  // plain axis turn of either.
  const double z[3] = {0, 0, 1};
  double first[9], second[9];
  axisrotation(z, 0.3, first);
  // second = quarter * first
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += quarter[i + 3 * k] * first[k + 3 * j];
      second[i + 3 * j] = s;
    }
  setslot(3, first, 0, 0, 0, 1, 0.3);
  setslot(4, second, 2, 4, 6, 3, 0.5);
  // 4 frames typed: 5 a segment, and one more as the last segment.
  start(1, {3, 4}, {4});
  const std::vector<Frame> f = frames();
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(viewanim.k, 0);
  EXPECT_NEAR(viewanim.theta, pi / 2, 1e-12);
  for (int q = 0; q < 3; ++q) EXPECT_NEAR(viewanim.axis[q], x[q], 1e-12);
  for (std::size_t n = 0; n < f.size(); ++n) {
    const double w = static_cast<double>(n) / 6.0;
    EXPECT_NEAR(f[n].w, w, 1e-12);
    EXPECT_NEAR(f[n].s, 1.0 - w, 1e-12);
    EXPECT_NEAR(f[n].centre[0], 2 * w, 1e-12);
    EXPECT_NEAR(f[n].centre[1], 4 * w, 1e-12);
    EXPECT_NEAR(f[n].centre[2], 6 * w, 1e-12);
    EXPECT_NEAR(f[n].zoom, 1 + 2 * w, 1e-12);
    EXPECT_NEAR(f[n].angle, 0.3 + 0.2 * w, 1e-12);
    double turn[9], expect[9];
    axisrotation(x, w * pi / 2, turn);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0;
        for (int k = 0; k < 3; ++k) s += turn[i + 3 * k] * first[k + 3 * j];
        expect[i + 3 * j] = s;
      }
    for (int q = 0; q < 9; ++q) EXPECT_NEAR(f[n].rot[q], expect[q], 1e-12) << n;
  }
  // The first frame is the first view exactly.
  for (int q = 0; q < 9; ++q) EXPECT_EQ(f[0].rot[q], first[q]);
}

TEST(Viewanim, CosineFramesAndASegmentOntoItsOwnView) {
  setslot(5, identity, 0, 0, 0, 1, 0.3);
  setslot(6, identity, 2, 0, 0, 1, 0.3);
  // One frame typed: 2 a segment. The second segment joins view 6 to
  // itself: no extra frame, no turn, and nothing moves.
  start(2, {5, 6, 6}, {1, 1});
  const std::vector<Frame> f = frames();
  ASSERT_EQ(f.size(), 4u);
  const double s[4] = {1.0, 0.5, 1.0, 0.5};
  const double cx[4] = {0.0, 1.0, 2.0, 2.0};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(f[n].s, s[n], 1e-12) << n;
    EXPECT_NEAR(f[n].centre[0], cx[n], 1e-12) << n;
  }
  EXPECT_EQ(viewanim.theta, 0.0);
  EXPECT_EQ(viewanim.axis[2], 1.0);
  EXPECT_EQ(viewanim.k, 0);

  // One view only: no segment, nothing drawn.
  start(2, {5}, {});
  EXPECT_TRUE(frames().empty());
}

}  // namespace
