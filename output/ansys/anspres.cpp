// The ANSYS pressure loads: see anspres.h.
#include "output/ansys/anspres.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/brickshape.h"
#include "core/facekey.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "output/ansys/ansshells.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/pressdir.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The distinct values of four in order of first appearance.
hxint distinct(const hxint c[4], hxint out[4]) {
  hxint n = 0;
  for (int i = 0; i < 4; ++i)
    if (std::find(out, out + n, c[i]) == out + n) out[n++] = c[i];
  return n;
}

struct Tri {
  hxint a, b, c;
  bool operator==(const Tri&) const = default;
};
Tri sorted(hxint a, hxint b, hxint c) {
  facekey3(a, b, c);
  return {a, b, c};
}
struct Quad {
  hxint a, b, c, d;
  bool operator==(const Quad&) const = default;
};
Quad canonical(hxint a, hxint b, hxint c, hxint d) {
  facekey4(a, b, c, d);
  return {a, b, c, d};
}

// The triangle of a face on a collapsed brick: corners 1 and 2 equal give
// (1, 3, 4), the face shifted to 1, 3, 4, 4; corners 2 and 3 equal give
// (1, 2, 4), the face 1, 2, 4, 4; any other the triangle (1, 2, 3).
void facetriangle(hxint f[4]) {
  if (f[0] == f[1]) {
    f[1] = f[2];
    f[2] = f[3];
  } else if (f[1] == f[2]) {
    f[2] = f[3];
  } else {
    return;
  }
  f[3] = f[2];
}

// The faces 1 to 6 of the 8-node solids, by the positions (from 0) of
// their nodes on the element's card, in the order the element's face table
// gives them (J-I-L-K, I-J-N-M, J-K-O-N, K-L-P-O, L-I-M-P, M-N-O-P): an
// SFE's VAL1 to VAL4 are the values at these nodes. A collapsed brick's
// card repeats its nodes (ansfacenum), its faces the same positions.
constexpr int solidfaces[6][4] = {{1, 0, 3, 2}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};

// The number of the face of a proper brick, as written (its layers
// exchanged when swapped), whose corners are the four given: 0 for none.
hxint writtenface(const hxint brick[8], const hxint f[4], bool swapped) {
  hxint w[8];
  for (int j = 0; j < 8; ++j) w[j] = brick[swapped ? (j + 4) % 8 : j];
  const Quad q = canonical(f[0], f[1], f[2], f[3]);
  for (int k = 0; k < 6; ++k) {
    const int* c = solidfaces[k];
    if (q == canonical(w[c[0]], w[c[1]], w[c[2]], w[c[3]])) return k + 1;
  }
  return 0;
}

// The pressures of a record at its corners: the uniform value at all four
// when the first corner value is unset.
void cornerpressures(const hxint* values, hxint uniform, double p[4]) {
  const bool none = values[0] == std::bit_cast<hxint>(unsetreal);
  for (int i = 0; i < 4; ++i) p[i] = std::bit_cast<double>(none ? uniform : values[i]);
}

struct Presblock {
  Ansdeck& d;
  Warnlimit degenerate;  // faces degenfacewarn counted
  Warnlimit lost;        // faces on elements the deck did not write, or of no face number
  Shellsides shells{d.mesh};

  void leftout(const char* why) { lost.warn(std::string(" warning - a pressure load ") + why + ": not written"); }

  bool flipped(hxint number) const {
    const hxint k = number - idoffsets.bricks - 1;
    const std::size_t w = static_cast<std::size_t>(k >> 6);
    return k >= 0 && w < d.elemflip.size() && ((d.elemflip[w] >> (63 - (k & 63))) & 1) != 0;
  }

  void face(const hxint* given, const double p[4], hxint ref, hxint recface, bool eightnode) {
    // A triangle's fourth corner is its third.
    const hxint corners[4] = {given[0], given[1], given[2], given[3] != 0 ? given[3] : given[2]};
    hxint f[4], warn[4];
    for (int i = 0; i < 4; ++i) {
      f[i] = d.index(corners[i]);
      warn[i] = f[i] > 0 ? f[i] + idoffsets.nodes : 0;
    }
    if (std::find(f, f + 4, 0) != f + 4) return leftout("on a node the deck does not write");
    degenfacewarn(warn, degenerate, "pressure load on degenerate face with nodes");
    hxint number = 0, facenum = 1, n = 0;
    // A solid's positive SFE pushes into it: the model's direction by the
    // face's corners.
    int sign = 1;
    if (ref > 0) {
      hxint brick[8];
      if (!eightnode) {
        if (ref > d.mesh.counts.brick8recs) return leftout("on an element the deck does not write");
        Brick8 b{};
        d.mesh.bricks8(ref, 1, &b);
        std::copy(b.nodes, b.nodes + 8, brick);
      } else {
        if (ref > d.mesh.counts.brick20recs) return leftout("on an element the deck does not write");
        hxint rec[29] = {};
        d.mesh.brick20(ref, rec);
        std::copy(rec, rec + 8, brick);
      }
      number = d.writtennum(eightnode ? Anskind::brick20 : Anskind::brick8, ref);
      if (number == 0) return leftout("on an element the deck does not write");
      sign = pressuresign(d.mesh, corners, brick);
      for (hxint& c : brick) c = d.index(c);
      hxint shape = 0, card[8] = {};
      const hxint found = ansfacenum(d, brick, f, n, shape, card);
      if (n < 3) return;
      bool named = true;
      if (shape == 8) {
        // The face of the element as its card writes it (the layers of an
        // inverted 8-node brick exchanged) that holds the corners; the
        // record's own number, exchanged likewise, when none does.
        const bool swapped = !eightnode && flipped(number);
        facenum = writtenface(brick, f, swapped);
        for (int j = 0; j < 8; ++j) card[j] = brick[swapped ? (j + 4) % 8 : j];
        named = facenum != 0;
        if (facenum == 0) facenum = swapped && (recface == 1 || recface == 6) ? 7 - recface : recface;
      } else {
        facenum = found;
      }
      if (facenum < 1 || facenum > 6) return leftout("on a face of no face number of its element");
      // The values at the face's nodes in the order of its element's face
      // table, each the pressure of the record's corner on its node.
      if (named) {
        double v[4] = {};
        for (int k = 0; k < 4; ++k)
          for (int i = 0; i < 4; ++i)
            if (d.index(corners[i]) == card[solidfaces[facenum - 1][k]]) v[k] = signedpressure(p[i], sign);
        return sfe(number, facenum, v);
      }
    } else {
      // A shell numbered -ref.
      number = d.shellnum(-ref, eightnode);
      if (number == 0) return leftout("on an element the deck does not write");
      // A shell's positive pressure of face 1 (I-J-K-L, its bottom) acts
      // along its normal +N, the right-hand rule on I, J, K, L as its EN
      // card writes them (its record's corners in their order, a triangle's
      // turned round): the model's pressure, against the normal of the
      // face's corners, negated where they run round the shell its way.
      sign = -shells.sign(corners, -ref, eightnode);
      hxint c[4];
      n = distinct(f, c);
      if (n < 3) return;
      if (n == 3) {
        // The shell's turn of its corners; a pair across a diagonal stays.
        double t[4] = {};
        anscollapse(f, t, nullptr);
        if (f[2] != f[3]) putmsgtext(" warning - a pressure load segment is degenerate");
      }
    }
    // Each distinct corner takes the pressure of the record's corner on
    // its node, the later corner winning.
    double v[4] = {};
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < 4; ++i)
        if (d.index(corners[i]) == f[j]) v[j] = signedpressure(p[i], sign);
    if (n == 3) v[3] = v[2];
    sfe(number, facenum, v);
  }

  static void sfe(hxint number, hxint facenum, const double v[4]) {
    std::string card = "   SFE," + ansfield(number, 8, "the ELEM field", "the SFE commands") + "," + ansfield(facenum, 1, "the LKEY field", "the SFE commands") + ",PRES,1";
    for (int k = 0; k < 4; ++k) card += "," + ansreal(v[k], 13, 6);
    deckput(card);
  }
};

}  // namespace

hxint ansfacenum(const Ansdeck& d, const hxint brick[8], hxint face[4], hxint& count, hxint& shape, hxint card[8]) {
  hxint c[4];
  count = distinct(face, c);
  shape = 0;
  if (count < 3) return 0;
  bool distinctcorners = true;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < j; ++i) distinctcorners &= brick[i] != brick[j];
  hxint s[20] = {}, flipped = 0;
  shape = distinctcorners ? 8 : brickdegen(Ansxyz(d), brick, 1, s, flipped);
  if (card != nullptr) {
    // The element's card as the solids' block writes a collapsed brick.
    static constexpr int wedge[8] = {0, 1, 2, 2, 3, 4, 5, 5}, tetra[8] = {0, 1, 2, 2, 3, 3, 3, 3};
    for (int j = 0; j < 8; ++j)
      card[j] = shape == 6 ? s[wedge[j]] : shape == 4 ? s[tetra[j]] : brick[j];
  }
  if (shape == 4) {
    facetriangle(face);
    const Tri t = sorted(face[0], face[1], face[2]);
    const Tri faces[] = {sorted(s[0], s[1], s[2]), sorted(s[0], s[1], s[3]), sorted(s[1], s[2], s[3]),
                         sorted(s[0], s[2], s[3])};
    const hxint numbers[] = {1, 2, 3, 5};
    for (int k = 0; k < 4; ++k)
      if (t == faces[k]) return numbers[k];
    return 0;
  }
  if (shape == 6) {
    facetriangle(face);
    if (count == 3) {
      const Tri t = sorted(face[0], face[1], face[2]);
      if (t == sorted(s[0], s[1], s[2])) return 1;
      if (t == sorted(s[3], s[4], s[5])) return 6;
      return 0;
    }
    const Quad q = canonical(face[0], face[1], face[2], face[3]);
    if (q == canonical(s[0], s[1], s[4], s[3])) return 2;
    if (q == canonical(s[1], s[2], s[5], s[4])) return 3;
    if (q == canonical(s[0], s[2], s[5], s[3])) return 5;
    return 0;
  }
  return 0;
}

void anspres(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const Mergedcounts& c = mesh.counts;
  std::vector<hxint> pres4, pres8;
  Presblock b{d, {}, {}};
  for (hxint r = 1; r <= c.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] == fc4pressure) pres4.push_back(r);
  }
  for (hxint r = 1; r <= c.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] == fc4pressure) pres8.push_back(r);
  }
  if (pres4.empty() && pres8.empty()) return;
  deckput("C***     Pressure     ***");
  for (const hxint r : pres4) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    double p[4];
    cornerpressures(rec + 7, rec[6], p);
    b.face(rec, p, rec[Fc4w::brick], rec[16], false);
  }
  for (const hxint r : pres8) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    double p[4];
    cornerpressures(rec + 12, rec[11], p);
    b.face(rec, p, rec[Fc8w::brick], rec[25], true);
  }
  b.degenerate.close(" There were " + msgi(b.degenerate.count(), 9) + " pressure warning conditions");
  b.lost.close(" There were " + msgi(b.lost.count(), 9) + " pressure loads not written");
}

}  // namespace hx
