// The paging files of NURBS surface bulk data: the knots on unit 82, the
// weights and control points on unit 84, direct-access scratch files of
// 512-word records opened with the first NURBS surface of the run. A
// surface's data start on a fresh record of each file; its parameter
// record keeps the first and last record numbers.
#pragma once

#include <span>

#include "core/status.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint igespageknots = 82, igespagewp = 84;
inline constexpr hxint igespagewords = 512;

// Opens both files (once a run); failed after " error - cannot open the
// IGES NURBS paging files".
[[nodiscard]] Status igespageopen();
// Writes one surface's knots and weights-and-points: rec = the first and
// last record on unit 82, then on unit 84. Failed (nothing counted) on a
// write error.
[[nodiscard]] Status igespagewrite(std::span<const double> knots, std::span<const double> wp, hxint rec[4]);
// Reads one surface's knots, nk words from unit 82, then its weights and
// points, nwp words from unit 84, into dst[0 .. nk + nwp), r82a .. r82b and
// r84a .. r84b the runs that igespagewrite gave (P[23..26]). Failed,
// without a message, when the counts or record numbers do not describe a
// run as written (nk >= 1, nwp a positive multiple of 4, each run the
// whole and partial records of its words, within the records written),
// when dst is too short, or when a read fails or comes short; dst is then
// not data.
[[nodiscard]] Status nrbpageread(std::span<double> dst, hxint nk, hxint nwp, hxint r82a, hxint r82b, hxint r84a,
                                 hxint r84b);
// Puts the records written since the last flush on disk (igespagewrite
// keeps a batch of them); failed on a write error.
[[nodiscard]] Status igespageflush();
// Closes (and so deletes) both files, the records not yet flushed dropped.
void igespageclose();

}  // namespace hx
