// The point-set editor's committed points in work array 128 (wa::surffit):
// word 1 the length t of the fitted-data trailer, word 2 the count n, the
// x, y and z runs of n reals, six bitmaps of nw = (n - 1) / 64 + 1 words
// (0 surface members, 1 the working copy, 2 to 5 boundaries 1 to 4; point
// i is bit i - 1, the most significant bit of a word first), then the t
// trailer words. The point files in which sets are loaded and saved, and
// the merging of coincident points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

namespace ptedmap {
inline constexpr hxint surface = 0, working = 1, boundary1 = 2;  // boundary b is map 1 + b
}

// The words of a set of n points without its trailer: 3n + 6 ((n - 1) / 64) + 8.
hxint ptedsize(hxint n);
// The set grown by delta points (delta > 0: their bits cleared in every
// map, their coordinates 0) or its last -delta points dropped; the trailer
// moves with the end. The array is made long enough here. The new n.
hxint ptedresize(hxint delta);

// The set's count, a point's coordinates (i from 1) and its bits.
hxint ptedcount();
void ptedpoint(hxint i, double& x, double& y, double& z);
void ptedsetpoint(hxint i, double x, double y, double z);
bool ptedbit(hxint map, hxint i);
void ptedsetbit(hxint map, hxint i, bool on);
hxint ptedtrailer();
// Trailer word j (1 to the trailer's length) as an integer or a real.
hxint ptedtrailerint(hxint j);
double ptedtrailerreal(hxint j);
// The trailer replaced by words (integers and reals by their bits; none:
// no fitted data), the array grown for it.
void ptedsettrailer(const std::vector<std::int64_t>& words);

// A point file's line: x, y and z each a blank and 1PE16.8, then a blank
// and the flag word (1, 2, 4, 8 for boundaries 1 to 4) in 10 columns.
std::string ptedfileline(double x, double y, double z, hxint flags);

// The point files by name (trailing blanks dropped; an empty name rings
// the bell and reaches no file): the file's lines, 0 when it cannot be
// read; up to lines points read into the points after oldn (the set
// already grown for them), their boundary bits from the flags, the count
// read (0, with the bell, when the file does not fit its first line's
// form: a first line of fewer than 3 or more than 5 fields, or a later line
// with fewer values than the first); the surface members written (status
// 0, or the error of the failed open or write, the file then left as it
// was).
hxint ptedfilecount(std::string_view name);
hxint ptedfileread(std::string_view name, hxint oldn, hxint lines);
void ptedfilewrite(std::string_view name, hxint& status);

// Coincident points among points 1 to n merged (within 1e-10 of the box's
// diagonal, exact repeats always): each group kept at its first point's
// place with the boundary bits of all its points; the count removed. The
// caller shrinks the set by it.
hxint ptedmerge(hxint n);

// A file loaded into the set as the editor's Load does: the set grown for
// the file's lines, read, merged and shrunk to what remains; the points
// added (0, the set as it was, when the file gives none).
hxint ptedload(std::string_view name);

}  // namespace hx
