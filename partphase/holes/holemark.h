// The hole pieces of a part: where each "hole" command (part list 59)
// meets its face in each index block, and the box of index cells its
// cylinder takes there, widened through the blocks behind the face that
// the hole passes through; then the pieces grouped (partphase/holes/holegroups).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "partphase/holes/holegroups.h"

namespace hx {

// The pieces and groups of the part being built.
struct Holestate {
  std::vector<Holepiece> pieces;
  std::vector<Holegroup> groups;
};
namespace partphase {
inline Holestate holestate;  // the mutable instance: partphase/ only
}
inline const Holestate& holestate = partphase::holestate;

// True when the segment p1-p2 meets the infinite solid cylinder of axis
// point c, unit direction n and radius r (a segment inside it too).
bool cylsegcut(const Vec3& p1, const Vec3& p2, const Vec3& c, const Vec3& n, double r);
// True when the face (full indices) can reach the index box: its plane lies
// within the box's range along its normal, or every cell between the plane
// and the box, at the box's low corner, is present; the two overlap in the
// face's own directions.
bool holereach(const hxint box[6], const hxint face[6]);
// The ring of every grouped piece: 12 s points where the hole's cylinder,
// the surface of its face and the plane through the axis and the turned
// reference vector meet; with a cone angle the cone's axis point.
void holerings(std::vector<Holepiece>& pieces, hxint s);
// The part's hole pieces, made over its index blocks in two passes (the
// meeting of each hole with its face, then the blocks behind it), and
// grouped; rf the radial factor of the holes ("rfholes").
void holepieces(double rf);

}  // namespace hx
