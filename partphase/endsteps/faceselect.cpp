// Face selection helpers: see faceselect.h.
#include "partphase/endsteps/faceselect.h"

#include "core/elemgeom.h"

namespace hx {

namespace {

// Finds the words at the corners of a face and the elements on its two sides, with the local
// number each uses for it. The functions share one description of a face, its lowest corner and
// three offsets, and keep no state between calls. The element lookup runs in a fixed order:
// faceelems reads the map and renumbers for orientation and handedness, then kfaceflip corrects
// faces of constant k from the cells' geometry. faceelemsflip joins the two steps.
constexpr hxint facetab[6][6] = {{1, 2, 3, 4, 5, 6}, {2, 6, 3, 1, 5, 4}, {6, 5, 4, 3, 2, 1},
                                 {2, 5, 6, 3, 1, 4}, {5, 1, 4, 6, 2, 3}, {5, 2, 1, 4, 6, 3}};

// The four corner offsets of a face in its corner order.
void corneroffsets(hxint di, hxint dj, hxint dk, hxint c[4][3]) {
  const hxint zero[3] = {0, 0, 0};
  for (int q = 0; q < 4; ++q)
    for (int d = 0; d < 3; ++d) c[q][d] = zero[d];
  // The offsets are tested in the order i, j, k, and the last branch also takes a face with no
  // zero offset. Offsets 1, 1, 0 give the corners (0,0,0), (1,0,0), (1,1,0), (0,1,0).
  if (di == 0) {
    c[1][1] = dj;
    c[2][1] = dj, c[2][2] = dk;
    c[3][2] = dk;
  } else if (dj == 0) {
    c[1][2] = dk;
    c[2][0] = di, c[2][2] = dk;
    c[3][0] = di;
  } else {
    c[1][0] = di;
    c[2][0] = di, c[2][1] = dj;
    c[3][1] = dj;
  }
}

hxint word(const std::int64_t* a, hxint imax, hxint jmax, hxint i, hxint j, hxint k) {
  // Indices start at 1 and i runs fastest: in a 3 x 3 layer, (2, 1, 2) is word 1 + 3 * (0 + 3 * 1)
  // = 10, counted from 0.
  return a[(i - 1) + imax * ((j - 1) + jmax * (k - 1))];
}

}  // namespace

hxint orfacetab(hxint u, hxint f) {
  if (u < 1 || u > 6 || f < 1 || f > 6) return f;
  return facetab[u - 1][f - 1];
}

void face4words(hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk, const std::int64_t* a,
                hxint imax, hxint jmax, hxint out[4]) {
  hxint c[4][3];
  corneroffsets(di, dj, dk, c);
  for (int q = 0; q < 4; ++q) out[q] = word(a, imax, jmax, i + c[q][0], j + c[q][1], k + c[q][2]);
}

void face8words(hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk, const std::int64_t* a,
                hxint imax, hxint jmax, hxint elemform, hxint out[9]) {
  hxint c[4][3];
  // The doubling happens here, so callers pass offsets of 0 or 1, while faceelems expects them
  // already multiplied by the node step.
  corneroffsets(2 * di, 2 * dj, 2 * dk, c);
  for (int q = 0; q < 4; ++q) out[q] = word(a, imax, jmax, i + c[q][0], j + c[q][1], k + c[q][2]);
  for (int q = 0; q < 4; ++q) {
    // The remainder closes the circuit, so the last mid-node lies between corners 4 and 1. As
    // corner offsets are 0 or 2, half their sum is a whole index.
    const int r = (q + 1) % 4;
    out[4 + q] = word(a, imax, jmax, i + (c[q][0] + c[r][0]) / 2, j + (c[q][1] + c[r][1]) / 2,
                      k + (c[q][2] + c[r][2]) / 2);
  }
  out[8] = elemform == 3 ? word(a, imax, jmax, i + c[2][0] / 2, j + c[2][1] / 2, k + c[2][2] / 2) : 0;
}

Faceelems faceelems(const Elemmap& m, const hxint box[6], hxint i, hxint j, hxint k, hxint di,
                    hxint dj, hxint dk, hxint orient, hxint s, double handed) {
  Faceelems fe;
  int d = 0;  // the direction the face is normal to
  if (di == 0) d = 0;
  else if (dj == 0) d = 1;
  else if (dk == 0) d = 2;
  else return fe;
  static constexpr hxint above[3] = {lface::ilow, lface::jlow, lface::klow};
  static constexpr hxint below[3] = {lface::ihigh, lface::jhigh, lface::khigh};
  const hxint p[3] = {i, j, k};
  bool first = false;
  // The box limits which sides are looked at: for a box of 1..5, position 1 sees only the cell
  // above, 5 only the one below, and 3 both.
  if (p[d] < box[d + 3]) {
    const hxint t = m.at(0, i, j, k);
    // Only positive words count, since the first section also holds the shells of constant i as
    // negative numbers.
    if (t > 0) {
      fe.e1 = t;
      fe.f1 = above[d];
      first = true;
    }
  }
  if (p[d] > box[d]) {
    hxint q[3] = {i, j, k};
    // A cell is stored at its lowest corner, so the one below starts a node step back.
    q[d] -= s;
    const hxint o = m.at(0, q[0], q[1], q[2]);
    if (o > 0) {
      // A lone solid goes into e1 whichever side it is on, so e2 is set only when e1 is a solid
      // too.
      if (first) {
        fe.e2 = o;
        fe.f2 = below[d];
      } else {
        fe.e1 = o;
        fe.f1 = below[d];
        first = true;
      }
    }
  }
  if (!first) {
    // A face's own shell only: a solid word of the first section is a cell
    // outside the block, not this face.
    const hxint w = m.at(d, i, j, k);
    fe.e1 = w < 0 ? w : 0;
    fe.f1 = 1;
  }
  if (orient > 0) {
    if (fe.e1 > 0) fe.f1 = orfacetab(orient, fe.f1);
    if (fe.e2 > 0) fe.f2 = orfacetab(orient, fe.f2);
  }
  // The swap must follow the orientation table. With code 2, face 1 becomes 2 and stays 2; swapped
  // first, it would become 6 and then 4.
  if (handed < 0.0) {
    auto swap16 = [](hxint f) { return f == 1 ? 6 : f == 6 ? 1 : f; };
    if (fe.e1 > 0) fe.f1 = swap16(fe.f1);
    if (fe.e2 > 0) fe.f2 = swap16(fe.f2);
  }
  return fe;
}

void kfaceflip(const Elemmap& m, const Realarr xyz[3], hxint s, hxint i, hxint j, hxint k,
               hxint kmax, Faceelems& fe) {
  if (fe.f1 != 1 && fe.f1 != 6) return;
  auto cellsign = [&](hxint kc) {
    static constexpr hxint corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    double x[8], y[8], z[8];
    for (int n = 0; n < 8; ++n) {
      // Corners lie a node step apart; the offset is counted from 0, while the coordinate arrays
      // are read from 1.
      const hxint at = (i + s * corner[n][0] - 1) + m.imax * ((j + s * corner[n][1] - 1) +
                                                             m.jmax * (kc + s * corner[n][2] - 1));
      x[n] = xyz[0](at + 1);
      y[n] = xyz[1](at + 1);
      z[n] = xyz[2](at + 1);
    }
    return hexcentrejac(x, y, z) < 0.0;
  };
  // The cell is matched by element number, so a neighbour that faceelems left out, for instance
  // beyond the block box, changes nothing.
  auto look = [&](hxint kc) {
    const hxint w = m.at(0, i, j, kc);
    if (fe.e1 > 0 && w == fe.e1) {
      if (cellsign(kc)) fe.f1 = 7 - fe.f1;
    } else if (fe.e2 > 0 && w == fe.e2) {
      if (cellsign(kc)) fe.f2 = 7 - fe.f2;
    }
  };
  // At the top layer no cell starts above the face, and below it the cell must start at 1 or
  // higher: k = 1 has none.
  if (k < kmax) look(k);
  if (k > 1 && k - s >= 1) look(k - s);
}

Faceelems faceelemsflip(const Elemmap& m, const Realarr xyz[3], const hxint box[6], hxint i, hxint j, hxint k,
                        hxint di, hxint dj, hxint dk, hxint orient, hxint s, double handed, hxint kmax) {
  Faceelems fe = faceelems(m, box, i, j, k, di, dj, dk, orient, s, handed);
  // The test on dk is needed because renumbering can give 1 or 6 to a face of another direction,
  // as code 2 does for face 4, and kfaceflip would then turn it.
  if (dk == 0) kfaceflip(m, xyz, s, i, j, k, kmax, fe);
  return fe;
}

}  // namespace hx
