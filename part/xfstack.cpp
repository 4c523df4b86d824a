// The transformation stack, its odometers and the level records: see xfstack.h.
#include "part/xfstack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/partopts.h"

namespace hx {

// Builds and holds the placement of every copy of a part as a stack of records in one shared
// state, where the active levels come first and the part's own repeats and coordinate system
// follow. levdef appends records to the work space and levpush gives a defined level a position.
// levinit and levadvance then choose one record per level, and repinit and repadvance do the same
// for the own positions. repinit has to run after the levels are pushed, because it puts its
// positions directly behind them. The point and vector routines read only the records selected at
// that moment, so an advance must come before they are used for a copy.
Nodexform part::nodexform;

// c indexes the array directly and so runs from 0 to 2, unlike the axis numbers of setglobaxes,
// which are stored from 1 and lowered by one in Globplace.
void setglobscale(int c, double s) { part::nodexform.globscale[c] = s; }
void setgloboffset(int c, double v) { part::nodexform.globoffset[c] = v; }
void setglobaxes(hxint i, hxint j, hxint k) {
  part::nodexform.globaxes[0] = i;
  part::nodexform.globaxes[1] = j;
  part::nodexform.globaxes[2] = k;
}
void sethanded(double handed) { part::xfstack.handed = handed; }

// The level arrays only grow here: a number at or below the largest one so far returns at once, so
// levels already defined keep their entries.
void levroom(hxint n) {
  if (n <= xfstack.maxlevel) return;
  const hxint old = xfstack.maxlevel;
  wasetlen(wa::partdup24, n);
  wasetlen(wa::partdup23, n);
  wacommit();
  // Only the added entries are cleared; going from 3 levels to 5 writes entries 4 and 5. A count
  // of 0 is what levelref and levpush take as an undefined level.
  for (hxint k = old + 1; k <= n; ++k) {
    wasetint(wa::partdup23, k, 0);
    wasetint(wa::partdup24, k, 0);
  }
  part::xfstack.maxlevel = n;
}

namespace {

// Writes a unit matrix whatever the kind, so callers also use it to start affine and curvilinear
// records. The matrix fills rec[1] to rec[9] by rows, which puts its diagonal at 1, 5 and 9; the
// translation at 10 to 12 stays zero.
void recidentity(double* rec, double kind) {
  for (hxint f = 0; f < xfrecwords; ++f) rec[f] = 0.0;
  rec[0] = kind;
  rec[1] = rec[5] = rec[9] = 1.0;
}

// Transformation k of the pair (mats, vecs) as an affine record; the
// identity when k is 0 or below or lies beyond the arrays.
void recfromarrays(double* rec, hxint mats, hxint vecs, hxint k) {
  // Both arrays must hold the whole transformation: k = 2 needs 18 matrix words and 6 translation
  // words, read from words 10 to 18 and 4 to 6.
  if (k < 1 || 9 * k > walen(mats) || 3 * k > walen(vecs)) {
    recidentity(rec, xfkind_identity);
    return;
  }
  recidentity(rec, xfkind_affine);
  for (hxint f = 0; f < 9; ++f) rec[1 + f] = wareal(mats, 9 * (k - 1) + 1 + f);
  for (hxint f = 0; f < 3; ++f) rec[10 + f] = wareal(vecs, 3 * (k - 1) + 1 + f);
}

// Record r (1-based) of the level records into rec.
void recfromlevel(double* rec, hxint records, hxint r) {
  // A number outside the stored records yields the identity, so a position with no record behind
  // it leaves points where they are.
  if (r < 1 || xfrecwords * r > walen(records)) {
    recidentity(rec, xfkind_identity);
    return;
  }
  for (hxint f = 0; f < xfrecwords; ++f) rec[f] = wareal(records, xfrecwords * (r - 1) + 1 + f);
}

// Steps positions first..last (1-based) like the digits of a counter, the
// last fastest. Returns the position advanced, or 0 when all are at their limit.
hxint odostep(hxint first, hxint last) {
  // Every position at its limit goes back to 1 and carries to the one before it. With limits 2 and
  // 3, counters 1,3 become 2,1 and the result is 1; counters 2,3 become 1,1 and the result is 0. A
  // last counter preset to 0 makes the first step land on 1 without a carry.
  for (hxint p = last; p >= first; --p) {
    if (part::xfstack.counter[p - 1] < part::xfstack.limit[p - 1]) {
      ++part::xfstack.counter[p - 1];
      return p;
    }
    part::xfstack.counter[p - 1] = 1;
  }
  return 0;
}

// Tells whether another combination follows the present one: 1 while some counter is below its
// limit, 0 on the last combination.
hxint odostatus(hxint first, hxint last) {
  for (hxint p = first; p <= last; ++p)
    if (part::xfstack.counter[p - 1] < part::xfstack.limit[p - 1]) return 1;
  return 0;
}

// The own position p takes the transformation its counter selects.
void ownreload(hxint p, hxint gmat, hxint gvec, hxint lmat, hxint lvec) {
  // The counter must be at least 1 here, since it indexes the repeat list. A coordinate system
  // position matches neither code and keeps the record that repinit gave it.
  double* rec = part::xfstack.rec[p - 1];
  const hxint c = part::xfstack.counter[p - 1];
  if (part::xfstack.code[p - 1] == xfpos_grep)
    recfromarrays(rec, gmat, gvec, part::repopts.grep[c - 1]);
  else if (part::xfstack.code[p - 1] == xfpos_lrep)
    recfromarrays(rec, lmat, lvec, part::repopts.lrep[c - 1]);
}

// Appends a record to the level records; returns its number.
hxint recappend(hxint records, const double* rec) {
  // The new number comes from the array's length alone: 34 words hold two records, so the next is
  // number 3 and needs 51 words. The length must therefore end with the last record.
  const hxint r = walen(records) / xfrecwords + 1;
  waensure(records, xfrecwords * r);
  for (hxint f = 0; f < xfrecwords; ++f) wasetreal(records, xfrecwords * (r - 1) + 1 + f, rec[f]);
  return r;
}

// A level number of "add" or "prod": true when it names a level with records.
bool levelref(hxint k, hxint M) {
  if (k < 1 || k > M || k > walen(wa::partdup24)) {
    inputerrtext(" error - level number " + fmti(k, 8) + " not defined");
    return false;
  }
  // A level being defined has count 0 until levdef finishes, so "add" or "prod" naming that same
  // level ends up here and is turned away.
  if (waint(wa::partdup24, k) < 1) {
    putmsgtext(" warning - level number " + fmti(k, 2) + " is not defined");
    return false;
  }
  return true;
}

}  // namespace

// Identity and invalid records match no branch and leave the point as it is.
void xfrecpoint(const double* rec, double& x, double& y, double& z) {
  const double kind = rec[0];
  if (kind == xfkind_affine) {
    const double* m = rec + 1;
    const double* t = rec + 10;
    // The old coordinates are kept because x is overwritten before y and z are computed from it.
    const double px = x, py = y, pz = z;
    x = m[0] * px + m[1] * py + m[2] * pz + t[0];
    y = m[3] * px + m[4] * py + m[5] * pz + t[1];
    z = m[6] * px + m[7] * py + m[8] * pz + t[2];
  } else if (kind == xfkind_cyl) {
    // The incoming x is the radius and y the angle in degrees, while z passes through. Radius 2 at
    // 90 degrees gives (0, 2, z) up to rounding, which lcstoglobal then converts.
    const double r = x, th = y * cs_deg2rad;
    x = r * std::cos(th);
    y = r * std::sin(th);
    lcstoglobal(x, y, z);
  } else if (kind == xfkind_sph) {
    // The third coordinate is the elevation from the xy plane, not the angle from the z axis:
    // radius 2, angle 0 and elevation 90 degrees give (0, 0, 2) up to rounding.
    const double r = x, th = y * cs_deg2rad, ph = z * cs_deg2rad;
    x = r * std::cos(th) * std::cos(ph);
    y = r * std::sin(th) * std::cos(ph);
    z = r * std::sin(ph);
  }
}

namespace {

// The output placement held apart from its record, for a loop of points.
struct Globplace {
  double scale[3], offset[3];
  hxint axis[3];
  // Copies the settings, with the axes counted from 0, so later changes to nodexform do not reach
  // an object already built.
  explicit Globplace(const Nodexform& g) {
    for (int a = 0; a < 3; ++a) {
      scale[a] = g.globscale[a];
      offset[a] = g.globoffset[a];
      axis[a] = g.globaxes[a] - 1;
    }
  }
  // The comparison is exact, and an offset of -0.0 also counts as zero; xfpageplace allows for
  // that by still adding the offset.
  bool identity() const {
    for (int a = 0; a < 3; ++a)
      if (scale[a] != 1.0 || offset[a] != 0.0 || axis[a] != a) return false;
    return true;
  }
  void apply(double& x, double& y, double& z) const {
    // All three values are saved first because the axes may be exchanged. With axes 2,1,3, scales
    // of 2 and offsets of 1, the point (3, 4, 5) becomes (9, 7, 11).
    const double v[3] = {x, y, z};
    x = scale[0] * v[axis[0]] + offset[0];
    y = scale[1] * v[axis[1]] + offset[1];
    z = scale[2] * v[axis[2]] + offset[2];
  }
};

}  // namespace

void xfglobplace(double& x, double& y, double& z) { Globplace(nodexform).apply(x, y, z); }

// Any position on the stack makes this false, even one whose record is the identity.
bool xfkeepsnodes() { return part::xfstack.stackcount == 0 && Globplace(nodexform).identity(); }

void xfglobscaleoffset(double p[3]) {
  for (int a = 0; a < 3; ++a) p[a] = part::nodexform.globscale[a] * p[a] + part::nodexform.globoffset[a];
}

void xfpageplace(Nodeentry* entries, hxint n) {
  // The same point transformation as the stack applies to single points, so
  // both paths give one result.
  for (hxint p = part::xfstack.stackcount; p >= 1; --p) {
    const double* rec = part::xfstack.rec[p - 1];
    for (hxint i = 0; i < n; ++i) {
      Nodeentry& e = entries[i];
      if (!nodeisplaceholder(e)) xfrecpoint(rec, e.x, e.y, e.z);
    }
  }
  // Built once for the page, so the settings are not copied again for each entry.
  const Globplace place(nodexform);
  if (place.identity()) {
    // Scale 1 and an offset of zero leave each coordinate as v plus that
    // zero: a negative zero turns positive unless the offset is -0.0 too.
    const double ox = place.offset[0], oy = place.offset[1], oz = place.offset[2];
    for (hxint i = 0; i < n; ++i) {
      Nodeentry& e = entries[i];
      if (nodeisplaceholder(e)) continue;
      e.x += ox;
      e.y += oy;
      e.z += oz;
    }
    return;
  }
  for (hxint i = 0; i < n; ++i) {
    Nodeentry& e = entries[i];
    if (!nodeisplaceholder(e)) place.apply(e.x, e.y, e.z);
  }
}

void xfstackapply(Realout x, Realout y, Realout z, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    double a = x(m), b = y(m), c = z(m);
    // Going from the last position down converts the part's own coordinate system to Cartesian
    // first, then applies the local repeat, the global repeat and finally the levels, innermost
    // last. Reversing the loop would apply the matrices to radii and angles.
    for (hxint p = part::xfstack.stackcount; p >= 1; --p) xfrecpoint(part::xfstack.rec[p - 1], a, b, c);
    xfglobplace(a, b, c);
    x.set(m, a);
    y.set(m, b);
    z.set(m, c);
  }
}

// Vectors are only turned or scaled by the matrices: translations, curvilinear records and the
// output placement are left out.
void xfstackvec(Realout x, Realout y, Realout z, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    double px = x(m), py = y(m), pz = z(m);
    for (hxint p = part::xfstack.stackcount; p >= 1; --p) {
      const double* rec = part::xfstack.rec[p - 1];
      if (rec[0] != xfkind_affine) continue;
      const double* a = rec + 1;
      const double qx = px, qy = py, qz = pz;
      px = a[0] * qx + a[1] * qy + a[2] * qz;
      py = a[3] * qx + a[4] * qy + a[5] * qz;
      pz = a[6] * qx + a[7] * qy + a[8] * qz;
    }
    x.set(m, px);
    y.set(m, py);
    z.set(m, pz);
  }
}

// Each negative determinant flips the sign, so two mirrorings cancel out. The output placement is
// not counted, and the result holds for the records loaded now, so it must be found again after
// they change.
void xfhanded() {
  double sign = 1.0;
  for (hxint p = 1; p <= part::xfstack.stackcount; ++p) {
    const double* rec = part::xfstack.rec[p - 1];
    if (rec[0] != xfkind_affine) continue;
    const double* a = rec + 1;
    const double det = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) +
                       a[2] * (a[3] * a[7] - a[4] * a[6]);
    if (det < 0.0) sign = -sign;
  }
  part::xfstack.handed = sign;
}

void xfnumpoint(double& x, double& y, double& z, hxint kind, hxint k) {
  double rec[xfrecwords];
  if (kind == 1)
    recfromarrays(rec, wa::globrot, wa::globtrans, k);
  else if (kind == 2)
    recfromarrays(rec, wa::locrot, wa::loctrans, k);
  else
    return;
  // A number of 0 or beyond the arrays comes back as an identity record, and the point is left
  // unchanged.
  if (rec[0] != xfkind_affine) return;
  xfrecpoint(rec, x, y, z);
}

// Fields and records both count from 1, so field 1 of record 2 is word 18.
void xfrecset(hxint records, hxint field, hxint r, double value) {
  wasetreal(records, xfrecwords * (r - 1) + field, value);
}

// Field 1, the kind, is not written, so the caller has to set it with xfrecset. k is used without
// a range check and must name an existing transformation.
void xfrecload(hxint records, hxint mats, hxint vecs, hxint r, hxint k) {
  for (hxint f = 0; f < 9; ++f)
    wasetreal(records, xfrecwords * (r - 1) + 2 + f, wareal(mats, 9 * (k - 1) + 1 + f));
  for (hxint f = 0; f < 3; ++f)
    wasetreal(records, xfrecwords * (r - 1) + 11 + f, wareal(vecs, 3 * (k - 1) + 1 + f));
}

namespace {

// The product of xfrecprod; quiet leaves a refused product unreported.
void recprod(hxint records, hxint a, hxint b, hxint r, bool quiet);

}  // namespace

void xfrecprod(hxint records, hxint a, hxint b, hxint r) { recprod(records, a, b, r, false); }

namespace {

// Both factors are copied to local arrays and the product is built in a third, so r may be the
// same record as a or b.
void recprod(hxint records, hxint a, hxint b, hxint r, bool quiet) {
  double ra[xfrecwords], rb[xfrecwords], out[xfrecwords];
  recfromlevel(ra, records, a);
  recfromlevel(rb, records, b);
  // A record of identity kind gets a fresh unit matrix, so the product does not depend on what its
  // other fields hold.
  for (double* q : {ra, rb})
    if (q[0] == xfkind_identity) recidentity(q, xfkind_identity);
  // An invalid factor makes the product invalid as well, so a refusal carries on through later
  // products.
  if (ra[0] >= xfkind_cyl || rb[0] >= xfkind_cyl || ra[0] < 0.0 || rb[0] < 0.0) {
    for (hxint f = 0; f < xfrecwords; ++f) out[f] = 0.0;
    out[0] = xfkind_invalid;
    for (hxint f = 0; f < xfrecwords; ++f) xfrecset(records, f + 1, r, out[f]);
    // A product that involves an invalid record has been reported already.
    if (!quiet && (ra[0] >= xfkind_cyl || rb[0] >= xfkind_cyl))
      inputerrtext(" error - product of levels not allowed");
    return;
  }
  recidentity(out, ra[0] == xfkind_identity && rb[0] == xfkind_identity ? xfkind_identity
                                                                          : xfkind_affine);
  const double* ma = ra + 1;
  const double* mb = rb + 1;
  // Since a acts first, the matrix is that of b times that of a, and the translation of a is
  // turned by b before b's own is added. If a moves by (1, 0, 0) and b turns 90 degrees about z,
  // the product moves by (0, 1, 0).
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k)
      out[1 + 3 * i + k] = mb[3 * i] * ma[k] + mb[3 * i + 1] * ma[3 + k] + mb[3 * i + 2] * ma[6 + k];
    out[10 + i] = mb[3 * i] * ra[10] + mb[3 * i + 1] * ra[11] + mb[3 * i + 2] * ra[12] + rb[10 + i];
  }
  for (hxint f = 0; f < xfrecwords; ++f) xfrecset(records, f + 1, r, out[f]);
}

}  // namespace

void levdef(hxint L, hxint M) {
  const hxint records = wa::partdup22;
  // The command sizes arrays 23 and 24 for L; make sure of it all the same.
  if (walen(wa::partdup23) < L || walen(wa::partdup24) < L) {
    wasetlen(wa::partdup23, std::max(walen(wa::partdup23), L));
    wasetlen(wa::partdup24, std::max(walen(wa::partdup24), L));
    wacommit();
  }
  // The level starts behind all existing records. Defining a level again thus gives it a new range
  // and leaves the old records in place.
  wasetint(wa::partdup23, L, walen(records) / xfrecwords + 1);
  // The count stays 0 until finish stores it. Every exit goes through finish, so records read
  // before a failed read still belong to the level.
  wasetint(wa::partdup24, L, 0);
  hxint c = 0;
  double rec[xfrecwords];
  auto finish = [&] { wasetint(wa::partdup24, L, c); };
  for (;;) {
    char w[8];
    hxint st = 0;
    if (readword(" level transformation type:", w) != Status::ok) return finish();
    if (wordis(w, ";")) return finish();
    if (wordis(w, "cyli") || wordis(w, "sphe")) {
      recidentity(rec, wordis(w, "cyli") ? xfkind_cyl : xfkind_sph);
      recappend(records, rec);
      ++c;
    } else if (wordis(w, "grep") || wordis(w, "grepeat")) {
      hxint list[300];
      hxint n = 0;
      readlist2(" global transformation number:", list, 300, n, st);
      if (st != 0) return finish();
      const hxint count = parmget(parm::nglobxf);
      for (hxint q = 0; q < n; ++q) {
        const hxint g = list[q];
        // Number 0 is accepted and gives an identity record, which keeps one copy at its original
        // place.
        if (g < 0 || g > count) {
          putmsgtext(" warning - global transformation " + fmti(g, 6) + " not defined");
          continue;
        }
        recfromarrays(rec, wa::globrot, wa::globtrans, g);
        recappend(records, rec);
        ++c;
      }
    } else if (wordis(w, "levct")) {
      hxint n = 0;
      if (!readintval(" number of level transformations:", n)) return finish();
      if (n < 1) {
        inputerrtext(" error - number of level transformations must be positive");
        continue;
      }
      // The transformations read into the scratch arrays; those not read
      // give identity records.
      parmset(parm::nlevxf, std::max(parmget(parm::nlevxf), n));
      const hxint got = readxformarrays(wa::scrlev40, wa::scrlev41, n);
      for (hxint k = 1; k <= n; ++k) {
        if (k <= got)
          recfromarrays(rec, wa::scrlev40, wa::scrlev41, k);
        else
          recidentity(rec, xfkind_affine);
        recappend(records, rec);
        ++c;
      }
      // The n identity records have been appended and counted by this point, so a negative result
      // ends the definition with a level that still has them.
      if (got < 0) return finish();
    } else if (wordis(w, "add")) {
      hxint k = 0;
      if (!readintval(" level sequence number:", k)) return finish();
      if (!levelref(k, M)) continue;
      // The range is fixed before the loop. New records go to the end of the array, so the copied
      // ones keep their numbers while it grows.
      const hxint first = waint(wa::partdup23, k), n = waint(wa::partdup24, k);
      for (hxint q = 0; q < n; ++q) {
        recfromlevel(rec, records, first + q);
        recappend(records, rec);
        ++c;
      }
    } else if (wordis(w, "prod") || wordis(w, "product")) {
      hxint k1 = 0, k2 = 0;
      if (!readintval(" first level sequence number:", k1)) return finish();
      if (!readintval(" second level sequence number:", k2)) return finish();
      if (!levelref(k1, M) || !levelref(k2, M)) continue;
      const hxint f1 = waint(wa::partdup23, k1), n1 = waint(wa::partdup24, k1);
      const hxint f2 = waint(wa::partdup23, k2), n2 = waint(wa::partdup24, k2);
      // One refused product is reported for the command; the others are
      // marked invalid as well.
      bool refused = false;
      // Records of the first level are applied first, and those of the second vary fastest. Levels
      // of 2 and 3 records give 6 products in the order 1-1, 1-2, 1-3, 2-1, 2-2, 2-3.
      for (hxint a = 0; a < n1; ++a) {
        for (hxint b = 0; b < n2; ++b) {
          // The identity only makes room for record r, which recprod then overwrites.
          recidentity(rec, xfkind_identity);
          const hxint r = recappend(records, rec);
          recprod(records, f1 + a, f2 + b, r, refused);
          refused = refused || wareal(records, xfrecwords * (r - 1) + 1) == xfkind_invalid;
          ++c;
        }
      }
    } else {
      inputerrtext(" error - illegal command in level definition");
    }
  }
}

void levpush(hxint counts) {
  hxint L = 0;
  if (!readintval(" level sequence number:", L)) return;
  // The number has been read already, so a refused push still consumes its input. The smaller
  // bound decides: 20 positions less the 3 kept for the part leave 17 active levels.
  if (part::xfstack.actcount >= xfmaxlevels || part::xfstack.actcount >= xfmaxactive) {
    const hxint most = std::min(xfmaxlevels, xfmaxactive);
    inputerrtext(" warning - exceeded the maximum of " + fmti(most, 3) + " active levels");
    return;
  }
  if (L < 1 || L > xfmaxlevels) {
    inputerrtext(" error - illegal level number " + fmti(L, 10));
    return;
  }
  // Refusing empty levels keeps each limit at 1 or more, which the odometer needs in order to have
  // a record to select.
  if (L > walen(counts) || waint(counts, L) < 1) {
    inputerrtext(" error - level number " + fmti(L, 10) + " is not defined");
    return;
  }
  const hxint p = ++part::xfstack.actcount;
  part::xfstack.code[p - 1] = L;
  part::xfstack.limit[p - 1] = waint(counts, L);
  part::xfstack.counter[p - 1] = 1;
  part::xfstack.matinc[p - 1] = part::xfstack.siinc[p - 1] = 0;
}

void levpop() {
  // Only the count drops; the position's old entries stay until the next push or repinit
  // overwrites them.
  if (part::xfstack.actcount > 0)
    --part::xfstack.actcount;
  else
    putmsgtext(" warning - no active levels");
}

void levinit(hxint records, hxint starts) {
  const hxint a = part::xfstack.actcount;
  if (a < 1) return;
  for (hxint p = 1; p <= a; ++p) {
    part::xfstack.counter[p - 1] = 1;
    recfromlevel(part::xfstack.rec[p - 1], records, waint(starts, part::xfstack.code[p - 1]));
  }
  // The last counter starts one short, so the first levadvance yields the combination 1, 1, ...
  // instead of skipping it.
  part::xfstack.counter[a - 1] = 0;
  part::xfstack.stackcount = a;
}

// Status is 1 when more combinations follow, 0 on the last one or without active levels, and 2
// when called after the last. Two levels of 2 and 3 records give 1 five times, then 0, then 2.
void levadvance(hxint records, hxint starts, hxint& status) {
  const hxint a = part::xfstack.actcount;
  if (a < 1) {
    status = 0;
    return;
  }
  const hxint p = odostep(1, a);
  if (p == 0) {
    status = 2;
    return;
  }
  // Positions before p did not move and keep their records; those after it went back to 1 and need
  // their first record again. A level starting at record 5 with counter 3 takes record 7.
  for (hxint q = p; q <= a; ++q)
    recfromlevel(part::xfstack.rec[q - 1], records,
                 waint(starts, part::xfstack.code[q - 1]) + part::xfstack.counter[q - 1] - 1);
  status = odostatus(1, a);
}

void repinit(hxint gmat, hxint gvec, hxint lmat, hxint lvec) {
  // Drops the own positions of the previous part, so repeated calls do not pile them up.
  part::xfstack.stackcount = part::xfstack.actcount;
  for (hxint p = 0; p < xfstackroom; ++p) part::xfstack.matinc[p] = part::xfstack.siinc[p] = 0;
  // Adds a position behind the ones in use. Its counter is 1 so that ownreload can pick the first
  // list entry straight away.
  auto addpos = [&](hxint code, hxint limit, hxint mi, hxint si) -> hxint {
    const hxint p = ++part::xfstack.stackcount;
    part::xfstack.code[p - 1] = code;
    part::xfstack.counter[p - 1] = 1;
    part::xfstack.limit[p - 1] = limit;
    part::xfstack.matinc[p - 1] = mi;
    part::xfstack.siinc[p - 1] = si;
    return p;
  };
  // The level pushes leave room for the three own positions.
  if (part::repopts.ngrep > 0) {
    const hxint p = addpos(xfpos_grep, part::repopts.ngrep, part::repopts.gmi, part::repopts.gsii);
    ownreload(p, gmat, gvec, lmat, lvec);
  }
  if (part::repopts.nlrep > 0) {
    const hxint p = addpos(xfpos_lrep, part::repopts.nlrep, part::repopts.lmi, part::repopts.lsii);
    ownreload(p, gmat, gvec, lmat, lvec);
  }
  if (part::repopts.csys > 0) {
    const hxint p = addpos(xfpos_csys, 1, 0, 0);
    // The coordinate system number serves directly as the record kind, so 2 selects the
    // cylindrical and 3 the spherical conversion. Being added last, this record is the first to
    // act on a point.
    recidentity(part::xfstack.rec[p - 1], static_cast<double>(part::repopts.csys));
  }
  // Same preset as in levinit, made only when an own position exists; otherwise it would clear the
  // counter of the last active level.
  if (part::xfstack.stackcount > part::xfstack.actcount) part::xfstack.counter[part::xfstack.stackcount - 1] = 0;
}

void repadvance(hxint& status, hxint gmat, hxint gvec, hxint lmat, hxint lvec) {
  const hxint first = part::xfstack.actcount + 1, last = part::xfstack.stackcount;
  // A part without own positions has a single copy, reported as the last one.
  if (last < first) {
    status = 0;
    return;
  }
  const hxint p = odostep(first, last);
  if (p == 0) {
    status = 2;
    return;
  }
  for (hxint q = p; q <= last; ++q) ownreload(q, gmat, gvec, lmat, lvec);
  status = odostatus(first, last);
}

void xfstackreset() {
  part::nodexform = Nodexform{};
  // The largest level number also returns to 0, so the next levroom clears the entries from level
  // 1 on.
  part::xfstack = Xfstack{};
}

// Adds up the steps already taken at each position: an increment of 100 at counter 2 and one of 10
// at counter 3 give 120. Right after repinit the last counter is 0 and would count as minus one
// step, so repadvance has to run first.
hxint xfsioffset() {
  hxint sum = 0;
  for (hxint p = 0; p < xfstack.stackcount; ++p) sum += xfstack.siinc[p] * (xfstack.counter[p] - 1);
  return sum;
}

hxint xfrepindex(hxint poscode) {
  for (hxint p = 0; p < xfstack.stackcount; ++p)
    if (xfstack.code[p] == poscode) return xfstack.counter[p] - 1;
  return 0;
}

}  // namespace hx
