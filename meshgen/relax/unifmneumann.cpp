// The Neumann sweep of the uniform relaxation and its ring of boundary
// faces: see unifmneumann.h.
#include "meshgen/relax/unifmneumann.h"

#include <cmath>

#include "core/units.h"
#include "geometry/projection/projsurf.h"
#include "meshgen/relax/unifmcells.h"
#include "meshgen/relax/unifmgroups.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The six faces of a cell in bit order, each in outward cyclic order, with
// the inner partner of each corner (1-based corners).
struct Bitface {
  // Corners c[0] to c[3] run around the face, so the entries before and after a corner are its
  // edge neighbours and the one two away is its diagonal. in[x] is c[x] with the bit of the face's
  // direction flipped.
  int c[4];
  int in[4];
};
// The row is twice the direction plus 1 for the high side; bndring computes row numbers from the
// corner bits and depends on this order.
constexpr Bitface bitfaces[6] = {
    {{1, 5, 7, 3}, {2, 6, 8, 4}},  // i low
    {{2, 4, 8, 6}, {1, 3, 7, 5}},  // i high
    {{1, 2, 6, 5}, {3, 4, 8, 7}},  // j low
    {{3, 7, 8, 4}, {1, 5, 6, 2}},  // j high
    {{1, 3, 4, 2}, {5, 7, 8, 6}},  // k low
    {{5, 6, 8, 7}, {1, 2, 4, 3}},  // k high
};

// The numbers at the eight bit-order corners of cell id; the node's corner
// (from 0) is the first carrying n, -1 when none does.
int bitnumbers(const Uvol& u, hxint id, hxint n, hxint num[8]) {
  hxint i0 = 0, j0 = 0, k0 = 0;
  cellijk(u.nums.ni, u.nums.nj, id, i0, j0, k0);
  int N = -1;
  // Bits 0, 1 and 2 of bq step in i, j and k. Glued nodes can give one cell the same number twice;
  // the lowest corner then counts as the node.
  for (int bq = 0; bq < 8; ++bq) {
    num[bq] = u.nums.at(i0 + u.s * (bq & 1), j0 + u.s * ((bq >> 1) & 1), k0 + u.s * ((bq >> 2) & 1));
    if (N < 0 && num[bq] == n) N = bq;
  }
  return N;
}

// Number 0 and numbers above nn answer false, so bndring treats such a corner as lying on the
// boundary.
bool interior(const Uvol& u, hxint num) {
  return num >= 1 && num <= u.nn && bfget1(u.interior.data(), num - 1) != 0;
}

// The boundary faces of the ring: the corners after the node (c1, c2 the
// diagonal, c3) and their inner partners, as numbers.
struct Ringface {
  hxint c[3];
  hxint in[3];
  hxint nodein;
  bool taken;
};

}  // namespace

namespace unifm {

Vec3 firstof(const Uvol& u, const Ubuffers& b, hxint num) {
  if (num < 1 || num > u.nn) return {};
  const hxint d = u.D[num - 1];
  if (d > 0) return cartat(u, b, d);
  // A negative entry names group -d. G holds 1-based starts into members, and members holds node
  // positions from 0, hence the + 1.
  if (d < 0) return cartat(u, b, u.members[u.G[-d - 1] - 1] + 1);
  return {};
}

Vec3 surfnormal(const Uvol& u, hxint num, Vec3 p, Vec3 n, hxint& nwarn) {
  const std::vector<Srfentry>* list = u.surfs.ofnumber(num);
  if (list == nullptr) return n;
  double best = 0.0;
  Vec3 bestn = n;
  // The sign of the chosen normal may differ from that of n. That does no harm in mirror, where
  // the normal enters twice and its sign cancels.
  for (const Srfentry& e : *list) {
    Vec3 q = p, ns{};
    if (projentry(q, ns, e, projquiet, nwarn) > 0) continue;
    const double c = std::fabs(dot(n, ns));
    if (c > best) {
      best = c;
      bestn = ns;
    }
  }
  return best > 0.75 ? bestn : n;
}

}  // namespace unifm

// Collects the boundary faces at the node, then chains them end to end through shared edge
// neighbours until the chain closes. Four faces around a node on a smooth boundary give 3 + 2 + 2
// + 2 = 9 entries, the last equal to the first. The caller must keep count within Ucells::cap,
// since a cell can add three faces to the table.
hxint bndring(const Uvol& u, hxint n, const hxint ids[], int count, Uring& ring) {
  Ringface faces[3 * Ucells::cap];
  int nf = 0;
  for (int q = 0; q < count; ++q) {
    hxint num[8];
    const int N = bitnumbers(u, ids[q], n, num);
    if (N < 0) continue;
    // The three faces that meet at corner N, one per direction. N = 5 has bits 0 and 2 set and
    // gives rows 1, 2 and 5: i high, j low, k high.
    const int at[3] = {(N & 1) ? 1 : 0, (N & 2) ? 3 : 2, (N & 4) ? 5 : 4};
    for (int f : at) {
      const Bitface& bf = bitfaces[f];
      int t = 0;
      while (bf.c[t] != N + 1) ++t;
      Ringface r{};
      bool boundary = true;
      for (int o = 0; o < 3; ++o) {
        // Starting just after the node puts the edge neighbours in c[0] and c[2] and the diagonal
        // in c[1], which the chaining relies on.
        const int at4 = (t + 1 + o) % 4;
        r.c[o] = num[bf.c[at4] - 1];
        r.in[o] = num[bf.in[at4] - 1];
        // One interior corner is enough to show that the face runs into the volume.
        if (interior(u, r.c[o])) boundary = false;
      }
      if (!boundary) continue;
      r.nodein = num[bf.in[t] - 1];
      faces[nf++] = r;
    }
  }
  if (nf < 2) return 1;
  ring.len = 0;
  auto append = [&](hxint e, hxint p) {
    ring.entry[ring.len] = e;
    ring.partner[ring.len] = p;
    ++ring.len;
  };
  for (int o = 0; o < 3; ++o) append(faces[0].c[o], faces[0].in[o]);
  faces[0].taken = true;
  while (ring.entry[ring.len - 1] != ring.entry[0]) {
    const hxint t = ring.entry[ring.len - 1];
    int f = 0;
    bool forward = true;
    for (; f < nf; ++f) {
      if (faces[f].taken) continue;
      if (faces[f].c[0] == t) break;
      // Faces from differently oriented blocks may run the other way round, so a face may also
      // join by its far end; its two edge neighbours are then appended in swapped roles.
      if (faces[f].c[2] == t) {
        forward = false;
        break;
      }
    }
    if (f == nf || ring.len + 2 > Uring::cap) return 1;
    faces[f].taken = true;
    if (forward) {
      append(faces[f].c[1], faces[f].in[1]);
      append(faces[f].c[2], faces[f].in[2]);
    } else {
      append(faces[f].c[1], faces[f].in[1]);
      append(faces[f].c[0], faces[f].in[0]);
    }
    if (ring.len > 90) termline(" error");
  }
  // A face still free here belongs to a second chain, so the node has no single ring.
  for (int f = 0; f < nf; ++f)
    if (!faces[f].taken) return 1;
  ring.nodepartner = faces[0].nodein;
  for (int f = 1; f < nf; ++f)
    if (faces[f].nodein != ring.nodepartner) return 2;
  return interior(u, ring.nodepartner) ? 0 : 3;
}

namespace {

// The ghost cells of the ring method, appended to c.
bool ringghosts(const Uvol& u, const Ubuffers& b, hxint n, const Uring& ring, Ucells& c,
                hxint& nwarn) {
  const int last = ring.len + 1;  // the node is entry 2F + 2
  const int F = (ring.len - 1) / 2;
  // Checked before anything is appended, so a refusal leaves c as it was.
  if (c.n + F > Ucells::cap) return false;
  Vec3 R[Uring::cap + 1], nrm[Uring::cap + 1], M[Uring::cap + 1];
  for (int k = 0; k < ring.len; ++k) R[k] = unifm::firstof(u, b, ring.entry[k]);
  const Vec3 P = unifm::firstof(u, b, n);
  // 1-based access to the entries: R(N) = R[N - 1].
  auto Rn = [&](int N) { return R[N - 1]; };
  Vec3 np{};
  // Adds the unit normals of the F triangles formed by the node and the two edge neighbours of a
  // face; with F = 4, l takes 1, 3, 5 and 7.
  for (int l = 1; l <= last - 3; l += 2) np = np + unit(cross(Rn(l) - P, Rn(l + 2) - P));
  np = unit(np);
  for (int N = 1; N <= ring.len; ++N) {
    Vec3 v;
    // Odd entries are edge neighbours, shared by two faces, and take the sum of both normals.
    // Entries 1 and 2F + 1 are the same node, so the neighbours wrap around: before entry 1 comes
    // dF, after the last comes d1.
    if (N % 2 == 1) {
      const int prev = N == 1 ? ring.len - 1 : N - 1;
      const int next = N == ring.len ? 2 : N + 1;
      Vec3 na = unit(cross(Rn(prev) - Rn(N), P - Rn(N)));
      const Vec3 nb = unit(cross(P - Rn(N), Rn(next) - Rn(N)));
      // Without the flip, two nearly opposite normals would cancel and leave no direction.
      if (dot(na, nb) < 0.0) na = -na;
      v = na + nb;
    } else {
      v = cross(Rn(N - 1) - Rn(N), Rn(N + 1) - Rn(N));
    }
    nrm[N - 1] = unifm::surfnormal(u, ring.entry[N - 1], Rn(N), unit(v), nwarn);
  }
  np = unifm::surfnormal(u, n, P, np, nwarn);
  for (int k = 0; k < ring.len; ++k)
    M[k] = unifm::mirror(unifm::firstof(u, b, ring.partner[k]), R[k], nrm[k]);
  const Vec3 Mnode = unifm::mirror(unifm::firstof(u, b, ring.nodepartner), P, np);
  for (int m = 2; m <= 2 * F; m += 2) {
    // The boundary face in cyclic order from the node, then its mirrored inner partners in the
    // same order, which is the stencil's standard corner order with the node at corner 1. M is
    // indexed from 0, so M[m - 2] belongs to entry m - 1.
    const Vec3 corner[8] = {P, Rn(m - 1), Rn(m), Rn(m + 1), Mnode, M[m - 2], M[m - 1], M[m]};
    const int slot = c.n;
    for (int q = 0; q < 8; ++q) {
      c.x[slot][q] = corner[q].x;
      c.y[slot][q] = corner[q].y;
      c.z[slot][q] = corner[q].z;
    }
    c.corner[slot] = 1;
    ++c.n;
  }
  return true;
}

}  // namespace

void neumannsweep(const Uvol& u, const Ubuffers& b, double w, hxint& nwarn) {
  Ucells c;
  Uring ring;
  hxint L[unifmmaxmembers];
  hxint ids[Ucells::cap];
  for (hxint n = 1; n <= u.nn; ++n) {
    if (bfget1(u.neumann.data(), n - 1) == 0) continue;
    const int m = unifm::membersof(u, n, L);
    if (m == 0) continue;
    const hxint first = u.off[n - 1], last = u.off[n];
    const int count = static_cast<int>(last - first);
    // Nodes left here or by a failed gathercell get no write from this sweep, unlike those whose
    // ghosts or stencil fail, which go through keepmembers.
    if (count < 2 || count > Ucells::cap) continue;
    c.n = 0;
    bool ok = true;
    for (hxint e = first; e < last && ok; ++e) {
      ids[e - first] = u.cells[e - 1];
      // The real cells must be in c before the ghosts, because edgeghost works from the two
      // gathered cells and both ghost routines append after them.
      ok = unifm::gathercell(u, b, u.cells[e - 1], n, c);
    }
    if (!ok) continue;
    if (count == 2) ok = edgeghost(u, n, ids, c, nwarn) == 0;
    else ok = bndring(u, n, ids, count, ring) == 0 && ringghosts(u, b, n, ring, c, nwarn);
    Vec3 P;
    if (!ok || !unifmstencil(c, P)) {
      unifm::keepmembers(u, b, L, m);
      continue;
    }
    unifm::writemembers(u, b, n, L, m, P, w, nwarn);
  }
}

}  // namespace hx
