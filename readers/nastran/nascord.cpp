// The coordinate systems of a NASTRAN deck: see nascord.h.
#include "readers/nastran/nascord.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/vec3.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

bool unitvec(Vec3& v) {
  const double l2 = dot(v, v);
  if (!(l2 > 0.0)) return false;
  v = (1.0 / std::sqrt(l2)) * v;
  return true;
}

// The axes of three points: false when they span no system.
bool axes(const Vec3& p1, const Vec3& p2, const Vec3& p3, Nassys& s) {
  Vec3 z = p2 - p1;
  if (!unitvec(z)) return false;
  const Vec3 d = p3 - p1;
  Vec3 x = d - dot(d, z) * z;
  if (!unitvec(x)) return false;
  Vec3 y = cross(z, x);
  if (!unitvec(y)) return false;
  const Vec3 w[4] = {x, y, z, p1};
  for (int a = 0; a < 4; ++a) {
    s.w[3 * a] = w[a].x;
    s.w[3 * a + 1] = w[a].y;
    s.w[3 * a + 2] = w[a].z;
  }
  s.kind = -s.kind;
  return true;
}

Vec3 along(const Nassys& s, const Vec3& v) {
  return v.x * Vec3{s.w[0], s.w[1], s.w[2]} + v.y * Vec3{s.w[3], s.w[4], s.w[5]} + v.z * Vec3{s.w[6], s.w[7], s.w[8]};
}

}  // namespace

void nascordxf(double& x, double& y, double& z, const Nassys& s, bool vector) {
  Vec3 p{x, y, z};
  if (!vector && (s.kind == -3 || s.kind == -6)) {
    const double a = p.y * std::numbers::pi / 180.0;
    p = {p.x * std::cos(a), p.x * std::sin(a), p.z};
  } else if (!vector && (s.kind == -2 || s.kind == -5)) {
    // (R, theta, phi): theta the angle from the z axis, phi the azimuth
    // about it from the xz plane.
    const double t = p.y * std::numbers::pi / 180.0, f = p.z * std::numbers::pi / 180.0;
    p = {p.x * std::sin(t) * std::cos(f), p.x * std::sin(t) * std::sin(f), p.x * std::cos(t)};
  }
  Vec3 r = along(s, p);
  if (!vector) r = r + Vec3{s.w[9], s.w[10], s.w[11]};
  x = r.x;
  y = r.y;
  z = r.z;
}

bool nascordres() {
  Nasstate& n = st();
  const auto N = static_cast<hxint>(n.x.size());
  auto sys = [&](hxint c) { return std::as_const(n.systems).at(c); };
  for (bool changed = true; changed;) {
    changed = false;
    for (auto& [c, s] : n.systems) {
      if (s.kind >= 1 && s.kind <= 3) {
        hxint k[3];
        bool ready = true;
        for (int g = 0; g < 3; ++g) {
          k[g] = nasgrid(s.grid[g]);
          ready = ready && k[g] > 0 && n.cp[static_cast<std::size_t>(k[g] - 1)] == 0;
        }
        if (ready) {
          Vec3 p[3];
          for (int g = 0; g < 3; ++g) {
            const auto i = static_cast<std::size_t>(k[g] - 1);
            p[g] = {n.x[i], n.y[i], n.z[i]};
          }
          if (!axes(p[0], p[1], p[2], s)) return false;
          changed = true;
        }
      } else if (s.kind >= 4) {
        if (!axes({s.w[0], s.w[1], s.w[2]}, {s.w[3], s.w[4], s.w[5]}, {s.w[6], s.w[7], s.w[8]}, s)) return false;
        changed = true;
      }
      if (s.kind < 0 && s.rid != 0) {
        // A reference past the last system can never be met.
        const Nassys* r = sys(s.rid);
        if (r == nullptr) return false;
        if (r->resolved()) {
          // Through the reference's rectangular axes: its origin a point,
          // the system's axes vectors.
          Nassys flat = *r;
          flat.kind = -1;
          for (int a = 0; a < 3; ++a) nascordxf(s.w[3 * a], s.w[3 * a + 1], s.w[3 * a + 2], flat, true);
          nascordxf(s.w[9], s.w[10], s.w[11], flat, false);
          s.rid = 0;
          changed = true;
        }
      }
    }
    for (hxint i = 0; i < N; ++i) {
      hxint& c = n.cp[static_cast<std::size_t>(i)];
      if (c == 0) continue;
      const Nassys* s = sys(c);
      if (s == nullptr) return false;
      if (s->kind == 0) {
        c = 0;
        changed = true;
      } else if (s->resolved()) {
        nascordxf(n.x[static_cast<std::size_t>(i)], n.y[static_cast<std::size_t>(i)], n.z[static_cast<std::size_t>(i)],
                  *s, false);
        c = 0;
        changed = true;
      }
    }
  }
  for (const hxint c : n.cp)
    if (c != 0) return false;
  return true;
}

}  // namespace hx
