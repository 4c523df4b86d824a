// The surface commands of every phase: see surfcmds.h.
#include "main/surfcmds.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves3d.h"
#include "geometry/projsurf.h"
#include "geometry/sdcommand.h"
#include "geometry/surftable.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/runstate.h"

namespace hx {

namespace {

// The display value of a surface defined now: shown while a part-phase or
// merge-phase picture is up and commands come from the terminal.
hxint displayvalue() {
  const bool picture = parmget(parm::noplot) == 0 && (runmode.cmdphase == 2 || runmode.cmdphase == 3);
  return picture && cmdline.curunit == termin ? sdshown : sdnotshown;
}

void sd() {
  hxint found = 0;
  sdinterp(" surface definition number:", displayvalue(), found);
}

// "cosurf": surface n as the composite of every active surface that is no
// composite.
void cosurf() {
  uptoken();
  double r = 0.0;
  hxint n = 0;
  if (readreal(" surface number:", r, n) != Status::ok) return;
  if (n < 1) {
    inputerrtext(" error - surface definition number must be positive");
    return;
  }
  if (n <= nsurf && srftype(n) >= 1 && srfentryword(n, srfword::display) == 1)
    putmsgtext(" warning - surface " + fmti(n, 6) + " will be overwritten by composite");
  std::vector<hxint> active;
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) >= 1 && srftype(s) != stype::composite &&
        srfentryword(s, srfword::display) == 1)
      active.push_back(s);
  if (active.empty()) {
    putmsgtext(" warning - no surfaces are active and no action was taken.");
    return;
  }
  // Surfaces become active through the pictures, which are not built; the
  // command text of the composite would be queued through the interface.
  inputerrtext(" error - cosurf cannot queue its surface definition yet");
}

// "purge": every surface, 3D curve and IGES entity table is removed.
void purge() {
  for (hxint n = 1; n <= nsurf; ++n) closestcacheclear(n);
  for (hxint w = 1; w <= srfparmwords * nsurf && w <= walen(wa::surf); ++w)
    wasetint(wa::surf, w, 0);
  for (hxint w = 1; w <= srfentrywords * nsurf && w <= walen(wa::surfptr); ++w)
    wasetint(wa::surfptr, w, 0);
  for (const hxint a : {wa::igesnurbsptr, wa::c3dptr})
    for (hxint w = 1; w <= walen(a); ++w) wasetint(a, w, 0);
  setnsurf(0);
  setncrv3d(0);
  for (const hxint a : {wa::surf, wa::surfptr, wa::igesnurbsptr, wa::igesothptr, wa::igesplaneptr,
                        wa::igescurveptr})
    waensure(a, 0);
  for (const hxint a : {wa::c3dptr, wa::c3ddata, wa::compcurves}) waensure(a, 1);
  // The name tree goes too: its nodes name composites of the removed table.
  waensure(wa::compsurfname, 0);
}

// A surface number of "trsd", "vpsd", "wfsd"; false (after the message)
// when it is refused or the input ended.
bool firstsurface(std::string_view prompt, bool existing, hxint& n) {
  double r = 0.0;
  if (readreal(prompt, r, n) != Status::ok) return false;
  if (n < 1) {
    inputerrtext(" error - surface definition number must be positive");
    return false;
  }
  if (existing && n > nsurf) {
    inputerrtext(" error - surface is the wrong type or does not exist");
    return false;
  }
  return true;
}

// The surface commands whose kinds are not built: each reads what belongs
// to the interpreter and says so with the input-error report, so that its
// further operands are never taken as commands.
bool notbuiltsurf(Wordview word) {
  static constexpr struct {
    std::string_view word, prompt, what;
    bool existing;
  } table[] = {
      {"trsd", " surface definition number:", "surface transformations are", true},
      {"vpsd", " first surface definition number:", "ViewPoint surfaces are", false},
      {"wfsd", " first surface definition number:", "WaveFront surfaces are", false},
      {"stlsd", "", "STL surfaces are", false},
      {"wrvpsd", "", "ViewPoint surface files are", false},
      {"wrsd", "", "polygon surface files are", false},
      {"pvpn", "", "facet node edits are", false},
      {"mvpn", "", "facet node edits are", false},
      {"cpcds", "", "copies of 3D curves are", false},
  };
  for (const auto& c : table) {
    if (!wordis(word, c.word)) continue;
    hxint n = 0;
    if (!c.prompt.empty() && !firstsurface(c.prompt, c.existing, n)) return true;
    inputerrtext(" error - " + std::string(c.what) + " not built yet");
    return true;
  }
  return false;
}

}  // namespace

bool surfcmds(Wordview word) {
  if (notbuiltsurf(word)) return true;
  if (wordis(word, "sd")) {
    sd();
    return true;
  }
  if (wordis(word, "cosurf")) {
    cosurf();
    return true;
  }
  if (wordis(word, "purge") && runmode.cmdphase != 2) {
    purge();
    return true;
  }
  return false;
}

}  // namespace hx
