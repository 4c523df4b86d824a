// The centre nodes a deck of the lower forms leaves out: see centrenodes.h.
#include "output/centrenodes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "input/message.h"
#include "merge/conditions/facecondcmd.h"
#include "output/condsleft.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/mpcgather.h"
#include "output/outslots.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// A merged number's marks: a centre of a triquadratic element that the
// deck writes without it, a node of a pyramid it leaves out, a node of an
// element of the deck, a node of another element it leaves out.
constexpr std::uint8_t lost = 1, held = 2, gone = 4, other = 8;
// A node the deck leaves out: no element of it holds the node.
bool leftout(std::uint8_t a) { return (a & held) == 0 && (a & (lost | gone | other)) != 0; }

// The 27-node brick records the deck writes: a material and a first node.
bool written20(const hxint* rec) { return rec[Br20w::mat] > 0 && rec[0] > 0; }
bool shell9face(const hxint* f) { return f[Fc8w::kind] == 0 && f[Fc8w::mat] > 0 && f[Fc8w::nodes] > 0 && f[8] != 0; }

struct Marks {
  const Mergedmesh& mesh;
  std::vector<std::uint8_t> at;  // by merged number, from 1
  // The elements of the kinds the deck takes that it leaves out one by one
  // (a pyramid, a shape its rule has no element for), from 1: the bricks by
  // record of the 8-node file and of the 20-node file, the shells by their
  // number among the 4-node and among the 8-node ones (as a face
  // condition's element word names a shell, negated).
  std::vector<std::uint8_t> gone8 = {}, gone20 = {}, goneshell4 = {}, goneshell8 = {};
  static void set(std::vector<std::uint8_t>& g, hxint k) {
    if (k < 1) return;
    if (static_cast<std::size_t>(k) >= g.size()) g.resize(static_cast<std::size_t>(k) + 1, 0);
    g[static_cast<std::size_t>(k)] = 1;
  }
  void brickgone(bool quadratic, hxint r) { set(quadratic ? gone20 : gone8, r); }
  void shellgone(bool eight, hxint k) { set(eight ? goneshell8 : goneshell4, k); }
  bool anygone() const { return !gone8.empty() || !gone20.empty() || !goneshell4.empty() || !goneshell8.empty(); }
  // Whether a face condition's element word e (of the 8-node face file when
  // quadratic) names such an element.
  bool ongone(hxint e, bool quadratic) const {
    const std::vector<std::uint8_t>& g = e > 0 ? (quadratic ? gone20 : gone8) : (quadratic ? goneshell8 : goneshell4);
    const hxint k = e > 0 ? e : -e;
    return k >= 1 && static_cast<std::size_t>(k) < g.size() && g[static_cast<std::size_t>(k)] != 0;
  }
  void mark(hxint node, std::uint8_t m) { markmerged(mesh.nodes.merged(node), m); }
  void markmerged(hxint k, std::uint8_t m) {
    if (k >= 1 && k < static_cast<hxint>(at.size())) at[static_cast<std::size_t>(k)] |= m;
  }
  std::uint8_t of(hxint node) const {
    const hxint k = mesh.nodes.merged(node);
    return k >= 1 && k < static_cast<hxint>(at.size()) ? at[static_cast<std::size_t>(k)] : 0;
  }
  bool left(hxint node) const { return leftout(of(node)); }
};

// A 4-node face record that is a shell: a material and a first node.
bool shell4face(const hxint* f) { return f[Fc4w::mat] > 0 && f[Fc4w::kind] >= 0 && f[Fc4w::nodes] > 0; }

// The forms a triquadratic element is written in without its centres, as
// the warning names them (whole: with them; pyramid: left out of the deck;
// left: another element left out).
enum Lowform : std::uint8_t { brick20, wedge15, pyramid13, tetra10, shell8, tri6, whole, pyramid, left, none };

// The distinct corners of a face of four.
int distinct4(const hxint c[4]) {
  int n = 0;
  for (int q = 0; q < 4; ++q) n += std::find(c, c + q, c[q]) == c + q ? 1 : 0;
  return n;
}

// How the deck writes the elements of its kind: an element's form and the
// nodes it holds, marked held (those of an element left out marked gone).
struct Deckforms {
  const Mergedmesh& mesh;
  const Nodexyz* xyz = nullptr;  // set once an element may lose a node
  bool tri = false;         // the bricks carry their centres (a triquadratic mesh)
  bool lower = false;       // Cap::brick20form: every brick in its 20-node form
  bool truesolid = false;   // Cap::hex27form: a collapsed brick as the solid of its shape (with
                            // lower, the others in their 20-node form)
  bool tet10 = false;       // Cap::tet10form: whole but a tetrahedron
  bool pyramids = false;    // Cap::nopyramids: a pyramid left out
  bool voltest = false;     // Cap::voltestshapes
  bool shell9 = false, tri6 = false, shells = false;
  // The kinds the deck takes at all (the others left out whole), and the
  // rule of the shapes it has no element for.
  bool bricks8 = true, bricks20 = true, shells4 = true, shells8 = true, beams = true, beams3 = true, welds = true;
  bool spws = true;  // the spot welds of "spw"
  bool masses = true, masspoints = true;  // the point masses ("pm") and mass points ("npm")
  bool ifaces = true;     // the sliding interfaces
  bool equations = true;  // the constraint equations ("mpce")
  Leftrule rule = nullptr;
  unsigned rulekinds = 0;  // the kinds it judges, a bit each
  bool flat = false;  // (Leftelem's)

  // Whether the rule judges elements of the kind, and any the mesh has.
  bool judges(Leftkind k) const { return rule != nullptr && (rulekinds >> static_cast<int>(k) & 1u) != 0; }
  bool judgesany(const Mergedcounts& n) const {
    return (judges(Leftkind::brick8) && n.nbrick8 > 0) || (judges(Leftkind::brick20) && n.nbrick20 > 0) ||
           (judges(Leftkind::shell4) && n.nshell4 > 0) || (judges(Leftkind::shell8) && n.nshell8 > 0) ||
           (judges(Leftkind::beam2) && n.nbeam2 > 0) || (judges(Leftkind::beam3) && n.nbeam3 > 0);
  }
  std::vector<std::uint8_t> partial = {};  // by material: its bricks in the 20-node form where hex27form writes others whole

  // Whether the deck leaves out an element of a kind it takes by its rule
  // (asked of a brick or a shell of collapsed corners only).
  bool ruleleft(Leftkind k, hxint record, const hxint* c) const {
    if (!judges(k)) return false;
    const bool brick = k == Leftkind::brick8 || k == Leftkind::brick20;
    const bool shell = k == Leftkind::shell4 || k == Leftkind::shell8;
    if ((brick && eightdistinct(c)) || (shell && distinct4(c) == 4)) return false;
    return rule(Leftelem{mesh, k, record, c, *xyz, flat});
  }
  // Whether a face condition of kind k (its element word e, of the 8-node
  // face file when quadratic) lies on an element of a kind the deck leaves
  // out whole, and goes with it: all but a sliding interface's segment,
  // which a deck that writes the interfaces may write as a side of its
  // contact without its element.
  bool faceleft(hxint k, hxint e, bool quadratic) const {
    if ((k == fc4slideseg && ifaces) || e == 0) return false;
    return quadratic ? (e > 0 ? !bricks20 : !shells8) : (e > 0 ? !bricks8 : !shells4);
  }
  // Whether the deck leaves out any element of the mesh's kinds whole.
  bool kindsleft(const Mergedcounts& n) const {
    return (!bricks8 && n.nbrick8 > 0) || (!bricks20 && n.nbrick20 > 0) || (!shells4 && n.nshell4 > 0) ||
           (!shells8 && n.nshell8 > 0) || (!beams && n.nbeam2 + n.nbeam3 > 0) || (!beams3 && n.nbeam3 > 0) ||
           (!welds && !mesh.spotwelds.empty()) || (!spws && mesh.nwelds() > 0) ||
           (!masses && listrecords(mesh.masses, Mergedmesh::masswords) > 0) ||
           (!masspoints && listrecords(mesh.masspoints, Mergedmesh::masswords) > 0);
  }

  // Whether the forms ask the true shape of a brick of collapsed corners.
  bool classify() const { return truesolid || tet10 || pyramids; }
  hxint shape(const hxint* nd, hxint order, hxint out[20]) const {
    hxint flipped = 0;
    return voltest ? brickdegenvol(*xyz, nd, order, out, flipped) : brickdegen(*xyz, nd, order, out, flipped);
  }
  bool partof(hxint mat) const {
    return mat >= 1 && mat < static_cast<hxint>(partial.size()) && partial[static_cast<std::size_t>(mat)] != 0;
  }
  // Whether a brick record may lose a node in the deck: asked of its
  // corners alone, as the fast pass over a mesh of sound bricks does.
  bool mayleave(const hxint* rec) const {
    if (!written20(rec)) return false;
    if (tri && (lower || partof(rec[Br20w::mat]))) return true;
    hxint nd[8];
    for (int k = 0; k < 8; ++k) nd[k] = mesh.nodes.merged(rec[k]);
    return !eightdistinct(nd) && ((tri && (truesolid || tet10)) || pyramids);
  }
  // A 20-node brick record (its centres in words 23-29 of a triquadratic
  // mesh): the nodes it holds, or those it leaves, marked.
  Lowform brick(Marks& m, hxint r, const hxint* rec, hxint (&shapes)[2]) const {
    if (!written20(rec)) return none;
    hxint nd[20], out[20];
    for (int k = 0; k < 20; ++k) nd[k] = m.mesh.nodes.merged(rec[k]);
    const int words = tri ? 29 : 20;
    if (!bricks20 || ruleleft(Leftkind::brick20, r, nd)) {
      if (bricks20) ++shapes[0];
      if (bricks20) m.brickgone(true, r);
      for (int k = 0; k < words; ++k)
        if (k < 20 || k >= 22) m.mark(rec[k], other);
      return left;
    }
    const bool distinct = eightdistinct(nd);
    const hxint count = distinct || !classify() ? 20 : shape(nd, 2, out);
    if (count == 13 && pyramids) {
      m.brickgone(true, r);
      for (int k = 0; k < words; ++k)
        if (k < 20 || k >= 22) m.mark(rec[k], gone);
      return pyramid;
    }
    const bool reduced = (count == 10 || count == 13 || count == 15) && (truesolid || tet10 || lower);
    Lowform form = brick20;
    if (!tri || (tet10 && count != 10) || (truesolid && !lower && distinct && !partof(rec[Br20w::mat])) ||
        (!lower && !truesolid && !tet10)) {
      form = whole;
    } else if (reduced && (count != 13 || truesolid)) {
      form = count == 15 ? wedge15 : count == 13 ? pyramid13 : tetra10;
    }
    if (form == whole) {
      for (int k = 0; k < words; ++k)
        if (k < 20 || k >= 22) m.mark(rec[k], held);
      return tri ? whole : none;
    }
    const bool shaped = form != brick20;
    for (int k = 0; k < (shaped ? count : 20); ++k) m.markmerged(shaped ? out[k] : nd[k], held);
    return form;
  }
  // An 8-node brick record: its nodes held, or those of a pyramid the deck
  // leaves out (true then), or of another brick it leaves out.
  bool brick8(Marks& m, hxint r, const Brick8& b, hxint (&shapes)[2]) const {
    if (b.nodes[0] <= 0) return false;
    hxint nd[8], out[20];
    for (int k = 0; k < 8; ++k) nd[k] = m.mesh.nodes.merged(b.nodes[k]);
    const bool element = b.mat >= 1;
    const bool collapsed = element && !eightdistinct(nd);
    const bool pyramid = pyramids && bricks8 && collapsed && shape(nd, 1, out) == 5;
    const bool ruled = collapsed && bricks8 && !pyramid && ruleleft(Leftkind::brick8, r, nd);
    if (ruled) ++shapes[0];
    if (pyramid || ruled) m.brickgone(false, r);
    const std::uint8_t mark = pyramid ? gone : (element && !bricks8) || ruled ? other : held;
    for (const hxint n : b.nodes) m.mark(n, mark);
    return pyramid;
  }
  // A 4-node shell record: its nodes held, or left out with it (a
  // triangle's corners its third again in the fourth place).
  void shell4(Marks& m, hxint r, hxint number, const hxint* f, hxint (&shapes)[2]) const {
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = m.mesh.nodes.merged(f[Fc4w::nodes + q]);
    if (f[Fc4w::nodes + 3] == 0) c[3] = c[2];
    const bool ruled = shells4 && ruleleft(Leftkind::shell4, r, c);
    if (ruled) ++shapes[1];
    if (ruled) m.shellgone(false, number);
    for (int q = 0; q < 4; ++q) m.mark(f[Fc4w::nodes + q], shells4 && !ruled ? held : other);
  }
  // An 8-node face record: a SHELL9 of four distinct corners whole, one of
  // three a TRI6, one of fewer no element; the 8-node form by its stored
  // nodes, a triangle of three corners none across a diagonal a 6-node one
  // where the deck writes such. A shell of no centre (none for the warning)
  // holds its nodes too.
  Lowform shell(Marks& m, hxint r, hxint number, const hxint* f, hxint (&shapes)[2]) const {
    const bool nine = shell9face(f);
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = m.mesh.nodes.merged(f[Fc8w::nodes + q]);
    const int distinct = distinct4(c);
    if (!shells8 || ruleleft(Leftkind::shell8, r, c)) {
      if (shells8) ++shapes[1];
      if (shells8) m.shellgone(true, number);
      for (int k = 0; k < (nine ? 9 : 8); ++k) m.mark(f[Fc8w::nodes + k], other);
      return left;
    }
    if (shell9 && nine && distinct < 3) return none;
    for (int k = 0; k < 8; ++k) m.mark(f[Fc8w::nodes + k], held);
    if (!nine) return none;
    if (shell9 && distinct == 4) {
      m.mark(f[8], held);
      return whole;
    }
    const bool across = c[0] == c[2] || c[1] == c[3];
    return shell9 || (tri6 && distinct == 3 && !across) ? Lowform::tri6 : shell8;
  }
};

// Whether a face condition of kind k lies on an element the deck leaves
// out one by one, and goes with it (but a sliding interface's segment, as
// faceleft).
bool faceongone(const Marks& m, const Deckforms& deck, hxint k, hxint e, bool quadratic) {
  return (k != fc4slideseg || !deck.ifaces) && m.ongone(e, quadratic);
}

// Every node that an element of the deck holds beside the 20-node bricks',
// the 8-node shells', the 8-node bricks' and the 4-node shells' (marked as
// they are read): the 4-node and 8-node faces' of no shell (the faces of
// the conditions, but those on an element of a kind the deck leaves out,
// which go with it: a sliding interface's segments on a shell the deck
// leaves out hold theirs), the beams' with their orientation nodes (where
// the deck takes beams and its rule does not leave them out: else marked
// left out), the nodes of the point masses, springs and spot welds, of the
// rigid elements and of the constraint equations. The topology patches of
// a triquadratic code's build hold none: MPACT and COSIM write a patch
// only with its element, the other decks none.
void markheld(Marks& m, const Deckforms& deck, hxint& beamsleft, hxint& beams3left) {
  const Mergedmesh& mesh = m.mesh;
  const Mergedcounts& c = mesh.counts;
  hxint rec[31];
  for (hxint r = 1; r <= c.face4recs; ++r) {
    mesh.face4(r, rec);
    if (shell4face(rec) || rec[Fc4w::mat] == fc4topopatch) continue;
    if (deck.faceleft(rec[Fc4w::mat], rec[Fc4w::brick], false) || faceongone(m, deck, rec[Fc4w::mat], rec[Fc4w::brick], false))
      continue;
    for (int k = 0; k < 4; ++k) m.mark(rec[Fc4w::nodes + k], held);
  }
  hxint f8[26];
  for (hxint r = 1; r <= c.face8recs; ++r) {
    mesh.face8(r, f8);
    if ((f8[Fc8w::kind] == 0 && f8[Fc8w::mat] > 0) || f8[Fc8w::kind] == fc4topopatch) continue;
    if (deck.faceleft(f8[Fc8w::kind], f8[Fc8w::brick], true) || faceongone(m, deck, f8[Fc8w::kind], f8[Fc8w::brick], true))
      continue;
    for (int k = 0; k < 8; ++k) m.mark(f8[Fc8w::nodes + k], held);
  }
  for (hxint r = 1; r <= c.nbeam2; ++r) {
    mesh.beam2(r, rec);
    const hxint ends[2] = {mesh.nodes.merged(rec[Bm2w::nodes]), mesh.nodes.merged(rec[Bm2w::nodes + 1])};
    const bool ruled = deck.beams && deck.ruleleft(Leftkind::beam2, r, ends);
    beamsleft += ruled ? 1 : 0;
    for (int k = 0; k < 3; ++k) m.mark(rec[Bm2w::nodes + k], !deck.beams || ruled ? other : held);
  }
  for (hxint r = 1; r <= c.nbeam3; ++r) {
    mesh.beam3(r, rec);
    const hxint ends[2] = {mesh.nodes.merged(rec[Bm3w::nodes]), mesh.nodes.merged(rec[Bm3w::nodes + 1])};
    const bool kind = deck.beams && !deck.beams3;
    const bool ruled = deck.beams && !kind && deck.ruleleft(Leftkind::beam3, r, ends);
    beamsleft += ruled ? 1 : 0;
    beams3left += kind ? 1 : 0;
    for (int k = 0; k < 4; ++k) m.mark(rec[Bm3w::nodes + k], !deck.beams || kind || ruled ? other : held);
  }
  // The node of a mass the deck leaves out goes with it where nothing else
  // holds it (a mass point's own node).
  for (const bool points : {false, true}) {
    const std::span<const std::int64_t> list = points ? mesh.masspoints : mesh.masses;
    const bool written = points ? deck.masspoints : deck.masses;
    for (hxint q = 1; q <= listrecords(list, Mergedmesh::masswords); ++q)
      m.mark(listword(list, Mergedmesh::masswords, q, 1), written ? held : other);
  }
  for (hxint s = 1; s <= listrecords(mesh.springs, Mergedmesh::springwords); ++s)
    for (int e = 0; e < 2; ++e)
      if (listword(mesh.springs, Mergedmesh::springwords, s, 1 + 3 * e) == 1)
        m.mark(listword(mesh.springs, Mergedmesh::springwords, s, 2 + 3 * e), held);
  for (hxint e = 1; e <= listrecords(mesh.springelems, Mergedmesh::springelemwords); ++e)
    for (const hxint w : {Spdelemw::first, Spdelemw::second})
      m.mark(listword(mesh.springelems, Mergedmesh::springelemwords, e, w), held);
  for (hxint s = 1; s <= listrecords(mesh.spotwelds, Mergedmesh::spotweldwords); ++s)
    m.mark(std::lround(listreal(mesh.spotwelds, Mergedmesh::spotweldwords, s, 1)), deck.welds ? held : other);
  // The nodes of the rigid elements: of the spot welds of "spw" where the
  // deck writes them (the NASTRAN deck's RBE2 cards, the keyword deck's
  // *CONSTRAINED_SPOTWELD; elsewhere they go with the welds), and the ends
  // of "rbe", given by index or the node nearest a point. A weld holds no
  // centre of a 27-node brick that a deck writes in its 20-node form: it
  // would join nodes of no element (the writer leaves it out and says so).
  std::vector<hxint> refs;
  const bool weldsheld = deck.spws && !(deck.lower && deck.tri);
  for (hxint w = 1; w <= mesh.nwelds(); ++w) {
    (void)mesh.weldnodes(w, refs);
    for (const hxint r : refs) m.mark(r, weldsheld ? held : other);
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
  // an element does: the decks that write them write their terms as given
  // (a deck that leaves them out holds none of their nodes for them).
  for (const Mpce& e : deck.equations ? mpcerecords(mesh) : std::vector<Mpce>{}) {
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

// The face conditions on the elements of the kinds the deck leaves out
// whole and on those it leaves out one by one, which go with them, by
// kind: those of shells apart.
void countfacesleft(const Mergedmesh& mesh, const Deckforms& deck, const Marks& m, std::vector<Faceleft>& out) {
  auto add = [&](hxint k, Leftkind on) {
    auto it = std::find_if(out.begin(), out.end(), [&](const Faceleft& f) { return f.kind == k && f.on == on; });
    if (it == out.end()) it = out.insert(out.end(), Faceleft{k, on, 0});
    ++it->count;
  };
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    if (!shell4face(rec) && rec[Fc4w::mat] != fc4topopatch &&
        (deck.faceleft(rec[Fc4w::mat], rec[Fc4w::brick], false) || faceongone(m, deck, rec[Fc4w::mat], rec[Fc4w::brick], false)))
      add(rec[Fc4w::mat], rec[Fc4w::brick] < 0 ? Leftkind::shell4 : Leftkind::brick8);
  }
  hxint f8[26];
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    mesh.face8(r, f8);
    if (!(f8[Fc8w::kind] == 0 && f8[Fc8w::mat] > 0) && f8[Fc8w::kind] != fc4topopatch &&
        (deck.faceleft(f8[Fc8w::kind], f8[Fc8w::brick], true) || faceongone(m, deck, f8[Fc8w::kind], f8[Fc8w::brick], true)))
      add(f8[Fc8w::kind], f8[Fc8w::brick] < 0 ? Leftkind::shell8 : Leftkind::brick20);
  }
  // By the elements, then the conditions' codes.
  std::sort(out.begin(), out.end(),
            [](const Faceleft& a, const Faceleft& b) { return a.on != b.on ? a.on < b.on : a.kind > b.kind; });
}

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

// Whether an element of the mesh may lose a node in the deck: one of a kind
// it leaves out, one its rule leaves out (a beam, or an element of collapsed
// corners, asked of each), a brick that mayleave says so of, a 9-node shell
// written without its centre (any, or one of fewer than four corners where
// the deck writes SHELL9), an 8-node brick of collapsed corners where the
// deck leaves pyramids out.
bool leavesany(const Mergedmesh& mesh, const Deckforms& deck) {
  if (deck.kindsleft(mesh.counts)) return true;
  bool any = false;
  if (deck.judgesany(mesh.counts)) {
    const Mergedcounts& n = mesh.counts;
    hxint rec[31];
    for (hxint r = 1; !any && deck.judges(Leftkind::beam2) && r <= n.nbeam2; ++r) {
      mesh.beam2(r, rec);
      const hxint ends[2] = {mesh.nodes.merged(rec[Bm2w::nodes]), mesh.nodes.merged(rec[Bm2w::nodes + 1])};
      any = deck.ruleleft(Leftkind::beam2, r, ends);
    }
    for (hxint r = 1; !any && deck.judges(Leftkind::beam3) && deck.beams3 && r <= n.nbeam3; ++r) {
      mesh.beam3(r, rec);
      const hxint ends[2] = {mesh.nodes.merged(rec[Bm3w::nodes]), mesh.nodes.merged(rec[Bm3w::nodes + 1])};
      any = deck.ruleleft(Leftkind::beam3, r, ends);
    }
    if (!any && n.nbrick8 > 0 && deck.judges(Leftkind::brick8))
      mesh.forbricks8([&](hxint r, const Brick8& b) {
        if (any || b.mat < 1 || b.nodes[0] <= 0) return;
        hxint nd[8];
        for (int k = 0; k < 8; ++k) nd[k] = mesh.nodes.merged(b.nodes[k]);
        any = deck.ruleleft(Leftkind::brick8, r, nd);
      });
    if (!any && n.nbrick20 > 0 && deck.judges(Leftkind::brick20))
      eachrecord(mesh, true, [&](hxint r, const hxint* w) {
        hxint nd[8];
        for (int k = 0; k < 8; ++k) nd[k] = mesh.nodes.merged(w[k]);
        any = written20(w) && deck.ruleleft(Leftkind::brick20, r, nd);
        return !any;
      });
    for (hxint r = 1; !any && n.nshell4 > 0 && deck.judges(Leftkind::shell4) && r <= n.face4recs; ++r) {
      mesh.face4(r, rec);
      hxint c[4];
      for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(rec[Fc4w::nodes + q]);
      if (rec[Fc4w::nodes + 3] == 0) c[3] = c[2];
      any = shell4face(rec) && deck.ruleleft(Leftkind::shell4, r, c);
    }
    if (!any && n.nshell8 > 0 && deck.judges(Leftkind::shell8))
      eachrecord(mesh, false, [&](hxint r, const hxint* g) {
        hxint c[4];
        for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(g[Fc8w::nodes + q]);
        any = g[Fc8w::kind] == 0 && g[Fc8w::mat] > 0 && g[Fc8w::nodes] > 0 && deck.ruleleft(Leftkind::shell8, r, c);
        return !any;
      });
    if (any) return true;
  }
  if (deck.pyramids)
    mesh.forbricks8([&](hxint, const Brick8& b) {
      if (!any && b.mat >= 1 && b.nodes[0] > 0) {
        hxint nd[8];
        for (int k = 0; k < 8; ++k) nd[k] = mesh.nodes.merged(b.nodes[k]);
        any = !eightdistinct(nd);
      }
    });
  if (any) return true;
  if (deck.tri || deck.pyramids)
    eachrecord(mesh, true, [&](hxint, const hxint* rec) {
      any = deck.mayleave(rec);
      return !any;
    });
  if (any || !deck.shells) return any;
  eachrecord(mesh, false, [&](hxint, const hxint* f) {
    if (!shell9face(f)) return true;
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(f[Fc8w::nodes + q]);
    any = !deck.shell9 || c[0] == c[1] || c[0] == c[2] || c[0] == c[3] || c[1] == c[2] || c[1] == c[3] || c[2] == c[3];
    return !any;
  });
  return any;
}

// The attached rules of the codes whose bricks of one shape take either
// form by their material, and of the codes that leave out elements of
// shapes they have no element for.
Partialfn partials[outcodemax + 1] = {};
Leftrule shapelefts[outcodemax + 1] = {};
unsigned shapeleftkinds[outcodemax + 1] = {};  // a bit for each Leftkind judged
std::string_view shapeleftwhys[outcodemax + 1] = {};  // why the beams it leaves out have no element
std::string_view shapewhys[outcodemax + 1] = {};      // and the bricks and shells, where it says it

}  // namespace

void attachpartial(Outcode c, Partialfn f) {
  if (codenum(c) >= 0 && codenum(c) <= outcodemax) partials[codenum(c)] = f;
}

void attachleftrule(Outcode c, Leftrule f, std::initializer_list<Leftkind> kinds, std::string_view why,
                    std::string_view shapewhy) {
  if (codenum(c) < 0 || codenum(c) > outcodemax) return;
  shapelefts[codenum(c)] = f;
  shapeleftwhys[codenum(c)] = why;
  shapewhys[codenum(c)] = shapewhy;
  shapeleftkinds[codenum(c)] = 0;
  for (const Leftkind k : kinds) shapeleftkinds[codenum(c)] |= 1u << static_cast<int>(k);
}

Shellrule::Shellrule(const Mergedmesh& mesh, const Codedesc& desc) : mesh_(mesh) {
  if (codenum(desc.code) < 0 || codenum(desc.code) > outcodemax) return;
  rule_ = shapelefts[codenum(desc.code)];
  kinds_ = shapeleftkinds[codenum(desc.code)];
}

bool Shellrule::leaves(Leftkind kind, hxint record, const hxint corners[4]) {
  if (rule_ == nullptr || (kinds_ >> static_cast<int>(kind) & 1u) == 0) return false;
  if (!made_) {
    slots_ = outslots(mesh_.nodes, table_);
    flat_ = flatslots(mesh_.nodes, slots_);
    made_ = true;
  }
  const Outslotxyz xyz(mesh_.nodes, slots_);
  return rule_(Leftelem{mesh_, kind, record, corners, xyz, flat_});
}

Centreless centreless(const Mergedmesh& mesh, const Codedesc& desc) {
  Centreless c;
  const Capset& caps = desc.caps;
  const Mergedcounts& n = mesh.counts;
  Deckforms deck{.mesh = mesh};
  deck.tri = mesh.elemkind == 3;
  deck.lower = caps.has(Cap::brick20form);
  deck.truesolid = caps.has(Cap::hex27form);
  deck.tet10 = caps.has(Cap::tet10form);
  deck.pyramids = caps.has(Cap::nopyramids);
  deck.voltest = caps.has(Cap::voltestshapes);
  deck.shell9 = caps.has(Cap::shell9form);
  deck.tri6 = caps.has(Cap::tri6shells);
  // Only a triquadratic mesh's records carry the centres; the 9-node
  // shells of a deck of 4-node shells are none of its elements, nor those
  // of a deck that writes no shell of its own form.
  deck.shells = deck.tri && n.nshell8 > 0 && !caps.has(Cap::linearshells) &&
                (deck.lower || deck.truesolid || deck.shell9);
  // The kinds it takes no form of: those the dispatcher says it leaves out
  // (output/quadleft) and the 8-node shells of a deck that says so itself.
  // (A deck of block grids, or of no node list, holds no node that none of
  // its elements holds, whatever it leaves out.)
  if (!caps.has(Cap::blockfiles) && !caps.has(Cap::nonodelist)) {
    const bool alone = caps.has(Cap::solidsonly), shellsalone = caps.has(Cap::shellsonly);
    deck.bricks8 = !shellsalone;
    deck.bricks20 = !caps.has(Cap::linearsolids) && !alone && !shellsalone;
    deck.shells4 = !alone && !(caps.has(Cap::shellsbutsolids) && n.nbrick8 > 0);
    deck.shells8 = !caps.has(Cap::linearshells) && !caps.has(Cap::noshells8) && !alone && !shellsalone;
    deck.beams = !alone && !shellsalone && !caps.has(Cap::nobeams);
    deck.beams3 = caps.has(Cap::beams3);
    deck.welds = caps.has(Cap::spotwelds);
    deck.spws = caps.has(Cap::spwcards);
    deck.masses = desc.writes.has(Rec::masses);
    deck.masspoints = desc.writes.has(Rec::masspoints);
    deck.ifaces = desc.writes.has(Rec::interfaces);
    deck.equations = desc.writes.has(Rec::equations);
    deck.rule = shapelefts[codenum(desc.code)];
    deck.rulekinds = shapeleftkinds[codenum(desc.code)];
  }
  const bool bricks = (deck.tri && n.nbrick20 > 0 && (deck.lower || deck.truesolid || deck.tet10)) ||
                      (deck.pyramids && n.nbrick8 + n.nbrick20 > 0);
  if (!bricks && !deck.shells && !deck.kindsleft(n) && !deck.judgesany(n)) return c;
  if (const Partialfn f = partials[codenum(desc.code)]; f != nullptr && deck.tri && deck.truesolid) {
    deck.partial.assign(static_cast<std::size_t>(std::max<hxint>(mesh.mats.count, 0)) + 1, 0);
    for (hxint m = 1; m <= mesh.mats.count; ++m) deck.partial[static_cast<std::size_t>(m)] = f(mesh, m) ? 1 : 0;
  }
  // The coordinates of the shape analysis (and of a rule's).
  std::vector<hxint> table;
  const std::span<const hxint> slots = outslots(mesh.nodes, table);
  const Outslotxyz xyz(mesh.nodes, slots);
  deck.xyz = &xyz;
  deck.flat = deck.judgesany(n) && flatslots(mesh.nodes, slots);
  // A deck whose elements all keep their nodes leaves none out: asked of
  // their corners alone first, as nearly always (a deck of the 20-node form
  // of 27-node bricks finds its first brick that leaves its centres).
  c.beamswhy = shapeleftwhys[codenum(desc.code)];
  c.shapewhy = shapewhys[codenum(desc.code)];
  if (!leavesany(mesh, deck)) return c;
  Marks m{mesh, std::vector<std::uint8_t>(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, 0)};
  // Each element's nodes as the deck writes it marked, and the centres of
  // those written without them; the form of each kept, and counted for the
  // warning, which counts an element that lost a centre no other element
  // holds: where some centre is held, those elements are read again.
  // (The 4-node shells and the beams of a deck that leaves them out are
  // marked with them, the others held as markheld marks them.)
  std::vector<Lowform> brickforms(static_cast<std::size_t>(std::max<hxint>(n.brick20recs, 0)), none);
  std::vector<Lowform> shellforms(static_cast<std::size_t>(std::max<hxint>(n.face8recs, 0)), none);
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (deck.brick8(m, r, b, c.shapeleft)) ++c.pyramids;
  });
  eachrecord(mesh, true, [&](hxint r, const hxint* rec) {
    const Lowform form = deck.brick(m, r, rec, c.shapeleft);
    brickforms[static_cast<std::size_t>(r - 1)] = form;
    if (form == pyramid) ++c.pyramids;
    if (form >= whole) return true;
    for (int k = 22; k < 29; ++k) m.mark(rec[k], lost);
    ++c.lost[form];
    return true;
  });
  // (A shell's number counts the shell records of its file.)
  hxint shells8 = 0;
  eachrecord(mesh, false, [&](hxint r, const hxint* f) {
    if (f[Fc8w::kind] != 0 || f[Fc8w::mat] <= 0) return true;
    ++shells8;
    if (f[Fc8w::nodes] <= 0) return true;
    Lowform form = deck.shell(m, r, shells8, f, c.shapeleft);
    // (A deck of no lower form of its own keeps a 9-node shell's centre.)
    if (form < whole && !deck.shells) {
      m.mark(f[8], held);
      form = whole;
    }
    shellforms[static_cast<std::size_t>(r - 1)] = form;
    if (form >= whole) return true;
    m.mark(f[8], lost);
    ++c.lost[form];
    return true;
  });
  hxint f4[17];
  for (hxint r = 1, shells4 = 0; n.nshell4 > 0 && r <= n.face4recs; ++r) {
    mesh.face4(r, f4);
    if (f4[Fc4w::mat] > 0 && f4[Fc4w::kind] >= 0) ++shells4;
    if (shell4face(f4)) deck.shell4(m, r, shells4, f4, c.shapeleft);
  }
  // (The beams and spot welds of a deck that may leave them out are
  // marked at once.)
  const bool heldfirst = (n.nbeam2 + n.nbeam3 > 0 &&
                          (!deck.beams || deck.judges(Leftkind::beam2) || deck.judges(Leftkind::beam3))) ||
                         (!deck.beams3 && n.nbeam3 > 0) || (!deck.welds && !mesh.spotwelds.empty()) ||
                         (!deck.spws && mesh.nwelds() > 0) || (!deck.masses && !mesh.masses.empty()) ||
                         (!deck.masspoints && !mesh.masspoints.empty());
  // The face conditions that go with the elements left out: of the kinds
  // left out whole, and on the bricks left out one by one.
  if (deck.kindsleft(n) || m.anygone()) countfacesleft(mesh, deck, m, c.facesleft);
  if (heldfirst) markheld(m, deck, c.beamsleft, c.beams3left);
  bool any = false;
  for (const std::uint8_t a : m.at) any = any || leftout(a);
  if (!any) {
    // Nothing left out: the nodes of the elements left out all held by
    // others.
    Centreless none;
    std::copy(std::begin(c.lost), std::end(c.lost), std::begin(none.kept));
    none.pyramids = c.pyramids;
    std::copy(std::begin(c.shapeleft), std::end(c.shapeleft), std::begin(none.shapeleft));
    none.beamsleft = c.beamsleft;
    none.beamswhy = c.beamswhy;
    none.shapewhy = c.shapewhy;
    none.beams3left = c.beams3left;
    none.facesleft = std::move(c.facesleft);
    return none;
  }
  if (!heldfirst) markheld(m, deck, c.beamsleft, c.beams3left);
  bool shared = false;
  for (const std::uint8_t a : m.at) shared = shared || ((a & lost) != 0 && (a & held) != 0);
  if (shared) {
    std::fill(std::begin(c.lost), std::end(c.lost), 0);
    eachrecord(mesh, true, [&](hxint r, const hxint* rec) {
      const Lowform form = brickforms[static_cast<std::size_t>(r - 1)];
      if (form >= whole) return true;
      bool lostany = false;
      for (int k = 22; k < 29; ++k) lostany = lostany || m.left(rec[k]);
      ++(lostany ? c.lost : c.kept)[form];
      return true;
    });
    if (deck.shells)
      eachrecord(mesh, false, [&](hxint r, const hxint* f) {
        const Lowform form = shellforms[static_cast<std::size_t>(r - 1)];
        if (form < whole) ++(m.left(f[8]) ? c.lost : c.kept)[form];
        return true;
      });
  }
  hxint nc[10];
  for (hxint r = 1; r <= n.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (!isnoderecord(nc[Ncw::kind], nc[Ncw::node])) continue;
    const std::uint8_t a = m.of(nc[Ncw::node]);
    if (leftout(a)) ++((a & lost) != 0 ? c.conds : (a & gone) != 0 ? c.goneconds : c.leftconds);
  }
  // The merged numbers closed up over the nodes left out, in their order;
  // a centre lost counted as such, the other nodes of a pyramid left out
  // apart, and those of the other elements left out.
  std::vector<hxint> renum(m.at.size(), 0);
  for (std::size_t k = 1; k < m.at.size(); ++k) {
    if (const std::uint8_t a = m.at[k]; leftout(a)) {
      ++((a & lost) != 0 ? c.nodes : (a & gone) != 0 ? c.gonenodes : c.leftnodes);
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
  if (c.nodes + c.gonenodes + c.leftnodes <= 0) return;
  view.nodes.mergeds = c.mergeds;
  view.nodes.firsts = c.firsts;
  view.nodes.nmerged = c.nmerged;
  if (!view.nodethicks.empty()) view.nodethicks = c.thicks;
  view.lastnode = std::min(view.lastnode, c.nmerged);
}

void centrelesswarn(const Codedesc& desc, const Centreless& c) {
  // A deck refused for a number too wide for its field is said after.
  if (deckstate.failed != 0 || deckintrefused()) return;
  auto count = [](hxint k, const char* one, const char* many) { return std::to_string(k) + " " + (k == 1 ? one : many); };
  auto conds = [&](hxint k) { return k > 0 ? ", with the " + count(k, "nodal condition", "nodal conditions") + " on them" : ""; };
  const std::string deck = " deck";
  // "1 27-node brick and 2 9-node shells are written as a 20-node brick and
  // 8-node shells in the ... deck": the elements of lower forms lost[].
  auto lowered = [&](const hxint (&lost)[6], bool& one) {
    static constexpr const char* forms[6][2] = {{"a 20-node brick", "20-node bricks"},   {"a 15-node wedge", "15-node wedges"},
                                                {"a 13-node pyramid", "13-node pyramids"}, {"a 10-node tetrahedron", "10-node tetrahedra"},
                                                {"an 8-node shell", "8-node shells"},     {"a 6-node triangle", "6-node triangles"}};
    const hxint bricks = lost[brick20] + lost[wedge15] + lost[pyramid13] + lost[tetra10];
    const hxint shells = lost[shell8] + lost[tri6];
    std::string what;
    if (bricks > 0) what = count(bricks, "27-node brick", "27-node bricks");
    if (shells > 0) what += (what.empty() ? "" : " and ") + count(shells, "9-node shell", "9-node shells");
    std::vector<std::string> as;
    for (int k = 0; k < 6; ++k)
      if (lost[k] > 0) as.emplace_back(forms[k][lost[k] == 1 ? 0 : 1]);
    std::string list;
    for (std::size_t k = 0; k < as.size(); ++k) list += (k == 0 ? "" : k + 1 == as.size() ? " and " : ", ") + as[k];
    one = bricks + shells == 1;
    return " warning - " + what + (one ? " is" : " are") + " written as " + list + " in the " + std::string(desc.title) +
           deck;
  };
  if (c.nodes > 0) {
    bool one = false;
    const std::string text = lowered(c.lost, one);
    putmsgtext(text + ": " + (one ? "its " : "their ") + count(c.nodes, "centre node is", "centre nodes are") +
               " left out" + conds(c.conds));
  }
  if (bool one = false; std::any_of(std::begin(c.kept), std::end(c.kept), [](hxint k) { return k > 0; }))
    putmsgtext(lowered(c.kept, one) + ", without the centre nodes, which it keeps: other elements or conditions hold them");
  if (c.pyramids > 0) {
    const bool one = c.pyramids == 1;
    std::string text = " warning - " + count(c.pyramids, "brick collapsed to a pyramid is", "bricks collapsed to pyramids are") +
                       " not in the " + std::string(desc.title) + deck + ", which takes no pyramid";
    if (c.gonenodes > 0)
      text += std::string(": ") + (one ? "its " : "their ") + count(c.gonenodes, "node", "nodes") +
              " that no other element holds " + (c.gonenodes == 1 ? "is" : "are") + " left out" + conds(c.goneconds);
    putmsgtext(text);
  }
  if (c.shapeleft[0] + c.shapeleft[1] > 0) {
    std::string what;
    if (c.shapeleft[0] > 0) what = count(c.shapeleft[0], "collapsed brick", "collapsed bricks");
    if (c.shapeleft[1] > 0) what += (what.empty() ? "" : " and ") + count(c.shapeleft[1], "collapsed shell", "collapsed shells");
    putmsgtext(" warning - " + what + (c.shapeleft[0] + c.shapeleft[1] == 1 ? " is" : " are") + " not in the " +
               std::string(desc.title) + deck + ", which has no element of " +
               (c.shapeleft[0] + c.shapeleft[1] == 1 ? "its shape" : "their shapes") +
               (c.shapewhy.empty() ? std::string() : ": " + std::string(c.shapewhy)));
  }
  if (c.beams3left > 0)
    putmsgtext(" warning - " + count(c.beams3left, "3-node beam is", "3-node beams are") + " not in the " +
               std::string(desc.title) + deck + ", which takes 2-node beams only");
  if (c.beamsleft > 0)
    putmsgtext(" warning - " + count(c.beamsleft, "beam is", "beams are") + " not in the " + std::string(desc.title) + deck +
               ", which has no element for " + (c.beamsleft == 1 ? "it" : "them") +
               (c.beamswhy.empty() ? std::string() : ": " + std::string(c.beamswhy)));
  // The face conditions that went with the elements of the kinds left out
  // (but those of a kind the deck has no card for, said after it), by the
  // elements they lay on.
  std::string faces, group;
  hxint nfaces = 0;
  for (std::size_t q = 0; q < c.facesleft.size(); ++q) {
    const Faceleft& f = c.facesleft[q];
    const bool shell = f.on == Leftkind::shell4 || f.on == Leftkind::shell8;
    const Rec kind = facerec(f.kind);
    if (desc.writes.has(kind) && !(kind == Rec::pressures && shell && !desc.writes.has(Rec::shellpressures))) {
      const std::string w(facecondword(f.kind));
      group += (group.empty() ? "" : " and ") +
               (f.kind == fc4pressure ? count(f.count, "pressure face", "pressure faces")
                : w.empty() ? count(f.count, "face condition", "face conditions") + " of code " + std::to_string(f.kind)
                            : count(f.count, "face condition", "face conditions") + " \"" + w + "\"");
      nfaces += f.count;
    }
    if ((q + 1 < c.facesleft.size() && c.facesleft[q + 1].on == f.on) || group.empty()) continue;
    static constexpr const char* on[] = {"8-node bricks", "20-node bricks", "4-node shells", "8-node shells"};
    faces += (faces.empty() ? "" : ", ") + group + " on the " + on[static_cast<int>(f.on)];
    group.clear();
  }
  if (nfaces > 0)
    putmsgtext(" warning - " + faces + " not in the " + std::string(desc.title) + deck + " " + (nfaces == 1 ? "is" : "are") +
               " left out with them");
  // The nodes of the other elements left out (said where they are, by
  // the dispatcher, their writer or the warning above) that no element of
  // the deck holds.
  if (c.leftnodes > 0)
    putmsgtext(" warning - " + count(c.leftnodes, "node", "nodes") + " that only elements not in the " + std::string(desc.title) +
               deck + " hold " + (c.leftnodes == 1 ? "is" : "are") + " left out of it" + conds(c.leftconds));
}

}  // namespace hx
