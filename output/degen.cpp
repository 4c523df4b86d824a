// Degenerate element classification: see degen.h.
#include "output/degen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/elemgeom.h"
#include "core/faces.h"
#include "core/gensettings.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "output/flowsvc.h"

namespace hx {

namespace {

// The wedge's edges in its mid-side order 7..15, and the pyramid's 6..13.
constexpr int wedgeedges[9][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6}, {6, 4}};
constexpr int pyredges[8][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}};

// The mid-side position of the edge between two corners, or 0.
template <std::size_t N>
int edgemid(const int (&edges)[N][2], int first, int a, int b) {
  // Both directions of an edge are accepted, because a symmetry may run it backwards: with the
  // wedge's edges and first 7, corners 3, 1 and corners 1, 3 both give e = 2 and so position 9.
  for (std::size_t e = 0; e < N; ++e)
    if ((edges[e][0] == a && edges[e][1] == b) || (edges[e][0] == b && edges[e][1] == a))
      return first + static_cast<int>(e);
  return 0;
}

// Compares the identities pairwise, so nodes at equal coordinates but with different numbers do
// not count as repeated.
bool repeated(const hxint* c, int n) {
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (c[a] == c[b]) return true;
  return false;
}

// Returns nothing, so that the reduction steps can report and leave in one statement; they set
// changed or status to 0 first, and a wrong count therefore reads as "nothing done". The flush
// puts the message out at once.
void badcount(const char* who, const char* what, hxint count) {
  std::printf("%s Error: Invalid %s- %8lld\n", who, what, static_cast<long long>(count));
  std::fflush(stdout);
}

// Canonical position of a stored hexahedron position.
int canonical(int stored) {
  // Exchanges the two groups 13-16 and 17-20 (13 gives 17, 17 gives 13) and keeps the rest. It is
  // its own inverse, so the same call serves for either direction between the stored and the
  // canonical order.
  if (stored >= 13 && stored <= 16) return stored + 4;
  if (stored >= 17 && stored <= 20) return stored - 4;
  return stored;
}

// The list must hold exactly eight nodes: fewer leave part of n unset, more run past its end.
// Callers repeat nodes to pass a wedge or a pyramid as a collapsed brick.
double jac8(const Nodexyz& xyz, std::initializer_list<hxint> c) {
  hxint n[8];
  int k = 0;
  for (hxint v : c) n[k++] = v;
  return nodejac(xyz, n);
}

// Sorted and without repeats, so that two faces compare equal whatever corner they start from and
// whichever way they run.
std::vector<hxint> sortedset(const hxint* v, int n) {
  std::vector<hxint> s(v, v + n);
  std::sort(s.begin(), s.end());
  s.erase(std::unique(s.begin(), s.end()), s.end());
  return s;
}

// The distinct-node form of a face: a line (2), a triangle with its three
// distinct nodes first (3), or a quadrilateral (4); comp moves with it.
hxint reduceface(hxint f[4], hxint c[4]) {
  // Copies both quadruples before writing, since the places overlap, and moves f and c by the same
  // permutation so that each comp value stays with its node.
  auto order = [&](int p0, int p1, int p2, int p3) {
    const hxint nf[4] = {f[p0], f[p1], f[p2], f[p3]}, nc[4] = {c[p0], c[p1], c[p2], c[p3]};
    std::copy(nf, nf + 4, f);
    std::copy(nc, nc + 4, c);
  };
  const hxint a = f[0], b = f[1], cc = f[2], d = f[3];
  // The two double collapses are tested before the single ones, which would take them for
  // triangles. Nodes 5, 5, 9, 9 become 5, 9, 9, 5, the form that the next case already has, with
  // the two distinct nodes in front.
  if (a == b && cc == d) {
    order(0, 2, 3, 1);
    return 2;
  }
  if (a == d && b == cc) return 2;
  // Nodes 5, 5, 6, 7 become 5, 6, 7, 7: the distinct three in their old sense, the last one
  // repeated.
  if (a == b) {
    order(0, 2, 3, 3);
    return 3;
  }
  if (b == cc) {
    order(0, 1, 3, 3);
    return 3;
  }
  // The repeat involves the fourth place, so the first three already stand in front and nothing
  // moves.
  if (cc == d || a == d) return 3;
  return 4;
}

// Matches the face's node set against the shape's faces (corner lists,
// 1-based, a 0 ends a short one); the flags of the shape's nodes in the face.
bool matchface(const hxint* shape, int nshape, const hxint* face, hxint count,
               const std::vector<std::pair<hxint, std::array<int, 4>>>& faces, hxint* flags,
               hxint& facenum) {
  // Only the first count nodes enter the key, which is why the face must have been through
  // reduceface. On a failure facenum and flags are left as they came, so the caller clears them.
  const std::vector<hxint> key = sortedset(face, static_cast<int>(count));
  for (const auto& [num, corners] : faces) {
    hxint v[4];
    int n = 0;
    for (int c : corners)
      if (c != 0) v[n++] = shape[c - 1];
    // n counts the corners the list names, so a two-node line can match an edge entry but no
    // triangle or quadrilateral.
    if (n != static_cast<int>(count) || sortedset(v, n) != key) continue;
    facenum = num;
    for (int k = 0; k < nshape; ++k)
      if (std::find(key.begin(), key.end(), shape[k]) != key.end()) flags[k] = 1;
    return true;
  }
  return false;
}

// The faces of a shape (core/faces) by their numbers, then the edges
// given (a wedge's joining edges, by negative numbers).
std::vector<std::pair<hxint, std::array<int, 4>>> facelist(Solid s,
                                                            std::initializer_list<std::pair<hxint, std::array<int, 4>>> edges) {
  // The edges go in first and keep their given numbers; the faces follow, numbered from 1 as
  // solidface counts them.
  std::vector<std::pair<hxint, std::array<int, 4>>> out(edges);
  for (int f = 1; f <= solidfacecount(s); ++f) {
    const Solidface& sf = solidface(s, f);
    out.push_back({f, {sf.corner[0], sf.corner[1], sf.corner[2], sf.corner[3]}});
  }
  return out;
}

}  // namespace


const std::array<std::array<int, 15>, 6>& wedsym() {
  // Built on the first call and shared from then on. The mid-side places are derived from the
  // corner rows: in the second row edge 1-2 falls on corners 2 and 3, whose mid-side is 8, so
  // position 7 takes 8.
  static const std::array<std::array<int, 15>, 6> t = [] {
    // The first three rows turn the wedge about its axis; the last three also exchange the
    // triangles and reverse their sense, which keeps the wedge from turning inside out.
    static constexpr int corners[6][6] = {{1, 2, 3, 4, 5, 6}, {2, 3, 1, 5, 6, 4}, {3, 1, 2, 6, 4, 5},
                                          {4, 6, 5, 1, 3, 2}, {6, 5, 4, 3, 2, 1}, {5, 4, 6, 2, 1, 3}};
    std::array<std::array<int, 15>, 6> r{};
    for (int c = 0; c < 6; ++c) {
      for (int k = 0; k < 6; ++k) r[c][k] = corners[c][k];
      for (int e = 0; e < 9; ++e)
        r[c][6 + e] = edgemid(wedgeedges, 7, corners[c][wedgeedges[e][0] - 1],
                              corners[c][wedgeedges[e][1] - 1]);
    }
    return r;
  }();
  return t;
}

const std::array<std::array<int, 13>, 4>& pyrrot() {
  static const std::array<std::array<int, 13>, 4> t = [] {
    std::array<std::array<int, 13>, 4> r{};
    for (int c = 0; c < 4; ++c) {
      int corners[5];
      // Turns the base while the apex stays at 5. With c = 1 the corners are 2, 3, 4, 1, 5, so
      // edge 1-2 falls on 2-3 and position 6 takes mid-side 7.
      for (int k = 0; k < 4; ++k) corners[k] = (c + k) % 4 + 1;
      corners[4] = 5;
      for (int k = 0; k < 5; ++k) r[c][k] = corners[k];
      for (int e = 0; e < 8; ++e)
        r[c][5 + e] =
            edgemid(pyredges, 6, corners[pyredges[e][0] - 1], corners[pyredges[e][1] - 1]);
    }
    return r;
  }();
  return t;
}

void briwed(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed) {
  changed = 0;
  if (count != 8 && count != 20) return badcount("BRIWED", "NNDBRI", count);
  if (!repeated(nodes, 8)) return;
  // The first placement that brings the collapsed edges to 5-6 and 7-8 is used. If none does,
  // changed stays 0 and the other outputs are not written.
  for (const Hexcase& h : hexrot()) {
    auto at = [&](int p) { return nodes[h[p - 1] - 1]; };
    if (at(5) != at(6) || at(7) != at(8)) continue;
    // With 5 on 6 and 8 on 7, the end faces shrink to the triangles 6-2-1 and 7-3-4, which become
    // the wedge's two triangles.
    static constexpr int corners[6] = {6, 2, 1, 7, 3, 4};
    // The brick edges that stand for the wedge's edges, in the order of wedgeedges. Edge 1-5
    // serves as 1-6 and 4-8 as 4-7; the mid-sides of the collapsed 5-6 and 7-8 and of 5-8, which
    // doubles 6-7, are dropped.
    static constexpr int edges[9][2] = {{6, 2}, {2, 1}, {1, 5}, {6, 7}, {2, 3},
                                        {1, 4}, {3, 7}, {3, 4}, {4, 8}};
    for (int k = 0; k < 6; ++k) {
      pos[k] = h[corners[k] - 1];
      out[k] = nodes[pos[k] - 1];
    }
    countout = 6;
    if (count == 20) {
      for (int e = 0; e < 9; ++e) {
        pos[6 + e] = hexedgemid(h[edges[e][0] - 1], h[edges[e][1] - 1]);
        out[6 + e] = nodes[pos[6 + e] - 1];
      }
      countout = 15;
    }
    changed = 1;
    return;
  }
}

void wedpyr(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed) {
  changed = 0;
  if (count != 6 && count != 15) return badcount("WEDPYR", "NNDWED", count);
  // Repeated corners alone do not make a pyramid: a wedge collapsed along a triangle's edge passes
  // this test but matches no symmetry below, and comes back unchanged.
  if (!repeated(nodes, 6)) return;
  for (const auto& w : wedsym()) {
    auto at = [&](int p) { return nodes[w[p - 1] - 1]; };
    if (at(1) != at(4)) continue;
    // The joining edge 1-4 has become the apex, and the quadrilateral 2-5-6-3 opposite it is the
    // base.
    static constexpr int corners[5] = {2, 5, 6, 3, 1};
    // First the mid-sides round the base, then those from the base to the apex: edge 2-5 has 11,
    // edge 5-4 has 13 and serves as 5-1. Mid-side 10 of the collapsed edge is dropped.
    static constexpr int mids[8] = {11, 14, 12, 8, 7, 13, 15, 9};
    for (int k = 0; k < 5; ++k) pos[k] = w[corners[k] - 1];
    countout = 5;
    if (count == 15) {
      for (int k = 0; k < 8; ++k) pos[5 + k] = w[mids[k] - 1];
      countout = 13;
    }
    for (hxint k = 0; k < countout; ++k) out[k] = nodes[pos[k] - 1];
    changed = 1;
    return;
  }
}

void pyrtet(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed) {
  changed = 0;
  if (count != 5 && count != 13) return badcount("PYRTET", "NNDPYR", count);
  if (!repeated(nodes, 5)) return;
  for (const auto& r : pyrrot()) {
    auto at = [&](int p) { return nodes[r[p - 1] - 1]; };
    if (at(1) != at(2)) continue;
    static constexpr int corners[4] = {1, 3, 4, 5};
    // Base edge 1-2 is gone and its mid-side 6 with it. Edges 1-5 and 2-5 now coincide, so 10 is
    // kept and 11 dropped; 7 of edge 2-3 serves as the tetrahedron's edge between its first two
    // corners.
    static constexpr int mids[6] = {7, 8, 9, 10, 12, 13};
    for (int k = 0; k < 4; ++k) pos[k] = r[corners[k] - 1];
    countout = 4;
    if (count == 13) {
      for (int k = 0; k < 6; ++k) pos[4 + k] = r[mids[k] - 1];
      countout = 10;
    }
    for (hxint k = 0; k < countout; ++k) out[k] = nodes[pos[k] - 1];
    changed = 1;
    return;
  }
}

void unibri(const hxint* nodes, hxint count, hxint out[20], hxint& status) {
  status = 0;
  if (count != 8 && count != 20) return badcount("UNIBRI", "NNDBRI", count);
  // The plain copy stands whenever no turn is made, so out is filled for status 0 and 2 as well.
  std::copy(nodes, nodes + count, out);
  if (!repeated(nodes, 8)) return;
  const auto& rot = hexrot();
  // Six of the rotations, tried in this order; the first that puts four different nodes in places
  // 1-4 is taken.
  for (int c : {0, 4, 8, 12, 16, 20}) {
    const Hexcase& h = rot[static_cast<std::size_t>(c)];
    const hxint b[4] = {nodes[h[0] - 1], nodes[h[1] - 1], nodes[h[2] - 1], nodes[h[3] - 1]};
    if (repeated(b, 4)) continue;
    for (int k = 0; k < 8; ++k) out[k] = nodes[h[k] - 1];
    // The nodes come in canonical order while the table's entries are stored positions, so the
    // mid-sides go through canonical: an entry 13 reads place 17.
    if (count == 20)
      for (int k = 8; k < 20; ++k) out[k] = nodes[canonical(h[k]) - 1];
    status = 1;
    return;
  }
  status = 2;
}

void uniwed(const hxint* nodes, hxint count, hxint out[15], hxint& status) {
  status = 0;
  if (count != 6 && count != 15) return badcount("UNIWED", "NNDWED", count);
  std::copy(nodes, nodes + count, out);
  if (!repeated(nodes, 6)) return;
  // The first triangle is already sound, so the copy keeps its order; status is 1 all the same,
  // and elemshape reports it as reordered.
  if (!repeated(nodes, 3)) {
    status = 1;
    return;
  }
  if (repeated(nodes + 3, 3)) {
    status = 2;
    return;
  }
  // The fourth row of wedsym written out: the triangles change places and both run backwards. Edge
  // 1-2 falls on 4-6, so place 7 takes 15.
  static constexpr int turned[15] = {4, 6, 5, 1, 3, 2, 15, 14, 13, 10, 12, 11, 9, 8, 7};
  for (hxint k = 0; k < count; ++k) out[k] = nodes[turned[k] - 1];
  status = 1;
}

void quadsolidcheck(const double x[4], const double y[4], const double z[4], hxint count,
                    double thickness, double& measure, hxint& code) {
  // A bad count or thickness leaves measure as the caller had it, so the caller must set it
  // beforehand.
  if (count != 4) {
    code = 1;
    return;
  }
  if (thickness <= 0.0) {
    code = 2;
    return;
  }
  code = 0;
  double px[8], py[8], pz[8];
  for (int k = 0; k < 4; ++k) {
    // The next and the previous corner round the quadrilateral, for k = 0 corners 1 and 3. Next
    // edge cross previous edge gives a normal per corner, so a warped shell is thickened along
    // differing directions.
    const int nx = (k + 1) % 4, pv = (k + 3) % 4;
    const double a[3] = {x[nx] - x[k], y[nx] - y[k], z[nx] - z[k]};
    const double b[3] = {x[pv] - x[k], y[pv] - y[k], z[pv] - z[k]};
    const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    const double la = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
    const double lb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
    // Also keeps a zero normal from the division below: coinciding neighbours give 0 <= a value of
    // at least 0. The code is still 0 on this way out, so a caller has to test measure as well.
    if (nn <= 2.5e-9 * std::max(la, lb)) {
      measure = 0.0;
      return;
    }
    // Scales the normal to half the thickness. A unit square in the xy plane, run
    // counter-clockwise, with thickness 2 gets its corners 1-4 at z = -1 and 5-8 at z = 1.
    const double h = 0.5 * thickness / std::sqrt(nn);
    px[k] = x[k] - h * n[0], py[k] = y[k] - h * n[1], pz[k] = z[k] - h * n[2];
    px[k + 4] = x[k] + h * n[0], py[k + 4] = y[k] + h * n[1], pz[k + 4] = z[k] + h * n[2];
  }
  measure = hexcentrejac(px, py, pz);
}

void elemshape(hxint shape, const hxint* nodes, hxint count, const Nodexyz& xyz, hxint& flipped,
               hxint& shapeout, hxint out[20], hxint& countout, hxint& result) {
  flipped = 0;
  hxint work[20] = {}, next[20] = {}, pos[20] = {};
  std::copy(nodes, nodes + std::min<hxint>(count, 20), work);
  std::copy(work, work + 20, out);
  hxint t = shape, n = count;
  // The input as it comes back when the shape is not valid.
  hxint input[20] = {};
  std::copy(work, work + 20, input);
  // The stored order is kept in work, since brickdegen and briwed expect it; input holds the
  // canonical order for an element that is not reduced.
  if (shape == eshape::hexa && count == 20)
    for (int k = 8; k < 20; ++k) input[k] = nodes[canonical(k + 1) - 1];
  bool changed = false;
  // One reduction a pass, each to a simpler shape: a wedge may go on to a pyramid and that to a
  // tetrahedron. Tetrahedra and triangles have no branch, so the loop ends.
  for (;;) {
    hxint c = 0, nn = 0, applied = 0;
    if (t == eshape::hexa) {
      hxint fl = 0;
      c = brickdegen(xyz, work, n == 8 ? 1 : 2, next, fl);
      // Only a tetrahedron is taken from brickdegen; for its other answers the brick goes through
      // briwed and the following steps.
      if (c == 4 || c == 10) {
        flipped = fl;
        t = eshape::tetra;
        nn = c;
        applied = 1;
      } else {
        briwed(work, n, next, nn, pos, applied);
        if (applied != 0) t = eshape::wedge;
      }
    } else if (t == eshape::wedge) {
      wedpyr(work, n, next, nn, pos, applied);
      if (applied != 0) t = eshape::pyramid;
    } else if (t == eshape::pyramid) {
      pyrtet(work, n, next, nn, pos, applied);
      if (applied != 0) t = eshape::tetra;
    } else if (t == eshape::quad) {
      // One row for each collapsed side. If corners 1 and 2 coincide, corners 1, 3, 4 remain with
      // mid-sides 6, 7, 8, and mid-side 5 of the vanished side is left out.
      static constexpr int tri[4][3] = {{1, 3, 4}, {1, 2, 4}, {1, 2, 3}, {1, 2, 3}};
      static constexpr int trimid[4][3] = {{6, 7, 8}, {5, 7, 8}, {5, 6, 8}, {5, 6, 7}};
      for (int e = 0; e < 4 && applied == 0; ++e) {
        if (work[e] != work[(e + 1) % 4]) continue;
        for (int k = 0; k < 3; ++k) next[k] = work[tri[e][k] - 1];
        nn = 3;
        if (n == 8) {
          for (int k = 0; k < 3; ++k) next[3 + k] = work[trimid[e][k] - 1];
          nn = 6;
        }
        applied = 1;
        t = eshape::tri;
      }
    }
    if (applied == 0) break;
    changed = true;
    // All 20 places are copied, so those past nn may hold leftovers; n and later countout say how
    // many count.
    std::copy(next, next + 20, work);
    n = nn;
  }
  // Still a hexahedron means that no step applied, so input holds the same nodes; the checks and
  // unibri below need them in canonical order.
  if (t == eshape::hexa) std::copy(input, input + 20, work);
  // Orientation and flatness of the final shape.
  double P[8][3];
  for (int k = 0; k < std::min<hxint>(n, 8); ++k) xyz.at(work[k], P[k]);
  bool valid = true;
  auto swapn = [&](int a, int b) { std::swap(work[a - 1], work[b - 1]); };
  if (t == eshape::hexa) {
    const double J = nodejac(xyz, work);
    if (J == 0.0) valid = false;
    if (J < 0.0) {
      // Exchanging bottom and top rights the brick. The mid-sides of the two rings move along,
      // 9-12 with 17-20; 13-16 stay, because each still joins the same pair of corners.
      for (int k = 1; k <= 4; ++k) swapn(k, k + 4);
      if (n == 20)
        for (int k = 9; k <= 12; ++k) swapn(k, k + 8);
    }
  } else if (t == eshape::wedge) {
    const double J = jac8(xyz, {work[0], work[1], work[2], work[2], work[3], work[4], work[5], work[5]});
    if (J == 0.0) valid = false;
    if (J < 0.0) {
      // The triangles are reversed by exchanging corners 1 and 3, 4 and 6. Edge 1-2 becomes 3-2,
      // so mid-sides 7 and 8 change places, likewise 10 and 12, 13 and 14; 9, 11 and 15 lie on
      // edges that map to themselves.
      swapn(1, 3), swapn(4, 6);
      if (n == 15) swapn(7, 8), swapn(10, 12), swapn(13, 14);
    }
  } else if (t == eshape::pyramid) {
    const double J = jac8(xyz, {work[0], work[1], work[2], work[3], work[4], work[4], work[4], work[4]});
    if (J == 0.0) valid = false;
    if (J < 0.0) {
      // Reverses the base about the diagonal 2-4: the mid-sides of 1-2 and 2-3, of 3-4 and 4-1,
      // and of 1-5 and 3-5 change places.
      swapn(1, 3);
      if (n == 13) swapn(6, 7), swapn(8, 9), swapn(10, 12);
    }
  } else if (t == eshape::tetra) {
    double big = 0.0;
    const double s = tettriple(P[0], P[1], P[2], P[3], big);
    // The flatness test runs only while elvotest is on; with it off, even a tetrahedron of zero
    // volume is accepted.
    if (gensettings().elvotest != 0 && 1e-5 * big >= std::fabs(s)) {
      valid = false;
    } else if (s < 0.0) {
      swapn(1, 3);
      if (n == 10) swapn(5, 6), swapn(8, 10);
    }
  } else if (t == eshape::quad) {
    auto dist = [&](int a, int b) {
      return std::sqrt((P[a][0] - P[b][0]) * (P[a][0] - P[b][0]) +
                       (P[a][1] - P[b][1]) * (P[a][1] - P[b][1]) +
                       (P[a][2] - P[b][2]) * (P[a][2] - P[b][2]));
    };
    const double x[4] = {P[0][0], P[1][0], P[2][0], P[3][0]};
    const double y[4] = {P[0][1], P[1][1], P[2][1], P[3][1]};
    const double z[4] = {P[0][2], P[1][2], P[2][2], P[3][2]};
    double measure = 0.0;
    hxint code = 0;
    // The thickness follows the size of the element: a unit square has diagonals of 1.41421, which
    // give 2. If all corners coincide it is 0 and code 2 comes back, with measure still at its
    // initial 0.
    quadsolidcheck(x, y, z, 4, 0.7071067811865476 * (dist(0, 2) + dist(1, 3)), measure, code);
    if (measure == 0.0 || code != 0) valid = false;
  } else if (t == eshape::tri) {
    const double u[3] = {P[2][0] - P[1][0], P[2][1] - P[1][1], P[2][2] - P[1][2]};
    const double v[3] = {P[0][0] - P[1][0], P[0][1] - P[1][1], P[0][2] - P[1][2]};
    const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double a = 0.5 * std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    double big = 0.0;
    for (int k = 0; k < 3; ++k) big = std::max({big, std::fabs(u[k]), std::fabs(v[k])});
    // Nodes that coincide or lie on a line give area 0, and the equality makes that fail even when
    // big is 0 too.
    if (1e-5 * big >= a) valid = false;
  }
  hxint status = valid ? 0 : 2;
  if (valid) {
    hxint turned[20] = {};
    if (t == eshape::hexa) {
      unibri(work, n, turned, status);
      if (status == 1) std::copy(turned, turned + n, work);
    } else if (t == eshape::wedge) {
      uniwed(work, n, turned, status);
      if (status == 1) std::copy(turned, turned + n, work);
    } else if (t == eshape::pyramid && repeated(work, 5)) {
      // No turn is tried for a pyramid: any corner still repeated after the reductions makes it
      // not valid.
      status = 2;
    }
  }
  // A failure discards the whole reduction and returns the original shape and count. flipped keeps
  // what brickdegen gave.
  if (status == 2) {
    shapeout = shape;
    countout = count;
    std::copy(input, input + 20, out);
    result = changed ? 5 : 2;
    return;
  }
  shapeout = t;
  countout = n;
  std::copy(work, work + 20, out);
  // status is 0 or 1 here, so a brick reduced to a wedge and passed by uniwed with status 1 gives
  // 3 + 1 = 4. The swaps for a negative volume are not counted: a result of 0 can come with a
  // changed node order.
  result = (changed ? 3 : 0) + status;
}

void quaddegen(const hxint wedge[6], hxint face[4], hxint comp[4], hxint& count, hxint flags[6],
               hxint& facenum, hxint& unmatched) {
  count = reduceface(face, comp);
  std::fill(flags, flags + 6, 0);
  // The joining edges are listed because a quadrilateral face can collapse to a line; these
  // matches give the negative numbers.
  static const auto faces = facelist(Solid::wedge, {{-7, {1, 4, 0, 0}}, {-8, {2, 5, 0, 0}}, {-9, {3, 6, 0, 0}}});
  unmatched = matchface(wedge, 6, face, count, faces, flags, facenum) ? 0 : 1;
  if (unmatched != 0) facenum = 0;
}

void pyrfacedegen(const hxint pyr[5], hxint face[4], hxint flags[5], hxint comp[4], hxint& count,
                  hxint& facenum, hxint& unmatched) {
  count = reduceface(face, comp);
  std::fill(flags, flags + 5, 0);
  static const auto faces = facelist(Solid::pyramid, {});
  // The pyramid's list has no edges, so a face collapsed to a line is unmatched without a search.
  unmatched = count != 2 && matchface(pyr, 5, face, count, faces, flags, facenum) ? 0 : 1;
  if (unmatched != 0) facenum = 0;
}

void tridegen(const hxint tet[4], hxint face[4], hxint comp[4], hxint& count, hxint flags[4],
              hxint& facenum, hxint& unmatched) {
  (void)reduceface(face, comp);
  // The count is fixed at 3 whatever reduceface found. A face collapsed to a line then has two
  // nodes in its key and matches no face of four distinct corners. Unlike in quaddegen, facenum is
  // not cleared when nothing matches.
  count = 3;
  std::fill(flags, flags + 4, 0);
  static const auto faces = facelist(Solid::tetra, {});
  unmatched = matchface(tet, 4, face, 3, faces, flags, facenum) ? 0 : 1;
}

void collapsed20(hxint count, const hxint o[20], const hxint stored[20], hxint card[20]) {
  // (Wedge mid-sides: the first triangle's o[6..8], its joining edges
  // o[9..11], the second triangle's o[12..14].)
  if (count == 15) {
    // Places 3 and 4 share o[2], 7 and 8 share o[5]. The collapsed edges 3-4 and 7-8 take those
    // corners at 11 and 15, and the coinciding edges 3-7 and 4-8 both take o[11] at 19 and 20.
    const hxint w[20] = {o[0], o[1], o[2], o[2], o[3], o[4], o[5], o[5], o[6], o[7],
                         o[2], o[8], o[12], o[13], o[5], o[14], o[9], o[10], o[11], o[11]};
    std::copy(w, w + 20, card);
  } else if (count == 13) {
    const hxint p[20] = {o[0], o[1], o[2], o[3], o[4], o[4], o[4], o[4], o[5], o[6],
                         o[7], o[8], o[4], o[4], o[4], o[4], o[9], o[10], o[11], o[12]};
    std::copy(p, p + 20, card);
  } else if (count == 10) {
    // Collapsed twice: edge 3-4 to o[2] and the whole top to o[3], so the top ring 13-16 repeats
    // o[3] and the last two upright edges share o[9].
    const hxint t[20] = {o[0], o[1], o[2], o[2], o[3], o[3], o[3], o[3], o[4], o[5],
                         o[2], o[6], o[3], o[3], o[3], o[3], o[7], o[8], o[9], o[9]};
    std::copy(t, t + 20, card);
  } else {
    std::copy(stored, stored + 20, card);
  }
}

bool pyramidslots(const Nodexyz& xyz, const hxint nd[8], int slots[8], bool& turned) {
  int distinct = 0;
  for (int k = 0; k < 8; ++k)
    if (std::find(nd, nd + k, nd[k]) == nd + k) ++distinct;
  // A cheap test first, so that brickdegen is asked only about bricks with five different nodes.
  if (distinct != 5) return false;
  hxint out[20], flipped = 0;
  if (brickdegen(xyz, nd, 1, out, flipped) != 5) return false;
  for (int k = 0; k < 8; ++k) {
    const hxint node = out[k < 4 ? k : 4];
    // The first slot holding the node is taken, so the repeated apex gives one slot for places
    // 4-7: with the apex in slots 4 to 7 of nd, all four get 4.
    slots[k] = static_cast<int>(std::find(nd, nd + 8, node) - nd);
  }
  turned = flipped != 0;
  return true;
}

bool pyramidnodes(const Nodexyz& xyz, hxint nd[8], bool& turned) {
  int slots[8];
  if (!pyramidslots(xyz, nd, slots, turned)) return false;
  // Gathered apart before nd is overwritten, since slots refer to the old arrangement.
  hxint out[8];
  for (int k = 0; k < 8; ++k) out[k] = nd[slots[k]];
  std::copy(out, out + 8, nd);
  return true;
}

bool brickformturn(const Nodexyz& xyz, hxint nd[8]) {
  // Six times the volume its faces enclose (each cut into two triangles
  // from its first corner, its right-hand normal out of a right-handed
  // brick), measured from corner 1: a face of repeated corners adds none.
  double p[8][3];
  for (int c = 0; c < 8; ++c) xyz.at(nd[c], p[c]);
  // Runs downwards so that corner 1, the origin for the others, is subtracted from itself last;
  // upwards it would be zero before the rest were moved.
  for (int c = 7; c >= 0; --c)
    for (int a = 0; a < 3; ++a) p[c][a] -= p[0][a];
  double v = 0.0;
  for (const auto& f : brickfacesout)
    for (int t = 1; t <= 2; ++t) {
      // Each term is the triple product of one triangle. For a unit cube the three faces at corner
      // 1 add 0 and the other three 2 each, so v = 6.
      const double *a = p[f[0]], *b = p[f[t]], *c = p[f[t + 1]];
      v += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
  // Written as a negation so that a zero volume, or one that is not a number, also leaves the
  // brick as it is.
  if (!(v < 0.0)) return false;
  for (int k = 0; k < 4; ++k) std::swap(nd[k], nd[k + 4]);
  return true;
}

hxint mergedfirst(hxint k, const hxint* m, hxint n) {
  // The range test comes first because k itself indexes m.
  if (k < 1 || k > n) return 0;
  // Starts at the number that node k carries, raised to 1 so that a zero or negative entry cannot
  // index before m. Nodes below the start are passed over: with m = 3, 3, 3 and k = 3 the answer
  // is 3, not 1.
  for (hxint j = std::max<hxint>(m[k - 1], 1); j <= n; ++j)
    if (m[j - 1] == k) return j;
  return 0;
}

namespace {

// The coordinates of the merged numbers of one element's nodes, from the
// rows of its generated nodes.
struct Elemxyz final : Nodexyz {
  // Runs parallel to p: entry k of both belongs to the same node, and n of them are valid.
  hxint merged[20] = {};
  double p[20][3] = {};
  int n = 0;
  void at(hxint m, double q[3]) const override {
    // Nodes merged to one number are answered from the first row that has it. A number not among
    // the element's nodes gives the origin, with no sign of failure.
    for (int k = 0; k < n; ++k)
      if (merged[k] == m) {
        for (int a = 0; a < 3; ++a) q[a] = p[k][a];
        return;
      }
    q[0] = q[1] = q[2] = 0.0;
  }
};

}  // namespace

hxint facecodeonshape(hxint kind, hxint e, hxint facecode, const hxint corners[4]) {
  if (e < 1) return facecode;
  hxint nodes[29] = {};
  int count = 0;
  if (kind == 2) {
    if (e > scrstate.br8.count) return facecode;
    scrbr8getn(e, nodes);
    count = 8;
  } else if (kind == 4) {
    if (e > scrstate.br20.count) return facecode;
    scrbr20getn(e, nodes);
    count = 20;
  } else {
    return facecode;
  }
  Elemxyz xyz;
  xyz.n = count;
  hxint merged[20] = {};
  for (int k = 0; k < count; ++k) {
    // One node that mergedrow cannot supply ends the attempt, since the shape could not be judged
    // from the remaining ones.
    if (!mergedrow(nodes[k], merged[k], xyz.p[k])) return facecode;
    xyz.merged[k] = merged[k];
  }
  hxint flipped = 0, shape = 0, out[20] = {}, outcount = 0, result = 0;
  // result is not consulted: a brick found not valid comes back as a hexahedron, matches neither
  // branch below and keeps its stored face code.
  elemshape(eshape::hexa, merged, count, xyz, flipped, shape, out, outcount, result);
  // Copies, because the matching reorders the face in place; comp carries nothing needed here.
  hxint face[4] = {corners[0], corners[1], corners[2], corners[3]}, comp[4] = {0, 0, 0, 0};
  // unmatched starts at 1, so a shape with no branch below, a hexahedron or a pyramid, falls
  // through to the stored face code.
  hxint fcount = 0, facenum = 0, unmatched = 1;
  if (shape == eshape::wedge) {
    hxint flags[6] = {};
    quaddegen(out, face, comp, fcount, flags, facenum, unmatched);
  } else if (shape == eshape::tetra) {
    hxint flags[4] = {};
    tridegen(out, face, comp, fcount, flags, facenum, unmatched);
  }
  return unmatched == 0 ? facenum : facecode;
}

}  // namespace hx
