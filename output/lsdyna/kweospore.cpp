// The tensor pore collapse equation of state: see kweospore.h. Words 71 and
// 72 hold the virgin and crushed curves (the count of points typed, or a
// load curve number negated), 77 and 78 where their points start in the
// EOS curve data, 73 to 76 the reals of the card.
#include "output/lsdyna/kweospore.h"

#include <string>
#include <vector>

#include "analysis/deckdata.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/kwmateos.h"

namespace hx {

namespace {

constexpr hxint virgin = 71, crushed = 72, virginstart = 77, crushedstart = 78;

// The curve of count word c and start word s of material l: its table, and
// the number that the card names it by.
hxint curvetable(hxint l, hxint c, hxint s, hxint& curves) {
  const double w = kww(l, c);
  if (w < 0.0) return kwnearest(0.0 - w);
  const hxint k = kwhalfup(w);
  const std::vector<double> points = eospoints(kwnearest(kww(l, s)), k);
  if (points.empty()) {
    // No points, or a count that the stored points do not hold.
    putmsgtext(" warning - no load curve data for EOS number " + msgi(l, 8));
    return 0;
  }
  const hxint id = ++curves;
  deckput("*DEFINE_CURVE");
  Cardline().i(id).text("0").text("1.").text("1.").text("0.").text("0.").put();
  for (std::size_t q = 0; q + 1 < points.size(); q += 2) Cardline().r20(points[q]).r20(points[q + 1]).fit(20);
  return id;
}

}  // namespace

void kwporecollapse(hxint l, hxint& curves) {
  const hxint v = curvetable(l, virgin, virginstart, curves);
  const hxint c = curvetable(l, crushed, crushedstart, curves);
  deckput(std::string("*EOS_").append(eosname(11)));
  Cardline card;
  card.i(l).i(v, 10).i(c, 10);
  for (hxint k : {73, 74, 75, 76}) kwrealfield(card, kww(l, k));
  card.fit();
}

}  // namespace hx
