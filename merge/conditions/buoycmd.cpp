// The buoyancy loads of the merge phase: see buoycmd.h.
#include "merge/conditions/buoycmd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"

namespace hx {

namespace {

// Words of a buoyancy record, from 1.
namespace Buoyw {
// Positions count from 1, and a gap after a name holds the further words of that entry: point is
// words 4 to 6, down 7 to 9 and normal 15 to 17. Words 19 and 20 are set by no option and stay 0.
constexpr int list = 1, bform = 2, styp = 3, point = 4, down = 7, lcid = 10, rhofg = 11, mgth = 12,
              rhomg = 13, snid = 14, normal = 15, broach = 18;
constexpr int words = 20;
}  // namespace Buoyw

// Both the size of the buffer the materials are read into and the limit handed to the list reader,
// so the two must stay equal.
constexpr hxint maxmaterials = 5000;

// This only warns: the callers keep the number in the record, so an undefined curve does not end
// the command.
void curvewarn(hxint n) {
  if (!lcdefined(n)) putmsgtext(" warning - load curve " + fmti(n, 6) + " does not exist");
}

// A density: a negative value names a load curve by its magnitude rounded.
bool density(std::string_view prompt, double& w) {
  if (!readrealval(prompt, w)) return false;
  // Only the check uses the rounded magnitude; the word keeps the value as typed. So -3.0 asks
  // after curve 3 and so does -2.6, which is still stored as -2.6.
  if (w < 0.0) curvewarn(static_cast<hxint>(std::llround(-w)));
  return true;
}

// The value goes through an integer first, so the record's real word holds a whole number; w is
// left alone when the read fails.
bool integer(std::string_view prompt, double& w) {
  hxint v = 0;
  if (!readintval(prompt, v)) return false;
  w = static_cast<double>(v);
  return true;
}

// A node by its merged number, stored as its first row; false after an
// error, which is reported.
bool node(std::string_view prompt, double& w) {
  hxint k = 0;
  if (!readintval(prompt, k)) return false;
  const hxint row = mrgfirstrow(k);
  if (row == 0) {
    inputerrtext(" error - node " + fmti(k, 8) + " does not exist");
    return false;
  }
  w = static_cast<double>(row);
  return true;
}

bool reals(std::initializer_list<std::string_view> prompts, double* w) { return readrealvals(prompts, w); }

// The options up to ";" into the record (words from 1 at rec[w - 1]).
bool options(std::array<double, Buoyw::words>& rec) {
  // The lambda returns a reference, so the reads below write straight into the record. A failed
  // option may leave it half filled, which does no harm because buoycmd drops the record when this
  // function returns false. An option given twice overwrites its earlier words.
  auto at = [&](int w) -> double& { return rec[static_cast<std::size_t>(w - 1)]; };
  for (;;) {
    char w[8];
    if (readword(" next buoyancy option or ; :", w) != Status::ok) return false;
    if (wordis(w, ";")) return true;
    if (wordis(w, "bform")) {
      if (!integer(" Buoyancy formulation type :", at(Buoyw::bform))) return false;
    } else if (wordis(w, "styp")) {
      hxint m = 0;
      if (!readintval(" Fluid surface ident. method :", m)) return false;
      at(Buoyw::styp) = static_cast<double>(m);
      if (m == 1) {
        // One call fills six consecutive words from word 4, that is rec[3] to rec[8]: the point,
        // then the downward vector. This depends on down following point directly in the layout.
        if (!reals({" X-coordinate of surface pt :", " Y-coordinate of surface pt :",
                    " Z-coordinate of surface pt :", " X-comp. of downward vector :",
                    " Y-comp. of downward vector :", " Z-comp. of downward vector :"},
                   &at(Buoyw::point)))
          return false;
      } else if (m == 2) {
        // Method 2 reuses the point's words: the surface node's row goes in word 4, the submerged
        // node's in word 5.
        if (!node(" Node # of surface node :", at(Buoyw::point)) ||
            !node(" Node # of submerged node :", at(Buoyw::point + 1)))
          return false;
      } else {
        inputerrtext(" error - invalid fluid surface identification method");
        return false;
      }
    } else if (wordis(w, "lcid")) {
      hxint n = 0;
      if (!readintval(" Motion vs. Time load curve :", n)) return false;
      if (n < 0) {
        inputerrtext(" error - load curve number must be non-negative");
        return false;
      }
      // Curve 0 is accepted silently and stores the same 0 as leaving the option out.
      if (n > 0) curvewarn(n);
      at(Buoyw::lcid) = static_cast<double>(n);
    } else if (wordis(w, "rhofg")) {
      if (!density(" Fluid weight density :", at(Buoyw::rhofg))) return false;
    } else if (wordis(w, "mgth")) {
      if (!readrealval(" Marine growth thickness :", at(Buoyw::mgth))) return false;
    } else if (wordis(w, "rhomg")) {
      if (!density(" Growth dry weight density :", at(Buoyw::rhomg))) return false;
    } else if (wordis(w, "snid")) {
      hxint t = 0;
      if (!readintval(" Outward normal ident. method :", t)) return false;
      at(Buoyw::snid) = static_cast<double>(t);
      // Methods 2 and 3 take three reals, 4 and 5 one node row in the first of the same words. Any
      // other number is stored with nothing further read.
      if (t == 2 || t == 3) {
        if (!reals({" X-coordinate of pt :", " Y-coordinate of pt :", " Z-coordinate of pt :"},
                   &at(Buoyw::normal)))
          return false;
      } else if (t == 4 || t == 5) {
        if (!node(" node number:", at(Buoyw::normal))) return false;
      }
    } else if (wordis(w, "broach")) {
      if (!integer(" Broach flag (1 or 2) :", at(Buoyw::broach))) return false;
    }
    // Any other word is passed over.
  }
}

}  // namespace

void buoycmd() {
  std::vector<hxint> mats(static_cast<std::size_t>(maxmaterials));
  hxint n = 0, status = 0;
  readlist2("material number", mats.data(), maxmaterials, n, status);
  if (status != 0) return;
  if (n == 0) return inputerrtext(" error - requires at least one material");
  std::array<double, Buoyw::words> rec{};
  if (!options(rec)) return;
  // The list goes where the chain of lists ends.
  const hxint len = walen(wa::lists);
  // Room for the longest outcome: the new list can start at len + 1 at the latest, and it takes a
  // count, n materials and the closing 0.
  waensure(wa::lists, len + n + 2);
  // Hops from count to count until a 0 or the old end. With the words 2 5 7 0, it goes from 1 to 4
  // and stops on the 0, which the new list then overwrites; material 9 alone gives 2 5 7 1 9 0 and
  // a stored offset of 3.
  hxint at = 1;
  while (at <= len && waint(wa::lists, at) > 0) at += waint(wa::lists, at) + 1;
  // A last count may carry the walk beyond the old end, so the start is brought back to the word
  // just after it.
  at = std::min(at, len + 1);
  wasetint(wa::lists, at, n);
  for (hxint k = 1; k <= n; ++k) wasetint(wa::lists, at + k, mats[static_cast<std::size_t>(k - 1)]);
  wasetint(wa::lists, at + n + 1, 0);
  // The offset is the number of words before the list, so the first list has offset 0 and its
  // count stands at offset + 1.
  rec[Buoyw::list - 1] = static_cast<double>(at - 1);
  const hxint b = walen(wa::buoyancy);
  waensure(wa::buoyancy, b + Buoyw::words);
  for (int w = 1; w <= Buoyw::words; ++w) wasetreal(wa::buoyancy, b + w, rec[static_cast<std::size_t>(w - 1)]);
}

}  // namespace hx
