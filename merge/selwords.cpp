// The picture selection of the merge phase: see selwords.h.
#include "merge/selwords.h"

#include <algorithm>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves3d.h"
#include "geometry/surfextent.h"
#include "geometry/surfnames.h"
#include "geometry/surftable.h"
#include "graphics/dispsel.h"
#include "graphics/drawset.h"
#include "graphics/viewstate.h"
#include "input/cmdwords.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/gather.h"
#include "merge/mergecmds.h"
#include "partphase/srfconnect.h"
#include "part/bbstore.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Sets a flag and draws nothing itself, so a command may change many entries first and mark the
// picture once at the end.
void redraw() { merge::mrgstate.viewchg = true; }
// A word that shows surfaces or curves has the next picture fit an empty
// scene again.
void refit() {
  // State 1 is moved on to 2; any other value is left as it stands.
  if (viewstate.scenefit == 1) setscenefit(2);
}

// Callers use the integer n; the real value r is read beside it and dropped. On false they must
// leave without using n.
bool readnum(std::string_view prompt, hxint& n) {
  double r = 0.0;
  return readreal(prompt, r, n) == Status::ok;
}

// The shown flags changed: the node map follows, then the redraw.
void shownchanged() {
  mrgnodemap();
  redraw();
}

void setmatshown(hxint m, hxint v) {
  // The header array may end before the display word of material m. The length test then skips the
  // write, so a sweep up to the highest material number stays inside the array.
  if (walen(wa::matheader) >= matintpos(m, Matint::display)) setmatint(m, Matint::display, v);
}

// "p", "dp", "ap", "rp", "dap", "rap".
void parts(Wordview word) {
  const hxint np = parmget(parm::nparts);
  if (wordin(word, {"dap", "rap"})) {
    for (hxint p = 1; p <= np; ++p) setpartint(p, Partint::display, wordis(word, "dap") ? 1 : 0);
    return shownchanged();
  }
  const bool only = wordin(word, {"p", "dp"});
  // For "p" and "dp" the gathering comes before the prompt, so it has already run when the number
  // is then refused.
  if (only) mrgpicgather();
  hxint p = 0;
  if (!readnum(wordis(word, "rp") ? " part #:" : " part number:", p)) return;
  if (p <= 0) return putmsgtext(" warning - illegal part number - no action taken");
  if (p > np) return putmsgtext(" warning - part number too large - no action taken");
  // The old selection is cleared after both range tests, so a refused number leaves the part flags
  // as they were. With 5 parts, "dp" and 3 set all five to 0 and then part 3 to 1.
  if (only)
    for (hxint q = 1; q <= np; ++q) setpartint(q, Partint::display, 0);
  setpartint(p, Partint::display, wordis(word, "rp") ? 0 : 1);
  shownchanged();
}

// "m", "dm", "am", "rm", "dam", "ram".
void materials(Wordview word) {
  const hxint maxm = matnums.maxmatno;
  if (wordin(word, {"dam", "ram"})) {
    mrgpicgather();
    for (hxint m = 1; m <= maxm; ++m) setmatshown(m, wordis(word, "dam") ? 1 : 0);
    return shownchanged();
  }
  const bool only = wordin(word, {"m", "dm"});
  if (only) mrgpicgather();
  hxint m = 0;
  if (!readnum(only ? " material number:" : " material #:", m)) return;
  if (m <= 0) return putmsgtext(" warning - illegal material number - no action taken");
  if (m > maxm) return putmsgtext(" warning - material number too large - no action taken");
  // Clearing waits for a valid number here too: with maxm = 4, a 5 given to "dm" or "am" ends at
  // the warning above and changes no flag.
  if (only)
    for (hxint k = 1; k <= maxm; ++k) setmatshown(k, 0);
  setmatshown(m, wordis(word, "rm") ? 0 : 1);
  shownchanged();
}

// The block-boundary interfaces: their count and display word.
hxint bbcount() { return std::min(bbstorage.highest, walen(wa::bbifint) / bbrec::words); }
// Interfaces count from 1, so number 3 starts after 2 * bbrec::words words. No range test is made
// here: i must lie in 1..bbcount(), which is cut to the whole records the array holds.
void setbbshown(hxint i, hxint v) { wasetint(wa::bbifint, bbrec::words * (i - 1) + bbrec::kind, v); }
void bbbad() { inputerrtext(" error - illegal block boundary interface number", 1); }

void blockbounds(Wordview word) {
  const hxint n = bbcount();
  // The value for interfaces named by number. The sweep below picks its own, because "dbb" and
  // "dbbs" first clear and then show.
  const hxint v = wordin(word, {"rbb", "rbbs"}) ? 0 : 1;
  // The sweep touches just the interfaces whose form bballkind accepts; the others keep their word
  // until they are named by number.
  if (wordin(word, {"dbb", "dbbs", "dabb", "rabb"}))
    for (hxint i = 1; i <= n; ++i)
      if (bballkind(bbrecword(i, bbrec::form))) setbbshown(i, wordis(word, "dabb") ? 1 : 0);
  if (wordin(word, {"dbb", "abb", "rbb"})) {
    hxint i = 0;
    if (!readnum(" block boundary interface number:", i)) return;
    if (i >= 1 && i <= n) setbbshown(i, v);
    else bbbad();
  } else if (wordin(word, {"dbbs", "abbs", "rbbs"})) {
    // The buffer size and the limit passed to readlist2 must stay equal.
    std::vector<hxint> l(5000);
    hxint count = 0, st = 0;
    readlist2("block boundary number", l.data(), 5000, count, st);
    if (st != 0 || count == 0) return;
    // Entries are applied as they are checked. With n = 10, the list 2 5 99 7 sets 2 and 5,
    // reports 99 and stops before 7; the redraw below still follows for the two that changed.
    for (hxint k = 0; k < count; ++k) {
      const hxint i = l[static_cast<std::size_t>(k)];
      if (i < 1 || i > n) {
        bbbad();
        break;
      }
      setbbshown(i, v);
    }
  }
  redraw();
}

// The extent of the shown surfaces again, the scene fitted again, the redraw.
void surfshown() {
  surfextentshown();
  refit();
  redraw();
}

void surfaces(Wordview word) {
  if (wordis(word, "rasd")) {
    for (hxint s = 1; s <= nsurf; ++s)
      if (srftype(s) > 0) srfsetword(s, srfword::display, 0);
    return redraw();
  }
  if (wordis(word, "dasd")) {
    // Composites are passed over, and a display word that is already nonzero is kept, so just the
    // hidden surfaces get the 2.
    for (hxint s = 1; s <= nsurf; ++s)
      if (srftype(s) > 0 && srftype(s) != stype::composite && srfentryword(s, srfword::display) == 0)
        srfsetword(s, srfword::display, 2);
    return surfshown();
  }
  if (wordin(word, {"dsds", "asds", "rsds"})) {
    const hxint mode = wordis(word, "dsds") ? 1 : wordis(word, "asds") ? 2 : 3;
    // A false result ends the word with no refit and no redraw.
    if (!showsurfs(mode)) return;
    refit();
    redraw();
    // Mode 3 takes surfaces away and leaves the extent as it was, as "rsd" and "rasd" do.
    if (mode != 3) surfextentshown();
    return;
  }
  hxint s = 0;
  if (readsurface(" surface name/number:", s) != Status::ok) return;
  if (s <= 0) return inputerrtext(" error - surface definition number must be positive", 1);
  if (s > nsurf) return inputerrtext(" error - surface definition number too large", 1);
  // One number can stand for several surfaces, so the flags below are set through this list and
  // not on s alone.
  const std::vector<hxint> shown = surfstandsfor(s);
  if (wordis(word, "rsd")) {
    for (const hxint m : shown) srfsetword(m, srfword::display, 0);
    return redraw();
  }
  // Hiding must come before the loop that shows the list; in the other order it would hide listed
  // surfaces that had just been shown.
  if (wordis(word, "dsd"))
    for (hxint t = 1; t <= nsurf; ++t)
      if (t != s && srftype(t) > 0) srfsetword(t, srfword::display, 0);
  // "dsd" gives every listed surface the 2, while "asd" leaves one that is already shown with the
  // word it has.
  for (const hxint m : shown)
    if (wordis(word, "dsd") || srfentryword(m, srfword::display) == 0) srfsetword(m, srfword::display, 2);
  surfshown();
}

void curves(Wordview word) {
  const hxint nc = crv3dtab.crv3dcount;
  if (wordin(word, {"dacd", "racd"})) {
    for (hxint c = 1; c <= nc; ++c)
      if (curvedefined(c)) setcurveshown(c, wordis(word, "dacd") ? 1 : 0);
    // Hiding all curves redraws with the fit as it is; showing them asks for a new one.
    if (wordis(word, "dacd")) refit();
    return redraw();
  }
  if (wordin(word, {"dcds", "acds", "rcds"})) {
    // The words become mode 1 (show just these), 2 (add) and 3 (remove); a false result leaves
    // before the refit and the redraw.
    if (!showcurves(wordis(word, "dcds") ? 1 : wordis(word, "acds") ? 2 : 3)) return;
    refit();
    return redraw();
  }
  const char* prompt = wordis(word, "dcd")   ? " 3D curve to be displayed:"
                       : wordis(word, "acd") ? " 3D curve to be added to the picture:"
                                             : " 3D curve to be removed from the picture:";
  hxint c = 0;
  if (!readnum(prompt, c)) return;
  if (c <= 0) return inputerrtext(" error - 3D curve number must be positive", 1);
  if (c > nc) return inputerrtext(" error - 3D curve number out of range", 1);
  if (!curvedefined(c)) return inputerrtext(" error - 3D curve does not exist", 1);
  // The tests on c are done by now, so a refused number has hidden nothing. "dcd" clears the
  // defined curves and the line after the loop shows c again.
  if (wordis(word, "dcd"))
    for (hxint k = 1; k <= nc; ++k)
      if (curvedefined(k)) setcurveshown(k, 0);
  setcurveshown(c, wordis(word, "rcd") ? 0 : 1);
  if (!wordis(word, "rcd")) refit();
  redraw();
}

}  // namespace

// Zero and positive numbers ending in 1 are accepted: 1, 11 and 21 pass, 10 and 12 do not, and a
// negative number fails the sign test. The sweeps of blockbounds choose their interfaces by this.
bool bballkind(hxint kind) { return kind == 0 || (kind > 0 && kind % 10 == 1); }

// Hands the word to the handler of its group, which prompts for whatever else it needs. A word
// that matches no branch changes nothing and gives no message.
void selword(Wordview word) {
  if (wordin(word, {"p", "dp", "ap", "rp", "dap", "rap"})) return parts(word);
  if (wordin(word, {"dps", "aps", "rps"})) {
    mrgpicgather();
    // The node map is rebuilt only when showparts returns true; the gathering above has run either
    // way.
    if (showparts(word)) shownchanged();
    return;
  }
  if (wordin(word, {"m", "dm", "am", "rm", "dam", "ram"})) return materials(word);
  if (wordin(word, {"dms", "ams", "rms"})) {
    mrgpicgather();
    if (showmats(word)) shownchanged();
    return;
  }
  if (wordin(word, {"dbb", "abb", "rbb", "dabb", "rabb", "dbbs", "abbs", "rbbs"})) return blockbounds(word);
  if (wordin(word, {"dsd", "asd", "rsd", "dasd", "rasd", "dsds", "asds", "rsds"})) return surfaces(word);
  if (wordin(word, {"dcd", "acd", "rcd", "dacd", "racd", "dcds", "acds", "rcds"})) return curves(word);
  if (wordis(word, "ansd")) {
    // The surfaces joined smoothly to the shown ones are shown too.
    if (ansdcmd()) surfshown();
    return;
  }
  if (wordis(word, "elm")) {
    uptoken();
    Mrgsel& s = merge::mrgsel;
    hxint i = 0;
    if (readreal(" minimum element measure:", s.elmmin, i) != Status::ok ||
        readreal(" maximum element measure:", s.elmmax, i) != Status::ok)
      return;
    return putmsgtext(" error - merge command elm is not built yet");
  }
  if (wordis(word, "elmoff")) {
    uptoken();
    // Just the counts are cleared; the limits elmmin and elmmax keep their values.
    for (hxint& c : merge::mrgsel.elmcount) c = 0;
    return redraw();
  }
}

// Assigning a fresh Mrgsel puts back all its initial values at once, so a field added to the type
// is reset without a change here.
void selwordsreset() { merge::mrgsel = Mrgsel{}; }

}  // namespace hx
