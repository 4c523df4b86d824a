// The node distribution of an edge attached to a curve: see attachdist.h.
#include "meshgen/attach/attachdist.h"

#include <utility>

#include "meshgen/interp/distkernels.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The entries of the reduced index table can carry a sign; full() needs just their size.
hxint mag(hxint v) { return v < 0 ? -v : v; }

// The full index of reduced index r in direction d.
hxint full(int d, hxint r) { return r >= 1 && r <= idxtab.nred[d] ? mag(idxtab.red[d][r - 1]) : 0; }

// The full-index intervals of a reduced region (one line).
hxint fulllength(const hxint r[6]) {
  hxint len = 0;
  // On a line, two of the three directions add 0. If the reduced indices 1 and 3 stand for full
  // indices 1 and 9, the result is 8.
  for (int d = 0; d < 3; ++d) len += full(d, r[d + 3]) - full(d, r[d]);
  return len;
}

// The ratio distribution, reversed when the kernel made it from the far end.
void ratiopositions(double* t, hxint n, double r) {
  if (ratiodist(t, 1, n, r) == -1) revparamb(t, n);
}

}  // namespace

void revparamb(double* t, hxint n) {
  if (n <= 0) return;
  // For odd n the middle value stays in place and is still mapped below. The values 0, 0.2, 1
  // become 1, 0.2, 0 and then 0, 0.8, 1, so they rise again.
  for (hxint i = 0; i < n / 2; ++i) std::swap(t[i], t[n - 1 - i]);
  for (hxint i = 0; i < n; ++i) t[i] = 1.0 - t[i];
}

Attdist attachdist(const hxint e[6], hxint n, double r0, double* t) {
  Attdist out;
  if (n < 2) return out;
  // Stays -1 when the region is a single point; the span test below is then skipped.
  int varies = -1;
  for (int d = 0; d < 3 && varies < 0; ++d)
    if (e[d] < e[d + 3]) varies = d;
  const hxint h = idxtab.nodestep;
  const bool preview = partrecords.previewseq != 0;
  // The last accepted record: its list (12 or 22, 0 none), its kind and words.
  hxint list = 0, kind = 0, ndf = 0;
  double a = 0.0, b = 0.0;
  // Spacing records are walked first and each accepted record overwrites the one before, so a
  // distribution record wins over any spacing record. Swapping the two would reverse that.
  for (const bool isspacing : {true, false}) {
    for (const Precitem r : precwalk(isspacing ? Plist::spacing : Plist::dists)) {
      (void)r;
      hxint box[6];
      pbregion(box);
      bool holds = true;
      for (int d = 0; d < 3; ++d) holds = holds && box[d] <= e[d] && box[d + 3] >= e[d + 3];
      if (!holds) continue;
      const hxint dir = isspacing ? pb(Spacingw::dir) : pb(Distw::dir);
      const hxint k = isspacing ? pb(Spacingw::kind) : pb(Distw::kind);
      // Record directions count from 1, varies from 0. The exact span is asked only of records
      // that run in the edge's own direction.
      if (varies >= 0 && dir == varies + 1 && (box[varies] != e[varies] || box[varies + 3] != e[varies + 3]))
        continue;
      if (!preview) {
        const bool three = isspacing ? k == spacing::das : k == distkind::drs;
        // Whole node steps are counted: with h = 2, a full length of 4 gives 2, enough for a ratio
        // but not for "das" or "drs". A record dropped here leaves the one accepted earlier in
        // force.
        if (fulllength(box) / h < (three ? 3 : 2)) continue;
      }
      list = isspacing ? 12 : 22;
      kind = k;
      if (isspacing) {
        // pb reads the record the walk stands on, so the values are copied now, before the walk
        // moves on.
        a = pb(Spacingw::value);
        b = pb(Spacingw::last);
      } else {
        a = pb(Distw::ratio1);
        b = pb(Distw::ratio2);
        ndf = pb(Distw::ndf);
      }
    }
  }
  out.a = a, out.b = b;
  if (list == 22) {
    const hxint st = kind == distkind::drs ? dratiodist(t, n, a, b) : densitydist(ndf, t, n);
    // A nonzero status from the kernel falls through to the default ratio r0, which writes t anew.
    if (st == 0) return out;
  } else if (list == 12) {
    if (kind == spacing::as) {
      out.kind = 1;
      return out;
    }
    if (kind == spacing::das) {
      out.kind = 2;
      return out;
    }
    ratiopositions(t, n, a);
    return out;
  }
  ratiopositions(t, n, r0);
  return out;
}

std::vector<Subdist> subdistnext(bool isspacing, const hxint e[6]) {
  std::vector<Subdist> out;
  const hxint h = idxtab.nodestep;
  for (const Precitem r : precwalk(isspacing ? Plist::spacing : Plist::dists)) {
    (void)r;
    Subdist s;
    pbregion(s.region);
    bool inside = true;
    // The reverse of the test in attachdist: the record must lie within the edge. For an edge from
    // 2 to 6, a record from 3 to 5 is taken and one from 1 to 5 is not.
    for (int d = 0; d < 3; ++d) inside = inside && s.region[d] >= e[d] && s.region[d + 3] <= e[d + 3];
    if (!inside) continue;
    s.nf = fulllength(s.region) + 1;
    // nf counts full nodes, n those at the node step: a length of 8 with h = 2 gives nf = 9 and n
    // = 5.
    const hxint n = (s.nf - 1) / h + 1;
    s.t.assign(static_cast<std::size_t>(n), 0.0);
    if (isspacing) {
      const hxint k = pb(Spacingw::kind);
      s.dist.a = pb(Spacingw::value);
      if (k == spacing::as) {
        // For kinds 1 and 2 the positions in t stay at zero; the thicknesses in dist are the
        // result.
        s.dist.kind = 1;
      } else if (k == spacing::das) {
        s.dist.kind = 2;
        s.dist.b = pb(Spacingw::last);
      } else {
        ratiopositions(s.t.data(), n, s.dist.a);
      }
    } else {
      const hxint k = pb(Distw::kind);
      if (k == distkind::drs) {
        s.dist.a = pb(Distw::ratio1);
        s.dist.b = pb(Distw::ratio2);
        // A failed kernel does not drop the record; the caller has to look at status before using
        // t.
        s.status = dratiodist(s.t.data(), n, s.dist.a, s.dist.b);
      } else if (k == distkind::nds) {
        s.status = densitydist(pb(Distw::ndf), s.t.data(), n);
      } else {
        continue;
      }
    }
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace hx
