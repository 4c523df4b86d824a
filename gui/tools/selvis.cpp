// Removing and isolating the selected objects: see selvis.h.
#include "gui/tools/selvis.h"

#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/envselect.h"
#include "gui/tools/selbitmap.h"
#include "part/bbstore.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Hides the selected objects, or shows them alone, by rewriting the display words of curves,
// surfaces and parts and the kind word of block boundaries. selvisibility walks the selection in
// ascending order and branches on its kind; selected edges are first turned into the surfaces that
// own them. When isolating, everything of that kind is hidden before the chosen objects are shown,
// since the other order would hide them again.
bool bbrecord(hxint v) { return v >= 1 && v <= bbstorage.highest && bbrec::words * v <= walen(wa::bbifint); }

// Surface s and, for a composite, its members instead: f(surface).
template <class F>
void forsurface(hxint s, F&& f) {
  // A composite's own number is never passed to f, and its members are taken one level deep.
  if (srftype(s) != stype::composite) {
    f(s);
    return;
  }
  const Srfentry e = srfentryof(s);
  const hxint n = srfmembercount(e);
  for (hxint m = 1; m <= n && m <= nsurf; ++m) {
    const hxint k = srfmember(e, m);
    if (k >= 1 && k <= nsurf && srftype(k) > 0) f(k);
  }
}

}  // namespace

// Mode 0 removes and mode 1 isolates; any other mode or an empty selection changes nothing and
// returns 0.
hxint selvisibility(hxint mode) {
  const hxint kind = selkind();
  if ((mode != 0 && mode != 1) || !selhas(kind)) return 0;
  const bool isolate = mode == 1;
  // The walk moves the cursor of a copy, so the global selection's own walk is not disturbed.
  Selbitmap walk = selection();
  hxint count = 0;
  auto each = [&](auto&& f) {
    for (hxint k = selnext(walk, 0); k != 0; k = selnext(walk, 1)) f(k);
  };
  switch (kind) {
    case selobj::curve:
      if (isolate)
        for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c) crv3dsetword(c, crv3dword::display, 0);
      each([&](hxint c) {
        // A selected number beyond the table is skipped without being counted, and the walk goes
        // on.
        if (c > crv3dtab.crv3dcount) return;
        crv3dsetword(c, crv3dword::display, isolate ? 1 : 0);
        ++count;
      });
      return count;
    case selobj::surface:
      if (isolate)
        for (hxint s = 1; s <= nsurf; ++s)
          if (srftype(s) > 0) srfsetword(s, srfword::display, 0);
      each([&](hxint s) {
        if (s > nsurf || srftype(s) <= 0) return;
        // A composite counts once, however many members it has.
        ++count;
        forsurface(s, [&](hxint k) { srfsetword(k, srfword::display, isolate ? 2 : 0); });
      });
      if (isolate) surfextentshown();
      return count;
    case selobj::edge: {
      // The surfaces of the selected edges, taken before any flag changes
      // (the numbering follows the shown surfaces); an edge of no surface
      // ends the walk.
      std::vector<hxint> owners;
      // One srf and q are carried through all the calls, with the edges asked for in ascending
      // order.
      hxint srf = 0, q = 0;
      srfpatchnext(0, srf, q);
      each([&](hxint g) {
        if (!owners.empty() && owners.back() < 0) return;
        srfpatchnext(g, srf, q);
        // Neighbouring edges of one surface are stored once: owners 3, 3, 5 become 3, 5. The -1
        // makes the remaining edges pass without a lookup.
        if (srf == 0) owners.push_back(-1);
        else if (owners.empty() || owners.back() != srf) owners.push_back(srf);
      });
      if (!isolate) {
        for (const hxint k : owners) {
          // Removal stops at the first composite or at the end mark, and surfaces hidden before
          // that stay hidden.
          if (k < 0 || srftype(k) == stype::composite) break;
          if (srftype(k) <= 0) continue;
          srfsetword(k, srfword::display, 0);
          ++count;
        }
        return count;
      }
      // Flags indexed by surface number let one pass both hide and show, and count a surface once
      // even if it is listed twice. Entry 0 is unused.
      std::vector<char> keep(static_cast<std::size_t>(nsurf + 1), 0);
      for (const hxint k : owners)
        if (k >= 1 && k <= nsurf) keep[static_cast<std::size_t>(k)] = 1;
      for (hxint k = 1; k <= nsurf; ++k) {
        if (srftype(k) <= 0) continue;
        const bool kept = keep[static_cast<std::size_t>(k)] != 0;
        srfsetword(k, srfword::display, kept ? 2 : 0);
        if (kept) ++count;
      }
      surfextentshown();
      return count;
    }
    case selobj::part: {
      const hxint np = parmget(parm::nparts);
      if (isolate)
        for (hxint p = 1; p <= np; ++p) setpartint(p, Partint::display, 0);
      each([&](hxint p) {
        if (p <= np) setpartint(p, Partint::display, isolate ? 1 : 0);
      });
      // Parts are changed without being counted, so the result is 0 here even when some were.
      return 0;
    }
    case selobj::bb:
      if (isolate)
        for (hxint v = 1; v <= bbstorage.highest; ++v)
          if (bbrecord(v)) bbsetrecword(v, bbrec::kind, 0);
      each([&](hxint v) {
        // The range and storage check comes before the write, so a selected number without a
        // record is neither written nor counted.
        if (!bbrecord(v)) return;
        bbsetrecword(v, bbrec::kind, isolate ? 1 : 0);
        ++count;
      });
      return count;
    default: return 0;
  }
}

}  // namespace hx
