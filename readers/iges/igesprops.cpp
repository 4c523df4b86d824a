// The properties (406, form 11) of the IGES solids and shells: the material
// values that find or make a material of their own, a shell's thickness
// and material direction, and its surface loads and face pressures. See
// igesfe.h.
#include <algorithm>
#include <bit>
#include <cmath>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "readers/iges/igesfe.h"

namespace hx {

namespace {

constexpr hxint firstvalue = 21;  // the parameter words of the 13 values: 21 to 33
constexpr hxint madefromprops = 100;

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

}  // namespace

Igesmatvals::Igesmatvals() { std::fill(v, v + 13, unsetreal); }

hxint igespropmat(const Igesmatvals& m, hxint topo) {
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
  std::copy(m.v, m.v + 13, v);
  for (const int at : {0, 3, 7, 10})
    if (!isunset(v[at]))
      for (int k = 1; k < 3; ++k)
        if (isunset(v[at + k])) v[at + k] = v[at];
  const hxint count = walen(wa::matheader) / matheaderwords;
  for (hxint q = 1; q <= count; ++q) {
    if (matint(q, Matint::elclass) != cls || matint(q, Matint::origin) != madefromprops ||
        matint(q, Matint::model) == 4 || walen(wa::matparams) < matparamwords * q)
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
  for (hxint w = 1; w <= matheaderwords; ++w) wasetint(wa::matheader, matheaderwords * (n - 1) + w, 0);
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
  const hxint n = std::max<hxint>(igesparint(off, 2), 0);
  const hxint na = std::max<hxint>(igesparint(off, n + 5), 0), np = std::max<hxint>(igesparint(off, n + 6), 0);
  for (hxint j = 0; j < np; ++j) {
    const hxint p = igesparint(off, n + 7 + na + j);
    if (p < first || p > last || igesdirget(p, igesdw::type) != 406) continue;
    const hxint q = igesrecof(p);
    if (q < 0) continue;
    const hxint type = igesparint(q, 2), count = std::max<hxint>(igesparint(q, 3), 0);
    auto val = [&](hxint k) { return k <= count ? igesparreal(q, 4 + k) : 0.0; };
    int width = 0;
    if (const int at = slotof(type, width); at >= 0) {
      out.mats.any = true;
      out.mats.v[at] = val(1);
      if (width == 3) {
        out.mats.v[at + 1] = count >= 2 ? val(2) : out.mats.v[at];
        out.mats.v[at + 2] = count >= 3 ? val(3) : out.mats.v[at + 1];
      }
      continue;
    }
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
      out.angle = f[0] * e[0] + f[1] * e[1] + f[2] * e[2] < 0.0 ? -angle : angle;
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

}  // namespace hx
