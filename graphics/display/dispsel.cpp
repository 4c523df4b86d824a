// Display selection lists: see dispsel.h.
#include "graphics/display/dispsel.h"

#include <string>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/surfaces/surftable.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bitfield.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Reads lists of numbers from the command input and turns them into display words of materials,
// parts, surfaces and 3D curves, into explode offsets, or into cleared material records. A list
// that can't be read changes nothing. Otherwise a command that shows only its list hides the rest
// first and sets the listed items last, since the other order would wipe them out again. Numbers
// outside a table are passed over and the rest of the list still counts. dispnodemask goes the
// other way: it reads the part and material flags back and marks the nodes of the elements they
// leave visible.
constexpr hxint listmax = 5000;

// A list of numbers; false when it was not read.
bool list(std::string_view item, std::vector<hxint>& v, bool surfaces = false, hxint max = listmax) {
  // The readers get a plain pointer and max, so the room must exist before the call. Only a
  // successful read cuts v to the n numbers found; after a failure it still has max entries, so
  // callers must go by the result and not by the size.
  v.assign(static_cast<std::size_t>(max), 0);
  hxint n = 0, st = 0;
  if (surfaces) readsurflist(item, v.data(), max, n, st);
  else readlist2(item, v.data(), max, n, st);
  if (st != 0) return false;
  v.resize(static_cast<std::size_t>(n));
  return true;
}

// Curve records lie end to end, crv3dwords words each, with c and w both counted from 1: word 1 of
// curve 3 is word 2 * crv3dwords + 1 of the array. The range of c is not tested here, so callers
// keep it within 1 to the curve count.
hxint crvword(hxint c, hxint w) { return waint(wa::c3dptr, crv3dwords * (c - 1) + w); }
void setcrvword(hxint c, hxint w, hxint v) { wasetint(wa::c3dptr, crv3dwords * (c - 1) + w, v); }
bool crvdefined(hxint c) { return crvword(c, crv3dword::npoints) > 0; }

// Surface types of the IGES classes: NURBS and trimmed NURBS, other IGES
// surfaces and trimmed ones, planes.
bool nurbstype(hxint t) { return t == 16 || t == 27 || (t >= 30 && t <= 37); }
bool igestype(hxint t) { return t == 18 || t == 28 || (t >= 45 && t <= 52); }

void offsets(bool parts) {
  double v[3];
  if (!readrealvals({" x-component of offset vector:", " y-component of offset vector:",
                     " z-component of offset vector:"},
                    v))
    return;
  // k counts the lists, not the numbers in them, and an empty or unread list ends the loop. With
  // an x-component of 10, a part named in the first and third lists moves by 10 + 30 = 40, on top
  // of the offset it had before.
  for (hxint k = 1;; ++k) {
    std::vector<hxint> l;
    if (!list(parts ? "part number" : "material number", l, false, 50) || l.empty()) return;
    for (const hxint n : l) {
      if (parts) {
        if (n < 1 || n > parmget(parm::nparts)) {
          putmsgtext(" warning - " + fmti(n, 8) + " is an illegal part number");
          continue;
        }
        const Partreal w[3] = {Partreal::explodex, Partreal::explodey, Partreal::explodez};
        for (int a = 0; a < 3; ++a) setpartreal(n, w[a], partreal(n, w[a]) + static_cast<double>(k) * v[a]);
      } else {
        if (n < 1 || n > matnums.maxmatno) {
          putmsgtext(" warning - " + fmti(n, 8) + " is an illegal material number");
          continue;
        }
        // A number within range may still have no records to hold an offset; it is skipped without
        // a message.
        if (!matrecorded(n)) continue;
        const Matreal w[3] = {Matreal::explodex, Matreal::explodey, Matreal::explodez};
        for (int a = 0; a < 3; ++a) setmatreal(n, w[a], matreal(n, w[a]) + static_cast<double>(k) * v[a]);
      }
    }
  }
}

}  // namespace

void setmatshown(hxint m, hxint v) {
  if (matrecorded(m)) setmatint(m, Matint::display, v);
}

bool showmats(Wordview word) {
  std::vector<hxint> l;
  if (!list("material number", l)) return false;
  const hxint maxm = matnums.maxmatno;
  if (wordis(word, "dms"))
    for (hxint m = 1; matrecorded(m); ++m) setmatshown(m, 0);
  const hxint v = wordis(word, "rms") ? 0 : 1;
  for (const hxint m : l) {
    if (m < 1 || m > maxm) {
      putmsgtext(" error - material number " + fmti(m, 8) + " is out of range");
      continue;
    }
    setmatshown(m, v);
  }
  return true;
}

bool showparts(Wordview word) {
  std::vector<hxint> l;
  if (!list("part number", l)) return false;
  const hxint np = parmget(parm::nparts);
  if (wordis(word, "dps"))
    for (hxint p = 1; p <= np; ++p) setpartint(p, Partint::display, 0);
  const hxint v = wordis(word, "rps") ? 0 : 1;
  for (hxint p : l) {
    // With no parts at all np is 0, so p stays 0 and the range test below rejects it.
    if (p == 0) p = np;
    if (p < 1 || p > np) {
      putmsgtext(" error - part number " + fmti(p, 8) + " out of range");
      continue;
    }
    setpartint(p, Partint::display, v);
  }
  return true;
}

bool showsurfs(hxint mode) {
  std::vector<hxint> l;
  if (!list("surface number", l, true)) return false;
  if (mode == 1)
    for (hxint s = 1; s <= nsurf; ++s) srfsetword(s, srfword::display, 0);
  // A shown surface carries 2, where parts, materials and 3D curves carry 1.
  const hxint v = mode == 3 ? 0 : 2;
  for (const hxint s : l) {
    if (s < 1 || s > nsurf) {
      putmsgtext(" error - surface number " + fmti(s, 8) + " is out of range");
      continue;
    }
    if (srftype(s) <= 0) {
      putmsgtext(" warning - surface numbered " + fmti(s, 8) + " is not defined");
      continue;
    }
    // For a composite the word goes to its members and its own word is not set. A composite with
    // no defined members therefore changes nothing here.
    for (const hxint m : surfstandsfor(s)) srfsetword(m, srfword::display, v);
  }
  return true;
}

// Composites are opened one level deep: a member that is itself a composite is returned as it
// stands. Members keep their order in the entry.
std::vector<hxint> surfstandsfor(hxint s) {
  std::vector<hxint> r;
  if (s < 1 || s > nsurf || srftype(s) <= 0) return r;
  if (srftype(s) != stype::composite) return {s};
  const Srfentry e = srfentryof(s);
  for (hxint k = 1; k <= srfmembercount(e); ++k) {
    const hxint m = srfmember(e, k);
    if (m >= 1 && m <= nsurf && srftype(m) >= 1) r.push_back(m);
  }
  return r;
}

// The range test must come first, because crvdefined would otherwise read a word outside the curve
// records.
bool curvedefined(hxint c) { return c >= 1 && c <= crv3dtab.crv3dcount && crvdefined(c); }
void setcurveshown(hxint c, hxint v) {
  if (c >= 1 && c <= crv3dtab.crv3dcount) setcrvword(c, crv3dword::display, v);
}

bool showcurves(hxint mode) {
  std::vector<hxint> l;
  if (!list("3D curve number", l)) return false;
  const hxint nc = crv3dtab.crv3dcount;
  if (mode == 1)
    for (hxint c = 1; c <= nc; ++c) setcrvword(c, crv3dword::display, 0);
  const hxint v = mode == 3 ? 0 : 1;
  for (const hxint c : l) {
    if (c < 1 || c > nc) {
      putmsgtext(" error - 3D curve number " + fmti(c, 8) + " is out of range");
      continue;
    }
    if (!crvdefined(c)) {
      putmsgtext(" warning - 3D curve number " + fmti(c, 8) + " is not defined");
      continue;
    }
    setcrvword(c, crv3dword::display, v);
  }
  return true;
}

bool showigeslevels() {
  std::vector<hxint> l;
  if (!list("IGES level number", l)) return false;
  // Hiding happens once, before the loop, so several listed levels add up. A list read without any
  // numbers leaves everything hidden.
  hidesurfcurves();
  for (const hxint lev : l) {
    // Level 0 is accepted and compared like any other; only negative numbers are dropped.
    if (lev < 0) continue;
    for (hxint s = 1; s <= nsurf; ++s)
      if (srftype(s) >= 1 && srfentryword(s, srfword::igesdir) == lev) srfsetword(s, srfword::display, 2);
    for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c)
      if (crvword(c, crv3dword::igesdir) == lev) setcrvword(c, crv3dword::display, 1);
  }
  return true;
}

bool showigesgroups() {
  std::vector<hxint> l;
  if (!list("IGES group number", l)) return false;
  hidesurfcurves();
  for (const hxint g : l) {
    if (g < 1 || g > igesgroupcount()) {
      putmsgtext(" warning - IGES group " + fmti(g, 6) + " does not exist");
      continue;
    }
    if (igesgroup(g) <= 0) {
      putmsgtext(" warning - IGES group " + fmti(g, 6) + " contains no entities");
      continue;
    }
    std::vector<hxint> members, classes;
    igesgrpmem(g, members, classes);
    igesentshow(members, classes, 2, 1);
  }
  return true;
}

void igesentshow(const std::vector<hxint>& members, const std::vector<hxint>& classes,
                 hxint surfvalue, hxint curvevalue) {
  // The two vectors are read in pairs, and entries beyond the shorter one are ignored. The
  // searches below don't stop at the first match, since several curves or surfaces may carry the
  // same entity number.
  for (std::size_t k = 0; k < members.size() && k < classes.size(); ++k) {
    const hxint e = members[k], c = classes[k];
    if (c == 2) {
      for (hxint j = 1; j <= crv3dtab.crv3dcount; ++j)
        if (crvword(j, crv3dword::igesseq) == e) setcrvword(j, crv3dword::display, curvevalue);
      continue;
    }
    for (hxint s = 1; s <= nsurf; ++s) {
      const hxint t = srftype(s);
      const bool kind = (c == 1 && nurbstype(t)) || (c == 3 && igestype(t)) || (c == 4 && t == 20);
      // Both the type and the entry number must match: for class 1, a plane (type 20) is passed
      // over even when its entry word equals e.
      if (kind && srfentryword(s, srfword::igesentry) == e) srfsetword(s, srfword::display, surfvalue);
    }
  }
}

void hidesurfcurves() {
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) >= 1) srfsetword(s, srfword::display, 0);
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c) setcrvword(c, crv3dword::display, 0);
}

void matoffsets() { offsets(false); }
void partoffsets() { offsets(true); }

void delmatlist() {
  std::vector<hxint> l;
  if (!list("material number", l)) return;
  for (const hxint m : l) {
    if (m < 1 || m > matnums.maxmatno) continue;
    // Records the tables do not hold yet are as good as cleared.
    if (walen(wa::matheader) >= matheaderwords * m)
      for (hxint w = 1; w <= matheaderwords; ++w) wasetint(wa::matheader, matheaderwords * (m - 1) + w, 0);
    if (walen(wa::matparams) >= matparamwords * m)
      for (hxint w = 1; w <= matparamwords; ++w) wasetint(wa::matparams, matparamwords * (m - 1) + w, 0);
  }
}

void dispnodemask(std::int64_t* bits, hxint nnodes, const std::int64_t* renumber) {
  // One word holds 64 nodes: 64 nodes take 1 word, 65 take 2. The caller's array must have that
  // many words, and they are cleared first, so no earlier mask survives.
  const hxint words = nnodes > 0 ? (nnodes - 1) / 64 + 1 : 0;
  for (hxint w = 0; w < words; ++w) bits[w] = 0;
  auto set = [&](hxint node) {
    if (node < 1) return;
    // Nothing tests node against the length of renumber, so the table must reach the highest node
    // number in the records. A result outside 1 to nnodes, such as 0, marks nothing.
    const hxint n = renumber != nullptr ? renumber[node - 1] : node;
    if (n >= 1 && n <= nnodes) bfput1(bits, n - 1, 1);
  };
  auto shown = [](hxint p, hxint m) {
    // matrecorded is asked before matint, so the display word is read only for a material that has
    // its records.
    return partint(p, Partint::display) == 1 && matrecorded(m) && matint(m, Matint::display) == 1;
  };
  const hxint np = parmget(parm::nparts);
  // Each kind's records in the order written, part after part.
  auto walk = [&](Partint first, Partint last, auto&& get) {
    // The stores are read in sequence, so get must read exactly one record per element, even for a
    // hidden part. If part 1 has elements 1 to 3 and part 2 has 4 and 5, skipping the reads for
    // part 1 would give part 2 the wrong records. A first number of 0 means no elements of this
    // kind.
    for (hxint p = 1; p <= np; ++p) {
      const hxint a = partint(p, first), b = partint(p, last);
      for (hxint e = a; a > 0 && e <= b; ++e) get(p);
    }
  };
  if (scrstate.br8.count > 0) {
    // Rewinding puts the store back at its first record, which is where walk starts counting.
    scrbr8rew();
    walk(Partint::firstbrick8, Partint::lastbrick8, [&](hxint p) {
      hxint rec[10];
      scrbr8getraw(rec);
      if (shown(p, rec[Br8w::mat]))
        for (int q = 0; q < 8; ++q) set(rec[Br8w::nodes + q]);
    });
  }
  if (scrstate.fc4.count > 0) {
    scrfc4rew();
    walk(Partint::firstface4, Partint::lastface4, [&](hxint p) {
      hxint rec[17];
      scrfc4get(rec);
      if (shown(p, rec[Fc4w::mat]))
        for (int q = 0; q < 4; ++q) set(rec[Fc4w::nodes + q]);
    });
  }
  if (scrstate.bm2.count > 0) {
    scrbm2rew();
    walk(Partint::firstbeam2, Partint::lastbeam2, [&](hxint p) {
      hxint rec[27], grp[3];
      scrbm2get(rec, grp);
      // The third node goes through the same test as the two others, so a 0 there marks no bit.
      if (shown(p, rec[Bm2w::mat]))
        for (int q = 0; q < 3; ++q) set(rec[Bm2w::nodes + q]);
    });
  }
  if (scrstate.br20.count > 0) {
    scrbr20rew();
    walk(Partint::firstbrick20, Partint::lastbrick20, [&](hxint p) {
      hxint rec[29];
      scrbr20get(rec);
      if (shown(p, rec[Br20w::mat]))
        for (int q = 0; q < 20; ++q) set(rec[Br20w::nodes + q]);
    });
  }
  if (scrstate.fc8.count > 0) {
    scrfc8rew();
    walk(Partint::firstface8, Partint::lastface8, [&](hxint p) {
      hxint rec[26];
      scrfc8get(rec);
      if (shown(p, rec[Fc8w::mat]))
        for (int q = 0; q < 8; ++q) set(rec[Fc8w::nodes + q]);
    });
  }
}

}  // namespace hx
