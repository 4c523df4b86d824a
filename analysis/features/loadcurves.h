// Load curves: "lcd" (points, "func", "series"), "flcd" (sine, cosine and
// point segments), "lcinfo", and the readers of lists of pairs and triples.
// Work array lcptr holds 16 words a curve (Lcw, core/mergedmesh.h); its
// first word, the point count, is positive for a defined curve; the points
// lie in lcdata from the curve's word 2 on, (abscissa, value) pairs.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

struct Exprcode;

namespace analysis {
inline hxint nlcrv = 0;     // the mutable instance: analysis/ only
inline hxint lcmaxpts = 0;  // the most points of any curve so far
}
inline const hxint& nlcrv = analysis::nlcrv;
// The header slots in lcptr: the highest curve number given (the name the
// definitions use for nlcrv).
inline const hxint& lccount = analysis::nlcrv;
// The largest point count of any curve defined so far; the writers size
// their buffers by it, so it follows every change of a curve's point count.
inline const hxint& lcmaxpts = analysis::lcmaxpts;
// The per-run reset (registered at start-up by analysis/hooks).
inline void nlcrvreset() {
  analysis::nlcrv = 0;
  analysis::lcmaxpts = 0;
}

// True when load curve n (1..nlcrv) has points.
inline bool lcdefined(hxint n) {
  if (n < 1 || n > nlcrv || 16 * n > walen(wa::lcptr)) return false;
  return waint(wa::lcptr, 16 * (n - 1) + 1) > 0;
}

// The most points one command gives a curve (a count from outside is held
// to it before it sizes anything).
inline constexpr hxint lcpointsmax = wakeyedmax(2);

// Pairs of values appended to the load-curve data from its spare last word
// on, which is kept at the end: the word where they start.
hxint lcdataappend(std::span<const double> values);

// Curve n of a read deck: its points (pairs), its "sidr" flag, every other
// header word 0; the header slots raised to n, new slots undefined curves.
void lcdread(hxint n, hxint sidr, std::span<const double> pairs);
// The header slots raised to n (at least), the new ones undefined curves:
// the load cases a read deck selects whose curves it does not give.
void lcdslots(hxint n);
// The count and the most points put back (a withdrawn part's curves), with
// the arrays.
void lcdrestore(hxint count, hxint maxpts);

// "lcd" and "flcd" of curve n, whose header the caller has made room for.
void lcdcmd(hxint n);
void flcdcmd(hxint n);
// "lcinfo".
void lcdlist();

// Prompted lists of pairs (triples) to ";": " first " and each name for
// the first entry, then " ; or next " name1 and " next " for the others.
// v receives a1, b1, a2, b2 ... (a1, b1, c1 ...); k the entries read;
// status 0 after the ";", 1 after the end of input or a list ended by any
// other word (" illegal termination of the 2D list", the 3D list, and the
// input-error report). v holds every entry read, also after a bad end.
void readpairs(std::string_view name1, std::string_view name2, std::vector<double>& v, hxint& k,
               hxint& status);
void readtriples(std::string_view name1, std::string_view name2, std::string_view name3,
                 std::vector<double>& v, hxint& k, hxint& status);

// The points of a "series" curve: coefficient count c = coef.size(), shift
// X1, scale X2 (not 0), the abscissa bounds; for c above 1 pair i (from 1)
// is (u, y) with u = (f - X1) / X2, y the polynomial at u, f stepping from
// lower by (upper - lower) / (c - 1) and set to upper for the last point.
// With c = 1 the pair is left as it is.
void lcsample(std::span<const double> coef, double shift, double scale, double lower, double upper,
              std::span<double> pairs);
// The points of a "func" curve: m (at least 1) pairs (t, f(t)), t from t0
// by the step (t1 - t0) / (m - 1) added point by point. A point whose
// evaluation fails keeps the value 0; the first 10 failures of a division
// by zero or a negative base are reported. The count of failures.
hxint lcfuncpoints(const Exprcode& code, hxint m, double t0, double t1, std::vector<double>& pairs);

}  // namespace hx
