// The chord dual generator's records and state: see chordrec.h.
#include "quadmesh/psurf/chordrec.h"

namespace hx {

Qmmember sideof(const Qmcell* c, int k) {
  return c->boundary(k) ? Qmmember{c->fside[k], nullptr} : Qmmember{nullptr, c->side[k]};
}

void setslot(Qmcell* c, int k, Qmmember m) {
  // Both pointers are written, so the one not in use becomes null and the slot never keeps an old
  // neighbour of the other kind. An empty m clears the boundary bit.
  c->side[k] = m.c, c->fside[k] = m.f;
  if (m.f != nullptr) c->flags |= 1u << k;
  else c->flags &= ~(1u << k);
}

Qmmember linkof(const Qmfnode* f) {
  return (f->flags & fnodelinkb) != 0 ? Qmmember{f->link, nullptr} : Qmmember{nullptr, f->cell};
}

void setlink(Qmfnode* f, Qmmember m) {
  f->link = m.f, f->cell = m.c;
  if (m.f != nullptr) f->flags |= fnodelinkb;
  else f->flags &= ~fnodelinkb;
}

int slotof(const Qmcell* c, Qmmember m) {
  for (int k = 0; k < 4; ++k)
    if (sideof(c, k) == m) return k;
  return -1;
}

Vec3 mempos(Qmmember m) { return m.f ? m.f->p : m.c ? m.c->c : Vec3{}; }

Qmcell* dualnewnode(Dualgen& g) {
  auto owned = std::make_unique<Qmcell>();
  Qmcell* c = owned.get();
  c->node = g.nextnum++;
  ++g.ninodes;
  if ((g.parity & 1) != 0) c->flags = cellparity | cellparity2;
  // Moving the owner into the map leaves the node where it is, so c stays valid until its entry is
  // erased.
  g.cells.emplace(c, std::move(owned));
  return c;
}

// Destroys the node but leaves its neighbours' slots alone; whatever still points to c dangles
// afterwards.
void dualfreenode(Dualgen& g, Qmcell* c) { g.cells.erase(c); }

void resetng(Dualgen& g) {
  g.ng = Dualngon{};
  g.sie = -1;
}

void resetng2(Dualgen& g) {
  g.saved = Dualngon{};
  g.savedsie = -1;
}

void saveng(Dualgen& g) {
  g.saved = g.ng;
  g.savedsie = g.sie;
}

hxint restoreng(Dualgen& g) {
  g.ng = g.saved;
  g.sie = g.savedsie;
  return g.sie;
}

void siecount(Dualgen& g) {
  // With ng.ng at 8, the side at pos 3 gets 8 and the one at pos 8 gets 3.
  for (Dualside& s : g.ng.sie) s.remain = g.ng.ng - s.pos + 3;
}

double ngarea(const Dualgen& g) {
  const auto& s = g.ng.sie;
  if (s.empty()) return 0.0;
  const double u0 = s[0].from.u(), v0 = s[0].from.v();
  double a = 0.0;
  // Sums triangles from the first side's start, positive when the sides run counterclockwise; side
  // 0 is left out because its triangle is flat. A unit square from (0, 0) gives 0.5 + 0.5 + 0 = 1.
  for (std::size_t i = 1; i < s.size(); ++i)
    a += 0.5 * ((s[i].from.u() - u0) * (s[i].to.v() - v0) - (s[i].from.v() - v0) * (s[i].to.u() - u0));
  return a;
}

hxint nginside(const Dualgen& g) {
  if (g.nguide() == 0) return 0;
  const std::size_t k = static_cast<std::size_t>((g.guideseg + 1) % g.nguide());
  const double gu = g.guideu[k], gv = g.guidev[k];
  double last = 0.0;
  for (const Dualside& s : g.ng.sie) {
    if (s.pos <= 2) continue;
    last = (s.to.u() - s.from.u()) * (gv - s.from.v()) - (s.to.v() - s.from.v()) * (gu - s.from.u());
    if (last < 0.0) break;
  }
  return last > 0.0 ? 1 : 0;
}

void dualgendefs() {
  Dualgen& g = quadmesh::dualgen;
  // A fresh Dualgen supplies the values, so the defaults are kept only in the member initialisers.
  const Dualgen d;
  g.chordmode = d.chordmode, g.splitratio = d.splitratio, g.smoothon = d.smoothon, g.smoothmode = d.smoothmode;
  g.wcutoff = d.wcutoff, g.acutoff = d.acutoff, g.circstart = nullptr;
}

void dualgenreset() {
  Dualgen& g = quadmesh::dualgen;
  // Replacing the state also destroys the cells map, so no Qmcell pointer obtained from
  // dualnewnode may be used after this.
  g = Dualgen{};
}

}  // namespace hx
