// The output list of factor meshes: see factout.h.
#include "quadmesh/factors/factout.h"

namespace hx {

// Keeps the mesher's singly linked list of factor records, added at the tail so that the list
// holds the factors in the order of the calls.
void qmaddfactorout(Qmesh& m) {
  Qmfactor* f = m.newfactor();
  f->nb = m.nb;
  f->nq = m.nq;
  f->parity = m.iparity;
  f->bnodes = m.bnodes;
  if (m.lastfactor != nullptr)
    m.lastfactor->next = f;
  else
    m.factors = f;
  m.lastfactor = f;
  ++m.nfactors;
}

void qmclearlist(Qmfactor*& head, hxint& count) {
  head = nullptr;
  count = 0;
}

void qmclearout(Qmesh& m) {
  // Surface and length scale are carried over the clear, which the full reset below does not do.
  const Qmpsurf* surface = m.surface;
  const double scale = m.lengthscale;
  m.clear();
  m.surface = surface;
  m.lengthscale = scale;
}

void qmfactorreset() { quadmesh::qmesh.clear(); }

}  // namespace hx
