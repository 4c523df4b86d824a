// Slicing the merged mesh by a plane: see slice.h.
#include "part/slice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/scratchrec.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Corners (1-based) of the twelve edges and the six faces of a hexahedron;
// face edge B joins face corner B to corner B + 1.
constexpr int edgecorner[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                   {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
constexpr int facecorner[6][4] = {{1, 4, 3, 2}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                  {3, 4, 8, 7}, {4, 1, 5, 8}, {5, 6, 7, 8}};
// Rows and columns must stay matched to facecorner. Face 2 has corners 1, 2, 6, 5 and so edges 1
// (1-2), 10 (2-6), 5 (6-5) and 9 (5-1). This keeps the crossing points of a face in order round
// its boundary.
constexpr int faceedge[6][4] = {{4, 3, 2, 1}, {1, 10, 5, 9}, {2, 11, 6, 10},
                                {3, 12, 7, 11}, {4, 9, 8, 12}, {5, 6, 7, 8}};

// An undirected piece of the section outline between two section point numbers. Sides of a polygon
// closed within one face are entered as used, so the chaining passes over them, but they can still
// complete an open chain.
struct Segment {
  hxint p, q;
  int state;  // 0 free, 1 used, 2 in the chain being built
};

// The index of segment {p, q}, appended when neither direction is there.
std::size_t segadd(std::vector<Segment>& segs, hxint p, hxint q) {
  // Neighbouring faces can both offer the same segment, so a duplicate returns the existing entry
  // with its state unchanged. The result is an index because a later append may move the vector's
  // storage.
  for (std::size_t s = 0; s < segs.size(); ++s)
    if ((segs[s].p == p && segs[s].q == q) || (segs[s].p == q && segs[s].q == p)) return s;
  segs.push_back({p, q, 0});
  return segs.size() - 1;
}

struct Point {
  double c[3];
};

// The element's own points, numbered as the section list numbers them.
struct Elempoints {
  hxint first;  // section number of the element's first point
  std::vector<Point> pts;
  const Point& at(hxint n) const { return pts[static_cast<std::size_t>(n - first)]; }
};

hxint addpoint(Sectionlists& out, Elempoints& ep, const double c[3]) {
  const hxint n = ++out.npt;
  if (n <= out.ptcap) {
    out.px[n - 1] = c[0];
    out.py[n - 1] = c[1];
    out.pz[n - 1] = c[2];
  } else {
    out.ovf = 1;
  }
  // Stored whether or not the list had room, so that at(n) stays in step with the numbering.
  ep.pts.push_back({{c[0], c[1], c[2]}});
  return n;
}

double dist(const Point& a, const Point& b) {
  const double dx = a.c[0] - b.c[0], dy = a.c[1] - b.c[1], dz = a.c[2] - b.c[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void emitpolygon(Sectionlists& out, const std::vector<hxint>& v, hxint elem, hxint part, hxint mat) {
  const hxint n = ++out.npoly;
  if (n > out.polycap) {
    out.ovf = 1;
    return;
  }
  std::int64_t* r = out.polys + 10 * (n - 1);
  // Clearing the record first leaves zeros in the unused vertex words and in word 10.
  for (int w = 0; w < 10; ++w) r[w] = 0;
  for (std::size_t i = 0; i < v.size() && i < 6; ++i) r[i] = v[i];
  r[6] = mat;
  r[7] = elem;
  r[8] = part;
}

// A record holds six vertices; a longer polygon (a strongly warped element)
// is written as a fan of records that share its first vertex.
void writepolygon(Sectionlists& out, const std::vector<hxint>& v, hxint elem, hxint part, hxint mat) {
  if (v.size() <= 6) {
    emitpolygon(out, v, elem, part, mat);
    return;
  }
  emitpolygon(out, std::vector<hxint>(v.begin(), v.begin() + 6), elem, part, mat);
  // Each further record starts at the last vertex of the one before, so the pieces share a side
  // and leave no gap. Eight vertices give 1-6 and then 1, 6, 7, 8; twelve give 1-6, then 1, 6-10,
  // then 1, 10, 11, 12.
  for (std::size_t s = 5; s + 1 < v.size(); s += 4) {
    std::vector<hxint> piece{v[0]};
    for (std::size_t i = s; i < v.size() && piece.size() < 6; ++i) piece.push_back(v[i]);
    emitpolygon(out, piece, elem, part, mat);
  }
}

}  // namespace

void emptyhook() {}

void hexslice(Realarr x, Realarr y, Realarr z, const hxint corners[8], hxint elem, hxint part,
              hxint mat, const double plane[4], Sectionlists& out) {
  const double n[3] = {plane[0], plane[1], plane[2]};
  Point P[9];
  double d[9];
  int above = 0;
  double mean[3] = {0, 0, 0};
  for (int c = 1; c <= 8; ++c) {
    const hxint i = corners[c - 1];
    P[c] = {{x(i), y(i), z(i)}};
    d[c] = n[0] * P[c].c[0] + n[1] * P[c].c[1] + n[2] * P[c].c[2] + plane[3];
    if (d[c] >= 0) ++above;
    for (int e = 0; e < 3; ++e) mean[e] += std::fabs(P[c].c[e]) / 8.0;
  }
  // A corner exactly on the plane counts as above. A face lying in the plane therefore gives a
  // polygon when the other four corners are below, but none when they are above, so two bricks
  // meeting at that face do not both draw it.
  if (above == 0 || above == 8) return;
  // The tolerance grows with the size of the coordinates: a largest mean of 200 gives 0.002.
  const double w = 1e-5 * std::max({mean[0], mean[1], mean[2]});

  // This must be set before the first addpoint call, because at() subtracts it from the point
  // number.
  Elempoints ep{out.npt + 1, {}};
  // The section point of a corner within w of the plane, 0 for the others. qe below does the same
  // for the edges.
  hxint pc[9] = {};
  for (int c = 1; c <= 8; ++c)
    if (std::fabs(d[c]) <= w) pc[c] = addpoint(out, ep, P[c].c);
  hxint qe[13] = {};
  for (int e = 1; e <= 12; ++e) {
    const int a = edgecorner[e - 1][0], b = edgecorner[e - 1][1];
    // An edge with an end on the plane is already represented by that corner's point; a second
    // point there would only be a near duplicate.
    if (pc[a] != 0 || pc[b] != 0) continue;
    if ((d[a] > w && d[b] > w) || (d[a] < -w && d[b] < -w)) continue;
    double K = 0.0;
    for (int k = 0; k < 3; ++k) K += (P[a].c[k] - P[b].c[k]) * n[k];
    double t = 0.5;
    // K equals d[a] - d[b], so t is the fraction of the way from a to b. With d[a] = 3 and d[b] =
    // -1, K is 4 and t is 0.75. A K that is tiny beside d[a] keeps the midpoint, and the clamp
    // holds the point on the edge.
    if (std::fabs(K) > 1e-5 * std::fabs(d[a])) t = std::clamp(d[a] / K, 0.0, 1.0);
    double q[3];
    for (int k = 0; k < 3; ++k) q[k] = P[a].c[k] + t * (P[b].c[k] - P[a].c[k]);
    qe[e] = addpoint(out, ep, q);
  }

  std::vector<Segment> segs;
  for (int e = 1; e <= 12; ++e) {
    const int a = edgecorner[e - 1][0], b = edgecorner[e - 1][1];
    // An edge lying in the plane is itself a piece of the outline. Faces with three or four
    // corners on the plane get their sides from here, which is why the face loop has no case for
    // them.
    if (pc[a] != 0 && pc[b] != 0) segadd(segs, pc[a], pc[b]);
  }
  std::vector<std::vector<hxint>> polys;
  auto usedpoly = [&](std::initializer_list<hxint> v) {
    std::vector<hxint> poly(v);
    // Marking the sides as used, including any that were already entered as free, keeps the
    // chaining from building the same polygon again.
    for (std::size_t i = 0; i < poly.size(); ++i) segs[segadd(segs, poly[i], poly[(i + 1) % poly.size()])].state = 1;
    polys.push_back(poly);
  };
  for (int f = 0; f < 6; ++f) {
    std::vector<hxint> V, X;
    for (int c = 0; c < 4; ++c)
      if (pc[facecorner[f][c]] != 0) V.push_back(pc[facecorner[f][c]]);
    for (int e = 0; e < 4; ++e)
      if (qe[faceedge[f][e]] != 0) X.push_back(qe[faceedge[f][e]]);
    const std::size_t K = V.size(), I = X.size();
    // Four cut edges mean that the corners alternate between the two sides of the plane, as on a
    // warped face. The crossings are closed into a polygon within the face.
    if (I == 4) {
      usedpoly({X[0], X[1], X[2], X[3]});
    } else if (K == 1 && I == 2) {
      usedpoly({X[0], X[1], V[0]});
    } else if (K == 1 && I == 1) {
      segadd(segs, V[0], X[0]);
    } else if (K == 2) {
      const hxint c1 = pc[facecorner[f][0]], c2 = pc[facecorner[f][1]], c3 = pc[facecorner[f][2]],
                  c4 = pc[facecorner[f][3]];
      // Two opposite corners on the plane are joined by the face diagonal. Two adjacent ones
      // already have their edge as a segment, and a cut on the edge across makes a triangle.
      if (c1 != 0 && c3 != 0) {
        segadd(segs, c1, c3);
      } else if (c2 != 0 && c4 != 0) {
        segadd(segs, c2, c4);
      } else if (I == 1) {
        // Segments V1-V2, V1-X1, V2-X1, in that order.
        std::vector<hxint> tri{V[0], V[1], X[0]};
        segs[segadd(segs, V[0], V[1])].state = 1;
        segs[segadd(segs, V[0], X[0])].state = 1;
        segs[segadd(segs, V[1], X[0])].state = 1;
        polys.push_back(tri);
      }
    } else if (K == 0 && I == 2) {
      segadd(segs, X[0], X[1]);
    }
  }
  // Fewer than three segments cannot enclose an area, for instance when the plane touches the
  // element along a single edge.
  if (segs.size() < 3) {
    for (const auto& poly : polys) writepolygon(out, poly, elem, part, mat);
    return;
  }

  // Chain the free segments into polygons.
  for (std::size_t s0 = 0; s0 < segs.size(); ++s0) {
    if (segs[s0].state != 0) continue;
    std::vector<hxint> poly{segs[s0].p, segs[s0].q};
    segs[s0].state = 2;
    bool closed = false;
    for (;;) {
      // Both ends are read again on each pass because the chain can grow at either one.
      const hxint f = poly.front(), l = poly.back();
      bool found = false;
      for (Segment& s : segs) {
        if (s.state != 0) continue;
        // The back is tested before the front, so a segment that joins the two ends is found here
        // and closes the chain. Its vertex is then not added a second time.
        if (s.p == l || s.q == l) {
          const hxint v = s.p == l ? s.q : s.p;
          s.state = 2;
          found = true;
          if (v == f) closed = true;
          else poly.push_back(v);
          break;
        }
        if (s.p == f || s.q == f) {
          poly.insert(poly.begin(), s.p == f ? s.q : s.p);
          s.state = 2;
          found = true;
          break;
        }
      }
      if (closed || !found) break;
    }
    bool keep = closed;
    if (!closed) {
      const hxint f = poly.front(), l = poly.back();
      // An open chain is still a polygon when a used segment joins its ends: that side was taken
      // earlier, by a face polygon or another chain.
      for (const Segment& s : segs)
        if (s.state == 1 && ((s.p == f && s.q == l) || (s.p == l && s.q == f))) keep = true;
    }
    if (keep) polys.push_back(poly);
    // The segments become used even when the chain was rejected, so none starts or extends a
    // second chain.
    for (Segment& s : segs)
      if (s.state == 2) s.state = 1;
  }

  // Clean-up: drop vertices within w of their successor, turn every
  // polygon the same way about the plane normal, drop what is left with
  // fewer than three vertices. It needs the element's points, which an
  // overflow may have kept out of the lists.
  if (out.ovf == 0) {
    for (auto& poly : polys) {
      const std::size_t m = poly.size();
      std::vector<bool> drop(m, false);
      // Of two coinciding neighbours the earlier goes: if vertices 2 and 3 coincide, 1, 3, 4
      // remain. For the closing pair the first vertex goes and the last stays.
      for (std::size_t v = 1; v < m; ++v)
        if (dist(ep.at(poly[v - 1]), ep.at(poly[v])) <= w) drop[v - 1] = true;
      if (m > 1 && dist(ep.at(poly[0]), ep.at(poly[m - 1])) <= w) drop[0] = true;
      std::vector<hxint> kept;
      for (std::size_t v = 0; v < m; ++v)
        if (!drop[v]) kept.push_back(poly[v]);
      poly = kept;
      if (poly.size() >= 3) {
        const Point &q1 = ep.at(poly[0]), &q2 = ep.at(poly[1]), &q3 = ep.at(poly[2]);
        double cx, cy, cz;
        crossprod(cx, cy, cz, q3.c[0] - q2.c[0], q3.c[1] - q2.c[1], q3.c[2] - q2.c[2], q1.c[0] - q2.c[0],
                  q1.c[1] - q2.c[1], q1.c[2] - q2.c[2]);
        // The turn is judged at the second vertex alone, from the sides to the third and first
        // vertices. This has to follow the removal of coinciding vertices, since a side of almost
        // no length gives no dependable direction.
        if (cx * n[0] + cy * n[1] + cz * n[2] > 0) std::reverse(poly.begin(), poly.end());
      }
    }
    std::erase_if(polys, [](const std::vector<hxint>& p) { return p.size() < 3; });
  }
  for (const auto& poly : polys) writepolygon(out, poly, elem, part, mat);
}

void sliceelems(Realarr x, Realarr y, Realarr z, hxint P, const double plane[4],
                Sectionlists& out) {
  out.npoly = 0;
  out.npt = 0;
  out.ovf = 0;
  // The number runs on from the 8-node bricks into the 20-node bricks, so it is not restarted for
  // a part or an element type.
  hxint elem = 0;
  if (part::mesh.nbrick8 > 0) {
    // Records are read in sequence and b merely counts them, so the rewind and the rising order of
    // parts are what match a record to its part.
    scrbr8rew();
    for (hxint p = 1; p <= P; ++p)
      for (hxint b = partint(p, Partint::firstbrick8); b <= partint(p, Partint::lastbrick8); ++b) {
        ++elem;
        hxint rec[10] = {};
        hxint reordered = 0;
        // Records of material 0 or less hold no element of the range.
        do {
          scrbr8get(rec, reordered, x, y, z);
        } while (rec[Br8w::mat] <= 0 && scrstate.br8.cursor < scrstate.br8.count);
        hexslice(x, y, z, rec + Br8w::nodes, elem, p, rec[Br8w::mat], plane, out);
      }
  }
  if (part::mesh.nbrick20 > 0) {
    scrbr20rew();
    for (hxint p = 1; p <= P; ++p)
      for (hxint b = partint(p, Partint::firstbrick20); b <= partint(p, Partint::lastbrick20); ++b) {
        ++elem;
        hxint rec[29] = {};
        do {
          scrbr20get(rec);
        } while (rec[Br20w::mat] <= 0 && scrstate.br20.cursor < scrstate.br20.count);
        // The 27-point lattice: corners, mid-side points, body and face centres.
        double L[28][3] = {};
        for (int n = 1; n <= 20; ++n) {
          L[n][0] = x(rec[n - 1]);
          L[n][1] = y(rec[n - 1]);
          L[n][2] = z(rec[n - 1]);
        }
        for (int k = 0; k < 3; ++k) {
          double mid = 0, cor = 0;
          for (int n = 9; n <= 20; ++n) mid += L[n][k];
          for (int n = 1; n <= 8; ++n) cor += L[n][k];
          // The weights are 1/4 for the twelve mid-side points and -1/4 for the eight corners.
          // They sum to 3 - 2 = 1, so the centre moves with the brick; the face centres below use
          // 4/2 - 4/4 = 1 likewise.
          L[21][k] = mid / 4 - cor / 4;
        }
        static constexpr int facecentre[6][8] = {
            {9, 10, 11, 12, 1, 2, 3, 4},  {9, 13, 17, 18, 1, 2, 5, 6},  {10, 14, 18, 19, 2, 3, 6, 7},
            {11, 15, 19, 20, 3, 4, 7, 8}, {12, 16, 17, 20, 1, 4, 5, 8}, {13, 14, 15, 16, 5, 6, 7, 8}};
        for (int f = 0; f < 6; ++f)
          for (int k = 0; k < 3; ++k) {
            double mid = 0, cor = 0;
            for (int e = 0; e < 4; ++e) mid += L[facecentre[f][e]][k];
            for (int e = 4; e < 8; ++e) cor += L[facecentre[f][e]][k];
            L[22 + f][k] = mid / 2 - cor / 4;
          }
        // Collapsed corners, then the points between collapsed points.
        int id[28];
        for (int nn = 1; nn <= 27; ++nn) id[nn] = nn;
        for (int s = 1; s <= 7; ++s) {
          // A corner already merged into a lower one is skipped, so id holds the lowest corner
          // that has the same node.
          if (id[s] != s) continue;
          for (int t = s + 1; t <= 8; ++t)
            if (rec[t - 1] == rec[s - 1]) id[t] = id[s];
        }
        static constexpr int collapse[18][3] = {
            {1, 9, 2},   {2, 10, 3},  {3, 11, 4},  {4, 12, 1},  {5, 13, 6},  {6, 14, 7},
            {7, 15, 8},  {8, 16, 5},  {1, 17, 5},  {2, 18, 6},  {3, 19, 7},  {4, 20, 8},
            {12, 22, 10}, {17, 23, 18}, {18, 24, 19}, {19, 25, 20}, {20, 26, 17}, {16, 27, 14}};
        // The rows are order dependent: the first twelve settle the mid-side points, which the
        // face centres then compare. If corners 1 to 4 are one node, points 9 to 12 become 1, and
        // then 22 does too.
        for (const auto& t : collapse)
          if (id[t[0]] == id[t[2]]) id[t[1]] = id[t[0]];
        // Each row lists its corners in the order the edge and face tables expect: four round one
        // face, then the four across from them.
        static constexpr int subhex[8][8] = {
            {17, 23, 21, 26, 5, 13, 27, 16}, {26, 21, 25, 20, 16, 27, 15, 8},
            {23, 18, 24, 21, 13, 6, 14, 27}, {21, 24, 19, 25, 27, 14, 7, 15},
            {1, 9, 22, 12, 17, 23, 21, 26},  {12, 22, 11, 4, 26, 21, 25, 20},
            {9, 2, 10, 22, 23, 18, 24, 21},  {22, 10, 3, 11, 21, 24, 19, 25}};
        double lx[27], ly[27], lz[27];
        for (int nn = 1; nn <= 27; ++nn) {
          lx[nn - 1] = L[nn][0];
          ly[nn - 1] = L[nn][1];
          lz[nn - 1] = L[nn][2];
        }
        // The eight pieces carry the same element number, so one brick can give several polygon
        // records.
        for (const auto& sh : subhex) {
          hxint c[8];
          for (int k = 0; k < 8; ++k) c[k] = id[sh[k]];
          hexslice(lx, ly, lz, c, elem, p, rec[Br20w::mat], plane, out);
        }
      }
  }
}

}  // namespace hx
