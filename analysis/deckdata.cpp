// What the definitions leave for the decks: see deckdata.h.
#include "analysis/deckdata.h"

#include <algorithm>
#include <cmath>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

namespace {

// Saturated, NaN read as 0: a count word of any value converts safely.
hxint halfup(double v) { return satint(std::trunc(v + 0.5)); }

}  // namespace

std::vector<std::string> verbatimlines() {
  // Per line a length word, then the text eight characters a word.
  std::vector<std::string> lines;
  const hxint words = walen(wa::kwverbatim);
  hxint w = 1;
  while (w <= words) {
    const hxint len = std::min<hxint>(waint(wa::kwverbatim, w), 80);
    const hxint nw = (std::max<hxint>(len, 1) + 7) / 8;
    if (len < 1 || w + nw > words) break;
    hxint packed[10] = {};
    for (hxint k = 0; k < nw; ++k) packed[k] = waint(wa::kwverbatim, w + 1 + k);
    char text[80];
    hxint n = 80;
    unpacktext(packed, nw, text, n);
    lines.emplace_back(text, static_cast<std::size_t>(std::min(n, len)));
    w += 1 + nw;
  }
  return lines;
}

std::vector<double> matangles(hxint p) {
  if (p < 1 || p + 1 > walen(wa::shmatang)) return {};
  const hxint n = halfup(wareal(wa::shmatang, p + 1));
  // A list that runs past the angles cannot come from the material commands.
  if (n < 1 || n > walen(wa::shmatang) - p - 1) return {};
  std::vector<double> a(static_cast<std::size_t>(n));
  for (hxint q = 0; q < n; ++q) a[static_cast<std::size_t>(q)] = wareal(wa::shmatang, p + 2 + q);
  return a;
}

double matangleword(hxint k) { return k >= 1 && k <= walen(wa::shmatang) ? wareal(wa::shmatang, k) : 0.0; }

double matlamvalue(hxint p, hxint k, hxint j) {
  // p is checked against the array before it is added to (a word of any
  // size may hold it).
  const hxint len = walen(wa::matlamin);
  if (p < 0 || p > len || k < 0 || k >= matlamtables || j < 1 || j > matlampoints) return 0.0;
  const hxint at = p + matlampoints * k + j;
  return at <= len ? wareal(wa::matlamin, at) : 0.0;
}

std::vector<double> eospoints(hxint p, hxint k) {
  const hxint len = walen(wa::eosdata);
  if (k < 1 || p < 0 || p > len || k > (len - p) / 2) return {};
  std::vector<double> v(static_cast<std::size_t>(2 * k));
  for (hxint q = 0; q < 2 * k; ++q) v[static_cast<std::size_t>(q)] = wareal(wa::eosdata, p + 1 + q);
  return v;
}

bool shellruledefined(hxint rule) {
  const hxint len = walen(wa::shellintrule);
  if (len <= 0) return false;
  const std::span<const std::int64_t> chain(wordptr(wabase(wa::shellintrule)), static_cast<std::size_t>(len));
  for (const Ruleentry& e : ruleentries(chain, true))
    if (e.number != unsetreal && std::lround(e.number) == rule) return true;
  return false;
}

hxint thermtype(hxint l) {
  if (l < 1 || walen(wa::dynthermint) < 2 * l) return 0;
  return waint(wa::dynthermint, 2 * l - 1);
}

double thermword(hxint l, hxint k) {
  return l >= 1 && 55 * l <= walen(wa::dynthermreal) ? wareal(wa::dynthermreal, 55 * (l - 1) + k) : 0.0;
}

hxint fsicount() { return walen(wa::dynafsi) / 3; }

void fsivector(hxint s, double v[3]) {
  for (hxint k = 0; k < 3; ++k)
    v[k] = s >= 1 && 3 * s <= walen(wa::dynafsi) ? wareal(wa::dynafsi, 3 * s - 2 + k) : unsetreal;
}


}  // namespace hx
