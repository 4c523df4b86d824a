// The joint table: the joint definitions of "jd" (kind, penalty, the
// constraint masks of a shared constraint, repeated over consecutive
// numbers), the nodes that the joint-node commands put in their slots, the
// list of "jtinfo", and the packing of the shared constraints' nodes that
// the pictures and the decks read.
#pragma once

#include <array>
#include <span>

#include "core/types.h"

namespace hx {

// A joint record: word 1 the kind (1 spherical, 2 revolute, 3 cylindrical,
// 4 planar, 5 universal, 6 translational, 10 a shared constraint, 11 the
// kind "sw" sets; 0 undefined), words 2 to 17 the node numbers of local
// nodes 1 to 16 (0 none), word 18 the rotational and word 19 the
// translational constraint mask (x 4, y 2, z 1), word 20 the node count of
// a shared constraint in the packed records. Beside it a penalty pair:
// word 1 the relative penalty stiffness, word 2 copied with the joint.
//
// The records keep the slots as the joint-node commands filled them; the
// readers (the decks, the pictures) read the packed records, where a shared
// constraint's nodes stand at the front. Packing the records themselves
// would move a node into a slot that a later "jt" fills again, and the
// node would be lost.
inline constexpr hxint jointcount = 300, jointwords = 20, jointslots = 16;
enum class Jointkind : hxint { shared = 10, spotweld = 11 };
struct Jointtable {
  std::array<hxint, jointcount * jointwords> rec{};
  std::array<hxint, jointcount * jointwords> packed{};  // as of the last jointpack
  std::array<double, 2 * jointcount> penalty{};
  hxint njoints = 0;   // the highest joint number in use
  hxint nsharedc = 0;  // the shared constraints counted by the last jointpack
  // Word k (1..20) of joint j (1..300).
  hxint word(hxint j, hxint k) const { return rec[static_cast<std::size_t>(jointwords * (j - 1) + k - 1)]; }
};
namespace analysis {
inline Jointtable jointtable;  // the mutable instance: analysis/ only
}
inline const Jointtable& jointtable = analysis::jointtable;

// Whether joint n is defined (its kind word is set); false outside 1..300.
bool jointdefined(hxint n);
// Node slot m (1..16) of joint n (1..300) takes node; the node of a slot
// (0 none). Numbers outside the table store and give nothing.
void jointnodeput(hxint n, hxint m, hxint node);
hxint jointnode(hxint n, hxint m);

// "jd": the joint number, then its options up to ";".
void jdcmd();
// "jtinfo": the defined joints listed. A node word k prints as map[k - 1]
// when the map holds it (the merge phase passes the merged numbers of its
// rows), as stored otherwise (the other phases pass no map).
void jointlist(std::span<const hxint> map);
// The packed records made from the records: every shared constraint's
// positive node words moved to the front in order, the words behind them
// cleared, their count in word 20; nsharedc counts the shared constraints.
void jointpack();

// Joint n (1..300) of a read deck: its kind and penalty, nodes[q] in slot
// q + 1 where it is 1 or more (the other slots as they were); the count of
// joints raised to n.
void jointread(hxint n, hxint kind, double penalty, const hxint (&nodes)[6]);
// The whole table put back (a withdrawn part's joints).
void jointtablerestore(const Jointtable& t);

// The per-run reset (registered at start-up by analysis/hooks).
void jointdefsreset();

}  // namespace hx
