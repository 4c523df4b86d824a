// The NASTRAN loads of the load sweep: PLOAD4 pressures on the shells and
// on the faces of the solids of the build (with THRU), FORCE, FORCE1, FORCE2, MOMENT, MOMENT1
// and MOMENT2 as nodal loads, their load sets kept for the summary.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "readers/nastran/nascord.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

// The element of an id: its number and category (8 x number + category in
// the sorted element list); -1 for none.
hxint codeof(hxint id, hxint& category) {
  const auto& l = st().elems;
  const auto it = std::lower_bound(l.begin(), l.end(), id, [](const Idpair& p, hxint k) { return p.id < k; });
  if (it == l.end() || it->id != id) {
    category = -1;
    return 0;
  }
  category = it->value % 8;
  return it->value / 8;
}

Vec3 at(hxint k) {
  const auto i = static_cast<std::size_t>(k - 1);
  return {st().x[i], st().y[i], st().z[i]};
}

// The pressures P1-P4 of a PLOAD4 (a blank corner takes P1) and whether
// they differ; count corners are read (3 of a triangle).
bool cornerpressures(const Nasentry& e, int count, double p[4]) {
  p[0] = e.rval[3];
  for (int q = 1; q < 4; ++q) p[q] = q < count && e.is(4 + q, naskind::real) ? e.rval[3 + q] : p[0];
  if (count == 3) p[3] = p[2];
  return !(p[1] == p[0] && p[2] == p[0] && p[3] == p[0]);
}

// A pressure face record, of the 8-node face file (eight: its corners,
// mid-sides and centre) or of the 4-node one (its corners): the face's
// pressure, the corners' and the mid-sides' (eight) or unset (none
// given), its element (a brick, or minus a shell) and the face of it.
void putpressure(const hxint* nodes, bool eight, hxint sid, double face, const double* at, hxint ref, hxint side) {
  hxint rec[26] = {};
  for (int q = 0; q < (eight ? 9 : 4); ++q) rec[q] = nodes[q];
  rec[eight ? Fc8w::kind : Fc4w::mat] = fc4pressure;
  rec[eight ? Fcpressw::curve8 : Fcpressw::curve4] = sid;
  const int v = eight ? Fcpressw::value8 : Fcpressw::value4;
  rec[v] = std::bit_cast<hxint>(face);
  for (int q = 0; q < (eight ? 8 : 4); ++q) rec[v + 1 + q] = std::bit_cast<hxint>(at != nullptr ? at[q] : unsetreal);
  rec[eight ? Fc8w::brick : Fc4w::brick] = ref;
  rec[eight ? Fc8w::face : Fc4w::face] = side;
  if (eight) {
    scrfc8put(rec);
    meshadd(&Meshcounts::nface8rec);
    meshadd(&Meshcounts::nprface8);
  } else {
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nprface4);
  }
}

// A shell's pressure record: the model's pressure acts against the normal
// of the face's corners, here the shell's own, and a positive PLOAD4 along
// it (the right-hand rule on its grids): the values negated. The corners'
// pressures are kept (and the mid-sides' at the middles of their edges),
// the face's their mean.
void shellpressure(const Nasentry& e, hxint s, const hxint* nodes, bool eight, double sign) {
  const bool tria = nodes[3] == nodes[2];
  double p[4];
  cornerpressures(e, tria ? 3 : 4, p);
  for (double& v : p) v *= sign;
  const double mean = facemean(nodes, p);
  auto neg = [](double v) { return v != 0.0 ? -v : 0.0; };
  double at[8];
  for (int q = 0; q < 4; ++q) {
    at[q] = neg(p[q]);
    at[4 + q] = neg((p[q] + p[(q + 1) % 4]) / 2.0);
  }
  hxint n[9] = {};
  std::copy(nodes, nodes + (eight ? 8 : 4), n);
  putpressure(n, eight, std::abs(e.ival[1]), neg(mean), at, -s, 0);
}

// The corners of face word f (1-6) of a brick record, by position (from
// 1), as the flag faces run round them.
const int* wordcorners(int f) { return brickfacecorners[brickwordflag[f - 1] - 1]; }

// The face word (1-6) of a solid (its eight corners' node numbers, as its brick
// record holds them) that a PLOAD4's G1 and G34 (node numbers, 0 blank)
// name (pload4names), and the count of the face's distinct corners; 0 when
// no face or more than one is so named.
int solidface(const hxint b[8], hxint g1, hxint g34, Solid shape, int& corners) {
  int found = 0;
  hxint key[3] = {};
  for (int f = 1; f <= 6; ++f) {
    // The face's distinct corners in their order.
    hxint d[4] = {};
    int n = 0;
    for (int q = 0; q < 4; ++q) {
      const hxint v = b[wordcorners(f)[q] - 1];
      if (std::find(d, d + n, v) == d + n) d[n++] = v;
    }
    if (n < 3 || !pload4names(shape, d, n, g1, g34)) continue;
    // A triangle met again through the corners a collapsed brick repeats.
    hxint k[3] = {std::min({d[0], d[1], d[2]}), 0, std::max({d[0], d[1], d[2]})};
    k[1] = d[0] + d[1] + d[2] - k[0] - k[2];
    if (found != 0 && n == 3 && std::equal(k, k + 3, key)) continue;
    if (found != 0) return 0;
    found = f;
    corners = n;
    std::copy(k, k + 3, key);
  }
  return found;
}

Vec3 nodeat(hxint node) {
  const hxint k = node - st().nnode0;
  if (k < 1 || k > static_cast<hxint>(st().x.size())) return {};
  return at(k);
}

// The direction a PLOAD4's continuation gives its load (CID and N1-N3),
// in the basic system at a point: none when N is blank (the normal).
struct Pload4dir {
  bool given = false;
  Vec3 n{};
  const Nassys* sys = nullptr;
  Vec3 at(const Vec3& p) const {
    Vec3 v = n;
    if (sys != nullptr) nascordvec(v.x, v.y, v.z, *sys, p);
    return v;
  }
};

// The sign a load along direction d takes as a pressure of the face of
// normal nrm whose positive pressure acts along nrm: 1 or -1 when d is
// along the normal, 0 when not (a traction, which no pressure holds).
double alongnormal(const Pload4dir& d, const Vec3& nrm, const Vec3& at) {
  if (!d.given) return 1.0;
  const Vec3 v = d.at(at);
  const double l = norm(v) * norm(nrm);
  if (!(l > 0.0) || norm(cross(v, nrm)) > 1e-6 * l) return 0.0;
  return dot(v, nrm) > 0.0 ? 1.0 : -1.0;
}

// A solid's pressure record on face word f of its brick record b (the 8-node
// file's, or the 20-node file's when quadratic): its corners run round the
// normal out of the solid, so that the model's positive pressure, against
// that normal, pushes into it as a positive PLOAD4 does. False, nothing
// written, when the load's direction is not along the face's normal.
bool solidpressure(const Nasentry& e, hxint number, const hxint* b, int f, bool quadratic, double p,
                   const Pload4dir& dir) {
  int pos[4];
  for (int q = 0; q < 4; ++q) pos[q] = wordcorners(f)[q];
  Vec3 c[4], mid{}, centre{};
  for (int q = 0; q < 4; ++q) {
    c[q] = nodeat(b[pos[q] - 1]);
    mid = mid + 0.25 * c[q];
  }
  for (int q = 0; q < 8; ++q) centre = centre + 0.125 * nodeat(b[q]);
  const Vec3 out = cross(c[2] - c[0], c[3] - c[1]);
  if (dot(out, mid - centre) < 0.0) std::swap(pos[1], pos[3]);
  // A positive PLOAD4 pushes into the solid: along the inward normal.
  const double sign = alongnormal(dir, dot(out, mid - centre) < 0.0 ? out : -1.0 * out, mid);
  if (sign == 0.0) return false;
  p *= sign;
  hxint n[9] = {};
  for (int q = 0; q < 4; ++q) {
    n[q] = b[pos[q] - 1];
    const int m = quadratic ? brickedgemid(pos[q], pos[(q + 1) % 4]) : 0;
    n[4 + q] = m == 0 ? 0 : b[m - 1];
  }
  if (quadratic) n[8] = b[brickwordcentres[f - 1] - 1];
  putpressure(n, quadratic, std::abs(e.ival[1]), p, nullptr, number, f);
  return true;
}

// The continuation of a PLOAD4 (CID, N1-N3, SORL, LDIR in fields 2-7):
// the load's direction, none when N is blank (the face's normal, whatever
// CID); false when the load is no surface load along a direction (SORL and
// LDIR other than blank or SURF and NORM, an edge's load). The CID is named
// all the same. An undefined CID fails the read, as a FORCE's does.
bool pload4dir(const Nasentry& c, Pload4dir& d, bool& failed) {
  failed = false;
  const hxint cid = c.is(2, naskind::integer) ? c.ival[1] : 0;
  const Nassys* sys = cid != 0 ? st().systems.at(cid) : nullptr;
  for (int k = 3; k <= 5; ++k) {
    const double v = c.is(k, naskind::real) ? c.rval[k - 1] : c.is(k, naskind::integer) ? static_cast<double>(c.ival[k - 1]) : 0.0;
    (k == 3 ? d.n.x : k == 4 ? d.n.y : d.n.z) = v;
  }
  d.given = norm(d.n) > 0.0;
  if (d.given && cid != 0) {
    if (sys == nullptr || !sys->resolved()) {
      putmsgtext(" error - undefined coordinate system " + std::to_string(cid) + " at line " + nasline(c.line));
      failed = true;
      return false;
    }
    d.sys = sys;
  }
  auto word = [&](int k, std::string_view w) {
    return c.is(k, naskind::blank) || (c.is(k, naskind::text) && c.str(k).substr(0, w.size() + 1) == std::string(w) + " ");
  };
  return word(6, "SURF") && word(7, "NORM");
}

Nasgot pload4(Nassweep& s) {
  const Nasentry e = s.e;
  Nasentry c;
  Pload4dir dir;
  bool failed = false;
  const bool surface = !s.more(c) || pload4dir(c, dir, failed);
  if (failed) return Nasgot::failed;
  if (!e.is(2, naskind::integer) || !e.is(3, naskind::integer) || !e.is(4, naskind::real)) return Nasgot::handled;
  const hxint eid = e.ival[2];
  hxint eid2 = eid;
  const bool thru = e.is(8, naskind::text) && e.str(8).substr(0, 5) == "THRU " && e.is(9, naskind::integer);
  if (thru) eid2 = e.ival[8];
  Nasstate& ns = st();
  // A load along a direction of its own is a pressure of the model, whose
  // pressures act normal to their faces, only along a face's normal: on
  // other faces, and an edge's load, it is left out, never read as a
  // pressure.
  if (!surface) {
    ++ns.left.pload4dirs;
    return Nasgot::handled;
  }
  // The face of a solid by its grids G1 and G34.
  auto node = [&](int k) {
    const hxint g = !thru && e.is(k, naskind::integer) ? nasgrid(e.ival[k - 1]) : 0;
    return g == 0 ? hxint{0} : ns.nnode0 + g;
  };
  const hxint g1 = node(8), g34 = node(9);
  for (hxint id = eid; id <= eid2; ++id) {
    hxint cat = 0;
    const hxint s = codeof(id, cat);
    if (cat == 1 || cat == 4) {
      const bool eight = cat == 4;
      const auto& nodes = eight ? ns.shell8nodes : ns.shellnodes;
      const int words = eight ? 8 : 4;
      const auto at = static_cast<std::size_t>(words * (s - (eight ? ns.shell80 : ns.shell0) - 1));
      if (at + static_cast<std::size_t>(words) > nodes.size()) continue;
      // The shell's normal by the right-hand rule on its corners, along
      // which a positive PLOAD4 acts.
      Vec3 q[4], mid{};
      for (int k = 0; k < 4; ++k) {
        q[k] = nodeat(nodes[at + static_cast<std::size_t>(k)]);
        mid = mid + 0.25 * q[k];
      }
      const double sign = alongnormal(dir, cross(q[2] - q[0], q[3] - q[1]), mid);
      if (sign == 0.0) {
        ++ns.left.pload4dirs;
        continue;
      }
      double p[4];
      if (cornerpressures(e, nodes[at + 3] == nodes[at + 2] ? 3 : 4, p)) ++ns.left.pload4corners;
      shellpressure(e, s, &nodes[at], eight, sign);
    } else if (cat == 2 || cat == 5) {
      const bool quadratic = cat == 5;
      hxint b[29] = {};
      if (quadratic) scrbr20getn(s, b);
      else scrbr8getn(s, b);
      // A tetrahedron's record repeats its four corners.
      hxint d[8];
      int corners = 0;
      for (int q = 0; q < 8; ++q)
        if (std::find(d, d + corners, b[q]) == d + corners) d[corners++] = b[q];
      int n = 0;
      const int f = g1 == 0 ? 0 : solidface(b, g1, g34, solidofcount(corners), n);
      if (f == 0) {
        ++ns.left.pload4faces;
        continue;
      }
      // The values at the face's corners, P1 at G1 (a triangle's three):
      // their mean, each corner once.
      double p[4];
      if (cornerpressures(e, n, p)) {
        ++ns.left.pload4means;
        const hxint c[4] = {0, 1, 2, n == 4 ? 3 : 2};
        p[0] = facemean(c, p);
      }
      if (!solidpressure(e, s, b, f, quadratic, p[0], dir)) ++ns.left.pload4dirs;
    } else if (cat >= 0) {
      ++ns.left.pload4others;
    } else if (!thru) {
      ++ns.left.pload4others;
    }
  }
  return Nasgot::handled;
}

// A force or moment entry: its grids checked, its vector made, its record
// written.
class Forceload {
 public:
  Forceload(const Nasentry& e, std::string_view text) : e_(e), text_(text) {}
  Nasgot run(bool moment, char form);

 private:
  // The node index of field k's grid, 0 after the warning.
  hxint grid(int k) {
    const hxint g = nasgrid(e_.ival[k - 1]);
    if (g == 0) putmsgtext(" warning - node " + fmti(e_.ival[k - 1], 8) + " in " + text_ + " card does not exist");
    return g;
  }
  bool apart(hxint a, hxint b, int k) {
    if (a != b) return true;
    putmsgtext(" warning - identical nodes " + fmti(e_.ival[k - 1], 8) + " in " + text_ + " card");
    return false;
  }
  void zero(bool moment, char form) {
    if (moment && form != '2')
      putmsgtext(std::string(" warning - zero moment in MOMENT") + (form == '1' ? '1' : ' ') + " card");
    else
      putmsgtext(" warning - zero length vector in " + text_ + " card");
  }
  bool unit(Vec3& v, bool moment, char form) {
    const double l = norm(v);
    if (!(l > 0.0)) {
      zero(moment, form);
      return false;
    }
    v = (1.0 / l) * v;
    return true;
  }
  const Nasentry& e_;
  std::string text_;
};

Nasgot Forceload::run(bool moment, char form) {
  const Nasentry& e = e_;
  bool ok = moment ? e.is(2, naskind::integer) : nasrule(e, 2, 2, "I-");
  ok = ok && e.is(3, naskind::integer);
  if (form == ' ')
    ok = ok && nasrule(e, 4, 4, "I-") && nasrule(e, 5, 8, "R-");
  else
    ok = ok && nasrule(e, 4, 4, "R-") && nasrule(e, 5, form == '1' ? 6 : 8, "I");
  if (!ok) return Nasgot::handled;
  Nasstate& ns = st();
  const hxint g = grid(3);
  if (g == 0) return Nasgot::handled;
  Vec3 v{};
  double scale = 1.0;
  if (form == ' ') {
    v = {e.is(6, naskind::real) ? e.rval[5] : 0.0, e.is(7, naskind::real) ? e.rval[6] : 0.0,
         e.is(8, naskind::real) ? e.rval[7] : 0.0};
    if (e.is(4, naskind::integer) && e.ival[3] != 0) {
      const hxint cid = e.ival[3];
      const Nassys* named = ns.systems.at(cid);
      if (named == nullptr) {
        putmsgtext(" error - undefined coordinate system " + std::to_string(cid) + " at line " + nasline(e.line));
        return Nasgot::failed;
      }
      // A system the deck does not define, as for a grid's CP, or one
      // that never resolved has no axes.
      const Nassys& sys = *named;
      if (!sys.resolved()) {
        putmsgtext(" error - undefined coordinate system " + std::to_string(cid) + " at line " + nasline(e.line));
        return Nasgot::failed;
      }
      // The components along the system's directions at the grid (radial,
      // tangential and axial in a cylindrical one).
      nascordvec(v.x, v.y, v.z, sys, at(g));
    }
    // The load is F N, N of any length (not made a unit vector): only a
    // direction of no length is refused.
    const double f = e.is(5, naskind::real) ? e.rval[4] : 1.0;
    if (!(norm(v) > 0.0)) {
      zero(moment, form);
      return Nasgot::handled;
    }
    v = f * v;
  } else {
    const hxint g1 = grid(5), g2 = g1 == 0 ? 0 : grid(6);
    if (g1 == 0 || g2 == 0) return Nasgot::handled;
    hxint g3 = 0, g4 = 0;
    if (form == '2') {
      if ((g3 = grid(7)) == 0 || (g4 = grid(8)) == 0) return Nasgot::handled;
    }
    if (!apart(g1, g2, 5) || (form == '2' && !apart(g3, g4, 7))) return Nasgot::handled;
    const double f = e.is(4, naskind::real) ? e.rval[3] : 1.0;
    v = at(g2) - at(g1);
    if (!unit(v, moment, form)) return Nasgot::handled;
    if (form == '2') {
      Vec3 b = at(g4) - at(g3);
      if (!unit(b, moment, form)) return Nasgot::handled;
      v = cross(v, b);
      if (!unit(v, moment, form)) return Nasgot::handled;
    }
    if (moment) v = f * v;
    else scale = f;
  }
  hxint rec[10] = {};
  rec[Ncw::node] = ns.nnode0 + g;
  rec[1] = e.is(2, naskind::integer) ? e.ival[1] : 0;
  rec[2] = std::bit_cast<hxint>(v.x);
  rec[3] = std::bit_cast<hxint>(v.y);
  rec[4] = std::bit_cast<hxint>(v.z);
  rec[5] = std::bit_cast<hxint>(scale);
  rec[Ncw::kind] = moment ? nckind::moment : nckind::force;
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
  // A force counts its non-zero components, a moment its node.
  meshadd(&Meshcounts::nloadcomps, moment ? 1 : (v.x != 0.0) + (v.y != 0.0) + (v.z != 0.0));
  if (e.is(2, naskind::integer) &&
      std::find(ns.loadsets.begin(), ns.loadsets.end(), e.ival[1]) == ns.loadsets.end())
    ns.loadsets.push_back(e.ival[1]);
  return Nasgot::handled;
}

}  // namespace

Nasgot nasload(Nassweep& s) {
  const Nasentry& e = s.e;
  if (s.is(nasw("PLOAD4"))) return pload4(s);
  static constexpr struct {
    std::int64_t word;
    const char* text;
    bool moment;
    char form;
  } loads[] = {{nasw("FORCE1"), "FORCE1 ", false, '1'}, {nasw("FORCE2"), "FORCE2 ", false, '2'}, {nasw("FORCE"), "FORCE  ", false, ' '},
               {nasw("MOMENT1"), "MOMENT1", true, '1'}, {nasw("MOMENT2"), "MOMENT2", true, '2'}, {nasw("MOMENT"), "MOMENT ", true, ' '}};
  for (const auto& l : loads)
    if (s.is(l.word)) return Forceload(e, l.text).run(l.moment, l.form);
  return Nasgot::notmine;
}

}  // namespace hx
