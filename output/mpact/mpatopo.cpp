// The boundary model of the MPACTA geometry file: see mpatopo.h.
#include "output/mpact/mpatopo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/textfmt.h"

namespace hx {

namespace {

// Two polygons lie on one model face when their unit normals' dot product
// exceeds this in magnitude (about 18.2 degrees).
constexpr double sameface = 0.95;

// A brick's faces (corners from 1) and edges in the corner numbering of
// its record; a shell's edges in that of its face record.
constexpr int brickface[6][4] = {{1, 5, 6, 2}, {4, 8, 7, 3}, {2, 3, 7, 6}, {1, 4, 8, 5}, {1, 2, 3, 4}, {5, 6, 7, 8}};
// The number written for an edge is its row here counted from 1: a brick side between corners 1
// and 2, in either direction, is the fourth row and so edge 4. In the shell table below the same
// two corners give edge 3.
constexpr int brickedge[12][2] = {{2, 3}, {3, 4}, {4, 1}, {1, 2}, {6, 7}, {7, 8},
                                  {8, 5}, {5, 6}, {2, 6}, {3, 7}, {4, 8}, {1, 5}};
constexpr int shelledge[4][2] = {{4, 1}, {2, 3}, {1, 2}, {3, 4}};

// The side flags of a polygon: per side an interior bit, a traced bit and
// the element's local edge number.
struct Sides {
  // Set when a polygon of the same face lies across the side, and also for a side collapsed to a
  // point, so that neither kind is taken as free and traced.
  bool interior[4] = {};
  bool traced[4] = {};
  // From 1; stays 0 when the polygon has no element or no edge of its record matches the side.
  std::uint8_t edge[4] = {};
  bool free(int k) const { return !interior[k] && !traced[k]; }
};

// Holds references to the mesh, the polygons and the output file, so all three must outlive it.
// run() is the one entry, and it calls the steps in the order they depend on each other: incidence
// before any neighbour search, element data before the faces are written, and all faces before the
// first edge.
class Topo {
 public:
  Topo(const Cosimmesh& cm, const std::vector<Mpapoly>& polys, Outfile& geo)
      : cm_(cm), p_(polys), geo_(geo), face_(polys.size(), 0), sides_(polys.size()), local_(polys.size(), 0) {}
  Mpacounts run();

 private:
  void incidence();
  void coinciding();
  void growface(std::size_t p, hxint f);
  void writeface(hxint f, const std::vector<std::size_t>& members);
  void elemdata();
  void trace(int mode, std::size_t p, hxint a, hxint m, hxint b, hxint e);
  void normal(std::size_t q, int k, double n[3]) const;
  // Position of node v among polygon q's corners; -1 for none.
  int at(std::size_t q, hxint v) const {
    for (int k = 0; k < 4; ++k)
      if (p_[q].corner[k] == v) return k;
    return -1;
  }
  // The polygons at node v, in ascending order. A number outside the table, such as 0 for no node,
  // gives an empty span, so callers can loop without a check. Dropped polygons are still listed
  // and must be skipped through face_.
  std::span<const std::int32_t> run(hxint v) const {
    if (v < 1 || v + 1 >= static_cast<hxint>(start_.size())) return {};
    const auto a = static_cast<std::size_t>(start_[static_cast<std::size_t>(v)]);
    const auto b = static_cast<std::size_t>(start_[static_cast<std::size_t>(v) + 1]);
    return std::span<const std::int32_t>(list_).subspan(a, b - a);
  }
  // The sides of polygon q that leave and that reach its corner j, a side
  // collapsed to a point passed over.
  int outside(std::size_t q, int j) const {
    // With corners 5, 9, 12, 12 and j at the first 12, side 2 runs from 12 to 12 and is passed
    // over, so the side that leaves is side 3, from 12 to 5. The second 12 gives the same answer.
    const std::int32_t* c = p_[q].corner;
    for (int n = 0, k = j; n < 4; ++n, k = (k + 1) % 4)
      if (c[k] != c[(k + 1) % 4]) return k;
    return j;
  }
  int inside(std::size_t q, int j) const {
    const std::int32_t* c = p_[q].corner;
    // Starts at the side before j and steps backwards (adding 3 modulo 4). For corners 5, 9, 12,
    // 12 both positions of node 12 give side 1, from 9 to 12.
    for (int n = 0, k = (j + 3) % 4; n < 4; ++n, k = (k + 3) % 4)
      if (c[k] != c[(k + 1) % 4]) return k;
    return (j + 3) % 4;
  }
  // The side of polygon q whose corners are a and b in either order; -1.
  int sideof(std::size_t q, hxint a, hxint b) const {
    for (int k = 0; k < 4; ++k) {
      const hxint s = p_[q].corner[k], t = p_[q].corner[(k + 1) % 4];
      if ((s == a && t == b) || (s == b && t == a)) return k;
    }
    return -1;
  }

  const Cosimmesh& cm_;
  const std::vector<Mpapoly>& p_;
  Outfile& geo_;
  std::vector<std::int32_t> start_, list_;  // the node incidence: polygons by new number
  std::vector<hxint> face_;                 // 0 none yet, -1 dropped, else the face id
  std::vector<Sides> sides_;
  std::vector<std::uint8_t> local_;        // the element's local face (0: none)
  // One flag for each node, shared by all faces: a vertex found on one face also ends the edges of
  // its neighbours there.
  std::vector<char> vertex_;                // by new number
  Mpacounts counts_;
};

void Topo::incidence() {
  const hxint n = cm_.nnew();
  // Two entries more than the nodes: index 0 is unused by nodes, and the last entry keeps the
  // total, so that run() can read the end of node n's list as the start of the next.
  start_.assign(static_cast<std::size_t>(n) + 2, 0);
  for (const Mpapoly& q : p_)
    for (int k = 0; k < 4; ++k)
      if (q.corner[k] >= 1 && q.corner[k] <= n && (k == 0 || std::find(q.corner, q.corner + k, q.corner[k]) == q.corner + k))
        ++start_[static_cast<std::size_t>(q.corner[k])];
  // start_[v] the end of v's list, moved back to its start as the list is
  // filled from its end: the polygons in order, with no second table.
  for (std::size_t v = 1; v < start_.size(); ++v) start_[v] += start_[v - 1];
  list_.assign(static_cast<std::size_t>(start_.back()), 0);
  // With 2 polygons at node 1 and 3 at node 2, the sums give ends 2 and 5; filling moves them back
  // to 0 and 2. Going through the polygons from last to first leaves each list ascending. The test
  // for a first occurrence must be the same as in the count, or the lists would overlap.
  for (std::size_t q = p_.size(); q-- > 0;)
    for (int k = 0; k < 4; ++k) {
      const hxint v = p_[q].corner[k];
      if (v >= 1 && v <= n && std::find(p_[q].corner, p_[q].corner + k, v) == p_[q].corner + k)
        list_[static_cast<std::size_t>(--start_[static_cast<std::size_t>(v)])] = static_cast<std::int32_t>(q);
    }
}

void Topo::coinciding() {
  for (hxint v = 1; v <= cm_.nnew(); ++v) {
    const auto r = run(v);
    for (std::size_t i = 0; i < r.size(); ++i) {
      const auto a = static_cast<std::size_t>(r[i]);
      if (face_[a] < 0) continue;
      const int ja = at(a, v);
      // The corners after and before v. They are compared straight and crossed, since the two
      // polygons may run round in opposite directions.
      const hxint ap = p_[a].corner[(ja + 1) % 4], am = p_[a].corner[(ja + 3) % 4];
      for (std::size_t j = i + 1; j < r.size(); ++j) {
        const auto b = static_cast<std::size_t>(r[j]);
        if (face_[b] < 0) continue;
        const int jb = at(b, v);
        const hxint bp = p_[b].corner[(jb + 1) % 4], bm = p_[b].corner[(jb + 3) % 4];
        if (face_[a] >= 0 && ((ap == bp && am == bm) || (ap == bm && am == bp))) {
          // Polygons go in pairs: of three that coincide, the first two are dropped and the third
          // stays. Leaving the inner loop is needed because a is no longer available for another
          // match.
          face_[a] = face_[b] = -1;
          counts_.dropped += 2;
          break;
        }
      }
    }
  }
}

// The unit normal of polygon q as seen from its side k, so that on a warped polygon neighbours are
// compared along the side they share.
void Topo::normal(std::size_t q, int k, double n[3]) const {
  const Mpapoly& g = p_[q];
  double c[4][3];
  for (int i = 0; i < 4; ++i)
    for (int a = 0; a < 3; ++a) c[i][a] = cm_.mesh().nodes.coord(g.mesh[i], a);
  const int s = k, t = (k + 1) % 4, u = (k + 2) % 4, w = (k + 3) % 4;
  double side[3], across[3];
  for (int a = 0; a < 3; ++a) {
    side[a] = c[t][a] - c[s][a];
    // Twice the vector from the middle of side k to the middle of the opposite side. For a unit
    // square and k = 0, side is (1, 0, 0) and across is (0, 2, 0), which gives the normal (0, 0,
    // 1).
    across[a] = c[u][a] + c[w][a] - c[s][a] - c[t][a];
  }
  n[0] = side[1] * across[2] - side[2] * across[1];
  n[1] = side[2] * across[0] - side[0] * across[2];
  n[2] = side[0] * across[1] - side[1] * across[0];
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A collapsed side or a flat polygon gives the zero vector, whose dot product stays below the
  // limit, so nothing joins a face across it.
  for (int a = 0; a < 3; ++a) n[a] = len > 0.0 ? n[a] / len : 0.0;
}

// Floods outward from polygon p. The angle is tested between neighbours, not against p, so a
// gently curved surface becomes one face however far it turns in total.
void Topo::growface(std::size_t p, hxint f) {
  std::vector<std::size_t> stack{p}, members{p};
  face_[p] = f;
  while (!stack.empty()) {
    const std::size_t q = stack.back();
    stack.pop_back();
    for (int k = 0; k < 4; ++k) {
      const hxint v = p_[q].corner[k], w = p_[q].corner[(k + 1) % 4];
      for (const std::int32_t ri : run(v)) {
        const auto r = static_cast<std::size_t>(ri);
        // Passes over dropped polygons and those already in a face, this one included; a polygon
        // belongs to the first face that reaches it.
        if (face_[r] != 0) continue;
        const int j = at(r, v);
        int shared = -1;
        // The side of r on the same two nodes: it starts at j if r runs from v to w, or at the
        // corner before j if r runs from w to v.
        if (p_[r].corner[(j + 1) % 4] == w) shared = j;
        else if (p_[r].corner[(j + 3) % 4] == w) shared = (j + 3) % 4;
        if (shared < 0) continue;
        double nq[3], nr[3];
        normal(q, k, nq);
        normal(r, shared, nr);
        if (std::abs(nq[0] * nr[0] + nq[1] * nr[1] + nq[2] * nr[2]) > sameface) {
          // Marked when pushed, not when popped, so that no polygon enters the stack or the member
          // list twice.
          face_[r] = f;
          stack.push_back(r);
          members.push_back(r);
          sides_[q].interior[k] = sides_[r].interior[shared] = true;
        }
      }
    }
    // The sides q shares with polygons of its face that joined it through
    // another neighbour.
    for (int k = 0; k < 4; ++k) {
      // No angle test here: within one face a shared side is interior even if the two normals
      // there differ by more than the limit. Whichever of the two polygons is popped last finds
      // the other already in the face.
      if (sides_[q].interior[k]) continue;
      const hxint v = p_[q].corner[k], w = p_[q].corner[(k + 1) % 4];
      for (const std::int32_t ri : run(v)) {
        const auto r = static_cast<std::size_t>(ri);
        if (r == q || face_[r] != f) continue;
        const int s = sideof(r, v, w);
        if (s < 0) continue;
        sides_[q].interior[k] = sides_[r].interior[s] = true;
      }
    }
  }
  // The flood finds members in stack order; sorting puts the face's records in polygon order.
  std::sort(members.begin(), members.end());
  // The vertices: corners of two sides on the face's boundary.
  for (const std::size_t q : members)
    for (int k = 0; k < 4; ++k)
      if (!sides_[q].interior[outside(q, k)] && !sides_[q].interior[inside(q, k)])
        vertex_[static_cast<std::size_t>(p_[q].corner[k])] = 1;
  writeface(f, members);
}

// The local face of each brick polygon (a shell polygon's is 1) and the
// element's edge of each side, the element records read in record order
// (the 8-node bricks in batches), so that the reads stay one sweep over
// each file however the faces take their polygons.
void Topo::elemdata() {
  std::vector<std::size_t> order;
  order.reserve(p_.size());
  for (std::size_t p = 0; p < p_.size(); ++p)
    if (p_[p].elem != 0) order.push_back(p);
  // Sorts by element kind, then record number; the stable sort keeps polygons of one element in
  // their list order.
  auto key = [&](std::size_t p) {
    const Cosimelem& e = cm_.elem(p_[p].elem);
    return std::make_pair(static_cast<int>(e.kind), e.rec);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  for (const std::size_t p : order) {
    const Mpapoly& g = p_[p];
    const Cosimelem& e = cm_.elem(g.elem);
    hxint rec[29] = {};
    int nrec = 0;
    if (g.brick) {
      if (e.kind == Cosimkind::brick8) {
        const Brick8& b = cm_.brickrec(e.rec);
        std::copy(b.nodes, b.nodes + 8, rec);
      } else {
        cm_.mesh().brick20(e.rec, rec);
      }
      nrec = 8;
      // Two opposite corners are enough to name a face, and trying each start c allows for any
      // first corner and either direction round. With no match the local face stays 0, and
      // writeface leaves the polygon out of "FaceElFace".
      for (int f = 0; f < 6 && local_[p] == 0; ++f)
        for (int c = 0; c < 4; ++c)
          if (g.mesh[c] == rec[brickface[f][0] - 1] && g.mesh[(c + 2) % 4] == rec[brickface[f][2] - 1]) {
            local_[p] = static_cast<std::uint8_t>(f + 1);
            break;
          }
    } else {
      local_[p] = 1;
      hxint f[26] = {};
      if (e.kind == Cosimkind::shell4) cm_.mesh().face4(e.rec, f);
      else cm_.mesh().face8(e.rec, f);
      std::copy(f, f + 4, rec);
      nrec = 4;
    }
    // Compared by mesh node index, the numbering of the element records, not by new number.
    // Corners suffice for the quadratic elements too.
    for (int k = 0; k < 4; ++k) {
      const hxint a = g.mesh[k], b = g.mesh[(k + 1) % 4];
      const int count = nrec == 8 ? 12 : 4;
      for (int q = 0; q < count; ++q) {
        const int* ed = nrec == 8 ? brickedge[q] : shelledge[q];
        const hxint s = rec[ed[0] - 1], t = rec[ed[1] - 1];
        if ((s == a && t == b) || (s == b && t == a)) {
          sides_[p].edge[k] = static_cast<std::uint8_t>(q + 1);
          break;
        }
      }
    }
  }
}

void Topo::writeface(hxint f, const std::vector<std::size_t>& members) {
  ++counts_.faces;
  std::string line;
  int pairs = 0;
  bool first = true;
  auto flush = [&]() {
    if (pairs == 0) return;
    geo_.line(line);
    pairs = 0;
    first = false;
  };
  for (const std::size_t q : members) {
    const hxint elem = p_[q].elem, local = local_[q];
    if (elem == 0 || local == 0) continue;
    // The 18 blanks of a continuation line are as wide as "FaceElFace " and the 7-column face
    // number, so the pairs stay in their columns.
    if (pairs == 0) line = first ? "FaceElFace " + fmti(f, 7) : std::string(18, ' ');
    line += fmti(elem, 10) + " " + fmti(local, 1);
    if (++pairs == 5) flush();
  }
  flush();
  std::vector<hxint> nodes;
  for (const std::size_t q : members) {
    const Mpapoly& g = p_[q];
    for (int k = 0; k < 4; ++k) {
      nodes.push_back(g.corner[k]);
      if (g.quadratic) nodes.push_back(g.mid[k]);
    }
    if (g.quadratic) nodes.push_back(g.centre);
  }
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  // Absent mid-side and centre nodes are 0 and must not be written.
  nodes.erase(std::remove(nodes.begin(), nodes.end(), hxint{0}), nodes.end());
  line = "FaceNode" + fmti(f, 10);
  // The face number takes the first of the 8 columns, so the first line holds 7 nodes and later
  // ones 8: 9 nodes make lines of 7 and 2.
  int k = 1;
  for (const hxint v : nodes) {
    if (k == 8) {
      geo_.line(line);
      line = std::string(8, ' ');
      k = 0;
    }
    line += fmti(v, 10);
    ++k;
  }
  geo_.line(line);
}

// Walks from side a-b of polygon p along the boundary of p's face and writes it as edge e. Mode 0
// ends at the next vertex, mode 1 when the loop is back at its first node; either ends where no
// free side follows.
void Topo::trace(int mode, std::size_t p, hxint a, hxint m, hxint b, hxint e) {
  ++counts_.edges;
  const hxint f = face_[p], a0 = a;
  std::vector<hxint> marked;
  std::string line;
  int entries = 0;
  bool first = true;
  auto flush = [&]() {
    if (entries == 0) return;
    geo_.line(line);
    entries = 0;
    first = false;
  };
  for (;;) {
    const int k = sideof(p, a, b);
    const hxint local = k >= 0 ? sides_[p].edge[k] : 0;
    marked.push_back(a);
    if (m != 0) marked.push_back(m);
    // Marks the side in every polygon that has it, those of other faces included, so an edge
    // between two faces is written once. It must come before the search below, which would
    // otherwise turn back along the same side.
    for (const std::int32_t ri : run(a)) {
      const auto r = static_cast<std::size_t>(ri);
      if (face_[r] < 0) continue;
      const int s = sideof(r, a, b);
      if (s >= 0) sides_[r].traced[s] = true;
    }
    if (entries == 0) line = first ? "EdgeElSide " + fmti(e, 7) : std::string(18, ' ');
    line += fmti(p_[p].elem, 9) + fmti(a, 9) + fmti(b, 9) + fmti(local, 3);
    if (++entries == 2) flush();
    if ((mode == 1 && b == a0) || (mode == 0 && vertex_[static_cast<std::size_t>(b)] != 0)) {
      // A closed loop ends at its first node, which is already in the list.
      if (mode == 0) marked.push_back(b);
      break;
    }
    // The next side: a free side at b of another polygon of the face.
    bool next = false;
    for (const std::int32_t qi : run(b)) {
      const auto q = static_cast<std::size_t>(qi);
      // Polygon p itself cannot continue the edge past a node that is no vertex: two boundary
      // sides of one polygon meeting at a corner make that corner a vertex.
      if (q == p || face_[q] != f) continue;
      const int j = at(q, b), out = outside(q, j), in = inside(q, j);
      int s = -1, to = -1;
      if (sides_[q].free(out)) {
        s = out;
        // The far end of the side: its second corner when it leaves b, its first when it reaches
        // b.
        to = (out + 1) % 4;
      } else if (sides_[q].free(in)) {
        s = in;
        to = in;
      }
      if (s < 0) continue;
      p = q;
      a = b;
      m = p_[q].mid[s];
      b = p_[q].corner[to];
      next = true;
      break;
    }
    if (!next) {
      marked.push_back(b);
      break;
    }
  }
  flush();
  // The nodes are listed ascending, not in the order of the walk; that order stands in the
  // "EdgeElSide" records.
  std::sort(marked.begin(), marked.end());
  marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
  line = "EdgeNode " + fmti(e, 9);
  int k = 0;
  bool firstline = true;
  for (const hxint v : marked) {
    // The first line also carries the edge number and holds 6 nodes, later ones 7.
    if (k == (firstline ? 6 : 7)) {
      geo_.line(line);
      line = std::string(8, ' ');
      k = 0;
      firstline = false;
    }
    line += fmti(v, 10);
    ++k;
  }
  geo_.line(line);
}

Mpacounts Topo::run() {
  vertex_.assign(static_cast<std::size_t>(cm_.nnew()) + 1, 0);
  // A polygon of fewer than three corners has no area and no place in the
  // model; a side collapsed to a point is no side of its polygon.
  for (std::size_t p = 0; p < p_.size(); ++p) {
    const std::int32_t* c = p_[p].corner;
    int distinct = 0;
    // Counts first occurrences: corners 5, 5, 9, 9 give 2 and the polygon is dropped, while 5, 9,
    // 12, 12 give 3 and it stays as a triangle.
    for (int k = 0; k < 4; ++k) distinct += std::find(c, c + k, c[k]) == c + k ? 1 : 0;
    if (distinct < 3) {
      face_[p] = -1;
      ++counts_.dropped;
    }
    for (int k = 0; k < 4; ++k) sides_[p].interior[k] = c[k] == c[(k + 1) % 4];
  }
  incidence();
  coinciding();
  // Has to precede growface, which writes each face with its local face numbers as soon as it is
  // complete.
  elemdata();
  hxint f = 0;
  for (std::size_t p = 0; p < p_.size(); ++p)
    if (face_[p] == 0) growface(p, ++f);
  // The edges: from each vertex, then the closed loops that hold none.
  hxint e = 0;
  // Starts only once all faces are grown, since a later face could still add a vertex in the
  // middle of an edge.
  for (hxint v = 1; v <= cm_.nnew(); ++v) {
    if (vertex_[static_cast<std::size_t>(v)] == 0) continue;
    for (const std::int32_t pi : run(v)) {
      const auto p = static_cast<std::size_t>(pi);
      if (face_[p] < 0) continue;
      const int i = outside(p, at(p, v));
      if (sides_[p].free(i)) trace(0, p, v, p_[p].mid[i], p_[p].corner[(i + 1) % 4], ++e);
      // Tested after the first trace, which may have come round and taken this side. The trace
      // from here runs against the polygon's direction, towards the first corner of the side.
      const int back = inside(p, at(p, v));
      if (sides_[p].free(back)) trace(0, p, v, p_[p].mid[back], p_[p].corner[back], ++e);
    }
  }
  // Sides still free here were reached from no vertex.
  for (std::size_t p = 0; p < p_.size(); ++p) {
    if (face_[p] < 0) continue;
    for (int k = 0; k < 4; ++k)
      if (sides_[p].free(k)) trace(1, p, p_[p].corner[k], p_[p].mid[k], p_[p].corner[(k + 1) % 4], ++e);
  }
  hxint id = 0;
  for (hxint v = 1; v <= cm_.nnew(); ++v)
    if (vertex_[static_cast<std::size_t>(v)] != 0) geo_.line("VertexNode " + fmti(++id, 10) + fmti(v, 10));
  counts_.vertices = id;
  return counts_;
}

}  // namespace

std::vector<Mpapoly> mpapolys(const Cosimmesh& cm) {
  const Mergedpolys& pl = cm.mesh().flow.polys;
  std::vector<Mpapoly> out;
  // A negative count is taken as 0, as it would turn into a huge size in the conversion.
  out.reserve(static_cast<std::size_t>(std::max<hxint>(pl.shells, 0) + std::max<hxint>(pl.qshells, 0)));
  for (hxint r = 1; r <= pl.shells; ++r) {
    Mpapoly g;
    for (int k = 0; k < 4; ++k) {
      g.mesh[k] = static_cast<std::int32_t>(pl.word6(r, k + 1));
      g.corner[k] = static_cast<std::int32_t>(cm.newnum(g.mesh[k]));
      g.mid[k] = 0;
    }
    // The first pl.faces records are faces of solids, the rest up to pl.shells are shells; this
    // decides in which element kind the record's element is looked up.
    g.brick = r <= pl.faces;
    const hxint el = pl.word6(r, 6);
    g.elem = static_cast<std::int32_t>(g.brick ? cm.globalof(Cosimkind::brick8, el) : cm.globalof(Cosimkind::shell4, el));
    out.push_back(g);
  }
  for (hxint r = 1; r <= pl.qshells; ++r) {
    Mpapoly g;
    g.quadratic = true;
    for (int k = 0; k < 4; ++k) {
      // Corners and mid-side nodes alternate in the record: side k = 1 takes its corner from word
      // 3 and its mid-side node from word 4.
      g.mesh[k] = static_cast<std::int32_t>(pl.word11(r, 2 * k + 1));
      g.corner[k] = static_cast<std::int32_t>(cm.newnum(g.mesh[k]));
      g.mid[k] = static_cast<std::int32_t>(cm.newnum(pl.word11(r, 2 * k + 2)));
    }
    g.centre = static_cast<std::int32_t>(cm.newnum(pl.word11(r, 9)));
    g.brick = r <= pl.qfaces;
    const hxint el = pl.word11(r, 11);
    g.elem = static_cast<std::int32_t>(g.brick ? cm.globalof(Cosimkind::brick20, el) : cm.globalof(Cosimkind::shell8, el));
    out.push_back(g);
  }
  return out;
}

Mpacounts mpatopo(const Cosimmesh& cm, const std::vector<Mpapoly>& polys, Outfile& geo) {
  Topo t(cm, polys, geo);
  return t.run();
}

}  // namespace hx
