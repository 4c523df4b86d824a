// Editing the order and the members of a node set: see nsetedit.h.
#include "partphase/sets/nsetedit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/curves/polyproj.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

using Index = std::ptrdiff_t;

double distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The place in run of the member nearest to p: the first met on a tie.
std::size_t nearest(const std::vector<hxint>& run, const double p[3], const Rowcoords& at) {
  // An empty run would also give 0, which is no valid place then; nseqreseq calls this only while
  // run has members.
  std::size_t best = 0;
  double d = 3.16e18;
  for (std::size_t q = 0; q < run.size(); ++q) {
    double c[3];
    at(run[q], c);
    const double e = distance(c, p);
    if (e < d) d = e, best = q;
  }
  return best;
}

hxint setnumber(std::string_view name8) {
  hxint n = 0, status = 0;
  (void)nsetnamed(name8);
  nsetfind(name8, n, status);
  return n;
}


}  // namespace

// Reorders the members strictly between places f and l (counted from 1) by growing a chain from
// both ends towards the middle; f, l and all outside them keep their places. With f at x = 0, l at
// x = 10 and 7, 2, 5 between, the first round takes 2 and 7, the second 5, giving 0, 2, 5, 7, 10.
void nseqreseq(std::vector<hxint>& list, hxint f, hxint l, const Rowcoords& at) {
  // At least one member must lie between f and l, and l must be in the list; otherwise the list is
  // left as it is.
  if (f < 1 || f > l - 2 || static_cast<hxint>(list.size()) < l) return;
  std::vector<hxint> head(list.begin(), list.begin() + static_cast<Index>(f));
  std::vector<hxint> run(list.begin() + static_cast<Index>(f), list.begin() + static_cast<Index>(l - 1));
  // The tail grows at its front: kept reversed while it grows.
  std::vector<hxint> tailrev;
  double a[3], b[3];
  at(list[static_cast<std::size_t>(f - 1)], a);
  at(list[static_cast<std::size_t>(l - 1)], b);
  while (!run.empty()) {
    // Both picks are made before either is removed, so na and nb are places in the same run.
    const std::size_t na = nearest(run, a, at), nb = nearest(run, b, at);
    const hxint ma = run[na], mb = run[nb];
    head.push_back(ma);
    at(ma, a);
    run.erase(run.begin() + static_cast<Index>(na));
    // A member nearest to both ends goes to the head alone, or it would enter the list twice; b
    // then stays for the next round.
    if (na == nb) continue;
    tailrev.push_back(mb);
    at(mb, b);
    // Erasing na has shifted the later places down by one: with na 1 and nb 3, mb is now at 2.
    run.erase(run.begin() + static_cast<Index>(nb > na ? nb - 1 : nb));
  }
  head.insert(head.end(), tailrev.rbegin(), tailrev.rend());
  head.insert(head.end(), list.begin() + static_cast<Index>(l - 1), list.end());
  list = std::move(head);
}

hxint nseqmove(std::vector<hxint>& list, hxint f, hxint l, hxint p, hxint after) {
  const hxint size = static_cast<hxint>(list.size());
  const hxint lo = std::min(f, l), hi = std::max(f, l);
  if (p == 0) p = size;
  // p may not lie inside the moved run, so p = 0 is also refused when the run includes the last
  // member.
  if (lo < 1 || size < hi || p < 0 || p > size || (p >= lo && p <= hi)) return 1;
  std::vector<hxint> piece(list.begin() + static_cast<Index>(lo - 1), list.begin() + static_cast<Index>(hi));
  // Giving the ends in descending order also turns the run round.
  if (f > l) std::reverse(piece.begin(), piece.end());
  std::vector<hxint> rest(list.begin(), list.begin() + static_cast<Index>(lo - 1));
  rest.insert(rest.end(), list.begin() + static_cast<Index>(hi), list.end());
  // The place of member p among the members left.
  const hxint t = p < lo ? p : p - (hi - lo + 1);
  // With six members, moving 2 to 3 after 5 gives t = 5 - 2 = 3 and the order 1, 4, 5, 2, 3, 6;
  // any after other than 1 puts the run before member p: 1, 4, 2, 3, 5, 6.
  const Index at = static_cast<Index>(after == 1 ? t : t - 1);
  rest.insert(rest.begin() + at, piece.begin(), piece.end());
  list = std::move(rest);
  return 0;
}

hxint nseqremove(std::vector<hxint>& list, hxint f, hxint l) {
  // An l of 0 is not swapped and so is refused below; it does not stand for the last member as it
  // does in nseqcurve.
  if (l > 0 && l < f) std::swap(f, l);
  if (f < 1 || l < f || static_cast<hxint>(list.size()) < l) return 1;
  list.erase(list.begin() + static_cast<Index>(f - 1), list.begin() + static_cast<Index>(l));
  return 0;
}

hxint nseqinsert(std::vector<hxint>& list, hxint p, hxint after, const std::vector<hxint>& rows) {
  const hxint size = static_cast<hxint>(list.size());
  if (p < 0 || p > size || (size == 0 && p != 0)) return 1;
  std::vector<hxint> add;
  for (const hxint r : rows)
    if (r > 0) add.push_back(r);
  // With no member to insert beside, the rows become the list; p must be 0 here.
  if (size == 0) {
    list = std::move(add);
    return 0;
  }
  // Place 0 means the last member: after = 1 appends, any other value inserts just before it.
  if (p == 0) p = size;
  const Index at = static_cast<Index>(after == 1 ? p : p - 1);
  list.insert(list.begin() + at, add.begin(), add.end());
  return 0;
}

hxint nseqcurve(std::vector<hxint>& list, hxint f, hxint l, const std::vector<double>& pts, const Rowcoords& at) {
  const hxint size = static_cast<hxint>(list.size()), npts = static_cast<hxint>(pts.size() / 3);
  const hxint last = l == 0 ? size : l;
  // Places outside the list are clamped rather than refused; only a range starting past the end
  // gives 1.
  const hxint lo = std::max<hxint>(std::min(f, last), 1), hi = std::min(std::max(f, last), size);
  if (size < lo || npts < 1) return 1;
  // The length of the polyline up to each of its points, and of the
  // segment that closes it when it is closed.
  auto point = [&](hxint j) { return &pts[static_cast<std::size_t>(3 * (j - 1))]; };
  // Indexed from 1 like the points. For points at x = 0, 3, 7 the lengths are 0, 3, 7, so a
  // projection halfway along segment 2 gets s = 3 + 0.5 * 4 = 5.
  std::vector<double> upto(static_cast<std::size_t>(npts) + 1, 0.0);
  for (hxint j = 2; j <= npts; ++j) upto[static_cast<std::size_t>(j)] = upto[static_cast<std::size_t>(j - 1)] + distance(point(j - 1), point(j));
  std::vector<std::pair<double, hxint>> run;
  for (hxint q = lo; q <= hi; ++q) {
    double c[3];
    at(list[static_cast<std::size_t>(q - 1)], c);
    hxint seg = 1;
    double frac = 0.0, dist = 0.0;
    projpolyline(c[0], c[1], c[2], pts.data(), npts, seg, frac, dist);
    // Segment npts runs from the last point back to the first.
    const hxint next = seg < npts ? seg + 1 : 1;
    const double s = upto[static_cast<std::size_t>(seg)] + frac * distance(point(seg), point(next));
    run.emplace_back(s, list[static_cast<std::size_t>(q - 1)]);
  }
  // Stable, so members with equal s keep their order, unless the reversal below turns them round
  // too.
  std::stable_sort(run.begin(), run.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (f > last) std::reverse(run.begin(), run.end());
  for (hxint q = lo; q <= hi; ++q) list[static_cast<std::size_t>(q - 1)] = run[static_cast<std::size_t>(q - lo)].second;
  return 0;
}

void nsetreseq(std::string_view name8, hxint f, hxint l, const Rowcoords& at) {
  const hxint n = setnumber(name8);
  std::vector<hxint> list = nsetmembers(name8);
  const std::vector<hxint> was = list;
  nseqreseq(list, f, l, at);
  // The set is written back only if the order really changed.
  if (list != was) nsetreplace(n, list);
}

// The edit works on a copy, so a refused one returns 1 before nsetreplace and the stored members
// stay. The three functions below follow the same pattern.
hxint nsetmoverun(std::string_view name8, hxint f, hxint l, hxint p, hxint after) {
  const hxint n = setnumber(name8);
  std::vector<hxint> list = nsetmembers(name8);
  if (nseqmove(list, f, l, p, after) != 0) return 1;
  nsetreplace(n, list);
  return 0;
}

hxint nsetdelrun(std::string_view name8, hxint f, hxint l) {
  const hxint n = setnumber(name8);
  std::vector<hxint> list = nsetmembers(name8);
  if (nseqremove(list, f, l) != 0) return 1;
  nsetreplace(n, list);
  return 0;
}

// Rows of 0 or less are dropped by nseqinsert without an error, so the result can be 0 with
// nothing added.
hxint nsetinsrun(std::string_view name8, hxint p, hxint after, const std::vector<hxint>& rows) {
  const hxint n = setnumber(name8);
  std::vector<hxint> list = nsetmembers(name8);
  if (nseqinsert(list, p, after, rows) != 0) return 1;
  nsetreplace(n, list);
  return 0;
}

hxint nsetcurverun(std::string_view name8, hxint f, hxint l, const std::vector<double>& pts, const Rowcoords& at) {
  const hxint n = setnumber(name8);
  std::vector<hxint> list = nsetmembers(name8);
  if (nseqcurve(list, f, l, pts, at) != 0) return 1;
  nsetreplace(n, list);
  return 0;
}

}  // namespace hx
