// Editing the order and the members of a node set at the merge prompt.
// A node set is an ordered list of rows of the merged node table; its
// sequence numbers count the members from 1 in list order. Each edit works
// on the list as a whole and leaves the set unchanged when it fails (status
// 1); 0 is success. The list forms (nseqreseq ... nseqinsert) hold the
// rules; the store forms read the named set (made when missing), apply the
// rule and write the set back.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// The coordinates of a row of the merged node table.
using Rowcoords = std::function<void(hxint row, double xyz[3])>;

// The members f+1 .. l-1 replaced by two nearest-neighbour chains grown from
// member f and member l towards the middle; nothing unless 1 <= f <= l - 2
// and the list has at least l members.
void nseqreseq(std::vector<hxint>& list, hxint f, hxint l, const Rowcoords& at);
// The members min(f, l) .. max(f, l) taken out and put back before (after
// 0) or after (after 1) the member at p (p 0: the last member), reversed
// when f > l. Fails when the run starts before 1 or ends past the list,
// when p is negative, inside the run or past the list.
hxint nseqmove(std::vector<hxint>& list, hxint f, hxint l, hxint p, hxint after);
// The members f .. l taken out (f and l exchanged when 0 < l < f). Fails
// when f < 1, l < f or the list is shorter than l.
hxint nseqremove(std::vector<hxint>& list, hxint f, hxint l);
// The rows (entries <= 0 skipped) put in their order before or after the
// member at p (p 0: the last member, or the empty list itself). Fails when
// p is past the list, or not 0 on an empty list.
hxint nseqinsert(std::vector<hxint>& list, hxint p, hxint after, const std::vector<hxint>& rows);

// The members min(f, l) .. max(f, l) (l 0: to the last member) put in
// the order of their closest points along the polyline pts (x, y, z of
// each point), ascending when f <= l, descending otherwise; the other
// members stay in their places. Fails when the list is shorter than the
// run's first position or the polyline has no point.
hxint nseqcurve(std::vector<hxint>& list, hxint f, hxint l, const std::vector<double>& pts, const Rowcoords& at);

// The same on the node set of that name.
void nsetreseq(std::string_view name8, hxint f, hxint l, const Rowcoords& at);
hxint nsetmoverun(std::string_view name8, hxint f, hxint l, hxint p, hxint after);
hxint nsetdelrun(std::string_view name8, hxint f, hxint l);
hxint nsetinsrun(std::string_view name8, hxint p, hxint after, const std::vector<hxint>& rows);
hxint nsetcurverun(std::string_view name8, hxint f, hxint l, const std::vector<double>& pts, const Rowcoords& at);

}  // namespace hx
