// The paging files of NURBS surface bulk data: see igespage.h.
#include "geometry/iges/igespage.h"

#include <algorithm>

#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint recbytes = 8 * igespagewords;

// n words as full records and a last part record from the record after
// count on; the first and last record written.
bool writerun(hxint unit, std::span<const double> words, hxint& count, hxint& first, hxint& last) {
  first = count + 1;
  hxint rec = count;
  for (std::size_t at = 0; at < words.size(); at += igespagewords) {
    // The last record of a run holds only its words.
    const std::size_t n = std::min<std::size_t>(igespagewords, words.size() - at);
    if (unitwriterec(unit, rec + 1, words.data() + at, static_cast<hxint>(8 * n)) != 0) return false;
    ++rec;
  }
  last = rec;
  count = rec;
  return true;
}

// The records of a run of n words: the full ones and a part record.
constexpr hxint runrecords(hxint n) { return n / igespagewords + (n % igespagewords != 0 ? 1 : 0); }

// n words of the run first .. last of unit, the records written count, into
// dst: the full records in one read, then the part of the last record.
bool readrun(hxint unit, double* dst, hxint n, hxint first, hxint last, hxint count) {
  if (!within(first, 1, count) || !within(last, first, count) || last - first + 1 != runrecords(n)) return false;
  const hxint full = n / igespagewords, rest = n % igespagewords;
  if (full > 0 && unitreadrecs(unit, first, dst, full) != 0) return false;
  return rest == 0 || unitreadrec(unit, last, dst + full * igespagewords, 8 * rest) == 0;
}

}  // namespace

Status igespageopen() {
  Igesdirstate& s = geometry::igesdirstate;
  if (s.scropen != 0) return Status::ok;
  const Fopen how{.status = Fstatus::scratch, .access = Faccess::direct, .form = Fform::unformatted,
                  .action = Faction::readwrite, .recl = recbytes};
  if (unitopen(igespageknots, "", how) != 0 || unitopen(igespagewp, "", how) != 0) {
    igespageclose();
    putmsgtext(" error - cannot open the IGES NURBS paging files");
    return Status::failed;
  }
  s.scropen = 1;
  return Status::ok;
}

Status igespagewrite(std::span<const double> knots, std::span<const double> wp, hxint rec[4]) {
  Igesdirstate& s = geometry::igesdirstate;
  hxint p82 = s.page82, p84 = s.page84;
  if (s.scropen == 0 || !writerun(igespageknots, knots, p82, rec[0], rec[1]) ||
      !writerun(igespagewp, wp, p84, rec[2], rec[3]))
    return Status::failed;
  s.page82 = p82;
  s.page84 = p84;
  return Status::ok;
}

Status nrbpageread(std::span<double> dst, hxint nk, hxint nwp, hxint r82a, hxint r82b, hxint r84a, hxint r84b) {
  const Igesdirstate& s = geometry::igesdirstate;
  if (s.scropen == 0 || nk < 1 || nwp < 4 || nwp % 4 != 0 ||
      satadd(nk, nwp) > static_cast<hxint>(dst.size()))
    return Status::failed;
  if (!readrun(igespageknots, dst.data(), nk, r82a, r82b, s.page82) ||
      !readrun(igespagewp, dst.data() + nk, nwp, r84a, r84b, s.page84))
    return Status::failed;
  return Status::ok;
}

void igespageclose() {
  (void)unitclose(igespageknots, true);
  (void)unitclose(igespagewp, true);
  geometry::igesdirstate.scropen = 0;
}

}  // namespace hx
