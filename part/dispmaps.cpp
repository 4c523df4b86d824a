// Display edge and face maps: see dispmaps.h.
#include "part/dispmaps.h"

#include <algorithm>

#include "part/bitfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/delflags.h"

namespace hx {

// The field is zero-based. With ni = 3 and nk = 2, the entity (2, 1, 2) of direction 1 gets 1 + 3
// * (1 + 2 * 0) = 4.
hxint bfstride(int d, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk) {
  if (d == 0) return (j - 1) + nj * ((k - 1) + nk * (i - 1));
  if (d == 1) return (i - 1) + ni * ((k - 1) + nk * (j - 1));
  return (i - 1) + ni * ((j - 1) + nj * (k - 1));
}

void bfedgemaps(const std::int64_t* F, hxint A, const std::int64_t* E, std::int64_t* O, hxint B) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  // The output is cleared once, so the face pass and the edge pass below simply add their bits to
  // it.
  for (hxint w = 0; w < 3 * B; ++w) O[w] = 0;
  auto setedge = [&](int d, hxint i, hxint j, hxint k) {
    // Callers pass shifted indices without checking them, so a position that bfvalid rejects is
    // dropped here.
    if (!bfvalid(bfedgei + d, i, j, k, ni, nj, nk)) return;
    bfput1(O + d * B, bfstride(d, i, j, k, ni, nj, nk), 1);
  };
  hxint v = 0;
  for (int d = 0; d < 3; ++d) {
    // a and b are the two directions in the plane of the face: 1 and 2 for d = 0, 0 and 2 for d =
    // 1, 0 and 1 for d = 2.
    const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
    const hxint n[3] = {ni, nj, nk};
    // A face spans a step in both a and b, so fewer than two reduced planes in either leaves no
    // face to visit.
    if (n[a] < 2 || n[b] < 2) continue;
    hxint x[3];
    for (x[2] = 1; x[2] <= nk; ++x[2])
      for (x[1] = 1; x[1] <= nj; ++x[1])
        for (x[0] = 1; x[0] <= ni; ++x[0]) {
          if (!bfvalid(bffacei + d, x[0], x[1], x[2], ni, nj, nk)) continue;
          if (!bfgetface(d + 1, x[0], x[1], x[2], v)) continue;
          // F is read in face ordering through bfdelfield, while setedge writes full-stride
          // fields; the two orderings must not be mixed.
          if (bfget1(F + d * A, bfdelfield(bffacei + d, x[0], x[1], x[2], ni, nj, nk)) != 0) continue;
          for (int side = 0; side < 2; ++side) {
            hxint y[3] = {x[0], x[1], x[2]};
            y[b] += side;  // edges along a at the two b positions
            setedge(a, y[0], y[1], y[2]);
          }
          for (int side = 0; side < 2; ++side) {
            hxint y[3] = {x[0], x[1], x[2]};
            y[a] += side;  // edges along b at the two a positions
            setedge(b, y[0], y[1], y[2]);
          }
        }
  }
  for (int d = 0; d < 3; ++d) {
    hxint x[3];
    for (x[2] = 1; x[2] <= nk; ++x[2])
      for (x[1] = 1; x[1] <= nj; ++x[1])
        for (x[0] = 1; x[0] <= ni; ++x[0]) {
          if (!bfvalid(bfedgei + d, x[0], x[1], x[2], ni, nj, nk)) continue;
          if (!bfgetedge(d + 1, x[0], x[1], x[2], v)) continue;
          // E shares the ordering and map size of O. A selected edge is drawn even where F
          // excluded the faces around it, provided the edge is present.
          if (bfget1(E + d * B, bfstride(d, x[0], x[1], x[2], ni, nj, nk)) == 0) continue;
          setedge(d, x[0], x[1], x[2]);
        }
  }
}

bool bf1faceedges(hxint d, hxint i, hxint j, hxint k, const std::int64_t* S2, hxint B,
                  const std::int64_t* S1, hxint A) {
  if (d < 1 || d > 3) return false;
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  const int dd = static_cast<int>(d) - 1;
  // Map 3 + d starts (3 + d - 1) * A words in, hence the factor 2 + d. The face's own bit settles
  // the answer before a neighbour is looked at.
  if (bfget1(S1 + (2 + d) * A, bfstride(dd, i, j, k, ni, nj, nk)) != 0) return true;
  // Neighbours: two faces of each of the other two directions.
  struct Nb {
    int m;
    hxint i, j, k;
  };
  Nb nb[4];
  if (dd == 0) {
    nb[0] = {bffacej, i, j, k};
    nb[1] = {bffacej, i, j, k - 1};
    nb[2] = {bffacek, i, j, k};
    nb[3] = {bffacek, i, j - 1, k};
  } else if (dd == 1) {
    nb[0] = {bffacei, i, j, k};
    nb[1] = {bffacei, i, j, k - 1};
    nb[2] = {bffacek, i, j, k};
    nb[3] = {bffacek, i - 1, j, k};
  } else {
    nb[0] = {bffacei, i, j, k};
    nb[1] = {bffacei, i, j - 1, k};
    nb[2] = {bffacej, i, j, k};
    nb[3] = {bffacej, i - 1, j, k};
  }
  for (const Nb& f : nb) {
    if (!bfvalid(f.m, f.i, f.j, f.k, ni, nj, nk)) continue;
    // Maps 4, 5 and 6 belong to the normals i, j and k, so a neighbour normal to k reads map 6,
    // which starts 5 * B words in.
    const hxint map = 4 + (f.m - bffacei);
    if (bfget1(S2 + (map - 1) * B, bfdelfield(f.m, f.i, f.j, f.k, ni, nj, nk)) != 0) return true;
  }
  return false;
}

namespace {

std::int64_t* region(hxint off) {
  // The node map starts at regnodes and takes regedge words, so its end is the length tested. The
  // same test guards the face and drawn maps: a shorter array yields no map at all.
  const hxint end = bfmaptab.regnodes + bfmaptab.regedge;
  if (bfmaptab.regedge < 1 || walen(wa::delflags) < end) return nullptr;
  return wordptr(wabase(wa::delflags)) + off;
}

bool innode(hxint i, hxint j, hxint k) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  // A part with nk = 0 still has one layer of nodes, k = 1.
  return i >= 1 && j >= 1 && k >= 1 && i <= ni && j <= nj && k <= std::max<hxint>(nk, 1);
}

}  // namespace

std::int64_t* regfacemaps() { return region(bfmaptab.regfaces); }
std::int64_t* regdrawnmaps() { return region(bfmaptab.regdrawn); }
std::int64_t* regnodemap() { return region(bfmaptab.regnodes); }

hxint regnodebit(hxint i, hxint j, hxint k) {
  hxint ni, nj, nk;
  bfdims(ni, nj, nk);
  // No range test is made here, so callers check innode first. With ni = 4 and nj = 3, node (2, 3,
  // 2) has bit (1 * 3 + 2) * 4 + 1 = 21.
  return ((k - 1) * nj + (j - 1)) * ni + (i - 1);
}

bool regnodeshown(hxint i, hxint j, hxint k) {
  const std::int64_t* m = regnodemap();
  // The order matters: the bit is read after the map is known to exist and the indices to lie
  // inside it.
  return m != nullptr && innode(i, j, k) && bfget1(m, regnodebit(i, j, k)) != 0;
}

void regnodeset(hxint i, hxint j, hxint k, bool on) {
  std::int64_t* m = regnodemap();
  if (m != nullptr && innode(i, j, k)) bfput1(m, regnodebit(i, j, k), on ? 1 : 0);
}

}  // namespace hx
