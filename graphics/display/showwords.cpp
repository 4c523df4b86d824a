// The show and hide words of the phases: see showwords.h.
#include "graphics/display/showwords.h"

#include <algorithm>
#include <vector>

#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/display/dispsel.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bbstore.h"

namespace hx {

namespace {

// The block-boundary interfaces: their count and display word.
hxint bbcount() { return std::min(bbstorage.highest, walen(wa::bbifint) / bbrec::words); }
// Records are counted from 1 and lie one after another, so record i begins after i - 1 whole ones.
// i must lie in 1 to bbcount(), which is limited by both the highest number in use and the records
// the array has room for.
void setbbshown(hxint i, hxint v) { wasetint(wa::bbifint, bbrec::words * (i - 1) + bbrec::kind, v); }
void bbbad() { inputerrtext(" error - illegal block boundary interface number", 1); }

}  // namespace

// Tells which interfaces the words for all of them touch: forms 0, 1, 11 and 21 pass, while 2, 10
// and negative ones do not.
bool bballkind(hxint kind) { return kind == 0 || (kind > 0 && kind % 10 == 1); }

Shown curveshow(Wordview word, const char* undefined) {
  const hxint nc = crv3dtab.crv3dcount;
  if (wordin(word, {"dacd", "racd"})) {
    // Numbers without a defined curve are passed over, so their display word is not written.
    for (hxint c = 1; c <= nc; ++c)
      if (curvedefined(c)) setcurveshown(c, wordis(word, "dacd") ? 1 : 0);
    return wordis(word, "dacd") ? Shown::shown : Shown::hidden;
  }
  const char* prompt = wordis(word, "dcd")   ? " 3D curve to be displayed:"
                       : wordis(word, "acd") ? " 3D curve to be added to the picture:"
                                             : " 3D curve to be removed from the picture:";
  hxint c = 0;
  if (!readintval(prompt, c)) return Shown::nothing;
  if (c <= 0) {
    inputerrtext(" error - 3D curve number must be positive", 1);
    return Shown::nothing;
  }
  if (c > nc) {
    inputerrtext(" error - 3D curve number out of range", 1);
    return Shown::nothing;
  }
  // The range is tested first, so curvedefined is asked only about numbers from 1 to the curve
  // count.
  if (!curvedefined(c)) {
    inputerrtext(undefined, 1);
    return Shown::nothing;
  }
  // "dcd" hides the other curves only after the number has passed every check, so a refused number
  // leaves the picture as it was.
  if (wordis(word, "dcd"))
    for (hxint k = 1; k <= nc; ++k)
      if (curvedefined(k)) setcurveshown(k, 0);
  setcurveshown(c, wordis(word, "rcd") ? 0 : 1);
  return wordis(word, "rcd") ? Shown::hidden : Shown::shown;
}

Shown surfshow(Wordview word, const char* negative) {
  if (wordis(word, "rasd")) {
    for (hxint s = 1; s <= nsurf; ++s)
      if (srftype(s) > 0) srfsetword(s, srfword::display, 0);
    return Shown::hidden;
  }
  if (wordis(word, "dasd")) {
    // Composite surfaces are not switched on here, and a display word that is already nonzero
    // keeps its value; "rasd" above clears composites too.
    for (hxint s = 1; s <= nsurf; ++s)
      if (srftype(s) > 0 && srftype(s) != stype::composite && srfentryword(s, srfword::display) == 0)
        srfsetword(s, srfword::display, 2);
    return Shown::shown;
  }
  hxint s = 0;
  if (readsurface(" surface name/number:", s) != Status::ok) return Shown::nothing;
  if (s <= 0) {
    inputerrtext(negative, 1);
    return Shown::nothing;
  }
  if (s > nsurf) {
    inputerrtext(" error - surface definition number too large", 1);
    return Shown::nothing;
  }
  // A number may stand for several surfaces; the change is made to each of them, not just to the
  // number typed.
  const std::vector<hxint> shown = surfstandsfor(s);
  if (wordis(word, "rsd")) {
    for (const hxint m : shown) srfsetword(m, srfword::display, 0);
    return Shown::hidden;
  }
  // The others are cleared before the wanted ones are set, since the members of s may be among
  // those cleared; in the other order they would be hidden again.
  if (wordis(word, "dsd"))
    for (hxint t = 1; t <= nsurf; ++t)
      if (t != s && srftype(t) > 0) srfsetword(t, srfword::display, 0);
  // "dsd" sets 2 whatever was there, while adding leaves a surface that is already displayed with
  // its own value.
  for (const hxint m : shown)
    if (wordis(word, "dsd") || srfentryword(m, srfword::display) == 0) srfsetword(m, srfword::display, 2);
  return Shown::shown;
}

Shown matshow(Wordview word, const char* addprompt) {
  const hxint maxm = matnums.maxmatno;
  if (wordin(word, {"dam", "ram"})) {
    // The loop has no count: it ends at the first number that is not recorded.
    for (hxint m = 1; matrecorded(m); ++m) setmatshown(m, wordis(word, "dam") ? 1 : 0);
    return wordis(word, "dam") ? Shown::shown : Shown::hidden;
  }
  const bool only = wordin(word, {"m", "dm"});
  hxint m = 0;
  if (!readintval(only ? " material number:" : addprompt, m)) return Shown::nothing;
  if (m <= 0) {
    putmsgtext(" warning - illegal material number - no action taken");
    return Shown::nothing;
  }
  if (m > maxm) {
    putmsgtext(" warning - material number too large - no action taken");
    return Shown::nothing;
  }
  // Done only once the number is accepted, so a refused one hides nothing.
  if (only)
    for (hxint k = 1; matrecorded(k); ++k) setmatshown(k, 0);
  setmatshown(m, wordis(word, "rm") ? 0 : 1);
  return wordis(word, "rm") ? Shown::hidden : Shown::shown;
}

Shown bbshow(Wordview word) {
  const hxint n = bbcount();
  const hxint v = wordin(word, {"rbb", "rbbs"}) ? 0 : 1;
  if (wordin(word, {"dbb", "dbbs", "dabb", "rabb"}))
    for (hxint i = 1; i <= n; ++i)
      if (bballkind(bbrecword(i, bbrec::form))) setbbshown(i, wordis(word, "dabb") ? 1 : 0);
  if (wordin(word, {"dbb", "abb", "rbb"})) {
    hxint i = 0;
    if (!readintval(" block boundary interface number:", i)) return Shown::nothing;
    if (i >= 1 && i <= n) setbbshown(i, v);
    else bbbad();
  } else if (wordin(word, {"dbbs", "abbs", "rbbs"})) {
    std::vector<hxint> l(5000);
    // The limit passed to the reader must match the size of the vector, as it is what bounds the
    // writing.
    hxint count = 0, st = 0;
    readlist2("block boundary number", l.data(), 5000, count, st);
    if (st != 0 || count == 0) return Shown::nothing;
    for (hxint k = 0; k < count; ++k) {
      const hxint i = l[static_cast<std::size_t>(k)];
      // The first bad number ends the list, but the changes before it stand: with 10 interfaces,
      // the list 3, 4, 99, 5 changes 3 and 4, reports 99 and leaves 5 alone.
      if (i < 1 || i > n) {
        bbbad();
        break;
      }
      setbbshown(i, v);
    }
  }
  return v == 1 ? Shown::shown : Shown::hidden;
}

}  // namespace hx
