// The centre nodes a deck of the lower forms leaves out: see centrenodes.h.
#include "output/centrenodes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/mpcgather.h"
#include "output/outslots.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// A merged number's marks: the centre of a triquadratic element, a node
// of an element of the deck.
constexpr std::uint8_t centre = 1, held = 2;

// The 27-node brick records the deck writes: a material and a first node.
bool written20(const hxint* rec) { return rec[Br20w::mat] > 0 && rec[0] > 0; }
bool shell9face(const hxint* f) { return f[Fc8w::kind] == 0 && f[Fc8w::mat] > 0 && f[Fc8w::nodes] > 0 && f[8] != 0; }

struct Marks {
  const Mergedmesh& mesh;
  std::vector<std::uint8_t> at;  // by merged number, from 1
  void mark(hxint node, std::uint8_t m) { markmerged(mesh.nodes.merged(node), m); }
  void markmerged(hxint k, std::uint8_t m) {
    if (k >= 1 && k < static_cast<hxint>(at.size())) at[static_cast<std::size_t>(k)] |= m;
  }
  bool left(hxint node) const {
    const hxint k = mesh.nodes.merged(node);
    return k >= 1 && k < static_cast<hxint>(at.size()) && at[static_cast<std::size_t>(k)] == centre;
  }
};

// Every node that an element of the deck holds beside the 20-node bricks'
// and the 8-node faces' (marked as they are read): the 8-node bricks' and
// the 4-node faces', the beams' with their orientation nodes, the nodes of
// the point masses, springs and spot welds, of the rigid elements and of
// the constraint equations.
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
  // The nodes of the rigid elements (the NASTRAN deck's RBE2 cards of
  // "spw" and the ends of "rbe", given by index or the node nearest a
  // point).
  std::vector<hxint> refs;
  for (hxint w = 1; w <= mesh.nwelds(); ++w) {
    (void)mesh.weldnodes(w, refs);
    for (const hxint r : refs) m.mark(r, held);
  }
  for (hxint e = 1; 2 * e <= static_cast<hxint>(mesh.rigidelems.size()); ++e) {
    mesh.rigidends(e, refs);
    for (const hxint k : refs) {
      const hxint kind = mesh.rigiddata[static_cast<std::size_t>(k - 1)];
      if (kind == 1) m.mark(mesh.rigiddata[static_cast<std::size_t>(k)], held);
      if (kind != 2) continue;
      double p[3];
      for (int a = 0; a < 3; ++a) p[a] = std::bit_cast<double>(static_cast<std::int64_t>(mesh.rigiddata[static_cast<std::size_t>(k + 1 + a)]));
      m.mark(mesh.nodes.nearest(p), held);
    }
  }
  // The nodes of the constraint equations ("mpce"), which couple them as
  // an element does: the decks write their terms as given.
  for (const Mpce& e : mpcerecords(mesh)) {
    m.mark(e.node, held);
    for (const Mpceterm& t : e.terms) {
      for (const hxint n : t.nodes) m.mark(n, held);
      if (e.kind != 1 || t.set <= 0) continue;
      nsetrewind(t.set);
      hxint node = 0, st = 0;
      for (nsetnext(t.set, node, st); st == 0; nsetnext(t.set, node, st)) m.mark(node, held);
    }
  }
}

// The forms a triquadratic element is written in without its centres, as
// the warning names them (whole: with them).
enum Lowform : std::uint8_t { brick20, wedge15, pyramid13, tetra10, shell8, tri6, whole, none };

// How the deck writes the elements of its kind (Cap::brick20form or
// Cap::hex27form with Cap::shell9form): an element's form and the nodes it
// holds, marked held.
struct Deckforms {
  bool hex27 = false, shell9 = false;
  const Nodexyz& xyz;
  // A 27-node brick record: a deck of CHEXA27 or HEX27 writes a brick of
  // its full shape whole, a collapsed one as the quadratic solid it is (by
  // its stored nodes where it cannot classify it); a deck of the 20-node
  // form every brick by its stored nodes.
  Lowform brick(Marks& m, const hxint* rec) const {
    if (!written20(rec)) return none;
    hxint nd[20], out[20], flipped = 0;
    for (int k = 0; k < 20; ++k) nd[k] = m.mesh.nodes.merged(rec[k]);
    const hxint count = !hex27 || eightdistinct(nd) ? 20 : brickdegen(xyz, nd, 2, out, flipped);
    if (hex27 && count == 20) {
      for (int k = 0; k < 29; ++k) m.mark(rec[k], held);
      return whole;
    }
    const bool reduced = count == 10 || count == 13 || count == 15;
    for (int k = 0; k < (reduced ? count : 20); ++k) m.markmerged(reduced ? out[k] : nd[k], held);
    return count == 15 ? wedge15 : count == 13 ? pyramid13 : count == 10 ? tetra10 : brick20;
  }
  // An 8-node face record: a SHELL9 of four distinct corners whole, one of
  // three a TRI6, one of fewer no element; the 8-node form by its stored
  // nodes. A shell of no centre (none for the warning) holds its nodes too.
  Lowform shell(Marks& m, const hxint* f) const {
    const bool nine = shell9face(f);
    int distinct = 4;
    if (shell9 && nine) {
      hxint c[4];
      distinct = 0;
      for (int q = 0; q < 4; ++q) {
        c[q] = m.mesh.nodes.merged(f[Fc8w::nodes + q]);
        distinct += std::find(c, c + q, c[q]) == c + q ? 1 : 0;
      }
      if (distinct < 3) return none;
    }
    for (int k = 0; k < 8; ++k) m.mark(f[Fc8w::nodes + k], held);
    if (!nine) return none;
    if (shell9 && distinct == 4) {
      m.mark(f[8], held);
      return whole;
    }
    return shell9 ? tri6 : shell8;
  }
};

// The records of the 20-node brick file (as stored) or of the 8-node face
// file in batches: fn(record, words) until it returns false.
constexpr hxint batch = 4096;
template <class Fn>
void eachrecord(const Mergedmesh& mesh, bool bricks, Fn&& fn) {
  const hxint total = bricks ? mesh.counts.brick20recs : mesh.counts.face8recs, words = bricks ? 29 : 26;
  std::vector<hxint> buf(static_cast<std::size_t>(std::min(batch, std::max<hxint>(total, 0)) * words));
  for (hxint r0 = 1; r0 <= total; r0 += batch) {
    const hxint k = std::min(batch, total - r0 + 1);
    if (bricks) mesh.bricks20(r0, k, buf.data());
    else mesh.faces8(r0, k, buf.data());
    for (hxint j = 0; j < k; ++j)
      if (!fn(r0 + j, buf.data() + j * words)) return;
  }
}

// Whether a 27-node brick of the mesh has corners in one, or a 9-node shell
// is written without its centre: any of them (shell9 false) or one of
// fewer than four corners.
bool collapsedany(const Mergedmesh& mesh, bool shell9, bool shells) {
  bool any = false;
  eachrecord(mesh, true, [&](hxint, const hxint* rec) {
    if (!written20(rec)) return true;
    hxint nd[8];
    for (int k = 0; k < 8; ++k) nd[k] = mesh.nodes.merged(rec[k]);
    any = !eightdistinct(nd);
    return !any;
  });
  if (any || !shells) return any;
  eachrecord(mesh, false, [&](hxint, const hxint* f) {
    if (!shell9face(f)) return true;
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(f[Fc8w::nodes + q]);
    any = !shell9 || c[0] == c[1] || c[0] == c[2] || c[0] == c[3] || c[1] == c[2] || c[1] == c[3] || c[2] == c[3];
    return !any;
  });
  return any;
}

}  // namespace

Centreless centreless(const Mergedmesh& mesh, const Codedesc& desc) {
  Centreless c;
  const bool hex27 = desc.caps.has(Cap::hex27form);
  if (!hex27 && !desc.caps.has(Cap::brick20form)) return c;
  // Only a triquadratic mesh's records carry the centres; the 9-node
  // shells of a deck of 4-node shells are none of its elements.
  const bool shells = !desc.caps.has(Cap::linearshells);
  const Mergedcounts& n = mesh.counts;
  if (mesh.elemkind != 3 || (n.nbrick20 <= 0 && (n.nshell8 <= 0 || !shells))) return c;
  // A deck of 27-node bricks whose bricks all keep their shapes, and whose
  // shells keep their centres (or are none), leaves no centre out: asked
  // of the corners alone first, as nearly always.
  if (hex27 && !collapsedany(mesh, desc.caps.has(Cap::shell9form), shells)) return c;
  Marks m{mesh, std::vector<std::uint8_t>(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, 0)};
  std::vector<hxint> table;
  const Outslotxyz xyz(mesh.nodes, outslots(mesh.nodes, table));
  const Deckforms deck{hex27, hex27 && desc.caps.has(Cap::shell9form), xyz};
  // Each element's nodes as the deck writes it marked, and the centres of
  // those written without them; the form of each kept, and counted for the
  // warning, which counts an element that lost a centre no other element
  // holds: where some centre is held, those elements are read again.
  std::vector<Lowform> brickforms(static_cast<std::size_t>(std::max<hxint>(n.brick20recs, 0)), none);
  std::vector<Lowform> shellforms(static_cast<std::size_t>(shells ? std::max<hxint>(n.face8recs, 0) : 0), none);
  eachrecord(mesh, true, [&](hxint r, const hxint* rec) {
    const Lowform form = deck.brick(m, rec);
    brickforms[static_cast<std::size_t>(r - 1)] = form;
    if (form == none || form == whole) return true;
    for (int k = 22; k < 29; ++k) m.mark(rec[k], centre);
    ++c.lost[form];
    return true;
  });
  if (shells)
    eachrecord(mesh, false, [&](hxint r, const hxint* f) {
      const Lowform form = deck.shell(m, f);
      shellforms[static_cast<std::size_t>(r - 1)] = form;
      if (form == none || form == whole) return true;
      m.mark(f[8], centre);
      ++c.lost[form];
      return true;
    });
  bool any = false;
  for (const std::uint8_t a : m.at) any = any || a == centre;
  if (!any) return Centreless{};
  markheld(m);
  bool shared = false;
  for (const std::uint8_t a : m.at) shared = shared || a == (centre | held);
  if (shared) {
    std::fill(std::begin(c.lost), std::end(c.lost), 0);
    eachrecord(mesh, true, [&](hxint r, const hxint* rec) {
      const Lowform form = brickforms[static_cast<std::size_t>(r - 1)];
      if (form == none || form == whole) return true;
      bool lost = false;
      for (int k = 22; k < 29; ++k) lost = lost || m.left(rec[k]);
      c.lost[form] += lost ? 1 : 0;
      return true;
    });
    if (shells)
      eachrecord(mesh, false, [&](hxint r, const hxint* f) {
        const Lowform form = shellforms[static_cast<std::size_t>(r - 1)];
        if (form != none && form != whole) c.lost[form] += m.left(f[8]) ? 1 : 0;
        return true;
      });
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
  static constexpr const char* forms[6][2] = {{"a 20-node brick", "20-node bricks"},   {"a 15-node wedge", "15-node wedges"},
                                              {"a 13-node pyramid", "13-node pyramids"}, {"a 10-node tetrahedron", "10-node tetrahedra"},
                                              {"an 8-node shell", "8-node shells"},     {"a 6-node triangle", "6-node triangles"}};
  const hxint bricks = c.lost[brick20] + c.lost[wedge15] + c.lost[pyramid13] + c.lost[tetra10];
  const hxint shells = c.lost[shell8] + c.lost[tri6];
  std::string what;
  if (bricks > 0) what = count(bricks, "27-node brick", "27-node bricks");
  if (shells > 0) what += (what.empty() ? "" : " and ") + count(shells, "9-node shell", "9-node shells");
  std::vector<std::string> as;
  for (int k = 0; k < 6; ++k)
    if (c.lost[k] > 0) as.emplace_back(forms[k][c.lost[k] == 1 ? 0 : 1]);
  std::string list;
  for (std::size_t k = 0; k < as.size(); ++k) list += (k == 0 ? "" : k + 1 == as.size() ? " and " : ", ") + as[k];
  const bool one = bricks + shells == 1;
  std::string text = " warning - " + what + (one ? " is" : " are") + " written as " + list + " in the " +
                     std::string(desc.title) + " deck: " + (one ? "its " : "their ") +
                     count(c.nodes, "centre node is", "centre nodes are") + " left out";
  if (c.conds > 0) text += ", with the " + count(c.conds, "nodal condition", "nodal conditions") + " on them";
  putmsgtext(text);
}

}  // namespace hx
