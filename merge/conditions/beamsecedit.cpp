// The beam-section editor of "bms": see beamsecedit.h.
//
// Words of a 2-node beam record (30: the 27 record words, then the group
// of 3), counted from 1; a 3-node record has its middle node after word 1,
// so that every later word sits one place further.
#include "merge/conditions/beamsecedit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/conditions/beamopts.h"
#include "part/meshcounts.h"
#include "part/xfstack.h"
#include "partphase/sets/esetconds.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// Words of the 2-node record.
namespace bw {
constexpr int orientnode = 3, thick = 5, release = 9, offsets = 11, ldp = 17, orientpt = 18, theta = 21,
              section = 22, warpage = 23, geom = 25, csarea = 26, sharea = 27, inertia = 28;
}  // namespace bw

// Words of a beam section definition (110 a section) that the editor takes.
constexpr hxint secthick = 1, secrelease = 11, secoffsets = 13;

// Element-set kinds of the two beam orders.
constexpr hxint beam2kind = ekind::beam2, beam3kind = ekind::beam3;

// The option values of one command: the property words (beamprop) unset
// until given, the twelve release flags and the geometry option -1 until
// given.
struct Secvalues {
  double prop[beamprop::count];
  Secvalues() { std::fill(prop, prop + beamprop::count, beamunset); }
  enum class Orient { none, vector, point } orient = Orient::none;
  double dir[3] = {0.0, 0.0, 0.0};  // the unit vector or the placed point
  hxint release[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  hxint geom = -1;
  hxint section = 0;  // the cross section named by "cs" (0: none)
};

enum class Step { next, apply, stop };

Step stop(std::string_view text) {
  inputerrtext(text, 1);
  return Step::stop;
}

// The defined words of cross section c taken as the option values.
void sectiondefaults(Secvalues& v, hxint c) {
  const hxint at = bsd::recwords * (c - 1);
  auto take = [&](double& to, hxint w) {
    if (const double s = wareal(wa::beamxsect, at + w); beamgiven(s)) to = s;
  };
  // The thicknesses s1, s2, t1, t2, the six offsets and the longitudinal
  // displacement.
  for (hxint k = 0; k < 4; ++k) take(v.prop[beamprop::sthick + k], secthick + k);
  for (hxint k = 0; k < 7; ++k) take(v.prop[beamprop::off1 + k], secoffsets + k);
  for (hxint end = 0; end < 2; ++end) {
    const hxint code = waint(wa::beamxsect, at + secrelease + end);
    if (code < 0) continue;
    hxint flags[6];
    octunpack6(flags, code);
    std::copy(flags, flags + 6, v.release + 6 * end);
  }
}

Step option(const char (&w)[8], Secvalues& v) {
  if (wordis(w, ";")) return Step::apply;
  if (const Beamword b = beampropword(w, v.prop, v.geom); b != Beamword::notone)
    return b == Beamword::next ? Step::next : Step::stop;
  if (wordis(w, "v") || wordis(w, "orient")) {
    double p[3];
    if (!readrealvals({" x-component:", " y-component:", " z-component:"}, p)) return Step::stop;
    if (wordis(w, "v")) {
      const double len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      for (int d = 0; d < 3; ++d) v.dir[d] = len > 0.0 ? p[d] / len : p[d];
      v.orient = Secvalues::Orient::vector;
    } else {
      for (int d = 0; d < 3; ++d) v.dir[d] = p[d];
      xfglobscaleoffset(v.dir);
      v.orient = Secvalues::Orient::point;
    }
    return Step::next;
  }
  if (wordis(w, "theta")) return readrealval(" orientation angle:", v.prop[beamprop::theta]) ? Step::next : Step::stop;
  if (wordis(w, "warpage")) {
    const bool read = readrealvals({" first warpage node:", " last warpage node:"}, v.prop + beamprop::warpage);
    return read ? Step::next : Step::stop;
  }
  // The release flags of the two ends, set by their word and cleared by
  // the word with "o" after it.
  if (const hxint k = beamreleaseword(w); k >= 1 && k <= 12) {
    v.release[k - 1] = 1;
    return Step::next;
  }
  if (const std::size_t n = trimlen(w, 8); n >= 2 && w[n - 1] == 'o') {
    char base[8];
    std::fill(base, base + 8, ' ');
    std::copy(w, w + n - 1, base);
    if (const hxint k = beamreleaseword(base); k >= 1 && k <= 12) {
      v.release[k - 1] = 0;
      return Step::next;
    }
  }
  if (wordis(w, "cs")) {
    hxint c = 0;
    if (!readintval(" cross section number:", c)) return Step::stop;
    if (c < 1) return stop(" error - cross section number must be positive");
    v.section = c;
    // A section not defined still names the beams' section, but is told.
    if (c <= std::min(featcounts.bsd, walen(wa::beamxsect) / bsd::recwords)) sectiondefaults(v, c);
    else putmsgtext(" warning - cross section " + fmti(c, 10) + " not defined");
    return Step::next;
  }
  return stop(" error - " + std::string(w, 8) + " is an illegal beam option");
}

// One record changed by the given values; node 1's row gives the base of
// an orientation vector.
void update(hxint* rec, bool quadratic, const Secvalues& v) {
  auto word = [&](int k) -> hxint& { return rec[k - 1 + (quadratic && k >= 2 ? 1 : 0)]; };
  auto putreal = [&](int k, double x) {
    if (beamgiven(x)) word(k) = std::bit_cast<hxint>(x);
  };
  hxint flags[12];
  octunpack6(flags, word(bw::release));
  octunpack6(flags + 6, word(bw::release + 1));
  for (int k = 0; k < 12; ++k)
    if (v.release[k] >= 0) flags[k] = v.release[k];
  octpack6(flags, word(bw::release));
  octpack6(flags + 6, word(bw::release + 1));
  using namespace beamprop;
  for (int k = 0; k < 4; ++k) putreal(bw::thick + k, v.prop[sthick + k]);
  for (int k = 0; k < 6; ++k) putreal(bw::offsets + k, v.prop[off1 + k]);
  putreal(bw::ldp, v.prop[ldp]);
  putreal(bw::theta, v.prop[theta]);
  putreal(bw::csarea, v.prop[csarea]);
  putreal(bw::sharea, v.prop[sharea]);
  for (int k = 0; k < 3; ++k) putreal(bw::inertia + k, v.prop[inertia + k]);
  if (v.orient != Secvalues::Orient::none) {
    double p[3] = {v.dir[0], v.dir[1], v.dir[2]};
    if (v.orient == Secvalues::Orient::vector) {
      double base[3] = {0.0, 0.0, 0.0};
      hxint merged = 0;
      (void)mergedrow(word(1), merged, base);
      for (int d = 0; d < 3; ++d) p[d] += base[d];
    }
    word(bw::orientnode) = 0;
    for (int d = 0; d < 3; ++d) word(bw::orientpt + d) = std::bit_cast<hxint>(p[d]);
  }
  for (int k = 0; k < 2; ++k)
    if (beamgiven(v.prop[warpage + k])) word(bw::warpage + k) = static_cast<hxint>(std::lround(v.prop[warpage + k]));
  if (v.section > 0) word(bw::section) = v.section;
  if (v.geom > 0) word(bw::geom) = v.geom;
}

// The selected real beams of one file rewritten in place: the k-th record
// with a material above 0 is beam k.
template <int Words, class Get, class Upd>
void rewrite(const std::vector<char>& sel, hxint records, bool quadratic, const Secvalues& v, Get get, Upd upd) {
  hxint rec[Words];
  hxint k = 0;
  for (hxint r = 1; r <= records; ++r) {
    get(rec);
    if (rec[quadratic ? Bm3w::mat : Bm2w::mat] <= 0) continue;
    ++k;
    if (k >= static_cast<hxint>(sel.size()) || sel[static_cast<std::size_t>(k)] == 0) continue;
    update(rec, quadratic, v);
    upd(r, rec);
  }
}

}  // namespace

void beamoptcmd(Wordview word, std::string_view setname, std::span<const hxint> list) {
  const bool set = wordin(word, {"set", "s"}), linear = wordis(word, "lbm"), quadratic = wordis(word, "qbm");
  std::vector<char> sel2(static_cast<std::size_t>(mesh.nbeam2 + 1), 0), sel3(static_cast<std::size_t>(mesh.nbeam3 + 1), 0);
  if (linear || quadratic) {
    const hxint count = linear ? mesh.nbeam2 : mesh.nbeam3;
    std::vector<char>& sel = linear ? sel2 : sel3;
    for (const hxint b : list) {
      if (b < 1 || b > count)
        return inputerrtext(" Error - " + fmti(b, 8) + (linear ? " is an illegal linear beam number"
                                                               : " is an illegal quadratic beam number"));
      sel[static_cast<std::size_t>(b)] = 1;
    }
  }
  if (!linear && !quadratic && !set) return;
  hxint n = 0;
  if (set) {
    esetfind(setname, n);
    for (const auto& [kind, sel] : {std::pair<hxint, std::vector<char>*>{beam2kind, &sel2}, {beam3kind, &sel3}})
      for (const hxint e : esetkindmembers(n, kind))
        if (e >= 1 && e < static_cast<hxint>(sel->size())) (*sel)[static_cast<std::size_t>(e)] = 1;
  }
  Secvalues v;
  for (;;) {
    char w[8];
    if (readword(" next beam section option:", w) != Status::ok) return;
    const Step s = option(w, v);
    if (s == Step::stop) return;
    if (s == Step::apply) break;
  }
  if (set && esetnonein(n, {beam2kind, beam3kind}, "beam")) return;
  if (linear || (set && mesh.nbeam2 > 0)) {
    scrbm2rew();
    rewrite<30>(sel2, scrstate.bm2.count, false, v, [](hxint* r) { scrbm2get(r, r + 27); },
                [](hxint n, const hxint* r) { scrbm2upd(n, r, r + 27); });
  }
  if (quadratic || (set && mesh.nbeam3 > 0)) {
    scrbm3rew();
    rewrite<31>(sel3, scrstate.bm3.count, true, v, [](hxint* r) { scrbm3get(r, r + 28); },
                [](hxint n, const hxint* r) { scrbm3upd(n, r, r + 28); });
  }
}

}  // namespace hx
