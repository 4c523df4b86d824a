// The translated copy of a 2D curve: see crv2dcopy.h.
#include "geometry/curves2d/crv2dcopy.h"

#include <algorithm>
#include <cmath>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The words of a form of the type: n its parameter count, or for the
// splines the count their form holds.
hxint formwords(hxint type, hxint n, hxint form) {
  auto held = [&](hxint w) {
    const double v = wareal(wa::seg2dalg, form + w);
    return v >= 0.0 && v < static_cast<double>(walen(wa::seg2dalg)) ? static_cast<hxint>(v) : 0;
  };
  switch (type) {
    case 1: return 2 * n + 12;
    case 2: return 20;
    case 3: return 19;
    case 4: return 25;
    case 9: return 23;
    case 5: case 6: case 7: case 8: case 10: return 21;
    case 11: return 18;
    case 13: return 28;
    case 12: case 17: return 7 * held(23) + 23;
    case 14: case 15: return 16;
    case 16: case 18: return 5 * held(24) + 24;
    default: return segheadwords;
  }
}

// A curve number typed with a sign means the same curve.
hxint readcurve(const char* prompt, bool& ok) {
  double r = 0.0;
  hxint n = 0;
  ok = readreal(prompt, r, n) == Status::ok;
  return n < 0 ? satsub(0, n) : n;
}

}  // namespace

void crv2dshiftcopy(hxint s, double dx, double dz) {
  const hxint c = crv2dcur;
  const hxint m = lddescword(s, lddesc::npts), first = lddescword(s, lddesc::first);
  Ext2d e;
  for (hxint j = 0; j < m; ++j) {
    const double x = wareal(wa::c2ddef, first + 2 * j) + dx;
    const double z = wareal(wa::c2ddef, first + 2 * j + 1) + dz;
    crv2dputpoint(x, z);
    e.add(x, z);
  }
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  if (lddescword(c, lddesc::nseg) == 0) {
    setldextword(c, ldext::t0x, ldextword(s, ldext::t0x));
    setldextword(c, ldext::t0z, ldextword(s, ldext::t0z));
    setldextword(c, ldext::p0x, ldextword(s, ldext::p0x) + dx);
    setldextword(c, ldext::p0z, ldextword(s, ldext::p0z) + dz);
  }
  const hxint k = crv2dnseg(s);
  for (hxint i = 1; i <= k; ++i) {
    const Crv2dseg g = crv2dseg(s, i);
    const hxint type = static_cast<hxint>(std::lround(wareal(wa::seg2dalg, g.defoff + 1)));
    // Never past the words the source holds.
    const hxint len = std::min(formwords(type, g.npts, g.defoff), walen(wa::seg2dalg) - g.defoff);
    const hxint n = std::min(g.npts, walen(wa::c2dptr) - g.paramoff);
    const Crv2dnew to = crv2dnewseg(type, len, n);
    for (hxint w = 1; w <= len; ++w) wasetreal(wa::seg2dalg, to.form + w, wareal(wa::seg2dalg, g.defoff + w));
    for (hxint j = 1; j <= n; ++j) wasetreal(wa::c2dptr, to.parm + j, wareal(wa::c2dptr, g.paramoff + j));
    wasetreal(wa::seg2dalg, to.form + 2, wareal(wa::seg2dalg, to.form + 2) + dx);
    wasetreal(wa::seg2dalg, to.form + 3, wareal(wa::seg2dalg, to.form + 3) + dz);
  }
  crv2dmergeext(e);
  setldextword(c, ldext::t1x, ldextword(s, ldext::t1x));
  setldextword(c, ldext::t1z, ldextword(s, ldext::t1z));
  setldextword(c, ldext::p1x, ldextword(s, ldext::p1x) + dx);
  setldextword(c, ldext::p1z, ldextword(s, ldext::p1z) + dz);
}

void crv2dlstl() {
  bool ok = false;
  const hxint s = readcurve(" 2D curve number to translate:", ok);
  if (!ok || !crv2dexists(s)) return;
  double v[2];
  if (!readreal2vals({" x-component of translation:", " z-component of translation:"}, v)) return;
  crv2dshiftcopy(s, v[0], v[1]);
}

// The number and the offset are asked and not used; a bad number is
// reported and the dialogue of "lstl" follows all the same.
void crv2dlnrm() {
  bool ok = false;
  const hxint s = readcurve(" 2D curve number to off set:", ok);
  if (!ok) return;
  if (s == 0) {
    inputerrtext(" error - 2D curve number cannot be 0");
  } else if (s > ncrv2d) {
    inputerrtext(" error - 2D curve number too large");
  } else if (lddescword(s, lddesc::npts) <= 1) {
    inputerrtext(" error - 2D curve number" + fmti(s, 3) + " does not exist");
  } else {
    double d = 0.0;
    if (!readreal2vals({" normal offset:"}, &d)) return;
  }
  crv2dlstl();
}

}  // namespace hx
