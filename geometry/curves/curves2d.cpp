// The 2D curve table: see curves2d.h.
#include "geometry/curves/curves2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"

namespace hx {

// Keeps 2D curves as offsets into shared work arrays that grow only at their ends. A definition
// runs from sizing (crv2dsize) through crv2dstart to crv2dputpoint and crv2dnewseg, which append
// to the current curve. The point counter and the last reserved offsets live in one shared state,
// so one curve is finished before the next is started. Readers such as crv2dref and crv2dseg check
// stored offsets against the array lengths and return zeros when something does not fit.
hxint lddescword(hxint c, hxint w) { return waint(wa::c2d130, lddesc::words * (c - 1) + w); }

void setlddescword(hxint c, hxint w, hxint v) {
  wasetint(wa::c2d130, lddesc::words * (c - 1) + w, v);
}

double ldextword(hxint c, hxint w) { return wareal(wa::c2d131, ldext::words * (c - 1) + w); }

void setldextword(hxint c, hxint w, double v) {
  wasetreal(wa::c2d131, ldext::words * (c - 1) + w, v);
}

void setldextpair(hxint c, hxint w, double x, double z) {
  setldextword(c, w, x);
  setldextword(c, w + 1, z);
}

void setldtabflag(hxint v) { geometry::crv2dstate.ldtabflag = v; }

void setldtabscale(double v) { geometry::crv2dstate.ldtabscale = v; }

// Entries count from 1 while the array counts from 0; a j outside 1 .. ldtabmax is ignored without
// a message.
void setldtabentry(hxint j, double r, double a) {
  if (j < 1 || j > ldtabmax) return;
  geometry::crv2dstate.ldtab[static_cast<std::size_t>(j - 1)] = {r, a};
}

void setldtabn(hxint n) { geometry::crv2dstate.ldtabn = std::clamp<hxint>(n, 0, ldtabmax); }

void setldtabfill(hxint fill) { geometry::crv2dstate.ldtabfill = fill; }

void setldtabmap(hxint j, hxint pos, hxint point) {
  if (j < 1 || j > ldtabmax) return;
  geometry::crv2dstate.ldtabmap[static_cast<std::size_t>(j - 1)] = {pos, point};
}

void setldtabseg(hxint seg, hxint curve) {
  geometry::crv2dstate.ldtabseg = seg;
  geometry::crv2dstate.ldtabcurve = curve;
}

void Ext2d::add(double x, double z) {
  xmin = std::min(xmin, x);
  xmax = std::max(xmax, x);
  zmin = std::min(zmin, z);
  zmax = std::max(zmax, z);
}

// From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8). The test on l avoids dividing
// by zero.
void unit2d(double x1, double z1, double x2, double z2, double& ux, double& uz) {
  const double dx = x2 - x1, dz = z2 - z1, l = std::hypot(dx, dz);
  ux = l > 0.0 ? dx / l : 0.0;
  uz = l > 0.0 ? dz / l : 0.0;
}

namespace {

// Array 10 made at least need words long, in the steps of its growth.
void pointroom(hxint need) {
  // Loops because one step may not be enough. From the initial ldreq of 1, a need of 5001 takes
  // two steps, to 10000.
  Crv2dstate& s = geometry::crv2dstate;
  while (s.ldreq < need) {
    s.ldcap = satadd(s.ldcap, ldgrowstep);
    s.ldreq = s.ldcap;
  }
  waensuremin(wa::c2ddef, s.ldreq);
}

}  // namespace

void crv2dgrowpoints() {
  Crv2dstate& s = geometry::crv2dstate;
  // In a fresh state 0 + 2500 >= 1 holds, so the first definition gets 5000 words; the next step
  // comes once ldfill reaches 2500.
  if (s.ldfill + ldheadroom >= s.ldreq) {
    s.ldcap = satadd(s.ldcap, ldgrowstep);
    s.ldreq = s.ldcap;
  }
  waensuremin(wa::c2ddef, s.ldreq);
}

void crv2dsize(hxint n) {
  waensuremin(wa::c2d130, lddesc::words * n);
  waensuremin(wa::c2d131, ldext::words * n);
}

bool crv2dsizemore(hxint m) {
  // Subtracting m from the limit, instead of adding it to ncrv2d, keeps the test from overflowing.
  // ncrv2d itself is raised later, by crv2dstart.
  if (geometry::ncrv2d > ldnumbermax - m) {
    inputerrtext(" error - 2D curve number too large");
    return false;
  }
  crv2dsize(geometry::ncrv2d + m);
  return true;
}

void crv2dstart(hxint n) {
  Crv2dstate& s = geometry::crv2dstate;
  geometry::ncrv2d = std::max(geometry::ncrv2d, n);
  s.ldnpt = 0;
  // Moves ldfill from 0 to 1 for the first curve, as elements count from 1. Later it leaves one
  // element unused between curves: three points from element 1 end at 6, ldfill is 7, and the next
  // curve begins at 8.
  s.ldfill += 1;
  setlddescword(n, lddesc::first, s.ldfill);
  setlddescword(n, lddesc::npts, 0);
  // A curve's segments must be one unbroken run in the list from here, since crv2dseg finds
  // segment k at this offset plus k.
  setlddescword(n, lddesc::segstart, walen(wa::seg2dlist));
  setlddescword(n, lddesc::nseg, 0);
  const Ext2d empty;
  setldextword(n, ldext::xmin, empty.xmin);
  setldextword(n, ldext::xmax, empty.xmax);
  setldextword(n, ldext::zmin, empty.zmin);
  setldextword(n, ldext::zmax, empty.zmax);
  geometry::crv2dcur = n;
}

void crv2dputpoint(double x, double z) {
  Crv2dstate& s = geometry::crv2dstate;
  // ldfill + 1 is the element of z, so the room covers the whole pair.
  pointroom(s.ldfill + 1);
  wasetreal(wa::c2ddef, s.ldfill, x);
  wasetreal(wa::c2ddef, s.ldfill + 1, z);
  s.ldfill += 2;
  s.ldnpt += 1;
}

// Each position is an array's length before it is extended, hence an offset: word k lies at
// position + k. The parameters are reserved but not written, so the caller must fill all nparm of
// them.
Crv2dnew crv2dnewseg(hxint type, hxint formlen, hxint nparm) {
  Crv2dstate& s = geometry::crv2dstate;
  const hxint c = geometry::crv2dcur;
  // Guarantees that the header writes below, up to word 7, stay inside the form.
  formlen = std::max(formlen, segheadwords);
  s.ldformpos = walen(wa::seg2dalg);
  wasetlen(wa::seg2dalg, satadd(s.ldformpos, formlen));
  s.ldparmpos = walen(wa::c2dptr);
  wasetlen(wa::c2dptr, satadd(s.ldparmpos, nparm));
  s.ldsegpos = walen(wa::seg2d);
  wasetlen(wa::seg2d, s.ldsegpos + 3);
  const hxint list = walen(wa::seg2dlist);
  wasetlen(wa::seg2dlist, list + 1);
  wacommit();
  for (hxint k = 1; k <= formlen; ++k) wasetreal(wa::seg2dalg, s.ldformpos + k, 0.0);
  wasetreal(wa::seg2dalg, s.ldformpos + 1, static_cast<double>(type));
  // With the other words cleared, m11 = m22 = 1 gives the identity placement without translation.
  wasetreal(wa::seg2dalg, s.ldformpos + 4, 1.0);
  wasetreal(wa::seg2dalg, s.ldformpos + 7, 1.0);
  wasetint(wa::seg2d, s.ldsegpos + 1, s.ldparmpos);
  wasetint(wa::seg2d, s.ldsegpos + 2, nparm);
  wasetint(wa::seg2d, s.ldsegpos + 3, s.ldformpos);
  wasetint(wa::seg2dlist, list + 1, s.ldsegpos);
  setlddescword(c, lddesc::nseg, lddescword(c, lddesc::nseg) + 1);
  return {s.ldformpos, s.ldparmpos};
}

void crv2dfillstart() {
  const hxint c = geometry::crv2dcur;
  // (0, 0) stands for no tangent, so one already set is kept. If the first two points coincide,
  // unit2d returns (0, 0) and it stays unset.
  if (ldextword(c, ldext::t0x) != 0.0 || ldextword(c, ldext::t0z) != 0.0) return;
  if (geometry::crv2dstate.ldnpt < 2) return;
  const hxint w = lddescword(c, lddesc::first);
  double ux = 0.0, uz = 0.0;
  unit2d(wareal(wa::c2ddef, w), wareal(wa::c2ddef, w + 1), wareal(wa::c2ddef, w + 2),
         wareal(wa::c2ddef, w + 3), ux, uz);
  setldextword(c, ldext::t0x, ux);
  setldextword(c, ldext::t0z, uz);
}

void crv2dmergeext(const Ext2d& e) {
  // The empty extent has its minimum above its maximum, so the first merge takes over e's values
  // and merging an empty e changes nothing.
  const hxint c = geometry::crv2dcur;
  setldextword(c, ldext::xmin, std::min(ldextword(c, ldext::xmin), e.xmin));
  setldextword(c, ldext::xmax, std::max(ldextword(c, ldext::xmax), e.xmax));
  setldextword(c, ldext::zmin, std::min(ldextword(c, ldext::zmin), e.zmin));
  setldextword(c, ldext::zmax, std::max(ldextword(c, ldext::zmax), e.zmax));
}

void crv2daddline(double x1, double z1, double x2, double z2) {
  const Crv2dnew g = crv2dnewseg(segtype::connector, 16, 2);
  Ext2d e;
  e.add(x2, z2);
  crv2dmergeext(e);
  // Words 13 to 16 follow the 12 header words, which is why the form is reserved with 16.
  wasetreal(wa::seg2dalg, g.form + 13, x1);
  wasetreal(wa::seg2dalg, g.form + 14, z1);
  wasetreal(wa::seg2dalg, g.form + 15, x2);
  wasetreal(wa::seg2dalg, g.form + 16, z2);
  wasetreal(wa::c2dptr, g.parm + 1, 0.0);
  wasetreal(wa::c2dptr, g.parm + 2, 1.0);
}

Crv2dref crv2dref(hxint c) {
  if (c < 1 || c > geometry::ncrv2d || walen(wa::c2d130) < 5 * c) return {};
  const Crv2dref r{waint(wa::c2d130, 5 * (c - 1) + 1), waint(wa::c2d130, 5 * (c - 1) + 2)};
  // The last z must lie within array 10: 3 points from element 8 end at 8 + 6 - 1 = 13. A deleted
  // curve fails here through its zero words.
  if (r.count < 1 || r.pos < 1 || r.pos + 2 * r.count - 1 > walen(wa::c2ddef)) return {};
  return r;
}

hxint crv2dnseg(hxint c) {
  if (c < 1 || c > geometry::ncrv2d || walen(wa::c2d130) < 5 * c) return 0;
  const hxint n = waint(wa::c2d130, 5 * (c - 1) + 5), off = waint(wa::c2d130, 5 * (c - 1) + 4);
  // A list run reaching past the end of array 152 counts as no segments.
  return n > 0 && off >= 0 && off + n <= walen(wa::seg2dlist) ? n : 0;
}

Crv2dseg crv2dseg(hxint c, hxint k) {
  // Also covers a bad c, for which crv2dnseg gives 0 and every k is refused.
  if (k < 1 || k > crv2dnseg(c)) return {};
  const hxint e = waint(wa::seg2dlist, waint(wa::c2d130, 5 * (c - 1) + 4) + k);
  if (e < 0 || e + 3 > walen(wa::seg2d)) return {};
  return {waint(wa::seg2d, e + 1), waint(wa::seg2d, e + 2), waint(wa::seg2d, e + 3)};
}

// Copies exactly 8 bytes without a terminator, so a shorter word must come padded.
void setmatcmdword(const char* word8) { std::memcpy(geometry::matcmdword, word8, 8); }

void setcrv2dtol(double t) { geometry::crv2dtol = {t, t * t, t}; }

void setint2drec(Int2drec r) { geometry::int2drec = std::move(r); }

// ncrv2d and the other curves' numbers stay as they are, and the points remain in array 10; only
// the entry stops leading to them.
void crv2ddelete(hxint n) {
  if (n < 1 || n > geometry::ncrv2d || walen(wa::c2d130) < 5 * n) return;
  wasetint(wa::c2d130, 5 * (n - 1) + 1, 0);
  wasetint(wa::c2d130, 5 * (n - 1) + 2, 0);
  if (geometry::crv2dcur == n) geometry::crv2dcur = 0;
}

void setedgefilename(const std::string& name) { geometry::edgefilename = name; }

// Resets counters and records only; no work array is touched here.
void curves2dreset() {
  geometry::edgefilename.clear();
  geometry::crv2dtol = Crv2dtol{};
  geometry::ncrv2d = 0;
  geometry::crv2dcur = 0;
  geometry::crv2dstate = Crv2dstate{};
  geometry::ndfcount = 0;
  geometry::int2drec = Int2drec{};
  std::memset(geometry::matcmdword, ' ', sizeof geometry::matcmdword);
}

}  // namespace hx
