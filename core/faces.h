// A face of a solid, one table for every reader and writer: the faces of
// the stored brick record (a face condition's face word, a builder's flag
// face, their corners, mid-sides and centres), the faces of each true
// shape in core/brickshape's canonical orders (tetrahedron, pyramid,
// wedge, hexahedron, of either order), each face's number in the formats
// that name one (ABAQUS's S1..S6 and P1..P6, PATRAN's face numbers,
// NASTRAN's PLOAD4 grids G1 and G34), and the values a pressure face
// record holds at its corners with their mean. A mend of a face's meaning
// here reaches every deck.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// ---- The faces of the stored brick record (8- and 20-node alike).

// The builders' flag faces: face f (1 to 6) is bit f - 1 of the flag word
// (face 1 the value 1, face 6 the value 32), its corners (positions 1-8 of
// the brick record) go around it with the outward normal. On a cell of
// orientation 1 face 1 is i-high, 2 i-low, 3 j-high, 4 j-low, 5 k-high, 6
// k-low.
inline constexpr int brickfacecorners[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7},
                                               {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
// The centre node of flag face f of a 27-node brick: its position (23-28)
// in the 20-node brick record.
inline constexpr int brickfacecentres[6] = {24, 23, 26, 25, 28, 27};

// The face words 1 to 6 of a face condition's record (Fc4w::face,
// Fc8w::face) and the face codes "lb1" to "lb6": the sides of a block
// k-low, j-low, i-high, j-high, i-low, k-high. Their corners (positions 1-8
// of the brick record) around the outward normal; of a 20- or 27-node
// brick the mid-side node of the edge from each corner to the next and the
// record word (from 1) of the face's centre.
inline constexpr int brickwordcorners[6][4] = {{4, 3, 2, 1}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                               {3, 4, 8, 7}, {1, 5, 8, 4}, {5, 6, 7, 8}};
inline constexpr int brickwordmids[6][4] = {{11, 10, 9, 12}, {9, 18, 13, 17}, {10, 19, 14, 18},
                                            {11, 20, 15, 19}, {17, 16, 20, 12}, {13, 14, 15, 16}};
inline constexpr int brickwordcentres[6] = {27, 25, 24, 26, 23, 28};
// The flag face of each face word, and the face word of each flag face.
inline constexpr int brickwordflag[6] = {6, 4, 1, 3, 2, 5};
inline constexpr int brickflagword[6] = {3, 5, 4, 2, 6, 1};

// The stored position (from 1) of the mid-side node of the edge between
// record corners a and b of a 20-node brick: bottom edges 9-12, top edges
// 13-16, vertical edges 17-20; 0 for no edge.
int brickedgemid(int a, int b);

// ---- The faces of the true shapes.

// A shape by brickdegen's count of its nodes (4 or 10, 5 or 13, 6 or 15,
// 8 or 20), or of its distinct corners; none for any other count.
enum class Solid : std::uint8_t { none, tetra, pyramid, wedge, hexa };
Solid solidofcount(hxint count);
// Its corners and faces.
int solidcornercount(Solid s);
int solidfacecount(Solid s);

// Face f of a shape, its corners by position (from 1) in the canonical
// order, in order round the face (a triangle's fourth 0), the mid-side
// node of the edge from each corner to the next in the quadratic order (a
// triangle's fourth 0), and its number in each format that names a face:
// a hexahedron's faces by face word (its canonical order is the stored
// one), the others' as the reduction of a stored face numbers them
// (output/degen: a wedge's triangles 1-2-3 and 4-5-6, then 1-2-5-4, 1-4-6-3,
// 2-3-6-5; a pyramid's base, then 1-5-2, 2-5-3, 3-5-4, 4-5-1; a
// tetrahedron's 1-2-3, 1-2-4, 2-3-4, 1-3-4).
struct Solidface {
  int n;          // corners: 3 or 4
  int corner[4];
  int mid[4];
  int abaqus;     // ABAQUS's label: Sn of a surface, Pn of a *DLOAD (0: the shape is no ABAQUS element)
  int patran;     // PATRAN's face number of a pressure packet (packet 6)
};
const Solidface& solidface(Solid s, int f);
// The face of a shape whose ABAQUS label or PATRAN number is k: 0 for none.
int solidfaceofabaqus(Solid s, int k);
int solidfaceofpatran(Solid s, int k);

// The face (1 ...) of shape s, its nodes in canonical order (node
// identities), whose distinct corners are those of c (four node
// identities, repeats allowed: a triangle's third again, a collapsed
// brick's face); 0 when they are no face of it.
int solidfaceof(Solid s, const hxint* nodes, const hxint c[4]);

// ---- NASTRAN's PLOAD4 on a solid: G1 a corner of the face; G34 the
// corner diagonal to G1 on a quadrilateral face, on a tetrahedron the
// corner off the face, on another solid's triangle blank or another
// corner of it (a pyramid's triangle: the corner of its base edge with G1,
// which alone names one face).

// Whether G1 and G34 (node identities, 0 blank) name the face of distinct
// corners d (n of them, in order round the face) of a solid of shape s.
// A triangle of a wedge or a pyramid may be named so with a second face:
// the caller takes a face named alone.
bool pload4names(Solid s, const hxint* d, int n, hxint g1, hxint g34);
// The one face of shape s (nodes in canonical order) that G1 and G34 name:
// 0 for none, or for more than one.
int pload4face(Solid s, const hxint* nodes, hxint g1, hxint g34);
// G1 and G34 of face f of shape s (nodes in canonical order), G1 the
// corner first (a corner of the face: on a pyramid's triangle, where
// first is its apex, the first corner of its base edge); G34 0 blank.
void pload4grids(Solid s, const hxint* nodes, int f, hxint first, hxint& g1, hxint& g34);

// ---- The values of a pressure face record: its face value, then the
// values at its four corners (the unset real at the first: none given).

// The values at the corners of the record's five value words w (from its
// face value): the corners' where given, else the face value at each; true
// when the corners' are given.
bool facevalues(const hxint* w, double p[4]);
// The mean of the values p at the corners c (node identities), each
// distinct corner once: a triangle's third, repeated as its fourth, and a
// collapsed face's repeated corners count once.
double facemean(const hxint c[4], const double p[4]);
// Whether the values at the distinct corners differ.
bool facevaries(const hxint c[4], const double p[4]);
// Whether the record's five value words w give values of its corners c
// that differ (a deck of one pressure a face writes their mean, said).
bool facevaluesvary(const hxint* w, const hxint c[4]);
// The face value a record takes of its corner values p: their mean.
// Writes the five value words w (the face's value, then the corners').
void putfacevalues(hxint* w, const hxint c[4], const double p[4]);

}  // namespace hx
