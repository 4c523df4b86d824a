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
#include "geometry/curves/crv3dcmd.h"
#include "geometry/curves/curves3d.h"
#include "geometry/iges/igestables.h"
#include "geometry/projection/projsurf.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/facets/srfwrite.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/facets/stlsurf.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surftable.h"
#include "geometry/surfaces/trsd.h"
#include "geometry/facets/vpwfsurf.h"
#include "input/cmdline.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "main/comments.h"
#include "main/gcmd.h"
#include "main/pointinput.h"
#include "main/runstate.h"
#include "partphase/commands/parseframe.h"

namespace hx {

namespace {

// The display value of a surface defined now: shown while a part-phase or
// merge-phase picture is up and commands come from the terminal.
hxint displayvalue() {
  const bool picture = parmget(parm::noplot) == 0 && (runmode.cmdphase == 2 || runmode.cmdphase == 3);
  return picture && cmdline.curunit == termin ? sdshown : sdnotshown;
}

Handled sd(Gctx& c) {
  hxint found = 0;
  sdinterp(" surface definition number:", displayvalue(), found);
  if (found == 1) c.referenced = 1;
  return Handled::redraw;
}

// "cosurf": surface n as the composite of every active surface that is no
// composite, by the "sd" command text it queues.
void cosurf() {
  uptoken();
  double r = 0.0;
  hxint n = 0;
  if (readreal(" surface number:", r, n) != Status::ok) return;
  if (n < 1) {
    inputerrtext(" error - surface definition number must be positive");
    return;
  }
  // Shown surfaces count as active also while no picture placed them.
  surfextentshown();
  if (n <= nsurf && srftype(n) >= 1 && srfentryword(n, srfword::display) == 1)
    putmsgtext(" warning - surface " + fmti(n, 6) + " will be overwritten by composite");
  cosurfcmd(n);
}

// "purge": every surface, 3D curve and IGES entity table is removed. It is
// no command while a part is open, whose recorded commands would then refer
// to removed surfaces.
Handled purge(Gctx&) {
  if (runmode.cmdphase == 2 || runmode.cmdphase == 100002) return Handled::no;
  for (hxint n = 1; n <= nsurf; ++n) closestcacheclear(n);
  for (hxint w = 1; w <= srfparmwords * nsurf && w <= walen(wa::surf); ++w)
    wasetint(wa::surf, w, 0);
  for (hxint w = 1; w <= srfentrywords * nsurf && w <= walen(wa::surfptr); ++w)
    wasetint(wa::surfptr, w, 0);
  for (hxint w = 1; w <= walen(wa::igesnurbsptr); ++w) wasetint(wa::igesnurbsptr, w, 0);
  setnsurf(0);
  crv3dpurge();
  for (const hxint a : {wa::surf, wa::surfptr, wa::igesnurbsptr, wa::igesothptr, wa::igesplaneptr,
                        wa::igescurveptr})
    waensure(a, 0);
  // The name tree goes too: its nodes name composites of the removed table.
  waensure(wa::compsurfname, 0);
  // The next IGES file read starts the IGES tables afresh.
  igesreaderreset();
  igesfilesreset();
  return Handled::redraw;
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

// "trsd": the surface number, then the transformation and the surface
// moved; the picture follows when it is up.
Handled trsd(Gctx& c) {
  hxint n = 0, inuse = 0;
  if (!firstsurface(" surface definition number:", true, n)) return Handled::taken;
  (void)trsdcmd(n, inuse, displayvalue());
  if (inuse == 1) c.referenced = 1;
  return Handled::redraw;
}
// "vpsd", "wfsd": the first surface number, then the reader.
template <void (*surfs)(hxint, hxint, hxint&)>
Handled polysd(Gctx& c) {
  hxint first = 0, found = 0;
  if (!firstsurface(" first surface definition number:", false, first)) return Handled::taken;
  surfs(first, displayvalue(), found);
  if (found == 1) c.referenced = 1;
  return Handled::redraw;
}
Handled stlsd(Gctx& c) {
  hxint found = 0;
  stlsurfs(displayvalue(), found);
  if (found == 1) c.referenced = 1;
  return Handled::redraw;
}
Handled wrvpsd(Gctx&) {
  vpwrite();
  return Handled::taken;
}
Handled wrsd(Gctx&) {
  srfwrite();
  return Handled::taken;
}
// The coordinate word of "pvpn" and "mvpn", read by the part commands'
// reader (which reports a bad word itself).
bool coordword(hxint& x, hxint& y, hxint& z, bool& ended) {
  hxint st = 0;
  ended = false;
  return xyzword(x, y, z, st);
}
Handled pvpn(Gctx&) {
  (void)facetnodeset(0, coordword);
  return Handled::redraw;
}
Handled mvpn(Gctx&) {
  (void)facetnodeset(1, coordword);
  return Handled::redraw;
}
// "cpcds": copies of the listed 3D curves, moved by one transformation,
// appended to the current curve by the curve command; the first copy it
// refuses ends the list.
Handled cpcds(Gctx&) {
  std::vector<hxint> list(5000);
  hxint count = 0, st = 0;
  readlist2("curve number", list.data(), 5000, count, st);
  if (st != 0) return Handled::taken;
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {0, 0, 0}, normal[5] = {};
  hxint n = 1;
  readxform(m, t, n, normal);
  if (n < 0) return Handled::taken;
  Crvxform rec;
  for (int k = 0; k < 9; ++k) rec.m[k] = m[k];
  for (int k = 0; k < 3; ++k) rec.t[k] = t[k];
  for (hxint i = 0; i < count; ++i) {
    hxint err = 0;
    (void)crv3dcmd(Wordview("cpcds   ", 8), 0, list[static_cast<std::size_t>(i)], rec, 0, err);
    if (err != 0) break;
  }
  return Handled::taken;
}

constexpr Gcmd commands[] = {
    {"pvpn", pvpn},     {"mvpn", mvpn}, {"purge", purge}, {"wrvpsd", wrvpsd},
    {"wrsd", wrsd},     {"trsd", trsd},     {"sd", sd},       {"vpsd", polysd<vpsurfs>},
    {"wfsd", polysd<wfsurfs>},     {"stlsd", stlsd},   {"cpcds", cpcds}, {"cosurf", taken<cosurf>},
};

}  // namespace

Gtable surftable() { return commands; }

}  // namespace hx
