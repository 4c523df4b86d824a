// The centre nodes a deck of the lower forms leaves out: see centrenodes.h.
#include "output/centrenodes.h"

#include <bit>
#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/deckints.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// A merged number's marks: the centre of a triquadratic element, a node
// of an element of the deck.
constexpr std::uint8_t centre = 1, held = 2;

// The 27-node brick records the deck writes: a material and a first node.
bool written20(const hxint* rec) { return rec[Br20w::mat] > 0 && rec[0] > 0; }
bool shell9(const hxint* f) { return f[Fc8w::kind] == 0 && f[Fc8w::mat] > 0 && f[Fc8w::nodes] > 0 && f[8] != 0; }

struct Marks {
  const Mergedmesh& mesh;
  std::vector<std::uint8_t> at;  // by merged number, from 1
  void mark(hxint node, std::uint8_t m) {
    const hxint k = mesh.nodes.merged(node);
    if (k >= 1 && k < static_cast<hxint>(at.size())) at[static_cast<std::size_t>(k)] |= m;
  }
  bool left(hxint node) const {
    const hxint k = mesh.nodes.merged(node);
    return k >= 1 && k < static_cast<hxint>(at.size()) && at[static_cast<std::size_t>(k)] == centre;
  }
};

// Every node that an element of the deck holds in the lower forms beside
// the 20-node bricks' and the 8-node faces' (marked as they are read): the
// 8-node bricks' and the 4-node faces', the beams' with their orientation
// nodes, and the nodes of the point masses, springs and spot welds.
void markheld(Marks& m) {
  const Mergedmesh& mesh = m.mesh;
  const Mergedcounts& c = mesh.counts;
  mesh.forbricks8([&](hxint, const Brick8& b) {
    if (b.nodes[0] > 0)
      for (const hxint n : b.nodes) m.mark(n, held);
  });
  hxint rec[31];
  for (hxint r = 1; r <= c.face4recs; ++r) {
    mesh.face4(r, rec);
    for (int k = 0; k < 4; ++k) m.mark(rec[Fc4w::nodes + k], held);
  }
  for (hxint r = 1; r <= c.nbeam2; ++r) {
    mesh.beam2(r, rec);
    for (int k = 0; k < 3; ++k) m.mark(rec[Bm2w::nodes + k], held);
  }
  for (hxint r = 1; r <= c.nbeam3; ++r) {
    mesh.beam3(r, rec);
    for (int k = 0; k < 4; ++k) m.mark(rec[Bm3w::nodes + k], held);
  }
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints})
    for (hxint q = 1; q <= listrecords(list, Mergedmesh::masswords); ++q) m.mark(listword(list, Mergedmesh::masswords, q, 1), held);
  for (hxint s = 1; s <= listrecords(mesh.springs, Mergedmesh::springwords); ++s)
    for (int e = 0; e < 2; ++e)
      if (listword(mesh.springs, Mergedmesh::springwords, s, 1 + 3 * e) == 1)
        m.mark(listword(mesh.springs, Mergedmesh::springwords, s, 2 + 3 * e), held);
  for (hxint e = 1; e <= listrecords(mesh.springelems, Mergedmesh::springelemwords); ++e)
    for (const hxint w : {Spdelemw::first, Spdelemw::second})
      m.mark(listword(mesh.springelems, Mergedmesh::springelemwords, e, w), held);
  for (hxint s = 1; s <= listrecords(mesh.spotwelds, Mergedmesh::spotweldwords); ++s)
    m.mark(std::lround(listreal(mesh.spotwelds, Mergedmesh::spotweldwords, s, 1)), held);
}

}  // namespace

Centreless centreless(const Mergedmesh& mesh) {
  Centreless c;
  // Only a triquadratic mesh's records carry the centres.
  if (mesh.elemkind != 3 || (mesh.counts.nbrick20 <= 0 && mesh.counts.nshell8 <= 0)) return c;
  const Mergedcounts& n = mesh.counts;
  Marks m{mesh, std::vector<std::uint8_t>(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, 0)};
  // The nodes of the lower forms of the quadratic elements marked, and
  // their centres; an element lost its centres unless every one of them
  // is held by another element, which is read again for only where some
  // centre is.
  hxint rec[29], f[26];
  auto eachbrick = [&](auto&& fn) {
    for (hxint r = 1; r <= n.brick20recs; ++r) {
      mesh.brick20stored(r, rec);
      if (written20(rec)) fn(rec);
    }
  };
  auto eachface8 = [&](auto&& fn) {
    for (hxint r = 1; r <= n.face8recs; ++r) {
      mesh.face8(r, f);
      fn(f);
    }
  };
  eachbrick([&](const hxint* b) {
    for (int k = 0; k < 20; ++k) m.mark(b[k], held);
    for (int k = 22; k < 29; ++k) m.mark(b[k], centre);
    ++c.bricks;
  });
  eachface8([&](const hxint* e) {
    for (int k = 0; k < 8; ++k) m.mark(e[Fc8w::nodes + k], held);
    if (!shell9(e)) return;
    m.mark(e[8], centre);
    ++c.shells;
  });
  bool any = false;
  for (const std::uint8_t a : m.at) any = any || a == centre;
  if (!any) return Centreless{};
  markheld(m);
  bool shared = false;
  for (const std::uint8_t a : m.at) shared = shared || a == (centre | held);
  if (shared) {
    c.bricks = c.shells = 0;
    eachbrick([&](const hxint* b) {
      bool lost = false;
      for (int k = 22; k < 29; ++k) lost = lost || m.left(b[k]);
      c.bricks += lost ? 1 : 0;
    });
    eachface8([&](const hxint* e) { c.shells += shell9(e) && m.left(e[8]) ? 1 : 0; });
  }
  hxint nc[10];
  for (hxint r = 1; r <= n.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (isnoderecord(nc[Ncw::kind], nc[Ncw::node]) && m.left(nc[Ncw::node])) ++c.conds;
  }
  // The merged numbers closed up over the nodes left out, in their order.
  std::vector<hxint> renum(m.at.size(), 0);
  for (std::size_t k = 1; k < m.at.size(); ++k) {
    if (m.at[k] == centre) {
      ++c.nodes;
      continue;
    }
    renum[k] = ++c.nmerged;
  }
  c.mergeds.resize(static_cast<std::size_t>(mesh.nodes.n));
  for (hxint i = 1; i <= mesh.nodes.n; ++i) {
    const hxint k = mesh.nodes.mergedin(i);
    c.mergeds[static_cast<std::size_t>(i - 1)] = k >= 1 && k < static_cast<hxint>(renum.size()) ? renum[static_cast<std::size_t>(k)] : 0;
  }
  c.firsts.assign(static_cast<std::size_t>(c.nmerged), 0);
  c.thicks.assign(mesh.nodethicks.empty() ? 0 : static_cast<std::size_t>(c.nmerged), 0);
  for (std::size_t k = 1; k < renum.size(); ++k) {
    const hxint to = renum[k];
    if (to == 0) continue;
    c.firsts[static_cast<std::size_t>(to - 1)] = mesh.nodes.first(static_cast<hxint>(k));
    if (!c.thicks.empty())
      c.thicks[static_cast<std::size_t>(to - 1)] = std::bit_cast<std::int64_t>(mesh.nodethickness(static_cast<hxint>(k)));
  }
  return c;
}

void centrelessview(Mergedmesh& view, const Centreless& c) {
  if (c.nodes <= 0) return;
  view.nodes.mergeds = c.mergeds;
  view.nodes.firsts = c.firsts;
  view.nodes.nmerged = c.nmerged;
  if (!view.nodethicks.empty()) view.nodethicks = c.thicks;
  view.lastnode = std::min(view.lastnode, c.nmerged);
}

void centrelesswarn(const Codedesc& desc, const Centreless& c) {
  // A deck refused for a number too wide for its field is said after.
  if (c.nodes <= 0 || deckstate.failed != 0 || deckintrefused()) return;
  auto count = [](hxint k, const char* one, const char* many) { return std::to_string(k) + " " + (k == 1 ? one : many); };
  std::string what, as;
  if (c.bricks > 0) {
    what = count(c.bricks, "27-node brick", "27-node bricks");
    as = c.bricks == 1 ? "a 20-node brick" : "20-node bricks";
  }
  if (c.shells > 0) {
    what += (what.empty() ? "" : " and ") + count(c.shells, "9-node shell", "9-node shells");
    as += (as.empty() ? "" : " and ") + std::string(c.shells == 1 ? "an 8-node shell" : "8-node shells");
  }
  const bool one = c.bricks + c.shells == 1;
  std::string text = " warning - " + what + (one ? " is" : " are") + " written as " + as + " in the " +
                     std::string(desc.title) + " deck: " + (one ? "its " : "their ") +
                     count(c.nodes, "centre node is", "centre nodes are") + " left out";
  if (c.conds > 0) text += ", with the " + count(c.conds, "nodal condition", "nodal conditions") + " on them";
  putmsgtext(text);
}

}  // namespace hx
