// Regions, cells and repeated region commands: a region is a box of reduced
// indices (minimum i, j, k, maximum i, j, k) read into idxtab.regin.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

struct Tokenplace;

// The entered copy (as last read) and the last-used copy (as last read or
// repeated) for "+" and "+o".
struct Regsave {
  hxint entered[6] = {};
  hxint lastused[6] = {};
};
namespace part {
inline Regsave regsave;  // the mutable instance: part/ only
}
inline const Regsave& regsave = part::regsave;

// The report of reduced index v of direction d (0 i, 1 j, 2 k) outside
// range ("1 to 3"), the caret at bad: region indices count the numbers of
// the part's index lists, which a user may take for node indices.
void idxrangeerror(const Tokenplace& bad, int d, hxint v, std::string_view range);

// Reads or repeats a region into regin. Unless mode is 1 each direction's
// two indices are put in increasing order. status 0, 1 on end of input or
// an error (reported here).
void readregion(hxint mode, hxint& status);
// The offset or switch step of a repeated region.
void regionoffset(hxint& status);
// One node position: 0 in a direction means its whole range.
void readijk(hxint& status);
// One cell layer (positive v: v..v+1) or plane (negative v: at v).
void readcell(hxint& status);
// Exactly one flag set by the number of directions in which the maximum
// exceeds the minimum: none a point, one an edge, two a face, three a volume.
void regiontype(const hxint* region, hxint& point, hxint& edge, hxint& face, hxint& volume);
// "  reduced indices i=   1 to   2, j=   1 to   1, k=   1 to   1": the
// second line of the messages that name a region r of a part.
std::string redregiontext(const hxint r[6]);

// Whether the points or edges of a command meet the part's index blocks
// (list 2 of the part-record store): form 1 the region in regin, form 2 the
// current progression. The first block hit sets onface (a flat block) or
// involume; direction 1, 2 or 3 is the direction of the edge that hit.
void blockhit(hxint form, hxint pointmode, hxint edgemode, hxint& onface, hxint& involume,
              hxint& direction);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void regionsreset();

}  // namespace hx
