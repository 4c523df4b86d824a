// The topology records of a COSIM part: see cosimtopo.h.
#include "output/cosim/cosimtopo.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

namespace {

// A patch face kept for the part.
struct Faceent {
  int patch = 0;
  int corners = 4;             // 4 a quadrilateral, 3 a triangle
  // A quadrilateral has corners at 0-3, mid-side nodes at 4-7 and the centre at 8. With linear
  // elements the places after the corners are 0.
  hxint canon[9] = {};         // largest corner first; a triangle c1-c3, m12, m23, m31, centre
  hxint elem = 0;              // the global index of its solid (the brick's file record in the all-tets form)
  hxint face = 0;              // the face of the solid (1-6)
  hxint recorder[9] = {};      // the face in record order; a triangle c1, c2, c3, c3, m12, m23, c3, m31, centre
  hxint set[2] = {};           // the two setting words
  // Faces are marked and not erased, since dedupe addresses them by their index in ents_.
  bool removed = false;
  bool brick = true;           // the face of a solid (else of a shell)
};

// A boundary edge of a patch.
struct Edgeside {
  hxint a = 0, mid = 0, b = 0;  // first end, mid-side node, other end (new numbers)
  hxint elem = 0, face = 0, side = 0;
  int visit = 0;   // 0 not chained, 1 first of a chain, -1 later
  // An index into the edge vector shared by all patches; -1 ends the chain.
  hxint next = -1;
  // Changes the direction only; elem, face and side describe the element's edge and stay as they
  // are.
  void turn() { std::swap(a, b); }
};

// Writes the topology of one part. collect and dedupe settle the patch faces; facerecords,
// edgesides, chains and edgerecords then turn them into faces, boundary edges and vertices. The
// face and edge counters live in the caller's Cosimtopo and continue from its values, while the
// vertices are numbered from 0 in each writer.
class Topowriter {
 public:
  Topowriter(Cosimtopo& t, bool quadratic) : t_(t), quad_(quadratic) {}
  void run();

 private:
  // An element outside the part's list gives 0, which member uses as its test of membership. A
  // numbering function from the caller takes precedence over the place in the list.
  hxint localelem(hxint g) const {
    if (g <= 0) return 0;
    return t_.elemnumber ? t_.elemnumber(g) : Cosimmesh::localin(t_.elems, g);
  }
  hxint lnode(hxint m) const { return m > 0 ? t_.localnode(m) : 0; }
  // The global index of a tetrahedron record of the brick file.
  hxint tetglobal(hxint r) const {
    return t_.cm.globalof(quad_ ? Cosimkind::brick20 : Cosimkind::brick8, r);
  }
  bool member(hxint ref, hxint& elem) const;
  void collect();
  void dedupe();
  void facerecords(const std::vector<std::size_t>& ents);
  void edgesides(const std::vector<std::size_t>& ents, std::vector<Edgeside>& out);
  void chains(std::vector<Edgeside>& es, hxint first, hxint last, std::vector<hxint>& chainlist);
  void edgerecords(std::vector<Edgeside>& es, const std::vector<hxint>& chainlist);
  // The tetrahedron of brick e that holds the edge (a, b) and the edge's
  // code; false when none does.
  bool tetedge(hxint e, hxint a, hxint b, hxint& r, hxint& s) const;
  void tetnodes(hxint r, hxint out[5]) const;

  Cosimtopo& t_;
  bool quad_;
  std::vector<Faceent> ents_;
  // The place in this vector is the number written on the VertexNode record; vertexset_ keeps a
  // node shared by patches from being entered twice.
  std::vector<hxint> vertices_;  // in insertion order
  std::set<hxint> vertexset_;
  // Shared by all patches, so that an edge between two patches is written once, whichever
  // direction each chain runs.
  std::set<std::pair<hxint, hxint>> written_;  // the element edges written, (larger, smaller)
};

// Resolves a face's reference and tells whether its element belongs to the part. In the all-tets
// form elem receives the brick's record number and not a global index, and one tetrahedron in the
// part is enough.
bool Topowriter::member(hxint ref, hxint& elem) const {
  const hxint r = ref < 0 ? -ref : ref;
  if (r == 0) return false;
  if (t_.alltets && ref > 0) {
    // The five tetrahedra of brick r: records 5r - 4 to 5r.
    for (hxint q = 5 * r - 4; q <= 5 * r; ++q)
      if (localelem(tetglobal(q)) > 0) {
        elem = r;
        return true;
      }
    return false;
  }
  // A negative reference names the shell of its magnitude.
  const Cosimkind k = ref > 0 ? (quad_ ? Cosimkind::brick20 : Cosimkind::brick8)
                              : (quad_ ? Cosimkind::shell8 : Cosimkind::shell4);
  // For shells the reference is their ordinal, which globalof expects for those kinds.
  elem = t_.cm.globalof(k, r);
  return localelem(elem) > 0;
}

// Reads the patch faces that lie on elements of this part and brings each into two forms:
// recorder, from which the side numbers are found, and canon, which makes equal faces comparable.
void Topowriter::collect() {
  const Mergedmesh& mesh = t_.cm.mesh();
  const hxint recs = quad_ ? mesh.counts.face8recs : mesh.counts.face4recs;
  hxint f[26];
  for (hxint r = 1; r <= recs; ++r) {
    hxint patch = 0, set0 = 0, set1 = 0, ref = 0, face = 0, nodes[9] = {};
    if (quad_) {
      mesh.face8(r, f);
      if (f[Fc8w::kind] != fc4topopatch) continue;
      patch = f[10], set0 = f[11], set1 = f[12], ref = f[24], face = f[25];
      for (int q = 0; q < 9; ++q) nodes[q] = f[q] > 0 ? t_.cm.newnum(f[q]) : 0;
    } else {
      mesh.face4(r, f);
      if (f[Fc4w::mat] != fc4topopatch) continue;
      patch = f[5], set0 = f[6], set1 = f[7], ref = f[15], face = f[16];
      for (int q = 0; q < 4; ++q) nodes[q] = f[q] > 0 ? t_.cm.newnum(f[q]) : 0;
    }
    Faceent e;
    if (patch < 1 || !member(ref, e.elem)) continue;
    e.patch = static_cast<int>(patch);
    e.brick = ref > 0;
    e.face = face;
    e.set[0] = set0;
    e.set[1] = set1;
    // A face with a repeated corner is the triangle of the other three.
    hxint c[4] = {nodes[0], nodes[1], nodes[2], nodes[3]};
    hxint m[4] = {nodes[4], nodes[5], nodes[6], nodes[7]};
    const hxint centre = nodes[8];
    // For corners 4, 9, 9, 2 drop is 1: the triangle is 4, 9, 2 with the mid-side nodes of edges
    // 0, 2 and 3, and that of the collapsed edge 9-9 goes.
    int drop = -1;
    for (int q = 0; q < 4 && drop < 0; ++q)
      if (c[q] == c[(q + 1) % 4]) drop = q;
    // A face of fewer than three distinct corners, or folded across its
    // diagonal, covers nothing: a face of a collapsed solid, left out.
    int distinct = 0;
    for (int q = 0; q < 4; ++q)
      if (c[q] != 0 && std::find(c, c + q, c[q]) == c + q) ++distinct;
    // A corner of 0 also ends here: the other three are then either all different with no adjacent
    // pair alike, or fewer than three distinct numbers.
    if (distinct < 3 || (distinct == 3 && drop < 0)) continue;
    hxint tc[4], tm[4];
    if (drop < 0) {
      e.corners = 4;
      std::copy(c, c + 4, tc);
      std::copy(m, m + 4, tm);
    } else {
      e.corners = 3;
      // Corner drop + 1 equals corner drop: the kept corners in order, the
      // mid-side nodes of the edges that remain.
      static constexpr int keepc[4][3] = {{0, 2, 3}, {0, 1, 3}, {0, 1, 2}, {0, 1, 2}};
      static constexpr int keepm[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
      for (int q = 0; q < 3; ++q) {
        tc[q] = c[keepc[drop][q]];
        tm[q] = m[keepm[drop][q]];
      }
    }
    const int nc = e.corners;
    if (nc == 4) {
      std::copy(tc, tc + 4, e.recorder);
      std::copy(tm, tm + 4, e.recorder + 4);
      e.recorder[8] = centre;
    } else {
      // The third corner is doubled to fill four corner places. The edge between the two copies
      // joins a node to itself, so edgesides never matches it.
      const hxint ro[9] = {tc[0], tc[1], tc[2], tc[2], tm[0], tm[1], tc[2], tm[2], centre};
      std::copy(ro, ro + 9, e.recorder);
    }
    // The canonical list: the largest corner first, the cyclic order kept.
    int key = 0;
    // Rotating to the largest corner gives a face the same first entry wherever its record
    // started: 4, 9, 2 becomes 9, 2, 4. The mid-side nodes rotate along, so that entry nc + q
    // still lies between corners q and q + 1.
    for (int q = 1; q < nc; ++q)
      if (tc[q] > tc[key]) key = q;
    for (int q = 0; q < nc; ++q) {
      e.canon[q] = tc[(q + key) % nc];
      e.canon[nc + q] = quad_ ? tm[(q + key) % nc] : 0;
    }
    e.canon[2 * nc] = quad_ ? centre : 0;
    if (!quad_) std::fill(e.canon + nc, e.canon + 9, 0);
    ents_.push_back(e);
  }
  // run starts a new patch whenever the number changes, so the faces must be grouped; the stable
  // sort keeps the record order within each patch.
  std::stable_sort(ents_.begin(), ents_.end(), [](const Faceent& a, const Faceent& b) { return a.patch < b.patch; });
}

// Removes faces in pairs: when two agree in corners and setting words both go, and a third equal
// one would stay. The patch number is not compared, so faces of different patches cancel as well.
void Topowriter::dedupe() {
  std::vector<std::pair<hxint, std::size_t>> keys;
  keys.reserve(ents_.size());
  // The first canonical corner is the largest of at least three distinct non-zero numbers, so 0 is
  // free to mark a key as used.
  for (std::size_t q = 0; q < ents_.size(); ++q) keys.emplace_back(ents_[q].canon[0], q);
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    if (keys[i].first == 0) continue;
    // Used keys must not end the inner loop: they stand in the middle of a run of equal corners,
    // and later members of the run would be missed.
    for (std::size_t j = i + 1; j < keys.size() && (keys[j].first == 0 || keys[j].first == keys[i].first); ++j) {
      if (keys[j].first == 0) continue;
      const Faceent& a = ents_[keys[i].second];
      const Faceent& b = ents_[keys[j].second];
      // From the other side a quadrilateral runs backwards: 9, 2, 4, 7 becomes 9, 7, 4, 2. The
      // opposite corner stays in place and the two neighbours swap, hence the two alternatives.
      const bool same = a.canon[2] == b.canon[2] &&
                        ((a.canon[1] == b.canon[1] && a.canon[3] == b.canon[3]) ||
                         (a.canon[1] == b.canon[3] && a.canon[3] == b.canon[1])) &&
                        a.set[0] == b.set[0] && a.set[1] == b.set[1];
      if (!same) continue;
      ents_[keys[i].second].removed = ents_[keys[j].second].removed = true;
      keys[i].first = keys[j].first = 0;
      break;
    }
  }
}

void Topowriter::tetnodes(hxint r, hxint out[5]) const {
  const Mergedmesh& mesh = t_.cm.mesh();
  hxint nodes[8] = {};
  if (quad_) {
    hxint rec[29] = {};
    mesh.brick20(r, rec);
    std::copy(rec, rec + 8, nodes);
  } else {
    Brick8 b{};
    // A record number outside the file leaves the brick zeroed, and all five nodes come out as 0.
    if (r >= 1 && r <= mesh.counts.brick8recs) mesh.bricks8(r, 1, &b);
    std::copy(b.nodes, b.nodes + 8, nodes);
  }
  // Of the record's eight corners only the first five are used: callers take 0, 1 and 2 as the
  // base of the tetrahedron and 4 as its apex.
  for (int q = 0; q < 5; ++q) out[q] = nodes[q] > 0 ? t_.cm.newnum(nodes[q]) : 0;
}

bool Topowriter::tetedge(hxint e, hxint a, hxint b, hxint& r, hxint& s) const {
  for (hxint t = 1; t <= 4; ++t) {
    // For brick 3 this tries records 14, 13, 12 and 11, and the first match wins.
    const hxint q = 5 * e - t;
    hxint n[5];
    tetnodes(q, n);
    hxint o = 0;
    // One end of the edge must be the apex; an edge between two base nodes is not matched in this
    // tetrahedron. The code is then 4, 5 or 6 by the place of the other end in the base.
    if (n[4] == a) o = b;
    else if (n[4] == b) o = a;
    else continue;
    for (int p = 0; p < 3; ++p)
      if (o > 0 && o == n[p]) {
        r = q;
        s = 4 + p;
        return true;
      }
  }
  return false;
}

// Writes one face: first its element and face pairs, five a line, then its nodes. Both records
// carry the same number, taken before the counter moves on.
void Topowriter::facerecords(const std::vector<std::size_t>& ents) {
  const hxint c = t_.faces;
  std::string line;
  bool first = true;
  int inline_ = 0;
  auto flush = [&]() {
    if (inline_ == 0) return;
    t_.geo.line(line);
    line.clear();
    inline_ = 0;
    first = false;
  };
  auto put = [&](hxint elem, hxint face) {
    // The title and the number fill 11 + 7 = 18 columns, which continuation lines leave blank.
    if (inline_ == 0) line = first ? "FaceElFace " + fmti(c, 7) : std::string(18, ' ');
    line += fmti(elem, 10) + " " + fmti(face, 1);
    if (++inline_ == 5) flush();
  };
  std::vector<hxint> nodes;
  Topoentity codes{c, {}};
  auto pair = [&](hxint elem, hxint face) {
    // Element and face are packed into one number for the caller: element 4 with face 2 gives 20.
    if (t_.kept != nullptr) codes.items.push_back(6 * (elem - 1) + face);
    put(elem, face);
  };
  for (const std::size_t q : ents) {
    const Faceent& e = ents_[q];
    // The centre is listed for a quadrilateral of nine nodes but not for a triangle, whose six
    // nodes are corners and mid-side nodes.
    const int nn = quad_ ? (e.corners == 4 ? 9 : 6) : e.corners;
    nodes.insert(nodes.end(), e.canon, e.canon + nn);
    // The nodes have already been taken, so a shell's face still counts in the FaceNode record
    // when its pair is not wanted.
    if (!t_.shellpairs && !e.brick) continue;
    if (!t_.alltets) {
      // A negative face number means there is no pair to write; the nodes stay.
      const hxint face = cosimfacenum(e.face);
      if (face >= 0) pair(localelem(e.elem), face);
      continue;
    }
    static constexpr int tri[4][3] = {{0, 1, 2}, {0, 1, 4}, {0, 2, 4}, {1, 2, 4}};
    for (hxint r = 5 * e.elem - 4; r <= 5 * e.elem; ++r) {
      hxint n[5];
      tetnodes(r, n);
      for (int t = 0; t < 4; ++t) {
        int in = 0;
        for (int k = 0; k < e.corners; ++k)
          if (e.canon[k] == n[tri[t][0]] || e.canon[k] == n[tri[t][1]] || e.canon[k] == n[tri[t][2]]) ++in;
        // A tetrahedron's face lies on the patch face when all its three nodes are corners of it.
        // For the patch face 9, 2, 4, 7 the triangle 9, 2, 4 counts three and is paired.
        if (in >= 3) pair(localelem(tetglobal(r)), t);
      }
    }
  }
  flush();
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  // Linear or incomplete faces can bring in zeros, which name no node.
  nodes.erase(std::remove(nodes.begin(), nodes.end(), 0), nodes.end());
  if (t_.kept != nullptr && !codes.items.empty()) t_.kept->faceelems.push_back(std::move(codes));
  line = "FaceNode" + fmti(c, 10);
  // The face number takes the first of eight columns, so the first line holds seven nodes and the
  // later ones eight: ten nodes are split 7 + 3.
  int k = 1;
  Topoentity kept{c, {}};
  for (const hxint m : nodes) {
    if (t_.kept != nullptr) kept.items.push_back(lnode(m));
    if (k == 8) {
      t_.geo.line(line);
      line = std::string(8, ' ');
      k = 0;
    }
    line += fmti(lnode(m), 10);
    ++k;
  }
  t_.geo.line(line);
  if (t_.kept != nullptr) t_.kept->faces.push_back(std::move(kept));
  t_.faces = c + 1;
}

// Appends to out the edges of the patch that are not shared by two of its faces, with the element
// side each one comes from.
void Topowriter::edgesides(const std::vector<std::size_t>& ents, std::vector<Edgeside>& out) {
  struct Elemedge {
    hxint big, mid, small;
    std::size_t ent;
    int k;
  };
  std::vector<Elemedge> all;
  for (const std::size_t q : ents) {
    const Faceent& e = ents_[q];
    const int nc = e.corners;
    for (int k = 0; k < nc; ++k) {
      const hxint a = e.canon[k], b = e.canon[(k + 1) % nc];
      const hxint mid = quad_ ? e.canon[nc + k] : 0;
      // Larger end first, so that two faces running along an edge in opposite directions give the
      // same key.
      all.push_back({std::max(a, b), mid, std::min(a, b), q, k});
    }
  }
  // An edge of two faces of the patch is inside it: each pair goes.
  std::vector<std::size_t> order(all.size());
  for (std::size_t q = 0; q < order.size(); ++q) order[q] = q;
  // Only the index list is sorted; the loop that fills out goes through all in face order, which
  // keeps the order of the edges tied to the faces.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return std::make_pair(all[x].big, all[x].small) < std::make_pair(all[y].big, all[y].small);
  });
  std::vector<char> inner(all.size(), 0);
  for (std::size_t q = 0; q + 1 < order.size();) {
    const Elemedge& a = all[order[q]];
    const Elemedge& b = all[order[q + 1]];
    if (a.big == b.big && a.small == b.small) {
      // Occurrences cancel two at a time, so an edge met by three faces leaves one behind as a
      // boundary.
      inner[order[q]] = inner[order[q + 1]] = 1;
      q += 2;
    } else {
      ++q;
    }
  }
  for (std::size_t q = 0; q < all.size(); ++q) {
    if (inner[q] != 0) continue;
    const Elemedge& x = all[q];
    const Faceent& e = ents_[x.ent];
    Edgeside s;
    s.a = x.big;
    s.mid = x.mid;
    s.b = x.small;
    s.elem = e.elem;
    s.face = e.face;
    // The edge of the record-order corners that joins the same two nodes.
    for (int k = 0; k < 4; ++k) {
      const hxint p = e.recorder[k], r = e.recorder[(k + 1) % 4];
      if ((p == x.big && r == x.small) || (p == x.small && r == x.big)) {
        // The side is counted 1-4 in the order of the record's corners, not from the rotated
        // canon, whose starting corner depends on the node numbers.
        s.side = cosimside(e.face, k + 1);
        break;
      }
    }
    out.push_back(s);
  }
}

// Joins the boundary edges of one patch, entries first to last - 1 of es, into chains that run
// from vertex to vertex. It links them through next, turns them where needed and adds the index of
// each chain's first edge to chainlist.
void Topowriter::chains(std::vector<Edgeside>& es, hxint first, hxint last, std::vector<hxint>& chainlist) {
  // The ends of the patch's boundary edges by node.
  std::vector<std::pair<hxint, hxint>> ends;
  for (hxint m = first; m < last; ++m) {
    ends.emplace_back(es[static_cast<std::size_t>(m)].a, m);
    ends.emplace_back(es[static_cast<std::size_t>(m)].b, m);
  }
  // After the sort all edge ends at one node stand together, so the length of a run is the number
  // of edges meeting there.
  std::sort(ends.begin(), ends.end());
  const std::size_t n = ends.size();
  // A node is a vertex where both boundary edges at it come from one
  // element face, and where more or fewer than two edges meet.
  std::vector<char> isvertex(n, 0);
  std::set<hxint> patchvertex;
  auto addvertex = [&](hxint node) {
    // Two sets are kept on purpose: a walk stops only at vertices of its own patch, while the
    // numbered list is common to all patches.
    patchvertex.insert(node);
    if (vertexset_.insert(node).second) vertices_.push_back(node);
  };
  for (std::size_t q = 0; q < n;) {
    std::size_t r = q;
    while (r < n && ends[r].first == ends[q].first) ++r;
    bool vertex = r - q != 2;
    if (!vertex) {
      const Edgeside& a = es[static_cast<std::size_t>(ends[q].second)];
      const Edgeside& b = es[static_cast<std::size_t>(ends[q + 1].second)];
      // A patch of a single quadrilateral therefore has four vertices and four chains of one edge
      // each.
      vertex = a.elem == b.elem && a.face == b.face;
    }
    if (vertex) {
      addvertex(ends[q].first);
      for (std::size_t k = q; k < r; ++k) isvertex[k] = 1;
    }
    q = r;
  }
  auto runof = [&](hxint node) -> std::pair<std::size_t, std::size_t> {
    // Edge indices start at 0, so -1 places the search before the first end at the node.
    const auto it = std::lower_bound(ends.begin(), ends.end(), std::make_pair(node, hxint{-1}));
    std::size_t q = static_cast<std::size_t>(it - ends.begin()), r = q;
    while (r < n && ends[r].first == node) ++r;
    return {q, r - q};
  };
  // Follows the boundary from one edge end, turning each edge so that its a is the node just
  // reached. It stops at a vertex, back at its origin, or where no unvisited edge is left.
  auto walk = [&](std::size_t start) {
    const hxint m0 = ends[start].second;
    Edgeside& s0 = es[static_cast<std::size_t>(m0)];
    if (s0.a != ends[start].first) s0.turn();
    s0.visit = 1;
    const hxint origin = s0.a;
    hxint cur = m0;
    for (;;) {
      Edgeside& c = es[static_cast<std::size_t>(cur)];
      const hxint u = c.b;
      // The test of the origin is needed beside that of the vertices, as it closes a loop even if
      // its start is no vertex.
      if (patchvertex.count(u) != 0 || u == origin) break;
      const auto [q, cnt] = runof(u);
      hxint nextrec = -1;
      for (std::size_t k = q; k < q + cnt; ++k)
        if (ends[k].second != cur && es[static_cast<std::size_t>(ends[k].second)].visit == 0) nextrec = ends[k].second;
      if (nextrec < 0) break;
      Edgeside& nx = es[static_cast<std::size_t>(nextrec)];
      if (nx.a != u) nx.turn();
      nx.visit = -1;
      c.next = nextrec;
      cur = nextrec;
    }
    chainlist.push_back(m0);
  };
  // A chain is met from both its ends; the second is passed over because the walk from the first
  // has marked its edges as visited.
  for (std::size_t q = 0; q < n; ++q)
    if (isvertex[q] != 0 && es[static_cast<std::size_t>(ends[q].second)].visit == 0) walk(q);
  // A closed boundary without a vertex: its lowest node becomes one, and
  // the loop one closed edge.
  for (std::size_t q = 0; q < n && t_.loopvertex; ++q) {
    // What is still unvisited belongs to loops. The ends are sorted by node, so the first one
    // found is the loop's lowest. Without loopvertex these loops enter no chain and get no edge
    // record.
    if (es[static_cast<std::size_t>(ends[q].second)].visit != 0) continue;
    addvertex(ends[q].first);
    walk(q);
  }
}

// Writes each chain as element side records of two groups a line, followed by one node record with
// the same number. A chain is cut where an edge was already written for another one.
void Topowriter::edgerecords(std::vector<Edgeside>& es, const std::vector<hxint>& chainlist) {
  for (const hxint start : chainlist) {
    std::vector<std::array<hxint, 4>> groups;
    std::vector<hxint> nodes;
    hxint number = -1;
    bool lines = false;
    auto writegroups = [&]() {
      if (groups.empty()) return;
      std::string line;
      if (!lines) {
        // The number is taken only when something is written, so a chain whose edges were all
        // written before uses none.
        number = t_.edges++;
        line = "EdgeElSide " + fmti(number, 7);
        lines = true;
      } else {
        line = std::string(18, ' ');
      }
      for (const auto& g : groups) line += fmti(g[0], 9) + fmti(g[1], 9) + fmti(g[2], 9) + fmti(g[3], 3);
      t_.geo.line(line);
      groups.clear();
    };
    auto close = [&]() {
      writegroups();
      if (!nodes.empty()) {
        // Reached when every group of the piece was left out: the nodes still need a number.
        if (number < 0) number = t_.edges++;
        std::string line = "EdgeNode " + fmti(number, 9);
        // Six nodes fit after the 18 columns of title and number, seven after the 8 blanks of a
        // continuation, both ending at column 78: eight nodes are split 6 + 2.
        std::size_t k = 0, room = 6;
        Topoentity kept{number, {}};
        for (const hxint m : nodes) {
          if (t_.kept != nullptr) kept.items.push_back(lnode(m));
          if (k == room) {
            t_.geo.line(line);
            line = std::string(8, ' ');
            k = 0;
            room = 7;
          }
          line += fmti(lnode(m), 10);
          ++k;
        }
        t_.geo.line(line);
        if (t_.kept != nullptr) t_.kept->edges.push_back(std::move(kept));
      }
      nodes.clear();
      // The rest of the chain starts afresh under a new number.
      number = -1;
      lines = false;
    };
    for (hxint m = start; m >= 0; m = es[static_cast<std::size_t>(m)].next) {
      const Edgeside& s = es[static_cast<std::size_t>(m)];
      const auto key = std::make_pair(std::max(s.a, s.b), std::min(s.a, s.b));
      if (!written_.insert(key).second) {
        // If the second of three edges is already written, the first and the third become two
        // separate records, since the nodes of one record must follow on from each other.
        close();
        continue;
      }
      hxint elem = localelem(s.elem), side = s.side;
      bool keep = true;
      if (t_.alltets) {
        hxint r = -1, code = -1;
        // s.elem is the brick's record here, so both the element and the side code must be
        // replaced by those of the tetrahedron.
        if (tetedge(s.elem, s.a, s.b, r, code)) {
          elem = localelem(tetglobal(r));
          side = code;
        } else {
          // Only the group is dropped; the edge's nodes still go into the EdgeNode record. The
          // caller's flag limits the message to one.
          keep = false;
          if (t_.tetwarned != nullptr && !*t_.tetwarned) {
            *t_.tetwarned = true;
            putmsgtext(" warning - an edge of a topology patch lies in no tetrahedron of its brick: its group is left out");
          }
        }
      }
      if (keep) groups.push_back({elem, lnode(s.a), lnode(s.b), side});
      // Only the first edge gives its starting node, as each later one starts where the edge
      // before it ended: a quadratic chain of two edges lists end, mid, end, mid, end.
      if (nodes.empty()) nodes.push_back(s.a);
      if (quad_) nodes.push_back(s.mid);
      nodes.push_back(s.b);
      if (groups.size() == 2) writegroups();
    }
    close();
  }
}

void Topowriter::run() {
  collect();
  // A part without patch faces writes nothing and leaves the counters alone.
  if (ents_.empty()) return;
  dedupe();
  // The patches in order, each with its entries left.
  std::vector<std::vector<std::size_t>> patches;
  std::vector<int> numbers;
  for (std::size_t q = 0; q < ents_.size(); ++q) {
    if (ents_[q].removed) continue;
    // A patch that lost all its faces in dedupe never gets an entry here, and so takes no face
    // number.
    if (numbers.empty() || numbers.back() != ents_[q].patch) {
      numbers.push_back(ents_[q].patch);
      patches.emplace_back();
    }
    patches.back().push_back(q);
  }
  // All faces are written before the first edge, and the vertices come last, when every chain has
  // added its own.
  for (const auto& p : patches) facerecords(p);
  std::vector<Edgeside> es;
  // Patch p owns the edges starts[p] to starts[p + 1] - 1. The vector is complete before chains
  // runs, which holds references into it and stores indices that edgerecords follows across all
  // patches.
  std::vector<hxint> starts{0};
  for (const auto& p : patches) {
    edgesides(p, es);
    starts.push_back(static_cast<hxint>(es.size()));
  }
  std::vector<hxint> chainlist;
  for (std::size_t p = 0; p < patches.size(); ++p) chains(es, starts[p], starts[p + 1], chainlist);
  edgerecords(es, chainlist);
  for (std::size_t v = 0; v < vertices_.size(); ++v)
    t_.geo.line("VertexNode " + fmti(static_cast<hxint>(v), 10) + fmti(lnode(vertices_[v]), 10));
}

}  // namespace

void cosimtopo(Cosimtopo& t, bool quadratic) {
  // A new writer for each call: vertices and written edges are not remembered between parts, while
  // the counters in t are.
  Topowriter w(t, quadratic);
  w.run();
}

}  // namespace hx
