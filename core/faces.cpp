// The faces of the solids and their values: see faces.h.
#include "core/faces.h"

#include <algorithm>
#include <bit>

#include "core/numfield.h"

namespace hx {

namespace {

// Converts between the ways of naming a face of a solid: its number, its corner nodes, another
// format's label, or the grids G1 and G34. The shape lookups go through solidface to one constant
// table, which holds positions from 1 in a shape's node list. Searches by corner therefore map
// those positions through the caller's nodes and compare node identities. The last functions
// handle a pressure record's five words, whose reals are kept as the bits of integers.
struct Shapefaces {
  int corners, count;
  Solidface faces[6];
};

// By Solid (none first). The canonical orders are core/brickshape's:
// hexahedron mid-sides 9-12 the bottom edges, 13-16 the vertical ones,
// 17-20 the top's; wedge 7-9 the first triangle's, 10-12 the joining
// edges, 13-15 the second triangle's; pyramid 6-9 the base's, 10-13 the
// slant edges; tetrahedron (1,2), (2,3), (3,1), (1,4), (2,4), (3,4).
constexpr Shapefaces shapes[] = {
    {0, 0, {}},
    {4, 4,
     {{3, {1, 2, 3, 0}, {5, 6, 7, 0}, 1, 1},
      {3, {1, 2, 4, 0}, {5, 9, 8, 0}, 2, 2},
      {3, {2, 3, 4, 0}, {6, 10, 9, 0}, 3, 3},
      {3, {1, 3, 4, 0}, {7, 10, 8, 0}, 4, 4}}},
    {5, 5,
     {{4, {1, 2, 3, 4}, {6, 7, 8, 9}, 0, 0},
      {3, {1, 5, 2, 0}, {10, 11, 6, 0}, 0, 0},
      {3, {2, 5, 3, 0}, {11, 12, 7, 0}, 0, 0},
      {3, {3, 5, 4, 0}, {12, 13, 8, 0}, 0, 0},
      {3, {4, 5, 1, 0}, {13, 10, 9, 0}, 0, 0}}},
    {6, 5,
     {{3, {1, 2, 3, 0}, {7, 8, 9, 0}, 1, 1},
      {3, {4, 5, 6, 0}, {13, 14, 15, 0}, 2, 2},
      {4, {1, 2, 5, 4}, {7, 11, 13, 10}, 3, 3},
      {4, {1, 4, 6, 3}, {10, 15, 12, 9}, 5, 4},
      {4, {2, 3, 6, 5}, {8, 12, 14, 11}, 4, 5}}},
    {8, 6,
     {{4, {4, 3, 2, 1}, {11, 10, 9, 12}, 1, 3},
      {4, {1, 2, 6, 5}, {9, 14, 17, 13}, 3, 1},
      {4, {2, 3, 7, 6}, {10, 15, 18, 14}, 4, 4},
      {4, {3, 4, 8, 7}, {11, 16, 19, 15}, 5, 2},
      {4, {1, 5, 8, 4}, {13, 20, 16, 12}, 6, 5},
      {4, {5, 6, 7, 8}, {17, 18, 19, 20}, 2, 6}}},
};

// The enumerator's value is the index, so the rows of shapes must stay in the order of Solid.
const Shapefaces& shapeof(Solid s) { return shapes[static_cast<std::size_t>(s)]; }

// The distinct values of c in their order: their count.
int distinct(const hxint c[4], hxint d[4]) {
  // A triangle given as (7, 8, 9, 9) comes out as 7, 8, 9 with a count of 3; entries of d past the
  // count are left unset.
  int n = 0;
  for (int q = 0; q < 4; ++q)
    if (std::find(d, d + n, c[q]) == d + n) d[n++] = c[q];
  return n;
}

}  // namespace

int brickedgemid(int a, int b) {
  static constexpr int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                       {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  // Either direction of an edge matches: (6, 2) meets the entry {2, 6} at k = 9 and gives 18.
  for (int k = 0; k < 12; ++k)
    if ((edges[k][0] == a && edges[k][1] == b) || (edges[k][0] == b && edges[k][1] == a)) return 9 + k;
  return 0;
}

Solid solidofcount(hxint count) {
  switch (count) {
    case 4: case 10: return Solid::tetra;
    case 5: case 13: return Solid::pyramid;
    case 6: case 15: return Solid::wedge;
    case 8: case 20: return Solid::hexa;
    default: return Solid::none;
  }
}

int solidcornercount(Solid s) { return shapeof(s).corners; }
int solidfacecount(Solid s) { return shapeof(s).count; }

// f counts from 1 and must lie within 1 to solidfacecount(s); there is no valid f for Solid::none.
const Solidface& solidface(Solid s, int f) { return shapeof(s).faces[f - 1]; }

namespace {

// The face of a shape whose number of a format (its field of Solidface)
// is k: 0 for none.
int faceofnumber(Solid s, int k, int Solidface::*number) {
  // The test of k against 0 matters for a pyramid, whose faces all carry the number 0: without it
  // k = 0 would name its base.
  for (int f = 1; f <= solidfacecount(s); ++f)
    if (k != 0 && solidface(s, f).*number == k) return f;
  return 0;
}

}  // namespace

int solidfaceofabaqus(Solid s, int k) { return faceofnumber(s, k, &Solidface::abaqus); }
int solidfaceofpatran(Solid s, int k) { return faceofnumber(s, k, &Solidface::patran); }

int solidfaceof(Solid s, const hxint* nodes, const hxint c[4]) {
  hxint d[4];
  const int n = distinct(c, d);
  for (int f = 1; f <= solidfacecount(s); ++f) {
    const Solidface& sf = solidface(s, f);
    // With equal counts of distinct corners, finding every corner of the face in d is enough to
    // make the two sets equal, whatever their order or direction.
    if (sf.n != n) continue;
    bool all = true;
    for (int q = 0; q < n && all; ++q) all = std::find(d, d + n, nodes[sf.corner[q] - 1]) != d + n;
    if (all) return f;
  }
  return 0;
}

bool pload4names(Solid s, const hxint* d, int n, hxint g1, hxint g34) {
  const int at = static_cast<int>(std::find(d, d + n, g1) - d);
  if (g1 == 0 || at == n) return false;
  // The corners run round the face, so two places on is the diagonal one; a quadrilateral is never
  // named by G1 alone.
  if (n == 4) return g34 != 0 && d[(at + 2) % 4] == g34;
  const bool on = g34 != 0 && std::find(d, d + n, g34) != d + n;
  // On a tetrahedron G34 must be off the face, and the one corner off a face settles which face it
  // is.
  if (s == Solid::tetra) return g34 != 0 && !on;
  return g34 == 0 || (on && g34 != g1);
}

int pload4face(Solid s, const hxint* nodes, hxint g1, hxint g34) {
  int found = 0;
  for (int f = 1; f <= solidfacecount(s); ++f) {
    const Solidface& sf = solidface(s, f);
    hxint d[4] = {};
    for (int q = 0; q < sf.n; ++q) d[q] = nodes[sf.corner[q] - 1];
    if (!pload4names(s, d, sf.n, g1, g34)) continue;
    // A second match makes the naming ambiguous. Corner 1 of a pyramid with G34 blank fits both
    // triangles 1-5-2 and 4-5-1, so the answer is 0.
    if (found != 0) return 0;
    found = f;
  }
  return found;
}

void pload4grids(Solid s, const hxint* nodes, int f, hxint first, hxint& g1, hxint& g34) {
  const Solidface& sf = solidface(s, f);
  hxint d[4] = {};
  for (int q = 0; q < sf.n; ++q) d[q] = nodes[sf.corner[q] - 1];
  int at = static_cast<int>(std::find(d, d + sf.n, first) - d);
  // A first that is no corner of the face falls back to the face's first listed corner.
  if (at == sf.n) at = 0;
  g1 = d[at];
  g34 = 0;
  if (sf.n == 4) {
    g34 = d[(at + 2) % 4];
  } else if (s == Solid::tetra) {
    for (int q = 0; q < 4; ++q)
      if (std::find(d, d + 3, nodes[q]) == d + 3) g34 = nodes[q];
  } else if (s == Solid::pyramid) {
    // The triangle's base edge: the corners other than the apex.
    const hxint apex = nodes[4];
    // On face 1-5-2 with first the apex 5, at is 1, so G1 becomes corner 2 and the loop below
    // leaves corner 1 for G34.
    if (g1 == apex) g1 = d[(at + 1) % 3];
    for (int q = 0; q < 3; ++q)
      if (d[q] != apex && d[q] != g1) g34 = d[q];
  }
}

bool facevalues(const hxint* w, double p[4]) {
  // The first corner's word alone decides for all four.
  const bool given = std::bit_cast<double>(w[1]) > unsetreal;
  for (int q = 0; q < 4; ++q) p[q] = std::bit_cast<double>(given ? w[1 + q] : w[0]);
  return given;
}

double facemean(const hxint c[4], const double p[4]) {
  double sum = 0.0;
  int n = 0;
  // A corner counts only where it first appears: nodes (1, 2, 3, 3) with values 3, 6, 9, 9 give 18
  // / 3 = 6. The first corner is always counted, so n is never 0.
  for (int q = 0; q < 4; ++q)
    if (std::find(c, c + q, c[q]) == c + q) sum += p[q], ++n;
  return sum / n;
}

bool facevaries(const hxint c[4], const double p[4]) {
  // Comparing with p[0] alone suffices, since values that all equal it equal each other.
  for (int q = 1; q < 4; ++q)
    if (std::find(c, c + q, c[q]) == c + q && p[q] != p[0]) return true;
  return false;
}

bool facevaluesvary(const hxint* w, const hxint c[4]) {
  double p[4];
  return facevalues(w, p) && facevaries(c, p);
}

void putfacevalues(hxint* w, const hxint c[4], const double p[4]) {
  w[0] = std::bit_cast<hxint>(facemean(c, p));
  for (int q = 0; q < 4; ++q) w[1 + q] = std::bit_cast<hxint>(p[q]);
}

}  // namespace hx
