// The sections of "*ELEMENT_BEAM_SECTION" beams as beam section
// definitions: see lsdysections.h.
#include "readers/lsdyna/lsdysections.h"

#include <algorithm>

#include "readers/frame/rdsections.h"

namespace hx {

int lsdystype(std::string_view stype) {
  constexpr std::string_view head = "SECTION_";
  if (stype.size() <= head.size() || stype.size() > head.size() + 2) return 0;
  for (std::size_t k = 0; k < head.size(); ++k)
    if ((stype[k] >= 'a' && stype[k] <= 'z' ? stype[k] - 'a' + 'A' : stype[k]) != head[k]) return 0;
  int t = 0;
  for (std::size_t k = head.size(); k < stype.size(); ++k) {
    if (stype[k] < '0' || stype[k] > '9') return 0;
    t = 10 * t + (stype[k] - '0');
  }
  return t >= 1 && t <= 7 ? t : 0;
}

hxint Lsdysections::take(std::string_view stype, const double d[6]) {
  const int t = lsdystype(stype);
  if (t == 0 || d[4] != 0.0 || d[5] != 0.0) return 0;
  for (const Made& m : made_)
    if (m.type == t && std::equal(d, d + 4, m.d)) return m.n;
  // The record as "bsd" leaves one of the LS-DYNA standard sections: every
  // word unset but the release flags, the lists and stations none.
  const bsd::Section s = rdnewsection();
  s.set(20, 0.0);
  s.set(21, bsd::noblock);
  s.set(22, 0.0);
  s.set(23, bsd::noblock);
  for (const hxint w : {70, 71, 72, 99, 100}) s.set(w, 0.0);
  s.set(57, static_cast<double>(23 + t));
  s.set(80, d[0]);
  s.set(81, d[0]);
  s.set(82, d[1]);
  s.set(83, d[1]);
  s.set(75, d[2]);
  s.set(84, d[3]);
  if (t == 1 && d[0] > 0.0 && d[1] > 0.0 && d[2] > 2.0 * d[1] && d[3] > 0.0) {
    // ABAQUS's I of the same flanges and web, its axis at the middle of
    // its depth.
    s.set(100, 10.0);
    s.set(79, 0.5 * d[2]);
  }
  made_.push_back({t, {d[0], d[1], d[2], d[3]}, s.n});
  return s.n;
}

}  // namespace hx
