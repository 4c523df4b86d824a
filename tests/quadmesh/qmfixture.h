// Hand-made polygon surfaces for the quad mesher's tests: flat grids of
// unit cells (quadrilaterals, or two triangles a cell), their boundary
// counterclockwise about +z and numbered first, and small measures of them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/runmode.h"
#include "core/runreset.h"
#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/factors/factjoin.h"
#include "quadmesh/psurf/qmconvert.h"
#include "quadmesh/qmpsurf.h"
#include "quadmesh/qmregion.h"
#include "tests/support/capture.h"

namespace hxtest {

// What f prints through the message printer (without the interface), in
// one string of lines.
inline std::string printed(const std::function<void()>& f) {
  const hx::hxint keep = hx::runmode.guiflag;
  hx::setguiflag(0);
  int status = 0;
  std::string all;
  for (const std::string& l : capturefd(1, f, status)) all += l + "\n";
  hx::setguiflag(keep);
  return all;
}

// The nx x ny cells of size h from o in the plane z = o.z (or on the
// height function f of x and y), surface number id.
inline hx::Qmpsurf gridsurf(hx::hxint nx, hx::hxint ny, bool triangles = false, double h = 1.0, hx::Vec3 o = {},
                            hx::hxint id = 0, const std::function<double(double, double)>& f = {}) {
  const hx::hxint ni = nx + 1, nj = ny + 1;
  std::vector<double> x, y, z;
  for (hx::hxint j = 0; j < nj; ++j)
    for (hx::hxint i = 0; i < ni; ++i) {
      const double px = o.x + h * double(i), py = o.y + h * double(j);
      x.push_back(px), y.push_back(py), z.push_back(f ? f(px, py) : o.z);
    }
  hx::Qmpsurflist l;
  (void)hx::qmnetpsurf(l, id, x.data(), y.data(), z.data(), ni, nj, 1, hx::qmmergetol);
  hx::Qmpsurf s = std::move(l.front());
  if (triangles) {
    std::vector<hx::hxint> t;
    for (hx::hxint q = 0; q < s.nquad; ++q) {
      const hx::hxint* c = &s.quad[static_cast<std::size_t>(4 * q)];
      t.insert(t.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
    }
    s.tri = std::move(t);
    s.quad.clear();
    s.ntri = 2 * s.nquad;
    s.nquad = 0;
    hx::qmnodeelems(s);
  }
  return s;
}

// A factor's boundary from a file of "x y kind" lines in the plane z = 0
// (kind 1 on the region's curves, 0 on network paths; '#' lines are
// comments): false when it cannot be read.
inline bool readfactor(const std::string& name, std::vector<hx::Vec3>& pts, std::vector<hx::hxint>& kinds) {
  std::ifstream in(name);
  if (!in) return false;
  pts.clear(), kinds.clear();
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    double x = 0.0, y = 0.0;
    hx::hxint kind = 0;
    if (!(w >> x >> y >> kind)) return false;
    pts.push_back({x, y, 0.0}), kinds.push_back(kind);
  }
  return true;
}

// A quad mesh in the plane z = 0 from a file of "v x y" and "q a b c d"
// lines (nodes from 0; '#' lines are notes), its normals +z, its boundary
// nodes held; false when a line does not read or a quad names no node.
inline bool readquads(const std::string& name, hx::Qmjoined& m) {
  std::ifstream in(name);
  if (!in) return false;
  m = hx::Qmjoined{};
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    std::string kind;
    w >> kind;
    if (kind == "v") {
      double x = 0.0, y = 0.0;
      if (!(w >> x >> y)) return false;
      m.p.push_back({x, y, 0.0});
    } else if (kind == "q") {
      std::array<hx::hxint, 4> q{};
      if (!(w >> q[0] >> q[1] >> q[2] >> q[3])) return false;
      m.quads.push_back(q);
    } else {
      return false;
    }
  }
  for (const auto& q : m.quads)
    for (const hx::hxint v : q)
      if (v < 0 || v >= m.size()) return false;
  m.n.assign(m.p.size(), hx::Vec3{0.0, 0.0, 1.0});
  m.fixed.assign(m.p.size(), 0);
  m.quadfactor.assign(m.quads.size(), 0);
  hx::qmfixbndnodes(m);
  return true;
}

// The boundary loop is closed: every boundary edge i -> i + 1 is an edge of
// exactly one element, run in that element's own direction.
inline void expectloop(const hx::Qmpsurf& s, const std::string& name) {
  for (hx::hxint i = 0; i < s.nbnd; ++i) {
    const hx::hxint a = i, b = (i + 1) % s.nbnd;
    int runs = 0;
    for (hx::hxint e = 0; e < s.nelem(); ++e) {
      const auto c = s.corners(e);
      for (std::size_t k = 0; k < c.size(); ++k) runs += c[k] == a && c[(k + 1) % c.size()] == b;
    }
    EXPECT_EQ(runs, 1) << name << ": boundary edge " << a << "-" << b;
  }
}

// Twice the signed area about +z of element e.
inline double elemarea2(const hx::Qmpsurf& s, hx::hxint e) {
  const auto c = s.corners(e);
  double a = 0.0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const hx::Vec3 p = s.pos(c[k]), q = s.pos(c[(k + 1) % c.size()]);
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

// The area of the surface in 3D (quadrilaterals by their two diagonals).
inline double surfarea(const hx::Qmpsurf& s) {
  double a = 0.0;
  for (hx::hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    if (c.size() == 3)
      a += 0.5 * hx::norm(hx::cross(s.pos(c[1]) - s.pos(c[0]), s.pos(c[2]) - s.pos(c[0])));
    else
      a += 0.5 * hx::norm(hx::cross(s.pos(c[2]) - s.pos(c[0]), s.pos(c[3]) - s.pos(c[1])));
  }
  return a;
}

// A surface of the nodes p (the first nbnd the boundary loop) with the
// given triangles and quadrilaterals, its disk parameters zero and its
// node-to-element lists set.
inline hx::Qmpsurf mksurf(const std::vector<hx::Vec3>& p, std::vector<hx::hxint> tri, std::vector<hx::hxint> quad,
                          hx::hxint nbnd) {
  hx::Qmpsurf s;
  s.nnode = static_cast<hx::hxint>(p.size()), s.nbnd = nbnd;
  for (const hx::Vec3& q : p) s.x.push_back(q.x), s.y.push_back(q.y), s.z.push_back(q.z);
  s.u.assign(p.size(), 0.0), s.v.assign(p.size(), 0.0);
  s.tri = std::move(tri), s.quad = std::move(quad);
  s.ntri = static_cast<hx::hxint>(s.tri.size() / 3), s.nquad = static_cast<hx::hxint>(s.quad.size() / 4);
  hx::qmnodeelems(s);
  return s;
}

// The signed area of a plane polygon (counterclockwise positive).
inline double polyarea(const std::vector<std::array<double, 2>>& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    a += 0.5 * (p[i][0] * q[1] - q[0] * p[i][1]);
  }
  return a;
}

// The quad mesher's fill set for a test, and the state of its runs cleared
// after it, as a new process would find it.
struct Fillset {
  explicit Fillset(hx::Qmfill f) { hx::qmsetfill(std::move(f)); }
  ~Fillset() {
    hx::qmsetfill({});
    hx::runresetall();
  }
  Fillset(const Fillset&) = delete;
  Fillset& operator=(const Fillset&) = delete;
};

}  // namespace hxtest
