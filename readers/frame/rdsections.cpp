// The next beam section definition of a read: see rdsections.h.
#include "readers/frame/rdsections.h"

#include "analysis/features/featdefs.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

bsd::Section rdnewsection() {
  const hxint n = featcounts.bsd + 1;
  waensure(wa::beamxsect, bsd::recwords * n);
  const bsd::Section s{n};
  for (hxint w = 1; w <= bsd::recwords; ++w) s.set(w, bsd::unset);
  s.setint(11, 0);
  s.setint(12, 0);
  setfeatcount(&Featcounts::bsd, n);
  return s;
}

}  // namespace hx
