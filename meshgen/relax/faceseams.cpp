// Seam items and junction-vertex records of the face relaxations: see
// faceseams.h.
#include "meshgen/relax/faceseams.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "meshgen/relax/relaxregion.h"
#include "part/precstore.h"
#include "part/precwords.h"

namespace hx {

namespace {

// The constant direction of a face box (0 i, 1 j, 2 k) and its two
// in-plane directions in the order i, j, k; -1 when it is not a face.
int facedirs3(const Box6& b, int& a, int& c) {
  int cd = -1, n = 0;
  for (int d = 0; d < 3; ++d)
    if (b[d] == b[d + 3]) cd = d, ++n;
  if (n != 1) return -1;
  a = cd == 0 ? 1 : 0;
  c = cd == 2 ? 1 : 2;
  return cd;
}

// The four boundary edges of a face in the fixed order of its orientation.
void faceedges(const Box6& f, Box6 e[4]) {
  int a = 0, c = 0;
  const int cd = facedirs3(f, a, c);
  // (direction fixed, at its low (0) or high (1) end) in order.
  int fix[4][2];
  if (cd == 0) {  // k = k1, j = j2, k = k2, j = j1
    const int t[4][2] = {{2, 0}, {1, 1}, {2, 1}, {1, 0}};
    std::copy(&t[0][0], &t[0][0] + 8, &fix[0][0]);
  } else if (cd == 2) {  // j = j1, i = i2, j = j2, i = i1
    const int t[4][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    std::copy(&t[0][0], &t[0][0] + 8, &fix[0][0]);
  } else {  // i = i1, k = k2, i = i2, k = k1
    const int t[4][2] = {{0, 0}, {2, 1}, {0, 1}, {2, 0}};
    std::copy(&t[0][0], &t[0][0] + 8, &fix[0][0]);
  }
  for (int q = 0; q < 4; ++q) {
    e[q] = f;
    const int d = fix[q][0];
    const hxint v = fix[q][1] == 0 ? f[d] : f[d + 3];
    e[q][d] = e[q][d + 3] = v;
  }
}

// The direction along which a line box runs; -1 for a point.
int linedir(const Box6& b) {
  for (int d = 0; d < 3; ++d)
    if (b[d] != b[d + 3]) return d;
  return -1;
}

// The step from a side of the face into it across direction d: +1 when
// the side lies at the face's low end, -1 at its high end, 0 when neither.
hxint inward(const Box6& f, int d, hxint at) {
  if (f[d] == f[d + 3]) return 0;
  if (at == f[d]) return 1;
  if (at == f[d + 3]) return -1;
  return 0;
}

bool fixednode(const Nodegrid& g, hxint i, hxint j, hxint k) {
  const hxint w = g.code(g.at(i, j, k));
  return (w == -5 || w == -1005) && bbregionhas(i, j, k) == -1;
}

void setijk(hxint* t, hxint i, hxint j, hxint k) {
  t[0] = i;
  t[1] = j;
  t[2] = k;
}

bool inside(const Nodegrid& g, const hxint* t) {
  return t[0] >= 1 && t[1] >= 1 && t[2] >= 1 && t[0] <= g.ni && t[1] <= g.nj && t[2] <= g.nk;
}

}  // namespace

void seamsfromedges(const std::vector<Box6>& faces, std::vector<Seamitem>& items) {
  const std::size_t n = faces.size();
  std::vector<std::array<Box6, 4>> edges(n);
  for (std::size_t p = 0; p < n; ++p) faceedges(faces[p], edges[p].data());
  for (std::size_t p = 0; p < n; ++p)
    for (std::size_t q = p + 1; q < n; ++q)
      for (const Box6& ep : edges[p])
        for (const Box6& eq : edges[q]) {
          Box6 o;
          hxint ext = 0;
          bool empty = false;
          for (int d = 0; d < 3; ++d) {
            o[d] = std::max(ep[d], eq[d]);
            o[d + 3] = std::min(ep[d + 3], eq[d + 3]);
            if (o[d] > o[d + 3]) empty = true;
            ext += o[d + 3] - o[d];
          }
          if (empty || ext <= 0) continue;
          items.push_back({o, static_cast<hxint>(p + 1), o, static_cast<hxint>(q + 1)});
        }
}

namespace {

constexpr std::size_t maxfaces = 5000;

hxint gridfull(int d, hxint r) {
  const hxint v = idxtab.red[d][r];
  return v < 0 ? -v : v;
}
// The reduced grid points of direction d next above and below full index f
// (f itself when there is none).
hxint gridabove(int d, hxint f) {
  hxint best = -1;
  for (hxint r = 0; r < idxtab.nred[d]; ++r) {
    const hxint v = gridfull(d, r);
    if (v > f && (best < 0 || v < best)) best = v;
  }
  return best < 0 ? f : best;
}
hxint gridbelow(int d, hxint f) {
  hxint best = -1;
  for (hxint r = 0; r < idxtab.nred[d]; ++r) {
    const hxint v = gridfull(d, r);
    if (v < f && v > best) best = v;
  }
  return best < 0 ? f : best;
}

// A region qualifies for a piece from a to b along d lying at lo (ordered
// piece box) when it runs along d from the grid interval holding a to the
// one holding b, the piece lies on one of its sides across its other
// in-plane direction, and it lies inside the entry's face.
bool qualifies(const Box6& r, const Box6& pc, int d, const Box6& face) {
  const hxint a = pc[d], b = pc[d + 3];
  if (r[d] == r[d + 3]) return false;
  if (!(r[d] <= a && a < gridabove(d, r[d]))) return false;
  if (!(gridbelow(d, r[d + 3]) < b && b <= r[d + 3])) return false;
  int cd = -1;
  for (int x = 0; x < 3; ++x)
    if (r[x] == r[x + 3]) cd = x;
  if (cd < 0 || cd == d) return false;
  const int o = 3 - cd - d;  // the other in-plane direction
  if (pc[cd] != r[cd]) return false;
  if (pc[o] != r[o] && pc[o] != r[o + 3]) return false;
  for (int x = 0; x < 3; ++x)
    if (r[x] < face[x] || r[x + 3] > face[x + 3]) return false;
  return true;
}

Box6 ordered(const Box6& b) {
  Box6 o = b;
  for (int d = 0; d < 3; ++d)
    if (o[d] > o[d + 3]) std::swap(o[d], o[d + 3]);
  return o;
}

void renumber(std::vector<Seamitem>& items, hxint from, hxint to) {
  for (Seamitem& t : items) {
    if (t.face1 == from) t.face1 = to;
    if (t.face2 == from) t.face2 = to;
  }
}

bool sameitem(const Seamitem& a, const Seamitem& b) {
  return a.box1 == b.box1 && a.face1 == b.face1 && a.box2 == b.box2 && a.face2 == b.face2;
}

}  // namespace

void relaxregclass(std::vector<Box6>& faces, std::vector<Seamitem>& items) {
  for (;;) {
    const std::size_t nstart = faces.size();
    const std::size_t m = items.size();
    for (std::size_t t = 0; t < m && t < items.size(); ++t)
      for (int e = 0; e < 2; ++e) {
        const Box6 pc = ordered(e == 0 ? items[t].box1 : items[t].box2);
        hxint& fref = e == 0 ? items[t].face1 : items[t].face2;
        const int d = linedir(pc);
        if (d < 0 || fref < 1) continue;  // a single node causes no split
        const Box6 face = faces[static_cast<std::size_t>(fref - 1)];
        // A region the piece runs along from end to end: a piece across an
        // interface may end inside a grid interval of this side, and the
        // walk round its end needs a face corner there.
        auto whole = [&](const Box6& r) { return qualifies(r, pc, d, face) && r[d] == pc[d] && r[d + 3] == pc[d + 3]; };
        if (whole(face)) continue;
        hxint found = 0;
        for (std::size_t q = 0; q < faces.size(); ++q)
          if (whole(faces[q])) found = static_cast<hxint>(q + 1);
        if (found != 0) {
          fref = found;
          continue;
        }
        const hxint plo = pc[d], phi = pc[d + 3], flo = face[d], fhi = face[d + 3];
        hxint at = 0;
        bool low = true;
        if (plo == flo && phi == fhi) continue;
        if (plo == flo && phi < fhi) at = phi;
        else if (plo > flo && phi == fhi) at = plo, low = false;
        else if (flo < plo && phi < fhi) at = phi;
        else continue;  // the piece reaches outside the face
        if (faces.size() + 2 > maxfaces) continue;
        int cd = -1;
        for (int x = 0; x < 3; ++x)
          if (face[x] == face[x + 3]) cd = x;
        if (cd < 0 || cd == d) continue;
        Box6 lowh = face, highh = face, line = face;
        lowh[d + 3] = at;
        highh[d] = at;
        line[d] = line[d + 3] = at;
        const hxint n = static_cast<hxint>(faces.size());
        faces.push_back(low ? lowh : highh);
        faces.push_back(low ? highh : lowh);
        items.push_back({line, n + 2, line, n + 1});
        // The item vector may have moved: take the entry again.
        (e == 0 ? items[t].face1 : items[t].face2) = n + 1;
        // Halves already in the list are not added twice.
        for (hxint p = 1; p <= n; ++p)
          if (faces[static_cast<std::size_t>(p - 1)] == faces[static_cast<std::size_t>(n)]) {
            renumber(items, n + 1, p);
            renumber(items, n + 2, n + 1);
            faces[static_cast<std::size_t>(n)] = faces[static_cast<std::size_t>(n + 1)];
            faces.pop_back();
            break;
          }
        const hxint last = static_cast<hxint>(faces.size());
        for (hxint p = 1; p < last; ++p)
          if (faces[static_cast<std::size_t>(p - 1)] == faces.back()) {
            renumber(items, last, p);
            faces.pop_back();
            break;
          }
        for (std::size_t q = 0; q + 1 < items.size(); ++q)
          if (sameitem(items[q], items.back())) {
            items.pop_back();
            break;
          }
      }
    if (faces.size() == nstart) return;
  }
}

namespace {

// The rectangles of one run of r present cells that ends just before cell
// cut of row row (rows of cells start..end - 1 along direction a; rows run
// along b; c the constant direction at index cv).
void facecutrun(hxint start, hxint end, int a, int b, int c, hxint cv, hxint cut, hxint row,
                hxint r, std::vector<Box6>& out) {
  const hxint w = end - start;
  if (w <= 0) return;
  const hxint rem = r - (cut - start);
  hxint g = rem > 0 ? rem / w : 0;
  hxint l = rem - g * w;
  if (g < 0) g = 0;
  if (l < 0) l = 0;
  auto add = [&](hxint a1, hxint a2, hxint b1, hxint b2) {
    Box6 x;
    x[c] = x[c + 3] = cv;
    x[a] = a1;
    x[a + 3] = a2;
    x[b] = b1;
    x[b + 3] = b2;
    out.push_back(x);
  };
  if (l > 0) add(end - l, end, row - g - 1, row - g);
  if (g > 0) add(start, end, row - g, row);
  if (l + g * w < r) add(cut - (r - l - g * w), cut, row, row + 1);
}

}  // namespace

void facecutdeleted(std::vector<Box6>& reduced) {
  std::vector<Box6> kept, added;
  for (const Box6& f : reduced) {
    int c = -1, n = 0;
    for (int d = 0; d < 3; ++d)
      if (f[d] == f[d + 3]) c = d, ++n;
    if (n != 1) {
      kept.push_back(f);
      continue;
    }
    // Cells along a, rows along b: (j, k) for constant i, (i, k) for j,
    // (i, j) for k.
    const int a = c == 0 ? 1 : 0, b = c == 2 ? 1 : 2;
    hxint run = 0;
    bool absent = false;
    std::vector<Box6> rects;
    for (hxint rb = f[b]; rb < f[b + 3]; ++rb)
      for (hxint ra = f[a]; ra < f[a + 3]; ++ra) {
        hxint at[3];
        at[c] = f[c];
        at[a] = ra;
        at[b] = rb;
        hxint v = 0;
        if (bfgetface(c + 1, at[0], at[1], at[2], v)) {
          ++run;
          continue;
        }
        absent = true;
        if (run >= 1) facecutrun(f[a], f[a + 3], a, b, c, f[c], ra, rb, run, rects);
        run = 0;
      }
    if (!absent) {
      kept.push_back(f);
      continue;
    }
    if (run >= 1) facecutrun(f[a], f[a + 3], a, b, c, f[c], f[a], f[b + 3], run, rects);
    added.insert(added.end(), rects.begin(), rects.end());
  }
  kept.insert(kept.end(), added.begin(), added.end());
  if (kept.size() > maxfaces) kept.resize(maxfaces);
  reduced = kept;
}

namespace {

// An interface side as a face: its constant direction, its in-plane
// directions in the order i, j, k and its in-plane extents.
struct Bbside {
  Box6 b{};
  int c = -1, d1 = 0, d2 = 0;
  hxint e1 = 0, e2 = 0;
};

bool bbside(const hxint full[6], Bbside& s) {
  for (int w = 0; w < 6; ++w) s.b[static_cast<std::size_t>(w)] = full[w];
  for (int d = 0; d < 3; ++d)
    if (s.b[d] > s.b[d + 3]) std::swap(s.b[d], s.b[d + 3]);
  s.c = facedirs3(s.b, s.d1, s.d2);
  if (s.c < 0) return false;
  s.e1 = s.b[s.d1 + 3] - s.b[s.d1];
  s.e2 = s.b[s.d2 + 3] - s.b[s.d2];
  return true;
}

// The eight orientations of one interface side against the other: the
// side-B corner of each side-A corner (corners (low, low), (high, low),
// (high, high), (low, high) of the in-plane directions), and whether B's
// first and second directions run the other way and the two are swapped.
constexpr int bbcorner[8][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3},
                                {1, 4, 3, 2}, {4, 3, 2, 1}, {3, 2, 1, 4}, {2, 1, 4, 3}};
constexpr bool bbrev1[8] = {false, true, true, false, false, false, true, true};
constexpr bool bbrev2[8] = {false, false, true, true, false, true, true, false};
constexpr bool bbswap[8] = {false, true, false, true, true, false, true, false};

// Side A's in-plane offsets (t1, t2) as the node of side B under
// orientation o (0-based).
void bbmap(const Bbside& A, const Bbside& B, int o, hxint t1, hxint t2, hxint out[3]) {
  hxint u1 = bbswap[o] ? t2 : t1, u2 = bbswap[o] ? t1 : t2;
  if (bbrev1[o]) u1 = B.e1 - u1;
  if (bbrev2[o]) u2 = B.e2 - u2;
  out[B.c] = B.b[B.c];
  out[B.d1] = B.b[B.d1] + u1;
  out[B.d2] = B.b[B.d2] + u2;
  (void)A;
}

// Side B's node as side A's in-plane offsets under orientation o.
void bbunmap(const Bbside& B, int o, const hxint n[3], hxint& t1, hxint& t2) {
  hxint u1 = n[B.d1] - B.b[B.d1], u2 = n[B.d2] - B.b[B.d2];
  if (bbrev1[o]) u1 = B.e1 - u1;
  if (bbrev2[o]) u2 = B.e2 - u2;
  t1 = bbswap[o] ? u2 : u1;
  t2 = bbswap[o] ? u1 : u2;
}

// Two nodes at one place: each coordinate within 1e-6 of the larger of
// the two and of ref, the size of the coordinates of the side they lie on
// (so that a coordinate of 0 meets one that is 0 but for rounding).
bool samepoint(const Nodegrid& g, const hxint a[3], const hxint b[3], double ref) {
  const hxint pa = g.at(a[0], a[1], a[2]), pb = g.at(b[0], b[1], b[2]);
  for (int c = 0; c < 3; ++c) {
    const double u = g.get(c, pa), v = g.get(c, pb);
    if (std::fabs(u - v) > 1e-6 * std::max({std::fabs(u), std::fabs(v), ref})) return false;
  }
  return true;
}

// The orientation (0-based) under which side A's corners are side B's, by
// the interface's mapping word (1-8) or else the first that the current
// positions give; -1 for none, or when the extents do not correspond.
int bborient(const Nodegrid& g, const Bbside& A, const Bbside& B, hxint flag) {
  int o = -1;
  if (flag >= 1 && flag <= 8) {
    o = static_cast<int>(flag - 1);
  } else {
    auto corner = [&](int c, hxint a[3]) {
      a[A.c] = A.b[A.c];
      a[A.d1] = A.b[A.d1] + (c == 1 || c == 2 ? A.e1 : 0);
      a[A.d2] = A.b[A.d2] + (c >= 2 ? A.e2 : 0);
    };
    double ref = 0.0;
    for (int c = 0; c < 4; ++c) {
      hxint a[3];
      corner(c, a);
      const hxint p = g.at(a[0], a[1], a[2]);
      for (int x = 0; x < 3; ++x) ref = std::max(ref, std::fabs(g.get(x, p)));
    }
    for (int q = 0; q < 8 && o < 0; ++q) {
      bool all = true;
      for (int c = 0; c < 4 && all; ++c) {
        hxint a[3], b[3];
        corner(c, a);
        bbmap(A, B, q, c == 1 || c == 2 ? A.e1 : 0, c >= 2 ? A.e2 : 0, b);
        all = samepoint(g, a, b, ref);
      }
      if (all) o = q;
    }
  }
  if (o < 0) return -1;
  const bool fit = bbswap[o] ? (A.e1 == B.e2 && A.e2 == B.e1) : (A.e1 == B.e1 && A.e2 == B.e2);
  return fit ? o : -1;
}

// The overlap of two ordered boxes; false when it is empty.
bool overlap(const Box6& a, const Box6& b, Box6& out) {
  for (int d = 0; d < 3; ++d) {
    out[d] = std::max(a[d], b[d]);
    out[d + 3] = std::min(a[d + 3], b[d + 3]);
    if (out[d] > out[d + 3]) return false;
  }
  return true;
}

bool beyondpoint(const Box6& b) { return b[3] > b[0] || b[4] > b[1] || b[5] > b[2]; }

// The seams of one interface between the faces of the record.
void bbseams(const Nodegrid& g, const std::vector<Box6>& faces, const Bbside& A, const Bbside& B,
             hxint flag, std::vector<Seamitem>& items) {
  const int o = bborient(g, A, B, flag);
  if (o < 0) return;
  for (std::size_t h = 0; h < faces.size(); ++h) {
    Box6 ha;
    if (!overlap(ordered(faces[h]), A.b, ha) || !beyondpoint(ha)) continue;
    for (std::size_t q = 0; q < faces.size(); ++q) {
      Box6 gb;
      if (!overlap(ordered(faces[q]), B.b, gb) || !beyondpoint(gb)) continue;
      // The piece of face q on side B in side A's plane, against face h's.
      hxint lo[3] = {gb[0], gb[1], gb[2]}, hi[3] = {gb[3], gb[4], gb[5]};
      hxint s1, s2, r1, r2;
      bbunmap(B, o, lo, s1, s2);
      bbunmap(B, o, hi, r1, r2);
      Box6 m{};
      m[A.c] = m[A.c + 3] = A.b[A.c];
      m[A.d1] = A.b[A.d1] + std::min(s1, r1);
      m[A.d1 + 3] = A.b[A.d1] + std::max(s1, r1);
      m[A.d2] = A.b[A.d2] + std::min(s2, r2);
      m[A.d2 + 3] = A.b[A.d2] + std::max(s2, r2);
      Box6 ia;
      if (!overlap(m, ha, ia) || linedir(ia) < 0) continue;
      int ext = 0;
      for (int d = 0; d < 3; ++d) ext += ia[d + 3] > ia[d] ? 1 : 0;
      if (ext != 1) continue;
      // The same box on side B, its corners in the order of side A's.
      Box6 ib{};
      hxint n1[3], n2[3];
      bbmap(A, B, o, ia[A.d1] - A.b[A.d1], ia[A.d2] - A.b[A.d2], n1);
      bbmap(A, B, o, ia[A.d1 + 3] - A.b[A.d1], ia[A.d2 + 3] - A.b[A.d2], n2);
      for (int d = 0; d < 3; ++d) ib[d] = n1[d], ib[d + 3] = n2[d];
      if (ib == ia) continue;
      items.push_back({ia, static_cast<hxint>(h) + 1, ib, static_cast<hxint>(q) + 1});
    }
  }
}

}  // namespace

void seamsfrombb(const Nodegrid& g, const std::vector<Box6>& faces, std::vector<Seamitem>& items) {
  items.clear();
  // The walks load the record buffer: the caller's record comes back.
  const Precbufkeep keepcaller;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    hxint red[6], full[6];
    pbregion(red);
    Bbside A, B;
    if (!regionfull(red, full) || !bbside(full, B)) continue;
    const hxint iface = pb(Bbw::iface), seq = pb(Bbpairw::masterseq), flag = pb(Bbw::mapflag);
    bool found = false;
    {
      const Precbufkeep keep;
      for (const Precitem side : precwalk(Plist::bb)) {
        if (side.number != seq || pb(Bbw::iface) != iface) continue;
        hxint ra[6], fa[6];
        pbregion(ra);
        found = regionfull(ra, fa) && bbside(fa, A);
        break;
      }
    }
    if (found) bbseams(g, faces, A, B, flag, items);
  }
}

void seamnodes(const Nodegrid& g, const std::vector<Box6>& faces,
               const std::vector<Seamitem>& items, hxint s, std::vector<Jvrecord>& recs) {
  for (const Seamitem& t : items) {
    const int d = linedir(t.box1), d2 = linedir(t.box2);
    if (d < 0 || d2 < 0) continue;
    const Box6& fa = faces[static_cast<std::size_t>(t.face1 - 1)];
    const Box6& fb = faces[static_cast<std::size_t>(t.face2 - 1)];
    // The steps into each face across the seam.
    hxint f1[3] = {}, f2[3] = {};
    bool ok1 = false, ok2 = false;
    for (int x = 0; x < 3; ++x) {
      if (x != d) {
        const hxint a = inward(fa, x, t.box1[x]);
        if (a != 0) f1[x] = a * s, ok1 = true;
      }
      if (x != d2) {
        const hxint b = inward(fb, x, t.box2[x]);
        if (b != 0) f2[x] = b * s, ok2 = true;
      }
    }
    if (!ok1 || !ok2) continue;
    // The step along the seam in each entry: across an interface the
    // second may run along another direction, or down.
    hxint e[3] = {}, e2[3] = {};
    e[d] = s;
    e2[d2] = t.box2[d2 + 3] >= t.box2[d2] ? s : -s;
    // Ring entries: (0 the seam, 1 the first face, 2 the second; the steps
    // along the seam).
    const int ring[8][2] = {{2, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 0}};
    for (hxint v = t.box1[d] + s; v <= t.box1[d + 3] - s; v += s) {
      hxint nd[3] = {t.box1[0], t.box1[1], t.box1[2]}, n2[3] = {t.box2[0], t.box2[1], t.box2[2]};
      nd[d] = v;
      for (int x = 0; x < 3; ++x) n2[x] += e2[x] / s * (v - t.box1[d]);
      if (fixednode(g, nd[0], nd[1], nd[2])) continue;
      Jvrecord r;
      setijk(r.node, nd[0], nd[1], nd[2]);
      r.m = 8;
      bool ok = true;
      for (int m = 0; m < 8; ++m) {
        const bool second = ring[m][0] == 2;
        const hxint* at = second ? n2 : nd;
        const hxint* f = ring[m][0] == 1 ? f1 : (second ? f2 : nullptr);
        const hxint* step = second ? e2 : e;
        for (int x = 0; x < 3; ++x) r.ring[m][x] = at[x] + (f ? f[x] : 0) + ring[m][1] * step[x];
        ok = ok && inside(g, r.ring[m]);
      }
      if (!ok) continue;
      r.face = t.face1;
      r.oface[0] = t.face2;
      // The node's position in the second entry, moved with it.
      if ((n2[0] != nd[0] || n2[1] != nd[1] || n2[2] != nd[2]) && !fixednode(g, n2[0], n2[1], n2[2]))
        setijk(r.other[0], n2[0], n2[1], n2[2]);
      recs.push_back(r);
    }
  }
}

namespace {

// One entry of the chain of faces around a vertex V: the seam crossed, as
// the piece in the face before it (fa) and the piece in the face after it
// (fb), both stored so that they start at V.
struct Jvlink {
  hxint fa = 0;
  Box6 pa{};
  hxint fb = 0;
  Box6 pb{};
};

// The face boxes of one vertex: the caller's list (slots 1..n) and the
// regions this vertex adds behind it (slots n + 1 ...), which live only
// while the vertex is treated.
struct Jvfaces {
  const std::vector<Box6>& list;
  std::vector<Box6> extra;
  hxint n() const { return static_cast<hxint>(list.size()); }
  hxint count() const { return n() + static_cast<hxint>(extra.size()); }
  const Box6* at(hxint f) const {
    if (f < 1 || f > count()) return nullptr;
    return f <= n() ? &list[static_cast<std::size_t>(f - 1)]
                    : &extra[static_cast<std::size_t>(f - n() - 1)];
  }
};

// The box stored to start at V; false when V is neither of its ends.
bool fromv(const Box6& b, const hxint* V, Box6& out) {
  if (b[0] == V[0] && b[1] == V[1] && b[2] == V[2]) {
    out = b;
    return true;
  }
  if (b[3] == V[0] && b[4] == V[1] && b[5] == V[2]) {
    out = {b[3], b[4], b[5], b[0], b[1], b[2]};
    return true;
  }
  return false;
}

hxint piecelen(const Box6& b) {
  hxint l = 0;
  for (int d = 0; d < 3; ++d) l += b[d + 3] > b[d] ? b[d + 3] - b[d] : b[d] - b[d + 3];
  return l;
}

// Two faces that meet V in the same corner: both in a plane through V of
// the same constant direction, and in each in-plane direction both with
// their low end at V or both with their high end.
bool jvsamecorner(const Box6& f, const Box6& g, const hxint* V) {
  int a = 0, b = 0, a2 = 0, b2 = 0;
  const int cd = facedirs3(f, a, b);
  if (cd < 0 || facedirs3(g, a2, b2) != cd) return false;
  if (f[cd] != V[cd] || g[cd] != V[cd]) return false;
  for (const int x : {a, b}) {
    const bool low = f[x] == V[x] && g[x] == V[x];
    const bool high = f[x + 3] == V[x] && g[x + 3] == V[x];
    if (!low && !high) return false;
  }
  return true;
}

// The direction away from V of a piece with an end at V: axis and sign;
// false when V is not one of its ends.
bool away(const Box6& b, const hxint* V, int& ax, hxint& sg) {
  ax = linedir(b);
  if (ax < 0) return false;
  for (int x = 0; x < 3; ++x)
    if (x != ax && b[x] != V[x]) return false;
  // The way from V to the piece's other end, whichever order its corners
  // are stored in.
  if (V[ax] == b[ax]) sg = b[ax + 3] > b[ax] ? 1 : -1;
  else if (V[ax] == b[ax + 3]) sg = b[ax] > b[ax + 3] ? 1 : -1;
  else return false;
  return true;
}

// A box with its corners exchanged.
Box6 reversed(const Box6& b) { return {b[3], b[4], b[5], b[0], b[1], b[2]}; }

// The walk around V from the face of entry 1 of item t0: out of the
// current face through another seam at V, across it, and on until the
// start seam brings it back. A seam is looked for first among the items
// of the current face itself; with wide, when there is none, among the
// items of a face that meets V in the same corner (a face beside its split
// halves). Across a seam of an interface the vertex takes the place of
// the corresponding corner of the other side's piece, and the walk goes
// on there. True when the chain closes at V.
bool jvwalk(const Jvfaces& fs, const std::vector<Seamitem>& items, hxint t0, const hxint* V,
            bool wide, std::vector<Jvlink>& chain) {
  chain.clear();
  const hxint nitems = static_cast<hxint>(items.size());
  hxint face = items[static_cast<std::size_t>(t0)].face1, in = t0;
  // The vertex in the current face and the piece the walk came in by.
  Box6 inpiece{};
  if (!fromv(items[static_cast<std::size_t>(t0)].box1, V, inpiece)) return false;
  hxint cv[3] = {V[0], V[1], V[2]};
  while (chain.size() < 8) {
    int inax = 0;
    hxint insg = 0;
    away(inpiece, cv, inax, insg);
    hxint next = -1;
    int side = 0;
    const Box6* cur = fs.at(face);
    for (int level = 0; level < (wide ? 2 : 1) && next < 0; ++level)
      for (hxint u = 0; u < nitems && next < 0; ++u) {
        if (u == in) continue;
        const Seamitem& it = items[static_cast<std::size_t>(u)];
        int sd = 0;
        if (level == 0) {
          if (it.face1 != face && it.face2 != face) continue;
          sd = it.face1 == face ? 1 : 2;
        } else {
          const Box6* f1 = fs.at(it.face1);
          const Box6* f2 = fs.at(it.face2);
          if (cur == nullptr) break;
          if (f1 != nullptr && jvsamecorner(*cur, *f1, cv)) sd = 1;
          else if (f2 != nullptr && jvsamecorner(*cur, *f2, cv)) sd = 2;
          else continue;
        }
        int a = 0;
        hxint sgn = 0;
        if (!away(sd == 1 ? it.box1 : it.box2, cv, a, sgn)) continue;
        if (a == inax && sgn == insg) continue;  // the same way as the seam it came by
        next = u;
        side = sd;
      }
    if (next < 0) return false;
    const Seamitem& it = items[static_cast<std::size_t>(next)];
    Jvlink l;
    l.fa = side == 1 ? it.face1 : it.face2;
    l.fb = side == 1 ? it.face2 : it.face1;
    // The two boxes of an item have their corners in corresponding order:
    // the other side's piece is taken the same way round.
    const Box6& here = side == 1 ? it.box1 : it.box2;
    const Box6& there = side == 1 ? it.box2 : it.box1;
    if (!fromv(here, cv, l.pa)) return false;
    l.pb = l.pa == here ? there : reversed(there);
    chain.push_back(l);
    face = l.fb;
    in = next;
    inpiece = l.pb;
    setijk(cv, l.pb[0], l.pb[1], l.pb[2]);
    if (next == t0)
      return face == items[static_cast<std::size_t>(t0)].face1 && cv[0] == V[0] && cv[1] == V[1] && cv[2] == V[2];
  }
  return false;
}

// A T-junction: the vertex lies inside a side of the first entry's face
// (or, when not, of the face on the entry's other side, where it may lie at
// another place across an interface). That face is cut at V
// across the side: the low half along the side becomes slot n + 1, the
// high half n + 2, the cut line is the seam between them, and the chain
// gets the halves in place of the face, one entry longer. False when the
// cut cannot be made (the vertex then gets no record); a chain without such
// a face is left as it is. The cut is made at V only, never at the far end
// of the entry's piece when that end lies inside the side: a line across
// the face there misses V, and one half would not reach it; the far end is
// walked as a vertex of its own.
bool jvcutjunction(Jvfaces& fs, std::vector<Jvlink>& chain) {
  for (int side = 0; side < 2; ++side) {
    const hxint F = side == 0 ? chain[0].fa : chain[0].fb;
    const Box6& P = side == 0 ? chain[0].pa : chain[0].pb;
    // The vertex in that face: where its piece starts.
    const hxint V[3] = {P[0], P[1], P[2]};
    const Box6* fp = fs.at(F);
    if (fp == nullptr) return false;
    const Box6 f = *fp;
    int x = -1;
    for (int y = 0; y < 3; ++y)
      if (f[y] < V[y] && V[y] < f[y + 3]) x = y;
    if (x < 0) continue;
    int a = 0, b = 0;
    const int cd = facedirs3(f, a, b);
    const int d = linedir(P);
    if (cd < 0 || d != x) return false;  // the piece does not run along the face's side
    const int e = 3 - cd - d;
    if (V[e] != f[e] && V[e] != f[e + 3]) return false;
    if (fs.count() + 2 > static_cast<hxint>(maxfaces)) return false;
    Box6 low = f, high = f;
    low[d + 3] = V[d];
    high[d] = V[d];
    fs.extra.push_back(low);
    fs.extra.push_back(high);
    const hxint nlow = fs.count() - 1, nhigh = fs.count();
    const hxint hold = std::max(P[d], P[d + 3]) == V[d] ? nlow : nhigh;
    const hxint other = hold == nlow ? nhigh : nlow;
    Jvlink cut;
    cut.pa = {V[0], V[1], V[2], V[0], V[1], V[2]};
    cut.pa[e + 3] = V[e] == f[e] ? f[e + 3] : f[e];
    cut.pb = cut.pa;
    std::vector<Jvlink> out;
    if (side == 0) {
      // The chain closes into F through its last entry: that side of the
      // cut is the other half.
      if (chain.back().fb != F) return false;
      chain[0].fa = hold;
      chain.back().fb = other;
      cut.fa = other;
      cut.fb = hold;
      out.push_back(cut);
      out.insert(out.end(), chain.begin(), chain.end());
    } else {
      if (chain.size() < 2 || chain[1].fa != F) return false;
      chain[0].fb = hold;
      chain[1].fa = other;
      cut.fa = hold;
      cut.fb = other;
      out.push_back(cut);
      out.insert(out.end(), chain.begin() + 1, chain.end());
      out.push_back(chain[0]);
    }
    chain = out;
    return true;
  }
  return chain.size() != 2;
}

// Where the two pieces of an entry differ in length, the face of the
// longer one is, for this vertex, only the part that reaches from it along
// that piece as far as the shorter one, and the longer piece is shortened
// to match. The trimmed face takes the slot of an equal region among the
// faces the chain can name, else a new slot behind them; the chain names it
// in place of the whole face. False when the slots run out.
bool jvtrimfaces(Jvfaces& fs, std::vector<Jvlink>& chain) {
  hxint h = fs.n();
  for (const Jvlink& l : chain) h = std::max({h, l.fa, l.fb});
  if (h > fs.count()) return false;
  for (Jvlink& l : chain) {
    const hxint la = piecelen(l.pa), lb = piecelen(l.pb);
    if (la == lb) continue;
    const hxint F = la > lb ? l.fa : l.fb;
    Box6& piece = la > lb ? l.pa : l.pb;
    const hxint len = std::min(la, lb);
    const int d = linedir(piece);
    const Box6* fp = fs.at(F);
    if (d < 0 || fp == nullptr) return false;
    // The piece starts at the vertex, as every piece of the chain.
    const hxint sg = piece[d + 3] > piece[d] ? 1 : -1;
    piece[d + 3] = piece[d] + sg * len;
    Box6 t = *fp;
    t[d] = std::min(piece[d], piece[d + 3]);
    t[d + 3] = std::max(piece[d], piece[d + 3]);
    hxint slot = 0;
    for (hxint p = 1; p <= h && slot == 0; ++p)
      if (const Box6* q = fs.at(p); q != nullptr && *q == t) slot = p;
    if (slot == 0) {
      if (h + 1 > static_cast<hxint>(maxfaces)) return false;
      fs.extra.resize(static_cast<std::size_t>(h - fs.n()));
      fs.extra.push_back(t);
      slot = ++h;
    }
    for (Jvlink& m : chain) {
      if (m.fa == F) m.fa = slot;
      if (m.fb == F) m.fb = slot;
    }
  }
  return true;
}

// The record of a closed chain of three, four or five faces: for each
// face in walk order its diagonal node and the node one step along its
// seam to the next face, both taken round the vertex's place in that face
// (across an interface, another place of the same node); the places that
// differ from the first face's are the record's other positions (a held
// node of an interface or face curve left out). False when the vertex is
// not a corner of every face or a ring node lies outside the part.
bool jvwrite(const Nodegrid& g, const Jvfaces& fs, const std::vector<Jvlink>& chain, hxint s, Jvrecord& r) {
  const int c = static_cast<int>(chain.size());
  const Box6& p0 = chain[0].pa;
  setijk(r.node, p0[0], p0[1], p0[2]);
  r.m = 2 * c;
  int others = 0;
  for (int f = 0; f < c; ++f) {
    const Box6* fb = fs.at(chain[static_cast<std::size_t>(f)].fa);
    int a = 0, b = 0;
    if (fb == nullptr || facedirs3(*fb, a, b) < 0) return false;
    // The seam's piece starts at the vertex: its far end gives the way.
    const Box6& pc = chain[static_cast<std::size_t>(f)].pa;
    const hxint V[3] = {pc[0], pc[1], pc[2]};
    const hxint sa = inward(*fb, a, V[a]), sb = inward(*fb, b, V[b]);
    if (sa == 0 || sb == 0) return false;
    bool known = V[0] == r.node[0] && V[1] == r.node[1] && V[2] == r.node[2];
    for (int o = 0; o < others && !known; ++o)
      known = V[0] == r.other[o][0] && V[1] == r.other[o][1] && V[2] == r.other[o][2];
    if (!known && others < 4 && !fixednode(g, V[0], V[1], V[2])) {
      setijk(r.other[others], V[0], V[1], V[2]);
      r.oface[others++] = chain[static_cast<std::size_t>(f)].fa;
    }
    const int ax = linedir(pc);
    if (ax < 0) return false;
    const hxint sg = pc[ax + 3] > pc[ax] ? 1 : -1;
    hxint* dg = r.ring[2 * f];
    for (int x = 0; x < 3; ++x) dg[x] = V[x];
    dg[a] += sa * s;
    dg[b] += sb * s;
    hxint* sn = r.ring[2 * f + 1];
    for (int x = 0; x < 3; ++x) sn[x] = V[x];
    sn[ax] += sg * s;
    if (!inside(g, dg) || !inside(g, sn)) return false;
    if (f < 5) r.walk[f] = *fb;
  }
  r.nwalk = std::min(c, 5);
  r.face = chain[0].fa;
  return true;
}

}  // namespace

void relaxkernel3d(const Nodegrid& g, const std::vector<Box6>& faces,
                   const std::vector<Seamitem>& items, hxint s, std::vector<Jvrecord>& recs) {
  // A vertex is done once a record holds it at any of its places.
  std::unordered_set<hxint> done;
  for (const Jvrecord& r : recs) {
    done.insert(g.at(r.node[0], r.node[1], r.node[2]));
    for (const auto& o : r.other)
      if (o[0] > 0) done.insert(g.at(o[0], o[1], o[2]));
  }
  const hxint nitems = static_cast<hxint>(items.size());
  std::vector<Jvlink> chain;
  // The plain walk first, over every vertex; then the vertices it left,
  // walked again across split faces and through T-junctions, so that a
  // vertex the plain walk writes keeps its record.
  for (int pass = 0; pass < 2; ++pass)
    for (hxint t0 = 0; t0 < nitems; ++t0)
      for (int endv = 0; endv < 2; ++endv) {
        const Box6& b0 = items[static_cast<std::size_t>(t0)].box1;
        const hxint V[3] = {b0[endv * 3], b0[endv * 3 + 1], b0[endv * 3 + 2]};
        if (V[0] < 1 || V[1] < 1 || V[2] < 1 || V[0] > g.ni || V[1] > g.nj || V[2] > g.nk)
          continue;
        const hxint pv = g.at(V[0], V[1], V[2]);
        if (done.count(pv) != 0) continue;
        Jvfaces fs{faces, {}};
        if (!jvwalk(fs, items, t0, V, pass == 1, chain)) continue;
        if (pass == 1 && !jvcutjunction(fs, chain)) continue;
        if (!jvtrimfaces(fs, chain)) continue;
        if (chain.size() < 3 || chain.size() > 5) continue;
        if (fixednode(g, chain[0].pa[0], chain[0].pa[1], chain[0].pa[2])) continue;
        Jvrecord r;
        if (!jvwrite(g, fs, chain, s, r)) continue;
        recs.push_back(r);
        done.insert(g.at(r.node[0], r.node[1], r.node[2]));
        for (const auto& o : r.other)
          if (o[0] > 0) done.insert(g.at(o[0], o[1], o[2]));
      }
}

void jvmark(const std::vector<Jvrecord>& recs) {
  const hxint ni = idxtab.nred[0], nj = idxtab.nred[1], nk = idxtab.nred[2];
  const hxint need = (ni * nj * nk + 63) / 64;
  if (need < 1 || walen(wa::smoothbits) < need) return;
  std::int64_t* bits = wordptr(wabase(wa::smoothbits));
  auto mark = [&](const hxint* t) {
    hxint ri = 0, rj = 0, rk = 0;
    redindex(t[0], t[1], t[2], ri, rj, rk);
    if (ri < 1 || rj < 1 || rk < 1 || ri > ni || rj > nj || rk > nk) return;
    auto full = [](int d, hxint r) {
      const hxint v = idxtab.red[d][r - 1];
      return v < 0 ? -v : v;
    };
    if (full(0, ri) != t[0] || full(1, rj) != t[1] || full(2, rk) != t[2]) return;
    bfput1(bits, ((rk - 1) * nj + (rj - 1)) * ni + (ri - 1), 1);
  };
  for (const Jvrecord& r : recs) {
    mark(r.node);
    for (const auto& o : r.other)
      if (o[0] > 0) mark(o);
  }
}

hxint bbregionhas(hxint i, hxint j, hxint k) {
  // The walks use the record buffer: the caller's record is put back.
  const Precbufkeep keep;
  auto holds = [&] { return curregfull() && pbholds(i, j, k); };
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb))
    if (pb(Bbw::side) == 2 && pb(Bbw::samepart) != 1 && holds()) return -1;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb))
    if (holds()) return -1;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::curves))
    if (pb(Curvew::kind) == attkind::curf && holds()) return -1;
  return 0;
}

}  // namespace hx
