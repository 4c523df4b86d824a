// The slave sides of block-boundary interfaces: see bbslave.h.
#include "partphase/interfaces/bbslave.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/linsolve.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/faceoffset.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/bbstore.h"
#include "part/bitgroups.h"
#include "partphase/build/blockelems.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/trservices.h"
#include "partphase/interfaces/trbbclash.h"
#include "part/delflags.h"
#include "part/precstore.h"
#include "transition/driver/trdriver.h"

namespace hx {

namespace {

// Puts the nodes of slave and transition sides onto the stored points of their masters. bbslavemap
// and bbtransmap walk the part's records and pass each usable region in full indices to mapslave,
// which checks the fit, settles the orientation, copies the matching master points through the
// inverse transformation and interpolates the nodes a finer slave has between them. The master's
// counts, corners and points come from work arrays 99, 160 and 46, so the master must have been
// registered first. The records are read through one shared buffer whose region is rewritten in
// place, which fixes the order of the reads in both walks.
constexpr hxint w99 = 27;
constexpr hxint w160 = 12;
constexpr double noval = bigreal;

double r99(hxint n, hxint w) { return wareal(wa::bbif99, w99 * (n - 1) + w); }
hxint i160(hxint n, hxint w) { return waint(wa::bbifint, w160 * (n - 1) + w); }
// Counts are kept as reals, so half is added before truncation: 4.9999 gives 5. This holds for
// non-negative values only.
hxint rounded(double v) { return static_cast<hxint>(v + 0.5); }

// The Cartesian position of node position p.
void cartesian(const Nodegrid& g, hxint p, double out[3]) {
  for (int d = 0; d < 3; ++d) out[d] = g.get(d, p);
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&out[0]), Realout(&out[1]), Realout(&out[2]), 1);
}

// Part to common frame: M is stored by rows and t is added after the rotation. bbtoslave is the
// inverse.
void mapped(const double M[9], const double t[3], const double p[3], double out[3]) {
  for (int d = 0; d < 3; ++d) out[d] = M[3 * d] * p[0] + M[3 * d + 1] * p[1] + M[3 * d + 2] * p[2] + t[d];
}

double dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// Codes at or below -100 stay in their own band: -106 becomes -105, while -6 becomes -5.
hxint heldcode(hxint old) { return old <= -100 ? -105 : -5; }

// The master's point number m (from 0) in the common frame.
void masterpoint(hxint n, hxint m, double p[3]) {
  const hxint a = i160(n, 3), b = i160(n, 4), off = i160(n, 5);
  const hxint ab = a * b;
  // The x, y and z blocks follow one another, a b words each, the first direction fastest. With a
  // = 3, b = 2 the point (2, 2) is m = 4 and lies at off + 5, off + 11 and off + 17.
  p[0] = wareal(wa::surfaces, off + 1 + m);
  p[1] = wareal(wa::surfaces, off + 1 + ab + m);
  p[2] = wareal(wa::surfaces, off + 1 + 2 * ab + m);
}

// Writes the master point into slave position p: its angle is first set to
// the reference angle ref for a cylinder part.
void place(const Nodegrid& g, hxint p, double mp[3], const double Minv[9], const double t[3],
           double ref) {
  // Only out[1] matters on entry: bbtoslave reads it as the reference angle before overwriting it.
  // The call also changes mp, so the caller needs a fresh point for the next node.
  double out[3] = {0.0, ref, 0.0};
  bbtoslave(Minv, t, mp, out);
  for (int d = 0; d < 3; ++d) g.set(d, p, out[d]);
  g.setcode(p, heldcode(g.code(p)));
}

std::string countline(const hxint box[6]) {
  const hxint ni = box[3] - box[0] + 1, nj = box[4] - box[1] + 1, nk = box[5] - box[2] + 1;
  const bool fi = box[0] == box[3], fj = box[1] == box[4], fk = box[2] == box[5];
  // The edge tests come before the face tests, since an edge is flat in two directions and would
  // also pass as a face. A region with no flat direction gives an empty line.
  if (fi && fj) return "   slave side is a k-edge with " + fmti(nk, 6) + " nodes";
  if (fi && fk) return "   slave side is a j-edge with " + fmti(nj, 6) + " nodes";
  if (fj && fk) return "   slave side is a i-edge with " + fmti(ni, 6) + " nodes";
  if (fi) return "   slave side is a jk-face," + fmti(nj, 6) + " by " + fmti(nk, 6);
  if (fj) return "   slave side is a ik-face," + fmti(ni, 6) + " by " + fmti(nk, 6);
  if (fk) return "   slave side is a ij-face," + fmti(ni, 6) + " by " + fmti(nj, 6);
  return "";
}

void incompatible(hxint n, const hxint box[6], bool transition) {
  putmsgtext(std::string(transition ? " error - master and transition sides of boundary "
                                    : " error - master and slave sides of boundary ") +
             fmti(n, 6) + " are incompatible");
  const std::string line = countline(box);
  if (!line.empty()) putmsgtext(line);
  // Reads the master's counts without a check of its own. Callers come here only on result 1,
  // which mapslave returns after it has found the master's record.
  putmsgtext("   master side is " + fmti(rounded(r99(n, 14)), 6) + " by " +
             fmti(rounded(r99(n, 15)), 6));
  inputerr(1);
}

// The steps of one pairing of a master count N with slave intervals e;
// false when the counts are no integer multiple of each other.
bool facesteps(hxint N, hxint e, hxint& master, hxint& slave) {
  // The slave's interval count is scaled by the mesh parameter first, and the steps are taken from
  // that scaled count s. With a scale of 1, N = 9 and e = 4 give s = 5 and master = 2; N = 5 and e
  // = 12 give s = 13 and slave = 3; N = 6 and e = 3 fail, as 5 / 3 truncates to 1 and 3 * 1 + 1 is
  // not 6.
  const hxint s = e > 0 ? e * parmget(parm::meshscale) + 1 : 1;
  master = slave = 1;
  if (1 < s && s < N) {
    master = (N - 1) / (s - 1);
    return N == (s - 1) * master + 1;
  }
  if (s > N && N >= 2) {
    slave = (s - 1) / (N - 1);
    return s == (N - 1) * slave + 1;
  }
  return true;
}

// The four corners of interface n's master side in the common frame, of
// corner set 0 (the first) or another (the second).
void mastercorners(hxint n, hxint set, double c[12]) {
  // Words 2 to 13 hold the first corner set, 16 to 27 the second.
  for (int w = 0; w < 12; ++w) c[w] = r99(n, (set == 0 ? 2 : 16) + w);
}

}  // namespace

hxint bbslaveorient(hxint n, const hxint box[6], const Nodegrid& g, const double t[3], const double M[9],
                    hxint set, bool& poor) {
  double corners[12];
  mastercorners(n, set, corners);
  double best = 0.0, second = 0.0;
  const hxint o = facecorners(corners, box, 2, g, genstate.coordkind, t, M, best, second);
  // The match is poor when the best orientation hardly beats the runner-up: 9.6 against 10 is
  // poor, 9.4 is not. A runner-up still at noval counts as poor too.
  poor = best > 0.95 * second || second >= noval;
  return o;
}

void bbtoslave(const double Minv[9], const double t[3], double p[3], double out[3]) {
  // Subtracts in place, so the caller's p is changed.
  for (int d = 0; d < 3; ++d) p[d] -= t[d];
  // Must be saved here, because the loop below overwrites out[1]. It lets the cylindrical angle
  // come out on the same turn as the reference.
  const double ref = out[1];
  for (int d = 0; d < 3; ++d)
    out[d] = Minv[3 * d] * p[0] + Minv[3 * d + 1] * p[1] + Minv[3 * d + 2] * p[2];
  if (genstate.coordkind == 2) {
    double a = ref;
    cart2cylline(Realout(&out[0]), Realout(&out[1]), Realout(&out[2]), Realarr(&a), 1, 1, 1, 1, 1,
                 1, 0, 0, 1);
  }
}


namespace {

// The placing of one slave region; with write false only its tests, which
// all come before it writes a node, and no warning of a poor orientation.
hxint mapslave(hxint n, const hxint box[6], const Nodegrid& g, const double t[3], const double M[9], hxint set,
               hxint orient, bool write) {
  // Results: 0 placed (or fitting, when write is false), 1 the sides do not fit, 2 the master's
  // data cannot be used, 3 no master. The order of the tests matters: n and the array length are
  // checked before r99 reads the record.
  if (n < 1 || n > bbstorage.highest || walen(wa::bbif99) < w99 * n || r99(n, 1) == 0.0) return 3;
  const hxint n1 = rounded(r99(n, 14)), n2 = rounded(r99(n, 15));
  if (n1 < 1 || n2 < 1) return 2;
  // Counts the directions with more than one node, so 9 by 1 is a line (1) and 9 by 5 a face (2).
  // Equal dimensions guarantee at least two nodes each way in the face branch.
  const hxint mdim = std::min<hxint>(n1 - 1, 1) + std::min<hxint>(n2 - 1, 1);
  hxint sdim = 0;
  for (int d = 0; d < 3; ++d) sdim += box[d] != box[d + 3] ? 1 : 0;
  if (mdim != sdim) return 1;
  double Minv[9];
  // A matrix without an inverse offers no way back to the slave's frame and counts as a misfit.
  if (inv3x3(M, Minv) != 0) return 1;
  // The four blocks behind the offset must lie inside work array 46, or masterpoint would read
  // past its end.
  if (walen(wa::bbifint) < w160 * n ||
      i160(n, 5) + 4 * i160(n, 3) * i160(n, 4) > walen(wa::surfaces))
    return 2;
  double corners[12];
  mastercorners(n, set, corners);

  if (sdim <= 1) {
    const hxint m = std::max({box[3] - box[0], box[4] - box[1], box[5] - box[2]});
    const hxint N = std::max(n1, n2);
    hxint sm = 1, ss = 1;
    // One of the two steps stays 1. A slave of m = 4 intervals on a master of N = 9 nodes takes
    // every second master node (sm = 2); m = 12 on N = 5 matches every third slave node (ss = 3).
    if (m + 1 < N) {
      sm = m > 0 ? (N - 1) / m : 1;
      if (N != m * sm + 1) return 1;
    } else if (N < m + 1) {
      ss = m / (N - 1);
      if ((N - 1) * ss + 1 != m + 1) return 1;
    }
    if (!write) return 0;
    const hxint P = g.at(box[0], box[1], box[2]), Q = g.at(box[3], box[4], box[5]);
    double pp[3], pq[3], tp[3], tq[3];
    cartesian(g, P, pp);
    cartesian(g, Q, pq);
    mapped(M, t, pp, tp);
    mapped(M, t, pq, tq);
    const double* A = &corners[0];
    const double* B = &corners[6];
    // The corners c1 and c3 serve as the master's ends. The slave is walked from whichever end
    // gives the smaller summed distance in the common frame; a tie keeps the forward walk.
    const bool reverse = dist(B, tp) + dist(A, tq) < dist(A, tp) + dist(B, tq);
    const hxint start = reverse ? Q : P;
    // Distance in node positions between neighbours along the line: 1, ni or ni nj, negative for a
    // reversed walk and 0 for a single node.
    const hxint stepwords = m == 0 ? 0
                            : (box[3] != box[0]  ? 1
                               : box[4] != box[1] ? g.ni
                                                  : g.ni * g.nj) *
                                  (reverse ? -1 : 1);
    // Both end angles are taken before the loop, which overwrites the end nodes while later nodes
    // still need their old angles as reference.
    const double a0 = g.get(1, start), a1 = g.get(1, reverse ? P : Q);
    hxint prev = -1;
    for (hxint s = 0; s <= (m / ss); ++s) {
      const hxint p = start + s * ss * stepwords;
      const double f = m > 0 ? static_cast<double>(s * ss) / static_cast<double>(m) : 0.0;
      double mp[3];
      masterpoint(n, s * sm, mp);
      place(g, p, mp, Minv, t, (1.0 - f) * a0 + f * a1);
      // The gap behind p is filled once both its ends are placed. With ss = 3 the two nodes get
      // weights 1/3 and 2/3, in the part's own coordinates, so a cylinder part is interpolated in
      // angle.
      if (ss > 1 && prev >= 0) {
        for (hxint q = 1; q < ss; ++q) {
          const hxint between = prev + q * stepwords;
          const double w = static_cast<double>(q) / static_cast<double>(ss);
          for (int d = 0; d < 3; ++d)
            g.set(d, between, (1.0 - w) * g.get(d, prev) + w * g.get(d, p));
          g.setcode(between, heldcode(g.code(between)));
        }
      }
      prev = p;
    }
    return 0;
  }

  // A face: its constant direction c and open directions u < v.
  const int cdir = box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2);
  // Open directions by constant direction: i gives j and k, j gives i and k, k gives i and j.
  const int u = cdir == 0 ? 1 : 0, v = cdir == 2 ? 1 : 2;
  hxint o = orient;
  if (o == 0) {
    bool poor = false;
    o = bbslaveorient(n, box, g, t, M, set, poor);
    // Silent in a test call, so that a test followed by the real placing warns once.
    if (poor && write) {
      putmsgtext(" warning - poor slave interface # " + fmti(n, 8) + " initial coordinates");
      putmsgtext(" warning   may result in incorrect mapping of slave to master");
    }
  }
  if (o < 1 || o > 8) o = 1;
  // The code says where the master's first node falls and which slave direction its first
  // direction follows. Code 1 starts at low u, low v and runs along u; code 3 starts at high u,
  // low v and runs up v first.
  const bool upu = o == 1 || o == 2 || o == 7 || o == 8;
  const bool upv = o == 1 || o == 2 || o == 3 || o == 4;
  const bool transposed = o == 2 || o == 3 || o == 6 || o == 7;
  const hxint eu = box[u + 3] - box[u], ev = box[v + 3] - box[v];
  // The slave direction the master's first direction runs along, and its
  // intervals; then the second.
  const hxint e1 = transposed ? ev : eu, e2 = transposed ? eu : ev;
  hxint m1 = 1, s1 = 1, m2 = 1, s2 = 1;
  // The counts are compared after the swap: a slave of 5 by 9 nodes with code 2 has e1 = 8 and e2
  // = 4 and fits a master of 9 by 5. Both directions are tested before a node is written, so a
  // misfit leaves the region untouched.
  if (!facesteps(n1, e1, m1, s1) || !facesteps(n2, e2, m2, s2)) return 1;
  if (!write) return 0;
  const hxint stride[3] = {1, g.ni, g.ni * g.nj};
  const hxint u0 = upu ? box[u] : box[u + 3], v0 = upv ? box[v] : box[v + 3];
  const hxint du = upu ? 1 : -1, dv = upv ? 1 : -1;
  // The angles of the four slave corners, for the reference angles.
  hxint cidx[3] = {box[0], box[1], box[2]};
  auto cornerangle = [&](hxint uu, hxint vv) {
    hxint at[3] = {cidx[0], cidx[1], cidx[2]};
    at[u] = uu;
    at[v] = vv;
    return g.get(1, g.at(at[0], at[1], at[2]));
  };
  // Read before the placing loop, which overwrites the corners; every reference angle must come
  // from the old positions.
  const double a11 = cornerangle(box[u], box[v]), a21 = cornerangle(box[u + 3], box[v]),
               a12 = cornerangle(box[u], box[v + 3]), a22 = cornerangle(box[u + 3], box[v + 3]);
  auto slavepos = [&](hxint uu, hxint vv) {
    hxint at[3] = {cidx[0], cidx[1], cidx[2]};
    at[u] = uu;
    at[v] = vv;
    return g.at(at[0], at[1], at[2]);
  };
  (void)stride;
  const bool cylinder = genstate.coordkind == 2;
  // Walk steps over the matched nodes only: 12 intervals at a slave step of 3 give rows 0 to 4.
  const hxint rows2 = (e2 > 0 ? e2 / s2 : 0);
  const hxint rows1 = (e1 > 0 ? e1 / s1 : 0);
  for (hxint r2 = 0; r2 <= rows2; ++r2)
    for (hxint r1 = 0; r1 <= rows1; ++r1) {
      // Slave offsets along the paired directions.
      const hxint o1 = r1 * s1, o2 = r2 * s2;
      const hxint su = transposed ? o2 : o1, sv = transposed ? o1 : o2;
      const hxint uu = u0 + du * su, vv = v0 + dv * sv;
      // Index in the master's stored order, its first direction fastest. With n1 = 9, m1 = 2 and
      // m2 = 1 the step r1 = 1, r2 = 1 takes point 2 + 9 = 11, the third of the second row.
      const hxint mnode = r1 * m1 + n1 * (r2 * m2);
      // The reference angle of a cylinder part's node, from the corners.
      double ref = 0.0;
      if (cylinder) {
        const double fu = eu > 0 ? static_cast<double>(uu - box[u]) / static_cast<double>(eu) : 1.0;
        const double fv = ev > 0 ? static_cast<double>(vv - box[v]) / static_cast<double>(ev) : 1.0;
        // Bilinear in the old corner angles, with fu and fv measured from the low ends of the box
        // whichever way the walk runs.
        ref = (1 - fu) * (1 - fv) * a11 + fu * (1 - fv) * a21 + (1 - fu) * fv * a12 + fu * fv * a22;
      }
      double mp[3];
      masterpoint(n, mnode, mp);
      place(g, slavepos(uu, vv), mp, Minv, t, ref);
    }
  // Coarse cells of a finer slave: the nodes between four matched nodes.
  const hxint stu = transposed ? s2 : s1, stv = transposed ? s1 : s2;
  // The steps are back in u and v terms here. The cells can start at the low corner even after a
  // downward walk, because the matched nodes divide the side evenly: 12 intervals by 3 meet
  // offsets 0, 3, 6, 9, 12 from either end.
  if (stu > 1 || stv > 1) {
    for (hxint cu = box[u]; cu < box[u + 3]; cu += stu)
      for (hxint cv = box[v]; cv < box[v + 3]; cv += stv) {
        const hxint p00 = slavepos(cu, cv), p10 = slavepos(cu + stu, cv);
        const hxint p01 = slavepos(cu, cv + stv), p11 = slavepos(cu + stu, cv + stv);
        for (hxint a = 0; a <= stu; ++a)
          for (hxint b = 0; b <= stv; ++b) {
            // The cell's corners are the matched nodes that the interpolation reads, so they are
            // left alone. Nodes on an edge shared by two cells are computed twice from the same
            // two ends, with the same position up to rounding.
            if ((a == 0 || a == stu) && (b == 0 || b == stv)) continue;
            const double x = static_cast<double>(a) / static_cast<double>(stu);
            const double y = static_cast<double>(b) / static_cast<double>(stv);
            const hxint p = slavepos(cu + a, cv + b);
            for (int d = 0; d < 3; ++d)
              g.set(d, p,
                    (1 - x) * (1 - y) * g.get(d, p00) + x * (1 - y) * g.get(d, p10) +
                        (1 - x) * y * g.get(d, p01) + x * y * g.get(d, p11));
            // p00 has just been placed, so this passes on its held code, -5 or -105.
            g.setcode(p, g.code(p00));
          }
      }
  }
  return 0;
}

}  // namespace

hxint bbmapslave(hxint n, const hxint box[6], const Nodegrid& g, const double t[3],
                 const double M[9], hxint set, hxint orient) {
  return mapslave(n, box, g, t, M, set, orient, true);
}

namespace {

// Moves the nodes of a face region (full indices) of the part along the
// face's normal. The region goes through a copy of its own, which gives the
// same normals as the whole arrays would, without work arrays of the
// part's size.
void offsetregion(const Nodegrid& g, const hxint box[6], const double normal[5]) {
  const hxint ci = box[3] - box[0] + 1, cj = box[4] - box[1] + 1, ck = box[5] - box[2] + 1;
  // An empty region would give a zero or negative count for the buffers below.
  if (ci < 1 || cj < 1 || ck < 1) return;
  const auto count = static_cast<std::size_t>(ci * cj * ck);
  std::vector<double> c[3], c0[3];
  for (int d = 0; d < 3; ++d) c[d].resize(count), c0[d].resize(count);
  // The copy runs i fastest and k slowest, and the loop that writes back must keep the same order
  // to return each node to its own place.
  std::size_t q = 0;
  for (hxint k = box[2]; k <= box[5]; ++k)
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint i = box[0]; i <= box[3]; ++i, ++q)
        for (int d = 0; d < 3; ++d) c[d][q] = g.get(d, g.at(i, j, k));
  faceoffset(c[0].data(), c[1].data(), c[2].data(), c0[0].data(), c0[1].data(), c0[2].data(), ci, cj,
             ck, 1, 1, 1, ci, cj, ck, normal);
  q = 0;
  for (hxint k = box[2]; k <= box[5]; ++k)
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint i = box[0]; i <= box[3]; ++i, ++q)
        for (int d = 0; d < 3; ++d) g.set(d, g.at(i, j, k), c[d][q]);
}

}  // namespace

void bbslavemap(const Nodegrid& g) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    if (pb(Bbw::side) != 2) continue;
    const hxint n = pb(Bbw::iface);
    // Needs the reduced indices still in the buffer, so it comes before curregfull.
    if (!bfregionok(pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1), pb(Regionw::i2),
                    pb(Regionw::j2), pb(Regionw::k2))) {
      putmsgtext(" warning - interface " + fmti(n, 6) + " has deleted regions - interface ignored");
      continue;
    }
    // Kept because bfmarkinner works on reduced indices, while curregfull turns the buffer's
    // region into full ones.
    const hxint red[6] = {pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1),
                          pb(Regionw::i2), pb(Regionw::j2), pb(Regionw::k2)};
    double t[3], M[9];
    for (int w = 0; w < 3; ++w) t[w] = pb(Bbw::shift + w);
    for (int w = 0; w < 9; ++w) M[w] = pb(Bbw::matrix + w);
    const hxint orient = pb(Bbw::mapflag);
    double normal[5];
    for (int w = 0; w < 5; ++w) normal[w] = pb(Bbw::normal + w);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    const hxint result = bbmapslave(n, box, g, t, M, 0, orient);
    // Only a placed region is marked. Result 1 is reported as an input error, and results 2 and 3
    // pass without a message.
    if (result == 0) {
      hxint count = 0;
      bfmarkinner(3, red[0], red[1], red[2], red[3], red[4], red[5], count, 0, 1);
      addnewmarks(count);
    } else if (result == 1) {
      incompatible(n, box, false);
    }
    // Runs after the placing because it shifts the nodes from where they now lie; a zero first
    // word means the record has no offset.
    if (result != 2 && result != 3 && normal[0] != 0.0) offsetregion(g, box, normal);
  }
}

void bbtransmap(const Nodegrid& g) {
  // The plan is made before the loop moves a node, and trsiderefused is asked about its sides
  // further down. The clash test is handed in as a callback that receives the driver's own
  // predicate.
  trplan(trcontext(g), [&](const std::function<bool(hxint)>& placed) { return trbbclashes(g, placed); });
  for (const Precitem item : precwalk(Plist::trbb)) {
    const hxint n = pb(Trbbw::iface);
    double t[3], M[9];
    for (int w = 0; w < 3; ++w) t[w] = pb(Trbbw::shift + w);
    for (int w = 0; w < 9; ++w) M[w] = pb(Trbbw::matrix + w);
    const hxint orient = pb(Trbbw::mapflag);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    // Sides that do not fit their masters are an input error, whatever the
    // transitions would make of them; a side that the transition driver
    // refuses wherever it lies is left where the part puts it, so that its
    // refusal leaves the part as it was.
    if (mapslave(n, box, g, t, M, 0, orient, false) == 1) {
      incompatible(n, box, true);
      continue;
    }
    // Comes after the fit test, so a refused side that does not fit is still reported.
    if (trsiderefused(item.number)) continue;
    (void)bbmapslave(n, box, g, t, M, 0, orient);
  }
}

}  // namespace hx
