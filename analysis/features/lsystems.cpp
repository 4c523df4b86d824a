// Local coordinate systems: see lsystems.h.
#include "analysis/features/lsystems.h"

#include <algorithm>
#include <string>

#include "analysis/features/featdefs.h"
#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// System numbers and word positions both count from 1, so record n covers words 13 * (n - 1) + 1
// to 13 * n.
constexpr hxint words = Mergedmesh::syswords;

// Word 4 of system 2 is at 13 * 1 + 4 = 17. Nothing is range-checked here: callers keep n within
// the array.
double sysword(hxint n, hxint w) { return wareal(wa::lcsystems, words * (n - 1) + w); }

// The 12 words of system n set.
void sysput(hxint n, const double origin[3], const double matrix[9]) {
  // Word 13 is left alone and each caller settles it: lsyscmd sets it to 1.0, lsysadd clears it
  // beforehand.
  const hxint at = words * (n - 1);
  for (hxint w = 0; w < 3; ++w) wasetreal(wa::lcsystems, at + 1 + w, origin[w]);
  for (hxint w = 0; w < 9; ++w) wasetreal(wa::lcsystems, at + 4 + w, matrix[w]);
}

}  // namespace

void lsyscmd() {
  hxint n = 0;
  if (!readintin(" system definition number:", n, 1, wakeyedmax(words),
                 " error - system definition number must be positive",
                 " error - system definition number is too large"))
    return;
  // The count rises before the transformation is read, so input that ends early still leaves
  // system n counted.
  if (n > featcounts.lsys) {
    // Taken before the growth, so that the loop clears just the words beyond the old end.
    const hxint old = walen(wa::lcsystems);
    waensure(wa::lcsystems, words * n);
    for (hxint w = old + 1; w <= words * n; ++w) wasetreal(wa::lcsystems, w, 0.0);
    analysis::featcounts.lsys = n;
  }
  double m[9], t[3], normrec[5];
  hxint k = 1;
  readxform(m, t, k, normrec);
  // The input ended before the transformation: the system is not marked.
  if (k < 1) return;
  sysput(n, t, m);
  wasetreal(wa::lcsystems, words * (n - 1) + 13, 1.0);
}

void lsyslist() {
  // The smaller of the count and the whole records the array holds, so no read passes its end.
  const hxint count = std::min(featcounts.lsys, walen(wa::lcsystems) / words);
  if (count <= 0) return putmsgtext(" warning - there are no local coordinate systems to display");
  putmsgtext(" LOCAL COORDINATE SYSTEMS");
  putmsgtext("   format - origin/first axis/second axis");
  auto line = [](std::string_view label, double a, double b, double c) {
    putmsgtext("   " + std::string(label) + " = (" + fmtf(a, 12, 5) + " , " + fmtf(b, 12, 5) + " , " +
               fmtf(c, 12, 5) + ")");
  };
  for (hxint n = 1; n <= count; ++n) {
    putmsgtext(" ");
    line("origin", sysword(n, 1), sysword(n, 2), sysword(n, 3));
    // An axis is a row of a matrix stored by columns, hence the step of three words.
    line("x-axis", sysword(n, 4), sysword(n, 7), sysword(n, 10));
    line("y-axis", sysword(n, 5), sysword(n, 8), sysword(n, 11));
  }
}

void lsysfind(const double origin[3], const double matrix[9], hxint& k) {
  const hxint count = std::min(featcounts.lsys, walen(wa::lcsystems) / words);
  for (hxint n = 1; n <= count; ++n) {
    bool same = true;
    // Exact equality, with no tolerance. Word 4 meets matrix[0] and word 12 matrix[8]; word 13 is
    // not compared, so systems of either origin can match.
    for (hxint w = 1; w <= 12 && same; ++w) same = sysword(n, w) == (w <= 3 ? origin[w - 1] : matrix[w - 4]);
    if (same) {
      k = n;
      return;
    }
  }
  k = -1;
}

void lsysadd(const double origin[3], const double matrix[9], hxint& k) {
  k = featcounts.lsys + 1;
  waensure(wa::lcsystems, words * k);
  // sysput writes 12 words only; clearing all 13 first gives word 13 the 0 of an appended system.
  for (hxint w = 1; w <= words; ++w) wasetreal(wa::lcsystems, words * (k - 1) + w, 0.0);
  sysput(k, origin, matrix);
  analysis::featcounts.lsys = k;
}

}  // namespace hx
