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

void igespageclose() {
  (void)unitclose(igespageknots, true);
  (void)unitclose(igespagewp, true);
  geometry::igesdirstate.scropen = 0;
}

}  // namespace hx
