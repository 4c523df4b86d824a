// The objects a tool may name by number: see envselect.h.
#include "gui/tools/envselect.h"

#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/hilite.h"
#include "gui/tools/picking.h"
#include "gui/tools/selbitmap.h"
#include "gui/windows/guiloop.h"
#include "part/bbstore.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The walk of srfpatchnext: the current surface, the first global number
// of its patches and their count (-1 until counted: a surface's boundary
// lists are counted once a walk, not once a number).
struct Patchwalk {
  // The field first belongs to patch 1 of surface, so the two move together: with numbered
  // surfaces of 4 and 6 patches the walk has first at 1, then 5, then 11.
  hxint surface = 1;
  hxint first = 1;
  hxint count = -1;
};
Patchwalk walk;

// The range is tested before the type, so the type is read only for 1 to nsurf; displayed has no
// such guard and is called after defined.
bool defined(hxint s) { return s >= 1 && s <= nsurf && srftype(s) > 0; }
bool displayed(hxint s) { return srfentryword(s, srfword::display) == 1; }
// A surface whose patches are numbered: one with data in array 46 (from
// offset 0), or a composite, which keeps none there but counts its four.
bool numbered(hxint s) {
  return defined(s) && displayed(s) && (srfentryword(s, srfword::offset) >= 0 || srftype(s) == stype::composite);
}

}  // namespace

hxint srfpatchcount(hxint s) {
  const Srfdata d = srfdataof(s);
  if (!d.hasdata || (d.kind != Srfkind::masked && d.kind != Srfkind::facet)) return 4;
  std::vector<hxint> pts;
  // The count ends at the first list number that srfboundary refuses, so it can be 0.
  hxint n = 0;
  // Each list takes at least one word of array 46: the count stays bounded.
  while (n < selitems && srfboundary(d, n + 1, pts)) ++n;
  return n;
}

bool srfedgepoints(hxint s, hxint q, std::vector<Vec3>& pts) {
  pts.clear();
  const Srfdata d = srfdataof(s);
  if (!d.hasdata || q < 1) return false;
  if (d.kind == Srfkind::grid) {
    if (q > 4) return false;
    const std::vector<double> side = srfgridside(d, q);
    for (std::size_t k = 0; k + 2 < side.size(); k += 3) pts.push_back({side[k], side[k + 1], side[k + 2]});
    return !pts.empty();
  }
  if (d.kind != Srfkind::masked && d.kind != Srfkind::facet) return false;
  std::vector<hxint> list;
  if (!srfboundary(d, q, list)) return false;
  // Indices outside 1 to npts are dropped, and the points on either side of them become
  // neighbours.
  for (hxint k : list)
    if (k >= 1 && k <= d.npts) pts.push_back(d.point(k));
  return !pts.empty();
}

void srfpatchbase(hxint s, hxint q, hxint& g, hxint& status) {
  g = 0;
  status = objstatus::undefined;
  // A composite gets no number from here, yet numbered counts its four in the base of later
  // surfaces. With a shown grid as surface 1 and a shown composite as surface 2, patch 2 of
  // surface 3 gets 4 + 4 + 2 = 10.
  if (!defined(s) || q < 1 || srftype(s) == stype::composite || srfentryword(s, srfword::offset) < 0) return;
  // Tested before the display word: a patch past the count is undefined even on a hidden surface.
  if (q > srfpatchcount(s)) return;
  if (!displayed(s)) {
    status = objstatus::hidden;
    return;
  }
  hxint base = 0;
  // The numbered test and the counts are those of srfpatchnext; the two must agree, or a number
  // would lead back to another patch.
  for (hxint t = 1; t < s; ++t)
    if (numbered(t)) base += srfpatchcount(t);
  if (base + q >= selitems) return;
  g = base + q;
  status = objstatus::valid;
}

void srfpatchnext(hxint n, hxint& surface, hxint& patch) {
  surface = patch = 0;
  if (n == 0) {
    walk = Patchwalk{};
    return;
  }
  for (; walk.surface <= nsurf; ++walk.surface, walk.count = -1) {
    if (!numbered(walk.surface)) continue;
    if (walk.count < 0) walk.count = srfpatchcount(walk.surface);
    // A hit returns without moving on, so n + 1 resumes here with the count kept. An n below first
    // matches nothing and runs the walk to its end.
    if (n >= walk.first && n < walk.first + walk.count) {
      surface = walk.surface;
      patch = n - walk.first + 1;
      return;
    }
    walk.first += walk.count;
  }
  walk.surface = nsurf + 1;
}

bool crvvalid(hxint n, hxint& status) {
  status = objstatus::undefined;
  if (n < 1 || n > crv3dtab.crv3dcount || crv3dgetword(n, crv3dword::npoints) <= 0) return false;
  status = crv3dgetword(n, crv3dword::display) == 1 ? objstatus::valid : objstatus::hidden;
  return status == objstatus::valid;
}

bool srfvalid(hxint n, hxint& status) {
  status = objstatus::undefined;
  if (!defined(n)) return false;
  if (srftype(n) != stype::composite) {
    status = displayed(n) ? objstatus::valid : objstatus::hidden;
    return status == objstatus::valid;
  }
  // The composite's own display word is not looked at. The first member that fails decides the
  // status: a hidden member before an undefined one gives hidden.
  const Srfentry e = srfentryof(n);
  for (hxint m = 1; m <= srfmembercount(e); ++m) {
    const hxint k = srfmember(e, m);
    if (!defined(k)) return false;
    if (!displayed(k)) {
      status = objstatus::hidden;
      return false;
    }
  }
  status = objstatus::valid;
  return true;
}

bool partvalid(hxint n, hxint& status) {
  status = objstatus::undefined;
  const hxint phase = guiphasecode();
  const hxint parts = parmget(parm::nparts);
  // With no parts, 0 stays 0 and fails the range test below; in phase 4 a 0 fails there too.
  if (phase == 3 || phase == 5) {
    if (n == 0) n = parts;
  } else if (phase != 4) {
    return false;
  }
  if (n < 1 || n > parts) return false;
  status = partint(n, Partint::display) != 0 ? objstatus::valid : objstatus::hidden;
  return status == objstatus::valid;
}

bool bbvalid(hxint n, hxint& status) {
  status = objstatus::undefined;
  // The record's end, words * n, is held inside the array before the record is read.
  if (n < 1 || n > bbstorage.highest || bbrec::words * n > walen(wa::bbifint) || bbrecword(n, bbrec::kind) <= 0)
    return false;
  status = bbrecword(n, bbrec::form) % 10 == 1 ? objstatus::valid : objstatus::hidden;
  return status == objstatus::valid;
}

void selectobj(hxint kind, hxint n, hxint patch, hxint& status) {
  // Cleared before the tests, so a refused object still costs the old selection.
  unhilitelabel();
  selclear();
  status = objstatus::valid;
  hxint item = n;
  switch (kind) {
    case selobj::curve: (void)crvvalid(n, status); break;
    case selobj::surface: (void)srfvalid(n, status); break;
    // The selection holds an edge by its global number, so item is overwritten here; the other
    // kinds keep n.
    case selobj::edge: srfpatchbase(n, patch, item, status); break;
    case selobj::part: (void)partvalid(n, status); break;
    case selobj::bb: (void)bbvalid(n, status); break;
    default: selhilite(1); return;
  }
  if (status != objstatus::valid) return;
  selsetkind(kind);
  (void)seladd(item);
  selhilite(1);
}

void envselectreset() { walk = Patchwalk{}; }

}  // namespace hx
