// Partition insertion: see partinsert.h.
#include "partphase/loops/partinsert.h"

#include <cmath>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precmaint.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "partphase/loops/nodearrays.h"

namespace hx {

namespace {

// An operand read as a number: false when the input gave none.
bool operand(std::string_view prompt, double& v) {
  hxint iv = 0;
  return readreal(prompt, v, iv) == Status::ok;
}

hxint moved(hxint v, hxint nadd) { return v > 0 ? v + nadd : (v < 0 ? v - nadd : 0); }

// The position of a plate node (coordinate c, 0 x or 1 y) from the nearest
// defined partition nodes on both sides along the line of the other
// direction e through the node: node (at in direction 1 - e, full index F of
// reduced index r in e); a null partition ends the search on its side.
// False when a side has none.
bool plateinsinterp(double& dest, int c, int e, hxint at, hxint r, hxint nI, hxint nJ,
                    hxint cA, hxint cB, hxint cC) {
  const hxint* L = idxtab.red[e];
  const hxint n = idxtab.nred[e];
  const auto node = [&](hxint full) {
    const hxint i = e == 0 ? full : at, j = e == 0 ? at : full;
    return i + (j - 1) * nI;
  };
  const auto defined = [&](hxint p) {
    const hxint code = waint(wa::nodenum, p);
    return (code >= -12 && code <= -1) || code == cA || code == cB || code == cC;
  };
  const auto find = [&](hxint from, hxint step, hxint& full) {
    for (hxint m = from; m >= 1 && m <= n; m += step) {
      full = L[m - 1];
      if (full == 0 || full > (e == 0 ? nI : nJ)) return false;
      if (defined(node(full))) return true;
    }
    return false;
  };
  hxint left = 0, right = 0;
  if (!find(r - 1, -1, left) || !find(r + 1, 1, right)) return false;
  const double t = static_cast<double>(right - L[r - 1]) / static_cast<double>(right - left);
  const hxint a = c == 0 ? wa::xcoord : wa::ycoord;
  dest = t * wareal(a, node(left)) + (1.0 - t) * wareal(a, node(right));
  return true;
}

// The records of every node of a plate's new partition (reduced index q of
// direction d, looked up at full index at of the node arrays of nI x nJ):
// x and y given where the node is placed, else from its neighbours along
// the new line, else left unset.
void platenoderecs(int d, hxint at, hxint q, hxint nI, hxint nJ) {
  const int e = 1 - d;
  if (walen(wa::nodenum) < nI * nJ || walen(wa::xcoord) < nI * nJ || walen(wa::ycoord) < nI * nJ)
    return;
  for (hxint b = 1; b <= idxtab.nred[e]; ++b) {
    const hxint B = idxtab.red[e][b - 1];
    if (B == 0 || B > (e == 0 ? nI : nJ) || at > (d == 0 ? nI : nJ)) continue;
    const hxint p = d == 0 ? at + (B - 1) * nI : B + (at - 1) * nI;
    const hxint code = waint(wa::nodenum, p);
    pbclear(Regionw::data, precbufwords);
    hxint box[6] = {1, 1, 1, 1, 1, 1};
    box[d] = box[d + 3] = q;
    box[e] = box[e + 3] = b;
    pbsetregion(box);
    pbset(Nodeposw::kind, nodepos::set);
    // The codes that count as placed for x, then for y.
    const hxint own[2][3] = {{-14, -16, -18}, {-15, -16, -19}};
    for (int c = 0; c < 2; ++c) {
      double v = 0.0;
      bool given = (code >= -12 && code <= -1) || code == own[c][0] || code == own[c][1] ||
                   code == own[c][2];
      if (given) v = wareal(c == 0 ? wa::xcoord : wa::ycoord, p);
      else given = plateinsinterp(v, c, e, at, b, nI, nJ, own[c][0], own[c][1], own[c][2]);
      pbset(Nodeposw::unset + 2 * c, given ? 0 : 1);
      pbset(Nodeposw::value + 2 * c, given ? v : 0.0);
    }
    pbset(Nodeposw::unset + 4, 1);
    precregion(Regform::box);
    precadd(Plist::nodepos, Nodeposw::words);
  }
}

}  // namespace

hxint partinsert(hxint& nI, hxint& nJ, hxint& nK, hxint& result, bool plate) {
  double v = 0.0;
  if (!operand(" sign of the new partition (-1,1):", v)) return 1;
  if (std::fabs(v) != 1.0) {
    inputerrtext(" error - illegal sign for the new partition");
    return 1;
  }
  const hxint sign = v > 0 ? 1 : -1;
  if (!operand(" type of insertion:", v)) return 1;
  if (!(v >= 1.0 && v <= (plate ? 4.0 : 6.0)) || v != std::floor(v)) {
    inputerrtext(" error - illegal type of insertion");
    return 1;
  }
  const hxint type = static_cast<hxint>(v);
  const int d = static_cast<int>((type - 1) / 2);
  const bool after = type % 2 == 0;
  const char* prompts[] = {" i-index to be split:", " j-index to be split:",
                           " k-index to be split:"};
  if (!operand(prompts[d], v)) return 1;
  const hxint n = idxtab.savednred[d];
  const hxint* L = idxtab.saved[d];  // entry r at L[r - 1]
  if (v > static_cast<double>(n)) {
    inputerrtext(" error - index too large");
    return 1;
  }
  if (v < 1.0) {
    inputerrtext(" error - index cannot be less than 1");
    return 1;
  }
  const hxint r = static_cast<hxint>(v);
  if (L[r - 1] == 0) {
    inputerrtext(" error - parent partition cannot be null");
    return 1;
  }
  if (!operand(" number of additional nodes:", v)) return 1;
  if (!(std::fabs(v) < 1e15)) v = 0.0;
  const hxint nadd = static_cast<hxint>(v) * idxtab.nodestep;
  if (nadd <= 0) {
    inputerrtext(" error - number of nodes must be positive");
    return 1;
  }
  if (savedseq != 0) {
    // The saved part state holds the node arrays of this index space.
    putmsgtext(" error - no partition can be inserted while a part state is saved (\"update\")");
    return 1;
  }
  if (n >= maxpartitions) {
    inputerrtext(" error - no room for another partition (300 at most)");
    return 1;
  }

  // The new lists, entry r at [r - 1]; q the new partition's reduced index.
  hxint list[maxpartitions];
  double coord[maxpartitions];
  for (hxint e = 0; e < n; ++e) {
    list[e] = L[e];
    coord[e] = partcoord.value[d][e];
  }
  const hxint q = after ? r + 1 : r;
  const hxint parent = std::llabs(L[r - 1]);
  bool split = false;
  hxint f = 0;  // the full index of the new partition when it splits
  if (!after && r > 1 && L[r - 2] != 0) {
    f = parent - nadd;
    split = true;
    if (f <= std::llabs(L[r - 2])) {
      inputerrtext(" error - number of nodes exceeds available number");
      return 1;
    }
  } else if (after && r < n && L[r] != 0) {
    f = parent + nadd;
    split = true;
    if (f >= std::llabs(L[r])) {
      inputerrtext(" error - number of nodes exceeds available number");
      return 1;
    }
  }
  if (split) {
    for (hxint m = n; m >= q; --m) list[m] = list[m - 1];
    list[q - 1] = sign * f;
  } else {
    for (hxint m = n; m >= r; --m) list[m] = moved(list[m - 1], nadd);
    list[q - 1] = sign * std::llabs(list[q - 1]);
  }
  for (hxint m = n; m >= r; --m) coord[m] = coord[m - 1];

  idxsetsigned(d, list, coord, n + 1);
  idxfromsigned();
  precshift(type, r);

  if (!plate && split && partcoord.given[d] == 1) {
    const hxint* F = idxtab.red[d];
    if (F[q - 2] != 0 && F[q] != 0) {
      const double t = static_cast<double>(F[q] - F[q - 1]) / static_cast<double>(F[q] - F[q - 2]);
      coord[q - 1] = t * coord[q - 2] + (1.0 - t) * coord[q];
      idxsetsigned(d, idxtab.saved[d], coord, n + 1);
    }
  }

  // The placed nodes of the new partition, looked up in the node arrays as
  // they are now (sizes before the insertion): at the new full index when it
  // split, at its parent's when it starts as a copy of the parent.
  const hxint at = split ? f : parent;
  const int d1 = (d + 1) % 3, d2 = (d + 2) % 3;
  const hxint size[3] = {nI, nJ, nK};
  const hxint nn = nI * nJ * nK;
  if (plate) {
    platenoderecs(d, at, q, nI, nJ);
  } else if (walen(wa::nodenum) >= nn && walen(wa::xcoord) >= nn && walen(wa::ycoord) >= nn &&
             walen(wa::zcoord) >= nn) {
    for (hxint b = 1; b <= idxtab.nred[d2]; ++b) {
      const hxint B = idxtab.red[d2][b - 1];
      if (B == 0) continue;
      for (hxint a = 1; a <= idxtab.nred[d1]; ++a) {
        const hxint A = idxtab.red[d1][a - 1];
        if (A == 0) continue;
        hxint full[3], red[3];
        full[d] = at, full[d1] = A, full[d2] = B;
        red[d] = q, red[d1] = a, red[d2] = b;
        if (full[0] > size[0] || full[1] > size[1] || full[2] > size[2]) continue;
        const hxint p = full[0] + (full[1] - 1) * size[0] + (full[2] - 1) * size[0] * size[1];
        const hxint code = waint(wa::nodenum, p);
        if (code < -14 || code > -1) continue;
        pbclear(Regionw::data, precbufwords);
        const hxint box[6] = {red[0], red[1], red[2], red[0], red[1], red[2]};
        pbsetregion(box);
        pbset(Nodeposw::kind, nodepos::set);
        const hxint arrays[3] = {wa::xcoord, wa::ycoord, wa::zcoord};
        for (int c = 0; c < 3; ++c) {
          pbset(Nodeposw::unset + 2 * c, 0);
          pbset(Nodeposw::value + 2 * c, wareal(arrays[c], p));
        }
        precregion(Regform::box);
        precadd(Plist::nodepos, Nodeposw::words);
      }
    }
  }

  if (!split) {
    hxint* grow = d == 0 ? &nI : (d == 1 ? &nJ : &nK);
    *grow += nadd;
  }
  for (Plist k : {Plist::spacing, Plist::dists, Plist::curves}) precsplit(k, d + 1, q);
  result = split ? 4 + d : 1 + d;
  return 0;
}

}  // namespace hx
