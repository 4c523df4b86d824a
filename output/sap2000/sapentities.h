// The entities of the SAP2000 IGES file: a Node (134) per written node, a
// Tabular Data Property (406, form 11) and a Nodal Load/Constraint (418)
// per constrained node, and a Finite Element (136) per live 2-node beam,
// 4-node shell and 8-node brick of its true shape. Their directory and
// parameter lines are collected in memory, in the file's order, while the
// entities are made; the driver (sapwrite) puts them behind the start and
// global lines.
#pragma once

#include <span>
#include <string>

#include "core/brickshape.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/centrenodes.h"

namespace hx {

// The directory and parameter sections being made: their lines (80
// columns, each ended by a newline) and counts. The node of written number
// n has the directory pointer firstnode + 2 (n - 1).
struct Sapsections {
  std::string d, p;
  hxint dcount = 0, pcount = 0;
  hxint firstnode = 0;
  // The first node coordinate whose real no reader takes, named; empty
  // when all fit.
  std::string beyond;
  // The directory pointer of written node n.
  hxint nodeptr(hxint n) const { return firstnode + 2 * (n - 1); }
  // One entity's parameter text (type, parameters, ";"): on as many lines
  // of 64 columns as it needs, each cut after a comma, beside the
  // directory pointer dptr; the number of lines.
  hxint param(std::string_view text, hxint dptr);
};

// The node entities of the written nodes (slots: the node index of each
// written number), their coordinates zeroed by the zero tolerance for the
// file only; sets the first node pointer.
void sapnodes(const Mergedmesh& mesh, std::span<const hxint> slots, Sapsections& s);
// The 406 and 418 entities of each written node of a constraint code.
void sapconstr(const Mergedmesh& mesh, hxint written, Sapsections& s);
// The element entities: the beams, the shells, the solids, numbered 1, 2,
// 3 ... in that order.
void sapelems(const Mergedmesh& mesh, std::span<const hxint> slots, Sapsections& s);

// Shape codes of an 8-node brick by the distinct written numbers of its
// corners: 8 a hexahedron, 7 one with an edge collapsed, 6 a wedge, 4 a
// tetrahedron, 0 not recognised.
namespace sapshape {
inline constexpr int none = 0, tetra = 4, wedge = 6, seven = 7, hexa = 8;
}
// The brick's shape from its corners nd (written numbers) and the
// positions q (1..8) into nd of the element's nodes: a hexahedron turned
// over by the caller; of seven corners the first of the 24 turns whose
// positions 7 and 8 are one node, of six the first whose positions 3 and 7
// and 4 and 8 are, oriented by the centre Jacobian; of four the first
// appearances in right-handed order. Of five, a pyramid, none, q its base
// right-handed then its apex four times; q is 1..8 for any other none.
int sapbrickshape(const hxint nd[8], const Nodexyz& xyz, int q[8]);
// The element of a 4-node shell of corners c (merged numbers; the third
// again for a triangle's): its corners in t, 4 (an LQUAD), 3 (an LTRIA: the
// repeated corner dropped), or 0 for none (two corners across a diagonal
// the same, or two corners at most).
int sapshellcorners(const hxint c[4], hxint t[4]);
// The shells the file has no element for (sapshellcorners), which the
// deck leaves out (attachleftrule).
bool sapshapeleft(const Leftelem& e);

}  // namespace hx
