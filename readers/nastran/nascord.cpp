// The coordinate systems of a NASTRAN deck: see nascord.h.
#include "readers/nastran/nascord.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <numbers>
#include <utility>

#include "core/vec3.h"
#include "input/message.h"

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

namespace {

// The entry name of a system's kind.
std::string cordname(const Nassys& s) {
  static constexpr const char* names[] = {"", "CORD1R", "CORD1S", "CORD1C", "CORD2R", "CORD2S", "CORD2C"};
  const hxint k = s.kind < 0 ? -s.kind : s.kind;
  return k >= 1 && k <= 6 ? names[k] : "";
}

}  // namespace

std::string cordtext(hxint c, const Nassys& s) {
  return cordname(s) + " " + std::to_string(c) + " at line " + nasline(s.line);
}

namespace {

// Why system c never resolves (a grid point's CP, or a reference, names
// it): it is not defined, its CORD1 names a grid the deck does not have,
// or its references or grids lead back to it.
std::string whynot(hxint c) {
  const Nasstate& n = st();
  std::vector<hxint> seen;
  for (;;) {
    const Nassys* s = n.systems.at(c);
    if (s == nullptr || s->kind == 0) return "the deck does not define coordinate system " + std::to_string(c);
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) {
      std::string t;
      for (const hxint k : seen) t += (t.empty() ? "" : ", ") + std::to_string(k);
      return "coordinate systems " + t + " refer to one another in a cycle";
    }
    seen.push_back(c);
    if (s->kind >= 1 && s->kind <= 3) {
      hxint next = 0;
      for (const hxint g : s->grid) {
        const hxint k = nasgrid(g);
        if (k == 0) return cordtext(c, *s) + " names grid " + std::to_string(g) + ", which the deck does not have";
        if (next == 0 && n.cp[static_cast<std::size_t>(k - 1)] != 0) next = n.cp[static_cast<std::size_t>(k - 1)];
      }
      if (next == 0) return cordtext(c, *s) + " does not resolve";
      c = next;
    } else if (s->rid != 0) {
      c = s->rid;
    } else {
      return cordtext(c, *s) + " does not resolve";
    }
  }
}

// The refusal of grid point i (node index from 0) left in system c: the
// grid, its line, the system and why it never resolves.
void refusegrid(hxint i, hxint c) {
  Nasstate& n = st();
  hxint id = 0, line = 0, others = -1;
  for (const hxint k : n.cp) others += k == c ? 1 : 0;
  Nassweep s({"GRID"});
  while (s.next()) {
    if (id == 0 && s.e.is(2, naskind::integer) && nasgrid(s.e.ival[1]) == i + 1) {
      id = s.e.ival[1];
      line = s.e.line;
    }
    s.skiprest();
  }
  const Nassys* sys = n.systems.at(c);
  std::string t = " error - GRID " + std::to_string(id) + " at line " + nasline(line);
  if (others > 0) t += " (and " + std::to_string(others) + (others == 1 ? " other grid)" : " other grids)");
  t += " is given in coordinate system " + std::to_string(c);
  t += sys == nullptr || sys->kind == 0 ? ", which the deck does not define" : ", which never resolves: " + whynot(c);
  putmsgtext(t);
}

}  // namespace

bool nascordres() {
  Nasstate& n = st();
  const auto N = static_cast<hxint>(n.x.size());
  auto sys = [&](hxint c) { return std::as_const(n.systems).at(c); };
  auto nospan = [&](hxint c, const Nassys& s) {
    putmsgtext(" error - the three points of " + cordtext(c, s) + " span no coordinate system");
    return false;
  };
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
          if (!axes(p[0], p[1], p[2], s)) return nospan(c, s);
          changed = true;
        }
      } else if (s.kind >= 4) {
        // Its points A, B and C are given in the coordinates of its
        // reference system, curvilinear ones too: carried into the basic
        // system once that is resolved.
        if (s.rid != 0) {
          const Nassys* r = sys(s.rid);
          if (r == nullptr || r->kind == 0) {
            putmsgtext(" error - " + cordtext(c, s) + " is given in coordinate system " + std::to_string(s.rid) +
                       ", which the deck does not define");
            return false;
          }
          if (!r->resolved()) continue;
          for (int a = 0; a < 3; ++a) nascordxf(s.w[3 * a], s.w[3 * a + 1], s.w[3 * a + 2], *r, false);
          s.rid = 0;
        }
        if (!axes({s.w[0], s.w[1], s.w[2]}, {s.w[3], s.w[4], s.w[5]}, {s.w[6], s.w[7], s.w[8]}, s)) return nospan(c, s);
        changed = true;
      }
    }
    for (hxint i = 0; i < N; ++i) {
      hxint& c = n.cp[static_cast<std::size_t>(i)];
      if (c == 0) continue;
      const Nassys* s = sys(c);
      if (s == nullptr || s->kind == 0) {
        // A system the deck does not define: no place for the grid.
        refusegrid(i, c);
        return false;
      }
      if (s->resolved()) {
        nascordxf(n.x[static_cast<std::size_t>(i)], n.y[static_cast<std::size_t>(i)], n.z[static_cast<std::size_t>(i)],
                  *s, false);
        c = 0;
        changed = true;
      }
    }
  }
  for (hxint i = 0; i < N; ++i)
    if (const hxint c = n.cp[static_cast<std::size_t>(i)]; c != 0) {
      refusegrid(i, c);
      return false;
    }
  return true;
}

void nascordvec(double& x, double& y, double& z, const Nassys& s, const Vec3& at) {
  const Vec3 X{s.w[0], s.w[1], s.w[2]}, Y{s.w[3], s.w[4], s.w[5]}, Z{s.w[6], s.w[7], s.w[8]};
  const Vec3 q = at - Vec3{s.w[9], s.w[10], s.w[11]};
  const double lx = dot(q, X), ly = dot(q, Y), lz = dot(q, Z);
  Vec3 e[3] = {X, Y, Z};
  if (s.kind == -3 || s.kind == -6) {
    // (R, theta, z): radial, tangential, axial; on the axis theta is 0.
    const double t = std::atan2(ly, lx);
    e[0] = std::cos(t) * X + std::sin(t) * Y;
    e[1] = -std::sin(t) * X + std::cos(t) * Y;
  } else if (s.kind == -2 || s.kind == -5) {
    // (R, theta, phi): theta from the z axis, phi about it.
    const double f = std::atan2(ly, lx), t = std::atan2(std::sqrt(lx * lx + ly * ly), lz);
    const Vec3 r = std::cos(f) * X + std::sin(f) * Y;
    e[0] = std::sin(t) * r + std::cos(t) * Z;
    e[1] = std::cos(t) * r - std::sin(t) * Z;
    e[2] = -std::sin(f) * X + std::cos(f) * Y;
  }
  const Vec3 v = x * e[0] + y * e[1] + z * e[2];
  x = v.x;
  y = v.y;
  z = v.z;
}

}  // namespace hx
