// Nodal conditions of region commands: see nodeconds.h.
//
// A cylindrical or spherical force, displacement, velocity or acceleration
// becomes a vector at each node: the node moved by the given increments in
// cylindrical (radius, angle, z) or spherical (r, theta, phi) coordinates,
// less the node. Both ends are formed in the part's frame and the vector is
// turned into the global frame by the active local coordinate system; with
// "lcrtgl on" the vector of a part's own node also turns with the rotations
// of the copy's transformation stack.
#include "partphase/endsteps/nodeconds.h"

#include <bit>
#include <cmath>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

enum class Form { plain, cylindrical, spherical };

hxint bits(double v) { return std::bit_cast<hxint>(v); }

// Not 0.0: a value that is not a number counts as given.
bool given(double v) { return !(v == 0.0); }

// The form of the record in the buffer, its kind reduced for the vector
// forms (written back to the buffer).
Form recordform(hxint& kind) {
  kind = pb(Condw::kind);
  if (kind == 120 || (kind >= 100 && kind <= 102)) {
    kind -= 100;
    pbset(Condw::kind, kind);
    return Form::cylindrical;
  }
  if (kind == 220 || (kind >= 200 && kind <= 202)) {
    kind -= 200;
    pbset(Condw::kind, kind);
    return Form::spherical;
  }
  return Form::plain;
}

bool vectorkind(hxint k) { return k == 0 || k == 1 || k == 2 || k == 20; }

hxint plaincomps() {
  hxint d = 0;
  for (hxint c = 0; c < 3; ++c) d += given(pb(Condw::dir + c)) ? 1 : 0;
  return d;
}

// The vector of a cylindrical or spherical record at the node p (part
// coordinates of the given kind); its nonzero components counted in d.
void nodevector(Form form, hxint coordkind, const double p[3], double v[3], hxint& d) {
  double inc[3];
  for (hxint c = 0; c < 3; ++c) inc[c] = pb(Condw::dir + c);
  formvector(form == Form::spherical, coordkind, p, inc, v, d);
}

}  // namespace

void formvector(bool spherical, hxint coordkind, const double p[3], const double inc[3], double v[3], hxint& d) {
  const Form form = spherical ? Form::spherical : Form::cylindrical;
  // P: the node in Cartesian coordinates of the part's frame.
  double px[1] = {p[0]}, py[1] = {p[1]}, pz[1] = {p[2]};
  if (coordkind == 2) pol2cartip(px[0], py[0]);
  if (coordkind == 3) sph2cart1(px[0], py[0], pz[0]);
  double qx[1] = {px[0]}, qy[1] = {py[0]}, qz[1] = {pz[0]};
  if (form == Form::cylindrical) {
    tocyl(qx, qy, 1);
    qx[0] += inc[0];
    qy[0] += inc[1];
    qz[0] += inc[2];
    pol2cartip(qx[0], qy[0]);
  } else {
    tosph(qx, qy, qz, 1);
    qx[0] += inc[0];
    qy[0] += inc[1];
    qz[0] += inc[2];
    sph2cart1(qx[0], qy[0], qz[0]);
  }
  v[0] = qx[0] - px[0];
  v[1] = qy[0] - py[0];
  v[2] = qz[0] - pz[0];
  if (lcsys.flag == 1) {
    double o[3] = {0.0, 0.0, 0.0};
    lcstoglobal(v[0], v[1], v[2]);
    lcstoglobal(o[0], o[1], o[2]);
    for (int c = 0; c < 3; ++c) v[c] -= o[c];
  }
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  const double t = len == 0.0 ? 0.0 : 1.110223e-16 * len;
  d = 0;
  for (int c = 0; c < 3; ++c) {
    if (std::fabs(v[c]) <= t) v[c] = 0.0;
    else ++d;
  }
}

void nodecondcount(const hxint rec[10], hxint comps) {
  const hxint kind = rec[Ncw::kind];
  const auto dir = [&](int a) { return given(std::bit_cast<double>(rec[2 + a])); };
  switch (kind) {
    case 0: meshadd(&Meshcounts::nloadcomps, comps); break;
    case 25: meshadd(&Meshcounts::nloadcomps); break;
    case 1:
      meshadd(&Meshcounts::ndispnodes);
      meshadd(&Meshcounts::ndispcomps, comps);
      break;
    case 2:
    case 20: meshadd(&Meshcounts::nvelnodes); break;
    case 3: meshadd(&Meshcounts::ftcount); break;
    case 4: meshadd(&Meshcounts::tmcount); break;
    case 5: meshswadd(rec[1]); break;
    case 8: meshadd(&Meshcounts::nkind8); break;
    case 15: meshadd(&Meshcounts::nkind15); break;
    case 17: meshadd(&Meshcounts::nspdpmaster); break;
    case 18: meshadd(&Meshcounts::nspdpslave); break;
    case 27:
    case 56:
    case 57:
    case 58: {
      const hxint id = rec[1];
      hxint comp = mesh.compkind27;
      if (mesh.nkind27 == 0) {
        meshset(&Meshcounts::minkind27, id);
        comp = 4;
      } else if (id < mesh.minkind27) {
        meshset(&Meshcounts::minkind27, id);
      }
      if (dir(0)) comp = 1;
      else if (dir(1) && comp > 2) comp = 2;
      else if (dir(2) && comp > 3) comp = 3;
      meshset(&Meshcounts::compkind27, comp);
      meshadd(&Meshcounts::nkind27);
      break;
    }
    case 60:
    case 61:
    case 63:
    case 64:
      if (rec[7] == 0) {
        if (kind == 60) meshadd(&Meshcounts::nmot60);
        else if (kind == 61) meshadd(&Meshcounts::nmot61);
        else meshadd(&Meshcounts::nmot6364);
      }
      meshadd(&Meshcounts::nmotall);
      break;
    case 62:
    case 65: meshadd(&Meshcounts::nmotall); break;
    default: break;
  }
}

namespace {

void put(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

// The records of one node for the record in the buffer, and its counts.
void writenode(hxint node, Form form, hxint kind, hxint coordkind, const double p[3], bool turn) {
  hxint d = 0;
  if (form != Form::plain && vectorkind(kind)) {
    double v[3];
    nodevector(form, coordkind, p, v, d);
    // With "lcrtgl on" the vector of a part's node turns with the copy's
    // rotations, as its node does.
    if (turn && genstate.loadrotate != 0) xfstackvec(Realout(&v[0]), Realout(&v[1]), Realout(&v[2]), 1);
    const hxint rec[10] = {node, pb(Condw::curve), bits(v[0]), bits(v[1]), bits(v[2]),
                           bits(pb(Condw::value)), kind, 0, 0, 0};
    put(rec);
    nodecondcount(rec, d);
    return;
  }
  d = plaincomps();
  const hxint rec[10] = {node,
                         pb(Condw::curve),
                         bits(pb(Condw::dir)),
                         bits(pb(Condw::dir + 1)),
                         bits(pb(Condw::dir + 2)),
                         bits(pb(Condw::value)),
                         kind,
                         pb(Condw::option),
                         bits(pb(Condw::death)),
                         bits(pb(Condw::birth))};
  put(rec);
  if (kind >= 60 && kind <= 65) {
    const hxint off[10] = {bits(pb(Condw::offset)), bits(pb(Condw::offset + 1)), 0, 0, 0, 0, kind, 0, 0, 0};
    put(off);
  }
  nodecondcount(rec, d);
}

// The region of the buffer lies inside the part.
bool inpart(const Nodegrid& g) {
  const hxint n[3] = {g.ni, g.nj, g.nk};
  for (int d = 0; d < 3; ++d) {
    const hxint a = pb(Regionw::lo + d), b = pb(Regionw::hi + d);
    if (a < 1 || b < 1 || a > n[d] || b > n[d]) return false;
  }
  return true;
}

// Walks the region of the buffer i outermost, then j, then k, from each
// first bound to the second.
template <class F>
void walkregion(F f) {
  const hxint i1 = pb(Regionw::i1), i2 = pb(Regionw::i2), j1 = pb(Regionw::j1),
              j2 = pb(Regionw::j2), k1 = pb(Regionw::k1), k2 = pb(Regionw::k2);
  const hxint di = i2 < i1 ? -1 : 1, dj = j2 < j1 ? -1 : 1, dk = k2 < k1 ? -1 : 1;
  for (hxint i = i1;; i += di) {
    for (hxint j = j1;; j += dj) {
      for (hxint k = k1;; k += dk) {
        f(i, j, k);
        if (k == k2) break;
      }
      if (j == j2) break;
    }
    if (i == i2) break;
  }
}

}  // namespace

void nodecondfa(const Nodegrid& g, hxint coordkind) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::nodeconds)) {
    if (pb(Condw::kind) == 30) continue;
    if (!curregfull() || !inpart(g)) continue;
    hxint kind = 0;
    const Form form = recordform(kind);
    walkregion([&](hxint i, hxint j, hxint k) {
      const hxint at = g.at(i, j, k);
      const hxint node = g.code(at);
      if (!isnode(node)) return;
      const double p[3] = {g.get(0, at), g.get(1, at), g.get(2, at)};
      writenode(node, form, kind, coordkind, p, true);
    });
  }
}

void trnodecondfa(const Nodegrid& g, hxint trcount, hxint coordkind) {
  if (trcount < 1) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::nodeconds)) {
    hxint box[6];
    pbregion(box);
    for (int d = 0; d < 3; ++d)
      if (box[d] > box[d + 3]) std::swap(box[d], box[d + 3]);
    pbsetregion(box);
    if (!curregfull()) continue;
    pbregion(box);
    hxint kind = 0;
    const Form form = recordform(kind);
    trnewnodesin(trcount, box, g, [&](const Trnode& t) {
      const double p[3] = {t.x, t.y, t.z};
      writenode(t.node, form, kind, coordkind, p, false);
    });
  }
}

bool hastemps() {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::nodeconds))
    if (pb(Condw::kind) == 30) return true;
  return false;
}

void tempfieldcond(const Nodegrid& g) {
  const hxint n = g.ni * g.nj * g.nk;
  if (walen(wa::work71) < n) return;
  // Per position: the set id of the region that gave its temperature, -1
  // while only the part's default holds.
  std::vector<hxint> setby(static_cast<std::size_t>(n), -1);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::nodeconds)) {
    if (pb(Condw::kind) != 30) continue;
    if (!curregfull() || !inpart(g)) continue;
    const hxint id = pb(Condw::curve);
    const double temp = pb(Condw::value);
    walkregion([&](hxint i, hxint j, hxint k) {
      const hxint at = g.at(i, j, k);
      wordptr(wabase(wa::work71))[at - 1] = bits(temp);
      setby[static_cast<std::size_t>(at - 1)] = id;
    });
    if (id <= 0) continue;
    walkregion([&](hxint i, hxint j, hxint k) {
      const hxint node = g.code(g.at(i, j, k));
      if (!isnode(node)) return;
      const hxint rec[10] = {node, id, 0, 0, 0, bits(temp), 73, 0, 0, 0};
      put(rec);
    });
  }
  const std::int64_t* t = wordptr(wabase(wa::work71));
  for (hxint i = 1; i <= g.ni; ++i)
    for (hxint j = 1; j <= g.nj; ++j)
      for (hxint k = 1; k <= g.nk; ++k) {
        const hxint at = g.at(i, j, k);
        const hxint node = g.code(at);
        if (!isnode(node)) continue;
        const double temp = std::bit_cast<double>(t[at - 1]);
        const hxint id = setby[static_cast<std::size_t>(at - 1)];
        if (!given(temp) && id < 0) continue;
        const hxint rec[10] = {node, id < 0 ? 0 : id, 0, 0, 0, bits(temp), 30, 0, 0, 0};
        put(rec);
      }
}

}  // namespace hx
