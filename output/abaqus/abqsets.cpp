// The ABAQUS nodal-condition and pressure sets: see abqsets.h.
#include "output/abaqus/abqsets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/faces.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/abaqus/abqoblique.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/motiondir.h"
#include "output/pressdir.h"

namespace hx {

namespace {

double real(hxint w) { return std::bit_cast<double>(w); }
double flag(hxint w) { return w != 0 ? 1.0 : 0.0; }

// Appends v to the table when no equal entry is there; its position from 1.
template <class T>
hxint findadd(std::vector<T>& table, const T& v) {
  const auto at = std::find(table.begin(), table.end(), v);
  if (at != table.end()) return static_cast<hxint>(at - table.begin()) + 1;
  table.push_back(v);
  return static_cast<hxint>(table.size());
}

}  // namespace

bool abqnodalkind(hxint kind) {
  return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 20 || kind == 25 || kind == 54;
}

bool abqnodalsig(const hxint rec[10], Abqnodal& sig) {
  const hxint kind = rec[Ncw::kind];
  if (!abqnodalkind(kind)) return false;
  sig.curve = rec[1];
  sig.kind = kind;
  if (kind == 54) {
    // Each fixity flag as 0 or 1, so that two patterns never share a value.
    sig.v[0] = 2 * flag(rec[2]) + flag(rec[3]);
    sig.v[1] = 2 * flag(rec[4]) + flag(rec[7]);
    sig.v[2] = 2 * flag(rec[8]) + flag(rec[9]);
  } else if (kind == 3) {
    sig.v[0] = sig.v[1] = sig.v[2] = real(rec[5]);
  } else if (abqmotionkind(kind)) {
    // A motion: its magnitude along the unit vector of its direction.
    const double c[3] = {real(rec[2]), real(rec[3]), real(rec[4])};
    if (!motionunit(c, sig.u)) return false;
    sig.amp = real(rec[5]);
    for (int a = 0; a < 3; ++a) sig.v[a] = sig.u[a] * sig.amp;
  } else {
    for (int a = 0; a < 3; ++a) sig.v[a] = real(rec[2 + a]) * real(rec[5]);
  }
  return true;
}

std::vector<Abqnodal> abqnodaltable(const Abqdeck& d) {
  std::vector<Abqnodal> table;
  Motionsleft left;
  for (hxint r = 1; r <= d.mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    d.mesh.nodecond(r, rec);
    Abqnodal s;
    if (abqnodalsig(rec, s)) findadd(table, s);
    else if (abqmotionkind(rec[Ncw::kind]) && d.index(rec[Ncw::node]) > 0) left.add(rec[Ncw::kind]);
  }
  left.warn();
  return table;
}

bool abqsolidshape(const Abqdeck& d, bool quadratic, hxint b, hxint shape[20], hxint& count, hxint* corners) {
  hxint stored[20] = {}, flipped = 0;
  if (quadratic) {
    if (b < 1 || b > d.mesh.counts.brick20recs) return false;
    hxint rec[29] = {};
    d.mesh.brick20(b, rec);
    for (int k = 0; k < 20; ++k) stored[k] = d.index(rec[Br20w::nodes + k]);
    if (corners != nullptr) std::copy(rec + Br20w::nodes, rec + Br20w::nodes + 8, corners);
  } else {
    if (b < 1 || b > d.mesh.counts.brick8recs) return false;
    Brick8 r{};
    d.mesh.bricks8(b, 1, &r);
    for (int k = 0; k < 8; ++k) stored[k] = d.index(r.nodes[k]);
    if (corners != nullptr) std::copy(r.nodes, r.nodes + 8, corners);
  }
  const int n = quadratic ? 20 : 8;
  count = abqnodeleft(stored, n) ? n == 20 ? 13 : 5 : brickdegen(Abqxyz(d), stored, quadratic ? 2 : 1, shape, flipped);
  return true;
}

bool abqpyramid(const Abqdeck& d, bool quadratic, hxint b) {
  hxint shape[20] = {}, count = 0;
  return abqsolidshape(d, quadratic, b, shape, count) && count == (quadratic ? 13 : 5);
}

Abqpressface abqpressface(const hxint* rec, bool quadratic) {
  Abqpressface f;
  const int nodes = quadratic ? Fc8w::nodes : Fc4w::nodes;
  for (int k = 0; k < 4; ++k) f.corners[k] = rec[nodes + k];
  f.curve = rec[quadratic ? Fcpressw::curve8 : Fcpressw::curve4];
  const hxint* values = rec + (quadratic ? Fcpressw::value8 : Fcpressw::value4);
  double p[4];
  f.magnitude = facevalues(values, p) ? facemean(f.corners, p) : real(values[0]);
  f.varies = facevaries(f.corners, p);
  f.ref = rec[quadratic ? Fc8w::brick : Fc4w::brick];
  f.face = rec[quadratic ? Fc8w::face : Fc4w::face];
  f.quadratic = quadratic;
  return f;
}

bool abqpressureof(const Abqdeck& d, const Abqpressface& f, Abqpressure& p, hxint& element, bool& edge) {
  edge = false;
  p.curve = f.curve;
  p.magnitude = f.magnitude;
  if (f.ref <= 0) {
    p.label = 0;
    element = d.elemnum(f.quadratic ? Abqkind::shell8 : Abqkind::shell4, -f.ref);
    // A shell's positive P acts along its positive normal, the right-hand
    // rule on its nodes in the order of its element card (the corners of
    // its record in their order): the model's pressure, against the normal
    // of the face's corners, negated where they run round the shell its
    // way.
    if (f.ref < 0) p.magnitude = signedpressure(p.magnitude, -d.shellsides.sign(f.corners, -f.ref, f.quadratic));
    return f.ref < 0;
  }
  hxint shape[20] = {}, count = 0, brick[8] = {};
  if (!abqsolidshape(d, f.quadratic, f.ref, shape, count, brick)) return false;
  if (count == (f.quadratic ? 13 : 5)) return false;  // a pyramid is not written
  element = d.elemnum(f.quadratic ? Abqkind::brick20 : Abqkind::brick8, f.ref);
  hxint corners[4];
  for (int k = 0; k < 4; ++k) corners[k] = d.index(f.corners[k]);
  const int placed = abqfacelabel(count, shape, corners, f.face, p.label, edge);
  if (placed < 0) p.label = f.face;  // an ill-conditioned brick's own face number
  // A positive Pn pushes into the brick: the model's direction by the
  // face's corners.
  p.magnitude = signedpressure(p.magnitude, pressuresign(d.mesh, f.corners, brick));
  return placed != 0;
}

hxint abqbricklabel(hxint f) { return f >= 1 && f <= 6 ? solidface(Solid::hexa, static_cast<int>(f)).abaqus : 0; }

int abqfacelabel(hxint count, const hxint shape[20], hxint corners[4], hxint face, hxint& label, bool& edge) {
  edge = false;
  hxint comp[4] = {}, n = 0, facenum = 0, unmatched = 0;
  if (count == 8 || count == 20) {
    label = abqbricklabel(face);
    return label != 0 ? 1 : 0;
  }
  if (count == 6 || count == 15) {
    hxint flags[6] = {};
    quaddegen(shape, corners, comp, n, flags, facenum, unmatched);
    if (unmatched != 0) return 0;
    if (facenum < 0) {
      // Collapsed onto a joining edge: a face of no area.
      edge = true;
      return 0;
    }
    label = solidface(Solid::wedge, static_cast<int>(facenum)).abaqus;
    return 1;
  }
  if (count == 4 || count == 10) {
    hxint flags[4] = {};
    tridegen(shape, corners, comp, n, flags, facenum, unmatched);
    if (unmatched != 0) return 0;
    label = solidface(Solid::tetra, static_cast<int>(facenum)).abaqus;
    return 1;
  }
  return -1;
}

namespace {

// Each pressure face that the deck writes, those of the 4-node face records
// in file order and then those of the 8-node ones, with its element; the
// count of those left out for having no area.
template <class Fn>
hxint eachpressure(const Abqdeck& d, Fn fn, hxint* varied = nullptr) {
  hxint edges = 0;
  auto take = [&](const Abqpressface& f) {
    Abqpressure p;
    hxint e = 0;
    bool edge = false;
    if (abqpressureof(d, f, p, e, edge)) {
      fn(p, e);
      if (varied != nullptr && f.varies) ++*varied;
    } else {
      edges += edge ? 1 : 0;
    }
  };
  for (hxint r = 1; r <= d.mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    d.mesh.face4(r, rec);
    if (rec[Fc4w::mat] == fc4pressure) take(abqpressface(rec, false));
  }
  for (hxint r = 1; r <= d.mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    d.mesh.face8(r, rec);
    if (rec[Fc8w::kind] == fc4pressure) take(abqpressface(rec, true));
  }
  return edges;
}

}  // namespace

std::vector<Abqpressure> abqpressuretable(const Abqdeck& d) {
  std::vector<Abqpressure> table;
  eachpressure(d, [&](const Abqpressure& p, hxint) { findadd(table, p); });
  return table;
}

hxint abqnsets(const Abqdeck& d, const std::vector<Abqnodal>& table, const std::vector<char>& transformed) {
  if (table.empty()) return 0;
  // The members of every set in one read: set k's deck indices.
  std::vector<std::vector<hxint>> members(table.size());
  hxint unwritten = 0;
  for (hxint r = 1; r <= d.mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    d.mesh.nodecond(r, rec);
    Abqnodal s;
    if (!abqnodalsig(rec, s)) continue;
    const hxint k = d.index(rec[0]);
    if (k == 0) {
      ++unwritten;
      continue;
    }
    const auto at = std::find(table.begin(), table.end(), s) - table.begin();
    members[static_cast<std::size_t>(at)].push_back(k);
  }
  for (std::size_t n = 0; n < table.size(); ++n) {
    const std::string name = d.names.own(Abqspace::nodes, abqsetname('C', static_cast<hxint>(n) + 1 + idoffsets.nsets));
    abqcard("*NSET,NSET=" + name);
    // Each deck node once, in the order first met.
    std::vector<hxint> nums;
    std::vector<hxint>& m = members[n];
    std::vector<char> seen(static_cast<std::size_t>(d.ndeck) + 1, 0);
    for (const hxint k : m) {
      if (seen[static_cast<std::size_t>(k)] != 0) continue;
      seen[static_cast<std::size_t>(k)] = 1;
      nums.push_back(k + idoffsets.nodes);
    }
    abqnodelines(nums);
    if (transformed[n] != 0) abqtransform(name, table[n]);
  }
  if (unwritten > 0)
    putmsgtext(" warning - " + std::to_string(unwritten) +
               " nodal conditions on nodes the deck does not write are left out");
  return static_cast<hxint>(table.size());
}

void abqpsets(const Abqdeck& d) {
  std::vector<Abqpressure> table;
  std::vector<std::vector<hxint>> members;
  hxint varied = 0;
  const hxint edges = eachpressure(
      d,
      [&](const Abqpressure& p, hxint e) {
        const hxint k = findadd(table, p);
        if (static_cast<std::size_t>(k) > members.size()) members.resize(static_cast<std::size_t>(k));
        members[static_cast<std::size_t>(k - 1)].push_back(e);
      },
      &varied);
  for (std::size_t n = 0; n < table.size(); ++n) {
    abqcard("*ELSET,ELSET=" + d.names.own(Abqspace::elements, abqsetname('P', static_cast<hxint>(n) + 1 + idoffsets.esets)));
    abqelemlines(members[n]);
  }
  if (edges > 0)
    putmsgtext(" warning - " + std::to_string(edges) +
               " pressure faces of collapsed wedges have no area and are left out");
  cornermeanwarn(varied, "a *DLOAD takes one pressure a face");
}

}  // namespace hx
