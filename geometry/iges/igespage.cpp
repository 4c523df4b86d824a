// The paging files of NURBS surface bulk data: see igespage.h.
#include "geometry/iges/igespage.h"

#include <algorithm>
#include <vector>

#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint recbytes = 8 * igespagewords;

// The records written last to a file, not yet on disk: whole records from
// record first on, so that a file of many small surfaces costs a write per
// batch rather than per record. They go out when the batch is full, before
// any read, at the end of a file read and at close.
struct Pagebatch {
  hxint unit = 0;
  hxint first = 0;            // record number of words[0]
  std::vector<double> words;  // whole records
};
constexpr hxint batchrecords = 256;
Pagebatch batches[2] = {{igespageknots, 0, {}}, {igespagewp, 0, {}}};

Pagebatch& batchof(hxint unit) { return unit == igespageknots ? batches[0] : batches[1]; }

bool flushbatch(Pagebatch& b) {
  const hxint n = static_cast<hxint>(b.words.size()) / igespagewords;
  const bool ok = n == 0 || unitwriterecs(b.unit, b.first, b.words.data(), n) == 0;
  b.words.clear();
  return ok;
}

// n words as full records and a last part record from the record after
// count on; the first and last record written.
bool writerun(hxint unit, std::span<const double> words, hxint& count, hxint& first, hxint& last) {
  Pagebatch& b = batchof(unit);
  const hxint nrec = static_cast<hxint>(b.words.size()) / igespagewords;
  // A run that does not follow the batch (the records of a failed file
  // written over) starts a batch of its own.
  if (nrec > 0 && b.first + nrec != count + 1 && !flushbatch(b)) return false;
  if (b.words.empty()) b.first = count + 1;
  first = count + 1;
  const hxint runrecs = static_cast<hxint>((words.size() + igespagewords - 1) / igespagewords);
  b.words.insert(b.words.end(), words.begin(), words.end());
  // The last record of a run holds only its words; the rest reads as 0.
  b.words.resize(b.words.size() + static_cast<std::size_t>(runrecs * igespagewords) - words.size(), 0.0);
  last = count + runrecs;
  count = last;
  return static_cast<hxint>(b.words.size()) < batchrecords * igespagewords || flushbatch(b);
}

// The records of a run of n words: the full ones and a part record.
constexpr hxint runrecords(hxint n) { return n / igespagewords + (n % igespagewords != 0 ? 1 : 0); }

// n words of the run first .. last of unit, the records written count, into
// dst: the full records in one read, then the part of the last record.
bool readrun(hxint unit, double* dst, hxint n, hxint first, hxint last, hxint count) {
  if (!flushbatch(batchof(unit))) return false;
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

Status igespageflush() {
  const bool ok = flushbatch(batches[0]);
  return flushbatch(batches[1]) && ok ? Status::ok : Status::failed;
}

void igespageclose() {
  for (Pagebatch& b : batches) b.words.clear();
  (void)unitclose(igespageknots, true);
  (void)unitclose(igespagewp, true);
  geometry::igesdirstate.scropen = 0;
}

}  // namespace hx
