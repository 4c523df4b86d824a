// The properties (406, form 11) of the IGES elements: the material values
// that find or make a material of their own, a shell's thickness, material
// direction, surface loads and face pressures, a beam's cross section
// (found or made), releases, offsets, label material and beam loads, and
// the links of the label materials. See igesfe.h.
#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/vec3.h"
#include "core/scratchrec.h"
#include "core/wordops.h"
#include "part/meshcounts.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "readers/frame/rdsections.h"
#include "readers/iges/igesfe.h"

namespace hx {

namespace {

constexpr hxint firstvalue = igeslabel::values;  // the parameter words of the 13 values: 21 to 33
constexpr hxint madefromprops = igeslabel::origin;

bool isunset(double v) { return v == unsetreal; }

// Where the values of a property type go among the 13: the first word and
// the count (3 a triple, 1 a value); -1 for a type of no material value.
int slotof(hxint type, int& n) {
  n = 3;
  switch (type) {
    case 1: return 0;
    case 2: return 3;
    case 5: n = 1; return 6;
    case 3: return 7;
    case 6: return 10;
    default: return -1;
  }
}

bool takes(const Igesopts& o, hxint lc) {
  if (o.lccount == 0) return true;
  return lc >= 1 && lc <= igeslcmax && o.lcset.test(static_cast<std::size_t>(lc - 1));
}

hxint nearest(double v) { return std::isfinite(v) && std::fabs(v) < 1e15 ? static_cast<hxint>(v + 0.5) : 0; }

// The parameter records of the properties (406 of the file's entries
// first..last) that the element whose parameters start at off points to,
// in order: the pointers after its associativities.
std::vector<hxint> propsof(hxint off, hxint first, hxint last) {
  std::vector<hxint> out;
  const hxint n = std::max<hxint>(igesparint(off, 2), 0);
  const hxint na = std::max<hxint>(igesparint(off, n + 5), 0), np = std::max<hxint>(igesparint(off, n + 6), 0);
  for (hxint j = 0; j < np; ++j) {
    const hxint p = igesparint(off, n + 7 + na + j);
    if (p < first || p > last || igesdirget(p, igesdw::type) != 406) continue;
    if (const hxint q = igesrecof(p); q >= 0) out.push_back(q);
  }
  return out;
}

// A property: its type, its count of values and value k (from 1; 0.0
// beyond the count).
struct Prop {
  hxint q, type, count;
  explicit Prop(hxint rec) : q(rec), type(igesparint(rec, 2)), count(std::max<hxint>(igesparint(rec, 3), 0)) {}
  double val(hxint k) const { return k <= count ? igesparreal(q, 4 + k) : 0.0; }
};

// The material value of a property of a material type, into m: false for
// a type of no material value.
bool matvalue(const Prop& p, Igesmatvals& m) {
  int width = 0;
  const int at = slotof(p.type, width);
  if (at < 0) return false;
  m.any = true;
  m.v[at] = p.val(1);
  if (width == 3) {
    m.v[at + 1] = p.count >= 2 ? p.val(2) : m.v[at];
    m.v[at + 2] = p.count >= 3 ? p.val(3) : m.v[at + 1];
  }
  return true;
}

// The 13 values as a material stores them: the unset second and third
// components of a set triple given as its first.
void filled(const Igesmatvals& m, double (&v)[13]) {
  std::copy(m.v, m.v + 13, v);
  for (const int at : {0, 3, 7, 10})
    if (!isunset(v[at]))
      for (int k = 1; k < 3; ++k)
        if (isunset(v[at + k])) v[at + k] = v[at];
}

}  // namespace

Igesmatvals::Igesmatvals() { std::fill(v, v + 13, unsetreal); }

hxint propmatfind(const Igesmatvals& m, hxint topo) {
  const hxint cls = topo == 1 || topo == 33 || topo == 35 ? matclass::beam
                    : topo == 2 || topo == 3 || topo == 5 || topo == 6 ? matclass::shell
                                                                       : matclass::brick;
  // The anisotropy of the values as read, then the unset second and third
  // components of each triple given as its first.
  hxint aniso = 1;
  for (const int at : {0, 3, 7})
    if (!(m.v[at] == m.v[at + 1] && m.v[at + 1] == m.v[at + 2])) aniso = 2;
  for (int k = 10; k < 13; ++k)
    if (!isunset(m.v[k])) aniso = 3;
  double v[13];
  filled(m, v);
  const hxint count = walen(wa::matheader) / matheaderwords;
  for (hxint q = 1; q <= count; ++q) {
    if (matint(q, Matint::elclass) != cls || matint(q, Matint::origin) != madefromprops ||
        matint(q, Matint::model) == igeslabel::model || walen(wa::matparams) < matparamwords * q)
      continue;
    bool same = true;
    for (hxint k = 0; k < 13 && same; ++k)
      same = wareal(wa::matparams, matparamwords * (q - 1) + firstvalue + k) == v[k];
    if (same) return q;
  }
  const hxint n = count + 1;
  if (!raisemaxmatno(n)) return 0;
  if (walen(wa::matheader) < matheaderwords * n) waensure(wa::matheader, matheaderwords * n);
  if (walen(wa::matparams) < matparamwords * n) waensure(wa::matparams, matparamwords * n);
  matheaderclear(n, matheaderwords);
  for (hxint w = 1; w <= matparamwords; ++w) wasetint(wa::matparams, matparamwords * (n - 1) + w, 0);
  setmatint(n, Matint::elclass, cls);
  setmatint(n, Matint::model, aniso);
  setmatint(n, Matint::origin, madefromprops);
  for (hxint k = 0; k < 13; ++k) wasetreal(wa::matparams, matparamwords * (n - 1) + firstvalue + k, v[k]);
  return n;
}

void igeselemprops(hxint off, hxint first, hxint last, bool linearshell, const double (&xyz)[4][3], Igesprops& out) {
  const Igesopts& o = igesopts;
  out = Igesprops{};
  for (const hxint q : propsof(off, first, last)) {
    const Prop pr{q};
    const hxint type = pr.type, count = pr.count;
    auto val = [&](hxint k) { return pr.val(k); };
    if (matvalue(pr, out.mats)) continue;
    if (type == 17) {
      out.thick = 0.0;
      for (hxint k = 1; k <= count; ++k) out.thick += val(k);
      continue;
    }
    if (!linearshell) continue;
    if (type == 5005) {
      double d[3] = {val(1) - val(4), val(2) - val(5), val(3) - val(6)}, e[3], f[3];
      for (int a = 0; a < 3; ++a) {
        e[a] = xyz[1][a] - xyz[0][a];
        f[a] = xyz[3][a] - xyz[0][a];
      }
      const double ld = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]),
                   le = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
      if (ld == 0.0 || le == 0.0) continue;
      const double c = std::clamp((d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / (ld * le), -1.0, 1.0);
      const double angle = std::acos(c) * 180.0 / 3.14159265358979323846;
      // Positive from the first edge towards the last (node 4 - node 1),
      // about the element's normal: negative where the direction lies on
      // the other side of the first edge, (e x d).(e x f) below 0.
      const Vec3 ev{e[0], e[1], e[2]};
      out.angle = dot(cross(ev, {d[0], d[1], d[2]}), cross(ev, {f[0], f[1], f[2]})) < 0.0 ? -angle : angle;
    } else if (type == 5006 || type == 5007) {
      out.lcase = nearest(val(1));
      if (!takes(o, out.lcase)) continue;
      const hxint how = nearest(val(2));
      const double v = val(3);
      if (type == 5006) {
        if (how >= 1 && how <= 6) out.surface = true;
        if (how == 3) out.p += v;
        else if (how >= 4 && how <= 6) out.f[how - 4] += v;
      } else if (how == 5 || how == 6) {
        out.face = true;
        out.pface += how == 5 ? v : -v;
      }
    }
  }
}

namespace {

Igesvec sub(const Igesvec& a, const Igesvec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Igesvec add(const Igesvec& a, const Igesvec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Igesvec scale(const Igesvec& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
double dot(const Igesvec& a, const Igesvec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Igesvec cross(const Igesvec& a, const Igesvec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
bool unit(Igesvec& a) {
  const double l = std::sqrt(dot(a, a));
  if (!(l > 0.0) || !std::isfinite(l)) return false;
  a = scale(a, 1.0 / l);
  return true;
}
bool given(const Igesvec& a) { return !isunset(a[0]); }
constexpr Igesvec nothing{unsetreal, unsetreal, unsetreal};

// The axes of a beam from end p1 to end p2 with the reference r: false when
// the beam has no length or r lies along it.
bool axes(const Igesvec& p1, const Igesvec& p2, const Igesvec& r, Igesvec (&e)[3]) {
  e[0] = sub(p2, p1);
  if (!unit(e[0])) return false;
  e[1] = sub(r, scale(e[0], dot(r, e[0])));
  if (!unit(e[1])) return false;
  e[2] = cross(e[0], e[1]);
  return true;
}

// A release flag of a property value: cut to an integer, a negative one
// taken as 2.
hxint releaseflag(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e15) return 0;
  const auto f = static_cast<hxint>(v);
  return f < 0 ? 2 : f;
}

// The values of a beam's properties that make its cross section: the
// stations of type 13 (a, b, c, d, e, f, g, h each; the last one station 1
// again for a single station), the vectors A1, A2, B1, B2 of type 15 and
// the extra value of type 18, each the unset real where not given.
struct Sectvals {
  double station[2][8];
  Igesvec a1 = nothing, a2 = nothing, b1 = nothing, b2 = nothing;
  double extra = unsetreal;
  bool wanted = false;
  Sectvals() {
    for (auto& st : station) std::fill(st, st + 8, unsetreal);
  }
};

// The words of a beam cross section made from properties (all reals): the
// type word and its value, the compared words.
constexpr hxint secttype = 57;
constexpr double fromprops = 11.0;

// The cross section of the beam: the first of type 11 with the same words,
// else a new one; 0 when the beam's axes cannot be formed.
hxint propsecfind(const Sectvals& sv, const Igesbeam& b, const Igesbeamends& ends) {
  double proj[8];
  std::fill(proj, proj + 8, unsetreal);
  const bool oriented = given(ends.orient);
  if (oriented || given(b.ref)) {
    const Igesvec o1 = add(ends.p1, b.offset[0]), o2 = add(ends.p2, b.offset[1]);
    const Igesvec r = given(b.ref) ? b.ref : sub(ends.orient, o1);
    Igesvec e[3];
    if (!axes(o1, o2, r, e)) return 0;
    const Igesvec* vec[4] = {&sv.a1, &sv.a2, &sv.b1, &sv.b2};
    for (int k = 0; k < 4; ++k)
      if (given(*vec[k])) {
        proj[2 * k] = dot(*vec[k], e[1]);
        proj[2 * k + 1] = dot(*vec[k], e[2]);
      }
  }
  const double* s1 = sv.station[0];
  const double* s2 = sv.station[1];
  // a in 32-33, c in 24-25, b in 26-27, d in 28-29, the means of e, f, g in
  // 39-41, h in 46-47; with an orientation node also the projections u, v
  // (A1), a2y, a2z (A2), w, x (B1), b2y, b2z (B2) in 48-55 and the extra
  // value in 56.
  std::vector<std::pair<hxint, double>> words = {
      {32, s1[0]}, {33, s2[0]}, {24, s1[2]}, {25, s2[2]}, {26, s1[1]}, {27, s2[1]}, {28, s1[3]},
      {29, s2[3]}, {39, (s1[4] + s2[4]) / 2.0}, {40, (s1[5] + s2[5]) / 2.0}, {41, (s1[6] + s2[6]) / 2.0},
      {46, s1[7]}, {47, s2[7]}};
  const std::size_t always = words.size();
  for (hxint k = 0; k < 8; ++k) words.emplace_back(48 + k, proj[k]);
  words.emplace_back(56, sv.extra);
  const hxint count = std::min(featcounts.bsd, walen(wa::beamxsect) / bsd::recwords);
  const std::size_t compared = oriented ? words.size() : always;
  for (hxint n = 1; n <= count; ++n) {
    const bsd::Section sec{n};
    if (sec.get(secttype) != fromprops) continue;
    bool same = true;
    for (std::size_t k = 0; k < compared && same; ++k) same = sec.get(words[k].first) == words[k].second;
    if (same) return n;
  }
  const bsd::Section sec = rdnewsection();
  for (const auto& [w, v] : words) sec.set(w, v);
  sec.set(secttype, fromprops);
  return sec.n;
}

// The nodal loads at the ends of the beam of a concentrated (5002) or
// distributed (5003) load p: ends of the beam's axes e, length len.
void beamload(const Prop& p, const Igesbeamends& ends, const Igesvec (&e)[3], double len) {
  const hxint lc = nearest(p.val(1)), t = nearest(p.val(2)), d = nearest(p.val(3));
  if (!takes(igesopts, lc) || d < 1 || d >= 7) return;
  const bool point = p.type == 5002;
  const double a = p.val(4), b = point ? a : p.val(5);
  const double q1 = point ? p.val(5) : p.val(6), q2 = point ? q1 : p.val(7);
  // The local components of a value: along an axis, or along a global
  // direction as seen in the axes.
  auto local = [&](double q) -> Igesvec {
    Igesvec c{};
    if (d <= 3) {
      c[static_cast<std::size_t>(d - 1)] = q;
    } else {
      const auto g = static_cast<std::size_t>(d - 4);
      c = {q * e[0][g], q * e[1][g], q * e[2][g]};
    }
    return c;
  };
  Igesvec end[2] = {};
  if (point && (a == 0.0 || a == 1.0)) {
    end[a == 0.0 ? 0 : 1] = local(q1);
  } else {
    const double w = point ? 1.0 : (b - a) * len;
    // The split point: where the load's root mean square value lies.
    const double s = std::sqrt((q1 * q1 + q2 * q2) / 2.0);
    double x = (a + b) * len / 2.0;
    const double dq = std::fabs(q2 - q1);
    if (!(dq <= 1e-20 * std::fabs(s - q1) || dq <= 1e-20 * std::fabs(-s - q1))) {
      const double x1 = a * len + (s - q1) * (b - a) * len / (q2 - q1);
      const double x2 = a * len + (-s - q1) * (b - a) * len / (q2 - q1);
      x = (a * len <= x1) == (b * len <= x2) ? x2 : x1;
    }
    const Igesvec mean = scale(add(local(q1), local(q2)), 0.5);
    end[1] = scale(mean, w * x / len);
    end[0] = scale(mean, w - w * x / len);
  }
  const bool force = t == 1;
  for (int k = 0; k < 2; ++k) {
    Igesvec c = end[k];
    if (t == 2) {
      c[1] = -c[1];
      c[2] = -c[2];
    }
    Igesvec v = add(add(scale(e[0], c[0]), scale(e[1], c[1])), scale(e[2], c[2]));
    const double l = std::sqrt(dot(v, v));
    // Rounding left by the axes is no component.
    for (double& x : v)
      if (std::fabs(x) <= 1.110223e-16 * l) x = 0.0;
    const hxint nonzero = (v[0] != 0.0) + (v[1] != 0.0) + (v[2] != 0.0);
    if (nonzero == 0) continue;
    const hxint rec[10] = {k == 0 ? ends.n1 : ends.n2,
                           lc,
                           std::bit_cast<hxint>(v[0]),
                           std::bit_cast<hxint>(v[1]),
                           std::bit_cast<hxint>(v[2]),
                           std::bit_cast<hxint>(1.0),
                           force ? nckind::force : nckind::moment,
                           0,
                           0,
                           0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    meshadd(&Meshcounts::nloadcomps, force ? nonzero : 1);
  }
}

}  // namespace

Igesbeam::Igesbeam() : ref(nothing) {}

void igesbeamprops(hxint off, hxint first, hxint last, hxint topo, const Igesbeamends& ends, Igesbeam& out) {
  out = Igesbeam{};
  const std::vector<hxint> props = propsof(off, first, last);
  // The reference point of the last 5001, from end 1.
  for (const hxint q : props)
    if (const Prop p{q}; p.type == 5001) out.ref = sub(Igesvec{p.val(1), p.val(2), p.val(3)}, ends.p1);
  Sectvals sv;
  std::vector<Prop> loads;
  for (const hxint q : props) {
    const Prop p{q};
    if (matvalue(p, out.mats)) continue;
    switch (p.type) {
      case 13:
        // Two stations of P5-P8, P10-P12 and P13-P16, P18-P20; a count of
        // 8 gives one, taken for both.
        for (int st = 0; st < 2; ++st) {
          const hxint b = p.count == 8 ? 0 : 8 * st;
          const double v[8] = {p.val(1 + b), p.val(2 + b), p.val(3 + b), 0.1 * (p.val(2 + b) + p.val(3 + b)),
                               p.val(4 + b), p.val(6 + b), p.val(7 + b), p.val(8 + b)};
          std::copy(v, v + 8, sv.station[st]);
        }
        sv.wanted = true;
        break;
      case 14: {
        hxint f[12];
        for (int k = 0; k < 12; ++k) f[k] = releaseflag(p.val(1 + k));
        octpack6(f, out.release[0]);
        octpack6(f + 6, out.release[1]);
        break;
      }
      case 15:
        out.offset[0] = {p.val(1), p.val(2), p.val(3)};
        out.offset[1] = p.count == 9 ? out.offset[0] : Igesvec{p.val(10), p.val(11), p.val(12)};
        if (topo == 33) {
          sv.a1 = {p.val(4), p.val(5), p.val(6)};
          sv.b1 = {p.val(7), p.val(8), p.val(9)};
          if (p.count != 9) {
            sv.a2 = {p.val(13), p.val(14), p.val(15)};
            sv.b2 = {p.val(16), p.val(17), p.val(18)};
          }
        }
        break;
      case 18:
        sv.extra = p.val(1);
        sv.wanted = true;
        break;
      case 5002:
      case 5003: loads.push_back(p); break;
      case 5008:
        // The label's words follow the values (geometry/iges).
        out.labelled = true;
        for (hxint k = 0; k < 8; ++k) out.label[k] = igesparint(q, p.count + 4 + k);
        break;
      default: break;
    }
  }
  if (sv.wanted) out.section = propsecfind(sv, out, ends);
  if (loads.empty() || (!given(out.ref) && !given(ends.orient))) return;
  Igesvec e[3];
  const Igesvec r = given(out.ref) ? out.ref : sub(ends.orient, ends.p1);
  const Igesvec along = sub(ends.p2, ends.p1);
  if (!axes(ends.p1, ends.p2, r, e)) return;
  const double len = std::sqrt(dot(along, along));
  for (const Prop& p : loads) beamload(p, ends, e, len);
}

void labelmatset(const Igesmatvals& m, hxint mat) {
  double v[13];
  filled(m, v);
  for (hxint k = 0; k < 13; ++k) setmatreal(mat, static_cast<Matreal>(firstvalue + k), v[k]);
}

void igeslabellinks() {
  const hxint n = std::min(walen(wa::matheader) / matheaderwords, walen(wa::matparams) / matparamwords);
  auto label = [](hxint m) {
    return matint(m, Matint::model) == igeslabel::model && matint(m, Matint::origin) == igeslabel::origin;
  };
  auto valued = [](hxint m) { return !isunset(matreal(m, static_cast<Matreal>(igeslabel::values))); };
  auto idword = [](hxint m, hxint k) { return waint(wa::matparams, matrealpos(m, static_cast<Matreal>(igeslabel::id + k))); };
  for (hxint i = 1; i <= n; ++i) {
    if (!label(i)) continue;
    hxint link = -1;
    if (valued(i)) {
      link = 0;
      for (hxint j = 1; j < i && link == 0; ++j) {
        if (!label(j) || !valued(j)) continue;
        bool same = true;
        for (hxint k = 0; k < 8 && same; ++k) same = idword(i, k) == idword(j, k);
        if (same) link = j;
      }
    }
    setmatint(i, static_cast<Matint>(igeslabel::link), link);
  }
}

}  // namespace hx
