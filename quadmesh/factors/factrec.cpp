// The factor mesh records and the factor code's state: see factrec.h.
#include "quadmesh/factors/factrec.h"

namespace hx {

void Qmpoly::setboundary(hxint j) {
  const auto w = static_cast<std::size_t>(j / 32);
  if (bndmask.size() <= w) bndmask.resize(w + 1, 0u);
  bndmask[w] |= 1u << (31 - j % 32);
}

void qmaddfactorout(Qmfactors& f) {
  f.out.push_back({f.nfactor(), f.nquads, f.qparity, f.bnodefirst});
}

void qmclearout(Qmfactors& f) {
  f.out = {};
  f.quads = {};
  f.bnodes = {};
  f.polys = {};
}

void qmfactorreset() { quadmesh::qmfactors = Qmfactors{}; }

}  // namespace hx
