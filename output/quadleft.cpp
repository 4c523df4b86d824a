// The elements a deck leaves out: see quadleft.h.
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

}  // namespace

std::string othersleft(const Quadleft& q) {
  std::string s;
  auto add = [&s](hxint n, const char* one, const char* many) {
    if (n <= 0) return;
    s += (s.empty() ? "" : " and ") + std::to_string(n) + " " + (n == 1 ? one : many);
  };
  add(q.bricks8, "solid (8-node brick)", "solids (8-node bricks)");
  add(q.shells8, "quadratic shell (8-node)", "quadratic shells (8-node)");
  add(q.shells4, "shell", "shells");
  add(q.beams, "beam", "beams");
  add(q.points, "point element", "point elements");
  return s;
}

namespace {

// Every element the deck leaves out: its quadratic ones, then the others
// of a deck of 8-node bricks alone.
std::string allleft(const Mergedmesh& mesh, const Quadleft& q) {
  std::string s = leftout(mesh, q);
  const std::string others = othersleft(q);
  if (!others.empty()) s += (s.empty() ? "" : " and ") + others;
  return s;
}

// What the deck takes in their place.
std::string takes(const Codedesc& desc, const Quadleft& q) {
  if (desc.caps.has(Cap::solidsonly)) return "8-node bricks only";
  if (desc.caps.has(Cap::shellsonly)) return "4-node shells only";
  if (desc.caps.has(Cap::shellsbutsolids)) return "8-node bricks, or 4-node shells where the mesh has no 8-node brick";
  // A deck of every element but beams.
  if (desc.caps.has(Cap::nobeams) && !desc.caps.has(Cap::linearsolids)) return "no beams";
  if ((q.solids > 0 && q.shells > 0) || (desc.caps.has(Cap::nobeams) && q.beams > 0)) return "8-node bricks and 4-node shells only";
  return q.solids > 0 ? "8-node bricks only" : "4-node shells only";
}

}  // namespace

Quadleft quadleft(const Mergedmesh& mesh, const Codedesc& desc) {
  const Mergedcounts& c = mesh.counts;
  Quadleft q;
  const bool alone = desc.caps.has(Cap::solidsonly);
  if (alone || desc.caps.has(Cap::linearsolids)) q.solids = c.nbrick20;
  if (desc.caps.has(Cap::linearshells)) q.shells = c.nshell8;
  if (alone) {
    // The 8-node shells among the others where the code names no 4-node
    // shells in their place: the warning after the writer names the
    // quadratic elements a deck takes in the linear form only.
    if (!desc.caps.has(Cap::linearshells)) q.shells8 = c.nshell8;
    q.shells4 = c.nshell4;
  }
  if (desc.caps.has(Cap::shellsbutsolids) && c.nbrick8 > 0) q.shells4 = c.nshell4;
  const bool shellsalone = desc.caps.has(Cap::shellsonly);
  if (shellsalone) {
    q.bricks8 = c.nbrick8;
    q.solids = c.nbrick20;
    q.shells8 = c.nshell8;
  }
  if (alone || shellsalone) {
    q.beams = c.nbeam2 + c.nbeam3;
    q.points = c.npoint;
  }
  if (desc.caps.has(Cap::nobeams)) q.beams = c.nbeam2 + c.nbeam3;
  const hxint elements = c.nbrick8 + c.nbrick20 + c.nshell4 + c.nshell8 + c.nbeam2 + c.nbeam3 + c.npoint;
  const hxint left = q.solids + q.shells + q.shells8 + q.shells4 + q.beams + q.points;
  // A deck of bricks alone has nothing to hold without one: its file would
  // be empty of elements, even of a mesh of nodes alone. The NEKTON decks
  // of no element (NEL 0) are written as the format has them, and said.
  q.all = alone ? c.nbrick8 <= 0 : !shellsalone && left > 0 && left >= elements;
  // A mesh of no node and no element (plate and disk parts store none):
  // any other deck holds none of it.
  q.empty = elements <= 0 && mesh.nodes.n <= 0;
  return q;
}

bool quadleftwrite(const Mergedmesh& mesh, const Codedesc& desc) {
  const Quadleft q = quadleft(mesh, desc);
  if (!q.all) return true;
  const std::string but = allleft(mesh, q);
  putmsgtext(" warning - no " + std::string(desc.title) + " deck is written: it takes " + takes(desc, q) +
             ", and the mesh has no element" + (but.empty() ? std::string() : " but " + but));
  setdeckfailed(1);
  return false;
}

void quadleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  const Quadleft q = quadleft(mesh, desc);
  if (deckstate.failed != 0) return;
  // A deck written of an empty mesh holds what else the run gave it (its
  // materials, options, title) and no node or element: said, once.
  if (q.empty) {
    putmsgtext(" warning - the mesh has no node and no element: the " + std::string(desc.title) + " deck holds none");
    return;
  }
  // The spot welds the merge phase generated are written by a deck that has
  // their card; any other leaves them out, said with their count.
  const auto welds = static_cast<hxint>(mesh.spotwelds.size() / Mergedmesh::spotweldwords);
  if (welds > 0 && !desc.caps.has(Cap::spotwelds))
    putmsgtext(" warning - the " + std::string(desc.title) + " deck has no card for generated spot welds (\"spwf\"): " +
               std::to_string(welds) + (welds == 1 ? " spot weld" : " spot welds") + " left out");
  // A deck of 8-node bricks alone names the shells, beams and point
  // elements it leaves out too.
  const std::string left = allleft(mesh, q);
  if (left.empty()) return;
  if (desc.caps.has(Cap::shellsonly) && mesh.counts.nshell4 <= 0) {
    putmsgtext(" warning - the " + std::string(desc.title) + " deck holds no element: it takes " + takes(desc, q) +
               ", and the mesh has no element but " + left);
    return;
  }
  const bool one = q.solids + q.shells + q.bricks8 + q.shells8 + q.shells4 + q.beams + q.points == 1;
  putmsgtext(" warning - " + left + (one ? " is" : " are") + " not in the " + std::string(desc.title) +
             " deck, which takes " + takes(desc, q));
}

}  // namespace hx
