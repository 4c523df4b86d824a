// The NASTRAN loads of the load sweep: PLOAD4 pressures on the linear
// shells of the build (with THRU), FORCE, FORCE1, FORCE2, MOMENT, MOMENT1
// and MOMENT2 as nodal loads, their load sets kept for the summary.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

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

Nasgot pload4(const Nasentry& e) {
  if (!e.is(2, naskind::integer) || !e.is(3, naskind::integer) || !e.is(4, naskind::real)) return Nasgot::handled;
  const hxint sid = e.ival[1], eid = e.ival[2];
  hxint eid2 = eid;
  if (e.is(8, naskind::text) && e.str(8).substr(0, 5) == "THRU " && e.is(9, naskind::integer)) eid2 = e.ival[8];
  const Nasstate& ns = st();
  for (hxint id = eid; id <= eid2; ++id) {
    hxint cat = 0;
    const hxint s = codeof(id, cat);
    if (cat != 1) continue;
    const auto at4 = static_cast<std::size_t>(4 * (s - ns.shell0 - 1));
    if (at4 + 4 > ns.shellnodes.size()) continue;
    hxint rec[17] = {};
    for (int q = 0; q < 4; ++q) rec[q] = ns.shellnodes[at4 + static_cast<std::size_t>(q)];
    rec[Fc4w::mat] = fc4pressure;
    rec[Fc4w::kind] = std::abs(sid);
    // A shell's positive PLOAD4 acts along its normal (the right-hand rule
    // on its grids), a positive pressure of the model against the normal of
    // the face's corners, here the shell's own: the value negated.
    for (int q = 6; q <= 10; ++q) rec[q] = std::bit_cast<hxint>(e.rval[3] != 0.0 ? -e.rval[3] : 0.0);
    rec[15] = -s;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nprface4);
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
      const Nassys* at = ns.systems.at(cid);
      if (at == nullptr) {
        putmsgtext(" error - undefined coordinate system " + std::to_string(cid) + " at line " + nasline(e.line));
        return Nasgot::failed;
      }
      // A system the deck does not define is the basic one, as for a
      // grid's CP; one that never resolved has no axes.
      const Nassys& sys = *at;
      if (sys.kind != 0 && !sys.resolved()) {
        putmsgtext(" error - undefined coordinate system " + std::to_string(cid) + " at line " + nasline(e.line));
        return Nasgot::failed;
      }
      if (sys.curvilinear() && !ns.cidwarned) {
        ns.cidwarned = true;
        putmsgtext(" warning - curvilinear CID on FORCE/MOMENT taken as rectangular");
      }
      if (sys.kind != 0) nascordxf(v.x, v.y, v.z, sys, true);
    }
    const double f = e.is(5, naskind::real) ? e.rval[4] : 1.0;
    if (!unit(v, moment, form)) return Nasgot::handled;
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
  if (s.is(nasw("PLOAD4"))) return pload4(e);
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
