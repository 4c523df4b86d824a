// The DYNA3D integration rules and nodes: the beam and shell rules of the
// deck appended to the model's, numbered after those defined, and the node
// cards, numbered after the mesh's nodes in card order.
#include <cmath>
#include <vector>

#include "analysis/features/intrules.h"
#include "core/nodescratch.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/parttable.h"
#include "partphase/sets/namedsets.h"
#include "readers/dyna3d/d3dread.h"
#include "readers/frame/readframe.h"
#include "readers/frame/readtx.h"

namespace hx {

namespace {

// The rules of one kind: a header card (the point count, then the header
// value of a beam rule or the option of a shell rule) and its point cards.
D3end rules(D3read& r, bool shell) {
  const hxint n = r.c(shell ? d3w::shellrules : d3w::beamrules);
  const hxint first = shell ? r.shellrule0 : r.beamrule0;
  // The deck's rules follow those defined: numbered past the largest a deck
  // can announce, they are refused before the first is read.
  if (n > intrulenumbermax - first) {
    putmsgtext(" error - integration rule number too large in card " + fmti(r.counter, 10) + " DYNA3D file");
    return D3end::stop;
  }
  for (hxint k = 1; k <= n; ++k) {
    if (!r.next()) return D3end::summary;
    const hxint points = r.i(1, 5);
    const double third = shell ? static_cast<double>(r.i(6, 5)) : r.r(6, 10);
    if (r.badfield) return D3end::summary;
    // A record shorter than its four fixed words has no place in the chain.
    if (points < 0 || points > rulepointsmax) return r.illegal();
    // A shell rule of an option other than 0 spaces its points itself: no
    // point cards, its point words 0, none at all for the equal spacing of
    // option 1 (as "sind" stores it).
    std::vector<double> pts(static_cast<std::size_t>(shell && third == 1.0 ? 0 : 3 * points), 0.0);
    if (!shell || third == 0.0)
      for (hxint j = 0; j < points; ++j) {
        if (!r.next()) return D3end::summary;
        double* p = pts.data() + 3 * j;
        p[0] = r.r(1, 10);
        p[1] = r.r(11, 10);
        p[2] = shell ? static_cast<double>(r.i(21, 5)) : r.r(21, 10);
        if (r.badfield) return D3end::summary;
      }
    intruleadd(shell, first + k, points, third, pts);
    ++(shell ? r.shellrules : r.beamrules);
  }
  return D3end::go;
}

// A code of the large format's real field, rounded (halves away from 0).
hxint rounded(double v) { return static_cast<hxint>(std::lround(v)); }

}  // namespace

D3end d3drules(D3read& r) {
  if (const D3end e = rules(r, false); e != D3end::go) return e;
  return rules(r, true);
}

D3end d3dnodes(D3read& r) {
  const hxint n = r.c(d3w::nodes);
  // The small format's coordinates are 10 or 20 columns wide.
  const bool wide = r.wide;
  r.nodelist.clear();
  r.nodelist.reserve(static_cast<std::size_t>(std::min<hxint>(n, 1 << 22)));
  for (hxint k = 1; k <= n; ++k) {
    if (!r.next()) return D3end::summary;
    hxint tc = 0, rc = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    if (r.large) {
      (void)r.i(1, 8);
      tc = rounded(r.r(9, 5));
      x = r.r(14, 20);
      y = r.r(34, 20);
      z = r.r(54, 20);
      rc = rounded(r.r(74, 5));
    } else {
      (void)r.i(1, 5);
      tc = r.i(6, 5);
      const std::size_t w = wide ? 20 : 10;
      x = r.r(11, w);
      y = r.r(11 + w, w);
      z = r.r(11 + 2 * w, w);
      (void)r.i(11 + 3 * w, 5);
      rc = r.i(16 + 3 * w, 5);
    }
    if (r.badfield) return D3end::summary;
    // The codes 8 on name the sliding boundary planes: the node goes into
    // the plane's node set, under its number in the deck, with no flags;
    // every other code outside 0 to 7 has none.
    hxint code = 0;
    if (tc >= 8 && tc <= 7 + r.c(d3w::slideplanes)) {
      rdkeepsets();
      hxint s = 0, st = 0;
      nsetfind(d3dplaneset(tc - 7), s, st);
      nsetadd(s, k);
    } else if (!rdtcrc(tc, rc, code)) {
      return r.illegal();
    }
    r.nodelist.push_back({x, y, z, code});
    r.nodes = k;
  }
  return D3end::go;
}

void d3dnodesput(D3read& r) {
  if (!r.nodelist.empty()) scrndaddmany(r.nodelist.data(), static_cast<hxint>(r.nodelist.size()), partbox(r.part));
  r.nodelist.clear();
  r.nodelist.shrink_to_fit();
}

}  // namespace hx
