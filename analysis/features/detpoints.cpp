// Detonation points and tracer particles: see detpoints.h.
#include "analysis/features/detpoints.h"

#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Appends detonation points and tracer particles as fixed-size records to one shared array and
// counts the two sorts separately. detpcmd first reads the material number or the fixed/free
// choice, then loops over options, handing single points and evenly spaced lines to append;
// detpointadd reaches the same routine without reading input. Resetting or restoring the counts
// leaves the records themselves alone.
constexpr hxint words = Mergedmesh::pointwords;
// The most points one line of points appends.
constexpr hxint linemax = wakeyedmax(words);

// k points appended from p, each next one p plus step, added point by
// point; the kind, word 5 and the time of each record are the command's.
void append(hxint k, double kind, double word5, double time, double p[3], const double step[3]) {
  // Rounding down to whole records puts the new one on a record boundary, so a partial record at
  // the end of the array is overwritten.
  const hxint at = walen(wa::deton) / words * words;
  waensure(wa::deton, at + words * k);
  hxint& count = kind == 1.0 ? analysis::detpcounts.detp : analysis::detpcounts.trp;
  for (hxint r = 0; r < k; ++r) {
    const double rec[words] = {kind, p[0], p[1], p[2], word5, time};
    for (hxint w = 0; w < words; ++w) wasetreal(wa::deton, at + words * r + 1 + w, rec[w]);
    // This advances the caller's own array, which ends one step past the last point.
    for (int a = 0; a < 3; ++a) p[a] += step[a];
    ++count;
  }
}

}  // namespace

void detpointadd(const double (&p)[3], hxint mat, double time) {
  // append moves its start point, so the constant input is copied first.
  double at[3] = {p[0], p[1], p[2]};
  const double step[3] = {};
  append(1, 1.0, static_cast<double>(mat), time, at, step);
}

void detpcountsrestore(const Detpcounts& c) { analysis::detpcounts = c; }

void detpcmd(const char* word8) {
  double time = 0.0, word5 = 0.0;
  const bool detp = wordis(word8, "detp");
  if (detp) {
    double r = 0.0;
    hxint m = 0;
    if (readreal(" detonation material number:", r, m) != Status::ok) return;
    if (m < 0) return inputerrtext(" error - material number must be non-negative");
    word5 = static_cast<double>(m);
  } else {
    char w[8];
    if (readword(" fixed or free:", w) != Status::ok) return;
    if (!wordis(w, "fixed") && !wordis(w, "free")) return inputerrtext(" error - illegal tracer particles option");
    word5 = wordis(w, "fixed") ? 1.0 : 0.0;
  }
  const double kind = detp ? 1.0 : 2.0;
  // Points are stored as soon as they are read, with the time in force then: those before the
  // first TIME carry 0, and a later error does not remove them.
  for (;;) {
    char w[8];
    if (readword(" option (POINT, LNPT, TIME):", w) != Status::ok) return;
    if (wordin(w, {"point", "poin"})) {
      double p[3];
      if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) return;
      const double none[3] = {0.0, 0.0, 0.0};
      append(1, kind, word5, time, p, none);
    } else if (wordis(w, "lnpt")) {
      double e[6];
      if (!readrealvals({" first x-coordinate:", " first y-coordinate:", " first z-coordinate:",
                         " second x-coordinate:", " second y-coordinate:", " second z-coordinate:"},
                        e))
        return;
      hxint n = 0;
      if (!readintval(" number of points:", n)) return;
      // Checked before append, which multiplies the count by the record size.
      if (n > linemax) return inputerrtext(" error - number of points is too large");
      // A count below one adds nothing and is no error; the option prompt simply returns.
      if (n < 1) continue;
      // With one point the step is never used.
      const double d = n > 1 ? static_cast<double>(n - 1) : 1.0;
      // n points span n - 1 steps: x from 0 to 10 with n = 5 gives a step of 2.5 and points at 0,
      // 2.5, 5, 7.5 and 10.
      const double step[3] = {(e[3] - e[0]) / d, (e[4] - e[1]) / d, (e[5] - e[2]) / d};
      append(n, kind, word5, time, e, step);
    } else if (wordis(w, "time")) {
      if (!readrealval(" time:", time)) return;
    } else if (wordis(w, ";")) {
      return;
    } else {
      return inputerrtext(" error - illegal option in discrete point input");
    }
  }
}

void detpointsreset() { analysis::detpcounts = Detpcounts{}; }

}  // namespace hx
