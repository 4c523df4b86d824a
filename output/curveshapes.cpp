// The load curves' shapes a deck of loads at their amplitudes leaves out:
// see curveshapes.h.
#include "output/curveshapes.h"

#include <bit>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/codetable.h"
#include "core/reckinds.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/faceconds.h"
#include "output/motiondir.h"

namespace hx {

namespace {

constexpr hxint dispkind = 1;  // a prescribed displacement ("fd"), word 2 its curve

}  // namespace

void curveshapesleft(const Mergedmesh& mesh, Outcode code, double end, const std::function<bool(hxint)>& written) {
  const Mergedcurves& curves = mesh.curves;
  const Codedesc* desc = codedesc(code);
  if (curves.count <= 0 || desc == nullptr) return;
  // A curve that is the step's ramp (its points on it, from 0 at time 0 to
  // 1 at the step's end) loses nothing; any other has a shape the deck
  // leaves out.
  auto shaped = [&](hxint lc) {
    if (!curves.defined(lc)) return false;
    const hxint points = curves.word(lc, Lcw::points), start = curves.word(lc, Lcw::start);
    bool from0 = false, to1 = false;
    for (hxint k = 0; k < points; ++k) {
      const double t = curves.point(start + 2 * k), v = curves.point(start + 2 * k + 1);
      if (std::fabs(v - t / end) > 1e-12 || t < 0.0 || t > end) return true;
      from0 = from0 || t == 0.0;
      to1 = to1 || t == end;
    }
    return !(from0 && to1);
  };
  struct Kind {
    Rec rec;
    hxint count = 0;
    std::vector<std::pair<hxint, hxint>> curves;
  };
  Kind kinds[] = {{Rec::forces, 0, {}},    {Rec::moments, 0, {}}, {Rec::displacements, 0, {}},
                  {Rec::pressures, 0, {}}, {Rec::fluxes, 0, {}},  {Rec::efluxes, 0, {}}};
  auto note = [&](Kind& k, hxint lc) {
    if (!shaped(lc)) return;
    ++k.count;
    k.curves.push_back({lc, lc});
  };
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (!written(rec[Ncw::node])) continue;
    const double c[3] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])};
    double u[3];
    const hxint kind = rec[Ncw::kind];
    if ((kind == nckind::force || kind == nckind::moment) && std::bit_cast<double>(rec[5]) != 0.0 && motionunit(c, u))
      note(kinds[kind == nckind::force ? 0 : 1], rec[1]);
    else if (kind == dispkind && motionunit(c, u))
      note(kinds[2], rec[1]);
  }
  // The faces' curves: a pressure's, a heat flux's (of one value or of one
  // at each corner) and an electric flux's.
  forfaceconds(mesh, [&](const Facecond& f) {
    const hxint kind = f.kind();
    if (kind == fc4pressure) note(kinds[3], f.w[5]);
    else if (kind == fc4flux || kind == fc4fluxnodal) note(kinds[4], f.w[5]);
    else if (kind == fc4fluxcounted) note(kinds[5], f.w[5]);
  });
  const auto writes = [&](Rec r) {
    return desc->writes.has(r) || (r == Rec::pressures && desc->writes.has(Rec::shellpressures));
  };
  for (const Kind& k : kinds)
    if (k.count > 0 && writes(k.rec))
      putwarnlong(" warning - " + counted(k.count, recname(k.rec, false), recname(k.rec, true)) + (k.count == 1 ? " is" : " are") +
                  " written at " + (k.count == 1 ? "its amplitude" : "their amplitudes") +
                  ", the shape of the load curve left out (the " + std::string(desc->title) + " deck has no card for it)" +
                  runsnamed(k.curves, "load curve", "load curves"));
}

}  // namespace hx
