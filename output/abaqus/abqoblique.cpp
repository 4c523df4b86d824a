// The oblique prescribed motions of the ABAQUS deck: see abqoblique.h.
#include "output/abaqus/abqoblique.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/mpcgather.h"
#include "output/symmtab.h"

namespace hx {

namespace {

constexpr hxint temperature = 3;    // nodal condition: a temperature, of no direction
constexpr hxint displacement = 1;   // nodal conditions of motions: "fd", "fv", "acc"
constexpr hxint velocity = 2;
constexpr hxint acceleration = 20;

// The deck has a condition that a local system at any node would turn: a
// symmetry plane (its own transforms) or a part's initial velocity.
bool globalwide(const Mergedmesh& mesh) {
  if (symmplane(1) != 0) return true;
  if (mesh.ctlvelocity[0] != 0.0 || mesh.ctlvelocity[1] != 0.0 || mesh.ctlvelocity[2] != 0.0) return true;
  for (hxint p = 1; p <= mesh.nparts(); ++p)
    for (const double v : mesh.part(p).velocity)
      if (v != 0.0) return true;
  return false;
}

}  // namespace

bool abqoblique(const Abqnodal& n) {
  if (n.kind != displacement && n.kind != velocity && n.kind != acceleration) return false;
  return (n.u[0] != 0.0 ? 1 : 0) + (n.u[1] != 0.0 ? 1 : 0) + (n.u[2] != 0.0 ? 1 : 0) >= 2;
}

std::vector<char> abqtransformed(const Abqdeck& d, const std::vector<Abqnodal>& table) {
  std::vector<char> out(table.size(), 0);
  if (std::none_of(table.begin(), table.end(), [](const Abqnodal& n) { return abqoblique(n); })) return out;
  const Mergedmesh& mesh = d.mesh;
  if (globalwide(mesh)) return out;
  // Each deck node's one table entry (from 1) and whether anything else
  // holds it in global axes.
  const std::size_t n = static_cast<std::size_t>(std::max<hxint>(d.ndeck, 0)) + 1;
  std::vector<hxint> entry(n, 0);
  std::vector<char> other(n, 0);
  auto claim = [&](hxint k) {
    if (k >= 1 && k <= d.ndeck) other[static_cast<std::size_t>(k)] = 1;
  };
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    const hxint k = d.index(rec[0]);
    if (k == 0 || rec[Ncw::kind] == temperature) continue;
    Abqnodal s;
    if (!abqnodalsig(rec, s)) {
      claim(k);
      continue;
    }
    const hxint e = static_cast<hxint>(std::find(table.begin(), table.end(), s) - table.begin()) + 1;
    hxint& at = entry[static_cast<std::size_t>(k)];
    if (at == 0) at = e;
    else if (at != e) claim(k);
  }
  for (hxint k = 1; k <= d.ndeck; ++k)
    if (mesh.nodes.code(mesh.nodes.merged(d.inverse[static_cast<std::size_t>(k - 1)])) != 0) claim(k);
  for (const auto* list : {&mesh.masses, &mesh.masspoints})
    for (std::size_t w = 0; w + Mergedmesh::masswords <= list->size(); w += Mergedmesh::masswords)
      if ((*list)[w] > 0) claim(d.index((*list)[w]));
  const Decknumber number = [&d](hxint i) {
    const hxint k = d.index(i);
    return k > 0 ? k + idoffsets.nodes : 0;
  };
  for (const Nodesetmpc& m : nodesetmpcs(mesh))
    for (const hxint node : nsetdecknodes(m.set, number)) claim(node - idoffsets.nodes);
  for (const Sharedjoint& j : sharedjoints(mesh, number))
    for (const hxint node : j.nodes) claim(node - idoffsets.nodes);
  for (const Mpce& e : mpcerecords(mesh)) {
    claim(d.index(e.node));
    for (const Mpceterm& t : e.terms) {
      for (const hxint node : nsetdecknodes(t.set, number)) claim(node - idoffsets.nodes);
      for (const hxint i : t.nodes) claim(d.index(i));
    }
  }
  std::vector<char> bad(table.size(), 0);
  for (std::size_t k = 1; k < n; ++k)
    if (entry[k] > 0 && other[k] != 0) bad[static_cast<std::size_t>(entry[k] - 1)] = 1;
  for (std::size_t e = 0; e < table.size(); ++e) out[e] = abqoblique(table[e]) && bad[e] == 0 ? 1 : 0;
  return out;
}

void abqtransform(const std::string& name, const Abqnodal& n) {
  // The local x axis along the motion (its amplitude's sign with it; the
  // direction itself for a motion of amplitude 0), on which the step
  // prescribes the amplitude's magnitude.
  const double sign = n.amp < 0.0 ? -1.0 : 1.0;
  const double a[3] = {sign * n.u[0], sign * n.u[1], sign * n.u[2]};
  // The point in the local x-y plane: the global axis the direction leans
  // on least, turned about the direction's plane; z across a direction in
  // the x-y plane stays the local z.
  int least = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(a[i]) <= std::fabs(a[least])) least = i;
  double e[3] = {0.0, 0.0, 0.0};
  e[least] = 1.0;
  // b = e x a lies across a and e, so that the local z is a x b, in the
  // plane of a and e: for e = z, the global z itself.
  const double b[3] = {e[1] * a[2] - e[2] * a[1], e[2] * a[0] - e[0] * a[2], e[0] * a[1] - e[1] * a[0]};
  deckput("*TRANSFORM,NSET=" + name);
  std::string axes;
  for (int k = 0; k < 6; ++k) axes += (k > 0 ? ", " : " ") + abqreal10(k < 3 ? a[k] : b[k - 3]);
  deckput(axes);
}

}  // namespace hx
