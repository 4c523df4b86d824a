// The dual template ring kernel on plane rings: corners, template choice,
// side lengths and partners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "quadmesh/factors/ringtmpl.h"
#include "tests/quadmesh/qmfixture.h"

using namespace hx;

namespace {

// A ring through the points (counterclockwise about +z), its axes from the
// neighbours.
std::vector<Ringnode> ringof(const std::vector<Vec3>& pts) {
  const std::size_t n = pts.size();
  std::vector<Ringnode> r(n);
  for (std::size_t j = 0; j < n; ++j) {
    r[j].index = static_cast<hxint>(j);
    r[j].p = pts[j];
    r[j].normal = {0, 0, 1};
    r[j].along = unit(pts[(j + 1) % n] - pts[(j + n - 1) % n]);
    r[j].across = cross(r[j].normal, r[j].along);
  }
  return r;
}

std::vector<Vec3> polygon(hxint n, double turn0 = 0.0) {
  std::vector<Vec3> p;
  for (hxint k = 0; k < n; ++k) {
    const double a = turn0 + 2.0 * M_PI * double(k) / double(n);
    p.push_back({std::cos(a), std::sin(a), 0});
  }
  return p;
}

// Points along the straight sides of the polygon of corners c, with m[k]
// nodes on side k after its corner.
std::vector<Vec3> sided(const std::vector<Vec3>& c, const std::vector<int>& m) {
  std::vector<Vec3> p;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const Vec3 a = c[k], b = c[(k + 1) % c.size()];
    for (int i = 0; i <= m[k]; ++i) p.push_back(a + (double(i) / double(m[k] + 1)) * (b - a));
  }
  return p;
}

void expectpaired(const std::vector<Ringnode>& r, const std::string& name) {
  for (std::size_t j = 0; j < r.size(); ++j) {
    ASSERT_GE(r[j].partner, 0) << name << " " << j;
    EXPECT_NE(r[j].partner, static_cast<hxint>(j)) << name << " " << j;
    EXPECT_EQ(r[static_cast<std::size_t>(r[j].partner)].partner, static_cast<hxint>(j)) << name << " " << j;
  }
}

}  // namespace

TEST(Qmringtmpl, TemplateByCorners) {
  {
    // No corner: four sides.
    auto r = ringof(polygon(12));
    Ringlayout l = ringtemplate(r, 70);
    EXPECT_EQ(l.ncorners(), 0);
    EXPECT_EQ(l.sharpangle, 180.0);
    EXPECT_EQ(l.sharpest, 0);
    EXPECT_EQ(l.q, 4);
    EXPECT_EQ(l.lengths, (std::vector<hxint>{3, 3, 3, 3}));
    expectpaired(r, "12");
    EXPECT_NEAR(r[1].t1, 30.0, 1e-6);
    r = ringof(polygon(10));
    l = ringtemplate(r, 70);
    EXPECT_EQ(l.lengths, (std::vector<hxint>{2, 3, 2, 3}));
  }
  {
    // One corner: a circle's arc closed by a tip.
    const auto drop = [](hxint n) {
      std::vector<Vec3> p{{2, 0, 0}};
      for (hxint k = 0; k < n - 1; ++k) {
        const double a = M_PI / 6.0 + (5.0 * M_PI / 3.0) * double(k) / double(n - 2);
        p.push_back({std::cos(a), std::sin(a), 0});
      }
      return p;
    };
    auto r = ringof(drop(10));
    Ringlayout l = ringtemplate(r, 70);
    ASSERT_EQ(l.ncorners(), 1);
    EXPECT_EQ(l.corners[0], 0);
    EXPECT_EQ(l.sharpest, 0);
    EXPECT_EQ(l.q, 8);
    EXPECT_EQ(l.lengths, std::vector<hxint>(8, 1));
    EXPECT_EQ(l.starts.front(), 2);
    EXPECT_EQ(r[0].partner, 1);
    r = ringof(drop(20));
    l = ringtemplate(r, 70);
    EXPECT_EQ(l.lengths, (std::vector<hxint>{3, 2, 2, 2, 2, 2, 2, 3}));
    expectpaired(r, "drop 20");
    r = ringof(drop(8));
    EXPECT_EQ(ringtemplate(r, 70).q, 0);
  }
  {
    // Two corners at 3 and 11 of 16: a lens, O = P = 6.
    std::vector<Vec3> p(16);
    const double R = 2.5, half = std::asin(2.0 / R);
    for (int k = 0; k < 8; ++k) {
      const double a = M_PI / 2.0 - half + 2.0 * half * double(k) / 8.0;
      p[static_cast<std::size_t>(3 + k)] = {R * std::cos(a), R * std::sin(a) - 1.5, 0};
      p[static_cast<std::size_t>((11 + k) % 16)] = {-R * std::cos(a), 1.5 - R * std::sin(a), 0};
    }
    auto r = ringof(p);
    const Ringlayout l = ringtemplate(r, 40);
    EXPECT_EQ(l.corners, (std::vector<hxint>{3, 11}));
    EXPECT_EQ(l.q, 6);
    EXPECT_EQ(l.lengths, std::vector<hxint>(6, 2));
    expectpaired(r, "lens");
  }
  {
    // Three corners (none at node 0, which is listed last): runs of 2
    // give six sides of one; runs of 6, 2 and 2 fail the ten-sided choice.
    const std::vector<Vec3> tri{{0, 0, 0}, {4, 0, 0}, {2, 3, 0}};
    std::vector<Vec3> p = sided(tri, {3, 3, 3});
    std::rotate(p.rbegin(), p.rbegin() + 1, p.rend());
    auto r = ringof(p);
    Ringlayout l = ringtemplate(r, 70);
    EXPECT_EQ(l.corners, (std::vector<hxint>{1, 5, 9}));
    EXPECT_EQ(l.q, 6);
    EXPECT_EQ(l.lengths, std::vector<hxint>(6, 1));
    expectpaired(r, "triangle");
    p = sided(tri, {7, 3, 3});
    std::rotate(p.rbegin(), p.rbegin() + 1, p.rend());  // corners at 1, 9, 13
    r = ringof(p);
    l = ringtemplate(r, 70);
    EXPECT_EQ(l.corners, (std::vector<hxint>{1, 9, 13}));
    EXPECT_EQ(l.q, 0);
  }
  {
    // Four corners: a square of three nodes a side.
    auto r = ringof(sided({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}, {2, 2, 2, 2}));
    const Ringlayout l = ringtemplate(r, 70);
    EXPECT_EQ(l.ncorners(), 4);
    EXPECT_EQ(l.q, 4);
    EXPECT_EQ(l.starts, (std::vector<hxint>{0, 3, 6, 9}));
    EXPECT_EQ(l.lengths, (std::vector<hxint>{3, 3, 3, 3}));
    expectpaired(r, "square");
  }
  {
    // Past 12 corners: no template, with its message.
    auto r = ringof(polygon(13));
    Ringlayout l;
    const std::string out = hxtest::printed([&] { l = ringtemplate(r, 20); });
    EXPECT_EQ(l.ncorners(), 13);
    EXPECT_EQ(l.q, 0);
    EXPECT_EQ(out, "ringtemplate: more than 12 corners\n");
  }
}

TEST(Qmringtmpl, PairRing) {
  std::vector<Ringnode> r(8);
  pairring(r, 3, 3, 5);
  EXPECT_EQ(r[3].partner, 5);
  EXPECT_EQ(r[5].partner, 3);
  // Forward past n - 1 and backward past 0.
  pairring(r, 6, 1, 1);
  EXPECT_EQ(r[6].partner, 1);
  EXPECT_EQ(r[7].partner, 0);
  EXPECT_EQ(r[0].partner, 7);
  EXPECT_EQ(r[1].partner, 6);
}
