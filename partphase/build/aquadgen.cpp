// The aquad part's mesh: see aquadgen.h.
#include "partphase/build/aquadgen.h"

#include <cstddef>
#include <utility>

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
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

}  // namespace

bool qmfillregion(hxint surface, const std::vector<Aquadcurve>& curves, Qmpsurflist psurfs, bool collapse,
                  Qmfilled& out) {
  out = Qmfilled{};
  if (curves.empty() || curves[0].pts.empty()) return false;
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
      return false;
    }
  }
  hxint nq = 0, nn = 0, status = 0;
  qmfactordrv(nq, nn, status);
  if (status != 0) {
    release();
    return false;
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
  return true;
}

bool aquadgen(hxint surface, const std::vector<Aquadcurve>& curves, hxint mat, Qmpsurflist psurfs) {
  Qmfilled f;
  if (!qmfillregion(surface, curves, std::move(psurfs), true, f)) {
    putmsgtext(" error - boundary parity");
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
