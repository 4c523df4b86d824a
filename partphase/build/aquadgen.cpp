// The aquad part's mesh: see aquadgen.h.
#include "partphase/build/aquadgen.h"

#include <cstddef>
#include <string>
#include <utility>

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/qmlimits.h"
#include "quadmesh/qmregion.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The mesher's curve list, output, lists and network released.
void release() {
  qmfreecurves();
  qmresetout();
  qmfreelists();
  qmfreenet();
}

// The cause the mesher recorded, as the end of its refusal.
std::string because() { return qmfaultcause().empty() ? std::string() : ": " + qmfaultcause(); }

}  // namespace

Qmfillstatus qmfillregion(hxint surface, const std::vector<Aquadcurve>& curves, Qmpsurflist psurfs, bool collapse,
                          Qmfilled& out) {
  out = Qmfilled{};
  qmfaultreset();
  if (curves.empty() || curves[0].pts.empty()) return Qmfillstatus::uncut;
  qmfreecurves();
  for (const Aquadcurve& c : curves) {
    std::vector<double> x, y, z;
    for (const Vec3& p : c.pts) {
      x.push_back(p.x);
      y.push_back(p.y);
      z.push_back(p.z);
    }
    qmaddcurve(x.data(), y.data(), z.data(), static_cast<hxint>(c.pts.size()), c.type);
  }
  const std::vector<Vec3>& outline = curves[0].pts;
  const hxint n = static_cast<hxint>(outline.size());
  {
    std::vector<double> x, y, z;
    for (const Vec3& p : outline) {
      x.push_back(p.x);
      y.push_back(p.y);
      z.push_back(p.z);
    }
    if (qmpsurfdrv(std::move(psurfs), surface, x.data(), y.data(), z.data(), n) != 0) {
      release();
      return Qmfillstatus::uncut;
    }
  }
  hxint nq = 0, nn = 0, status = 0;
  qmfactordrv(nq, nn, status);
  if (status != qmfilled) {
    release();
    return status == qmoddboundary ? Qmfillstatus::oddboundary : Qmfillstatus::unfilled;
  }
  std::vector<double> x, y, z;
  std::vector<hxint> q;
  qmnodesout(x, y, z, q);
  if (collapse && (qmlimits.aspect > 1.0 || qmlimits.edgemin > 0.0))
    quadcollapse(x.data(), y.data(), z.data(), q.data(), nn, nq, qmlimits.aspect, qmlimits.edgemin, n);
  release();
  out.nodes.reserve(at(nn));
  for (hxint k = 0; k < nn; ++k) out.nodes.push_back({x[at(k)], y[at(k)], z[at(k)]});
  out.quads.reserve(at(nq));
  for (hxint k = 0; k < nq; ++k) out.quads.push_back({q[at(4 * k)], q[at(4 * k + 1)], q[at(4 * k + 2)], q[at(4 * k + 3)]});
  return Qmfillstatus::filled;
}

bool aquadcounterclockwise(hxint surface, Vec3 point, const std::vector<Vec3>& outline) {
  if (srftype(surface) < 1) return true;
  Vec3 foot{}, normal{};
  srfprojnorm(point, surface, foot, normal);
  if (outline.size() < 3 || norm2(normal) == 0.0) return true;
  double area = 0.0;
  for (std::size_t k = 0; k < outline.size(); ++k)
    area += dot(cross(outline[k] - foot, outline[(k + 1) % outline.size()] - foot), normal);
  return !(area < 0.0);
}

bool aquadgen(hxint surface, const std::vector<Aquadcurve>& curves, hxint mat, Qmpsurflist psurfs, bool outside,
              const std::function<bool(Qmpsurflist&)>& finer) {
  // No polygon surface, nothing to cut the region out of.
  if (psurfs.empty()) {
    putmsgtext(srftype(surface) < 1 ? " error - surface not defined"
                                    : " error - the aquad surface gives the quad mesher no polygons");
    return false;
  }
  // A point outside the outline has turned it: the side kept is the
  // surface about the outline, which no disk map lays out.
  const char* aboutoutline = " error - the orientation point of the aquad part lies outside its outline: the surface"
                             " about the outline is no region to fill";
  // On a plane that is all the plane but the outline's inside, no region at
  // all: it is refused before the cut, which would trim the net laid under
  // the outline to a ring round it. (Elsewhere the outline's sense about the
  // normal at one point says less, and the cut decides.)
  const hxint type = srftype(surface);
  if (outside && (type == stype::plane || type == stype::iplane)) {
    putmsgtext(aboutoutline);
    return false;
  }
  Qmfilled f;
  Qmfillstatus status = qmfillregion(surface, curves, std::move(psurfs), true, f);
  // Over a finer net, quietly: the cause said is that of the usual net's.
  if (status == Qmfillstatus::unfilled && !outside && finer) {
    const std::string first = because();
    Qmpsurflist fine;
    if (finer(fine) && !fine.empty()) {
      const hxint before = msgstate.msgquiet;
      setmsgquiet(1);
      Qmfilled g;
      const bool filled = qmfillregion(surface, curves, std::move(fine), true, g) == Qmfillstatus::filled;
      setmsgquiet(before);
      if (filled) {
        f = std::move(g);
        status = Qmfillstatus::filled;
        putmsgtext(" the quad mesher filled the aquad region over a finer net of its surface");
      }
    }
    if (status != Qmfillstatus::filled) {
      putmsgtext(" error - the quad mesher could not fill the aquad region with quadrilaterals" + first);
      return false;
    }
  }
  switch (status) {
    case Qmfillstatus::filled:
      break;
    case Qmfillstatus::oddboundary:
      putmsgtext(" error - boundary parity");
      return false;
    case Qmfillstatus::uncut:
      putmsgtext(outside ? aboutoutline
                         : " error - the quad mesher could not cut the aquad region out of its surface and lay it out" +
                               because());
      return false;
    case Qmfillstatus::unfilled:
      putmsgtext(" error - the quad mesher could not fill the aquad region with quadrilaterals" + because());
      return false;
  }
  const hxint part = parmget(parm::nparts);
  const hxint n0 = mesh.nnode;
  for (const Vec3& p : f.nodes) {
    scrndadd(p.x, p.y, p.z, 0, partbox(part));
    meshadd(&Meshcounts::nnode);
  }
  // The shell property of a part that sets none.
  constexpr hxint shellprop = 1;
  for (const auto& q : f.quads) {
    hxint rec[17] = {};
    for (std::size_t c = 0; c < 4; ++c) rec[c] = n0 + q[c];
    rec[Fc4w::mat] = mat;
    rec[Fc4w::kind] = shellprop;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nshell4);
  }
  if (mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
  return true;
}

}  // namespace hx
