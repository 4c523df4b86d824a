// The quadratic elements a deck leaves out: see quadleft.h.
#include "output/quadleft.h"

#include <string>

#include "input/message.h"
#include "output/writers.h"

namespace hx {

namespace {

// "1 quadratic solid (27-node brick) and 4 quadratic shells (9-node)": the
// records of a triquadratic mesh carry the centre nodes.
std::string leftout(const Mergedmesh& mesh, const Quadleft& q) {
  const bool tri = mesh.elemkind == 3;
  auto count = [](hxint n, const char* what) { return std::to_string(n) + " quadratic " + what + (n == 1 ? "" : "s"); };
  std::string s;
  if (q.solids > 0)
    s = count(q.solids, "solid") + " (" + (tri ? "27" : "20") + "-node brick" + (q.solids == 1 ? ")" : "s)");
  if (q.shells > 0) s += (s.empty() ? "" : " and ") + count(q.shells, "shell") + " (" + (tri ? "9" : "8") + "-node)";
  return s;
}

// What the deck takes in their place.
std::string takes(const Quadleft& q) {
  if (q.solids > 0 && q.shells > 0) return "8-node bricks and 4-node shells only";
  return q.solids > 0 ? "8-node bricks only" : "4-node shells only";
}

}  // namespace

Quadleft quadleft(const Mergedmesh& mesh, const Codedesc& desc) {
  const Mergedcounts& c = mesh.counts;
  Quadleft q;
  if (desc.caps.has(Cap::linearsolids)) q.solids = c.nbrick20;
  if (desc.caps.has(Cap::linearshells)) q.shells = c.nshell8;
  const hxint elements = c.nbrick8 + c.nbrick20 + c.nshell4 + c.nshell8 + c.nbeam2 + c.nbeam3 + c.npoint;
  q.all = q.solids + q.shells > 0 && q.solids + q.shells >= elements;
  return q;
}

bool quadleftwrite(const Mergedmesh& mesh, const Codedesc& desc) {
  const Quadleft q = quadleft(mesh, desc);
  if (!q.all) return true;
  putmsgtext(" warning - no " + std::string(desc.title) + " deck is written: it takes " + takes(q) +
             ", and the mesh has no element but " + leftout(mesh, q));
  setdeckfailed(1);
  return false;
}

void quadleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  const Quadleft q = quadleft(mesh, desc);
  if (deckstate.failed != 0 || q.solids + q.shells == 0) return;
  const bool one = q.solids + q.shells == 1;
  putmsgtext(" warning - " + leftout(mesh, q) + (one ? " is" : " are") + " not in the " + std::string(desc.title) +
             " deck, which takes " + takes(q));
}

}  // namespace hx
