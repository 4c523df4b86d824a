// The analysis-feature definition commands of every phase: see featcmds.h.
#include "main/featcmds.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "analysis/features/beamsects.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/detpoints.h"
#include "analysis/features/intrules.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/slidedir.h"
#include "analysis/features/spotwelds.h"
#include "analysis/features/springdefs.h"
#include "analysis/features/volumes.h"
#include "core/mergedmesh.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/comments.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/pointinput.h"
#include "merge/conditions/constraints.h"
#include "merge/quality/quality.h"

namespace hx {

namespace {

// The number n of a definition of a table of per words a definition: false
// (after the message bad or large) when it is below 1 or beyond what the
// table may hold, or when the input ended.
bool number(std::string_view prompt, std::string_view bad, std::string_view large, hxint per, hxint& n) {
  return readintin(prompt, n, 1, wakeyedmax(per), bad, large);
}

// Words from..to of array a cleared.
void clearwords(hxint a, hxint from, hxint to) {
  for (hxint w = from; w <= to; ++w) wasetint(a, w, 0);
}

void bsd() {
  hxint n = 0;
  if (!number(" beam section definition number:", " error - beam definition number must be positive",
              " error - beam definition number is too large", bsd::recwords, n))
    return;
  const hxint have = featcounts.bsd;
  if (n > have) {
    waensure(wa::beamxsect, bsd::recwords * n);
    for (hxint r = have + 1; r <= n; ++r) {
      // All unset but the release flags (integer 0) and the kind, never
      // named.
      const hxint at = bsd::recwords * (r - 1);
      for (hxint w = 1; w <= bsd::recwords; ++w) wasetreal(wa::beamxsect, at + w, bsd::unset);
      wasetint(wa::beamxsect, at + 11, 0);
      wasetint(wa::beamxsect, at + 12, 0);
      wasetreal(wa::beamxsect, at + 57, bsd::unnamed);
    }
    setfeatcount(&Featcounts::bsd, n);
  }
  bsdcmd(n);
}

void vd() {
  hxint n = 0;
  if (!number(" volume definition number:", " error - volume number must be positive",
              " error - volume number is too large", Mergedmesh::volumewords, n))
    return;
  if (n > featcounts.vd) {
    setfeatcount(&Featcounts::vd, n);
    wasetlenmin(wa::volint, n);
    wasetlenmin(wa::volreal, 18 * n);
    wacommit();
  }
  vdcmd(n);
}

void spd() {
  hxint n = 0;
  if (!readintval(" spring/damper definition number:", n)) return;
  // This one error only ends the command: no input-error report.
  if (n <= 0) return putmsgtext(" error - sping/damper number must be positive");
  if (n > wakeyedmax(Mergedmesh::springdefwords))
    return inputerrtext(" error - spring/damper number is too large");
  setfeatcount(&Featcounts::spd, std::max(featcounts.spd, n));
  waensuremin(wa::springs58, 29 * featcounts.spd);
  spdcmd(n);
}

void sid() {
  hxint n = 0;
  if (!number(" slide surface number:", " error - sliding interface number must be positive",
              " error - sliding interface number is too large", Mergedmesh::interfacewords, n))
    return;
  if (n > featcounts.sid) {
    waensure(wa::slideif26, 95 * n);
    clearwords(wa::slideif26, 95 * featcounts.sid + 1, 95 * n);
    setfeatcount(&Featcounts::sid, n);
  }
  // Every definition may change which nodes a side's list takes.
  sidirclear();
  sidcmd(n);
}

// A load curve number.
bool curvenumber(hxint& n) {
  return number(" load curve definition number:", " error - load curve number must be positive",
                " error - load curve number is too large", Mergedcurves::curvewords, n);
}

// The room of load curve n: cleared headers up to it.
void lcroom(hxint n) {
  if (n <= nlcrv) return;
  waensure(wa::lcptr, 16 * n);
  clearwords(wa::lcptr, 16 * nlcrv + 1, 16 * n);
  setlcdcount(n);
}

void lcd() {
  hxint n = 0;
  if (!curvenumber(n)) return;
  lcroom(n);
  lcdcmd(n);
}

void flcd() {
  hxint n = 0;
  if (!curvenumber(n)) return;
  lcroom(n);
  flcdcmd(n);
}

void spwd() {
  hxint n = 0;
  if (!number(" spot weld definition number:", " error - spot weld definition number must be positive",
              " error - spot weld definition number is too large", Spwdw::words, n))
    return;
  const hxint k = walen(wa::spotweldarr) / 12;
  if (k < n) {
    waensure(wa::spotweldarr, 12 * n);
    clearwords(wa::spotweldarr, 12 * k + 1, 12 * n);
  }
  spwdprops(n);
}

// "lchead": the rest of the line from the read position, as the heading of
// load curve n in the comment lines (key 14, n).
void lchead() {
  hxint n = 0;
  if (!curvenumber(n)) return;
  char text[80];
  std::memset(text, ' ', sizeof text);
  const hxint from = std::max<hxint>(cmdline.pos - 1, 1);
  for (hxint k = 0; k < 80 && from + k <= linelen; ++k) text[k] = cmdline.rawline[from + k - 1];
  consumeline();
  commentput(14, n, text);
}

void bind() { bindcmd(); }
void sind() { sindcmd(); }
void detp() { detpcmd("detp    "); }
void trp() { detpcmd("trp     "); }

void tmm() {
  double m = 0.0, mass = 0.0;
  hxint mat = 0, i = 0;
  if (readreal(" material number:", m, mat) != Status::ok) return;
  if (mat < 1) return inputerrtext(" error - material number must be positive");
  if (readreal(" total mass:", mass, i) != Status::ok) return;
  // A density from a mass of 0 or below would be no density: the request
  // is refused and the one made before stays.
  if (!(mass > 0.0)) return inputerrtext(" error - total mass must be positive");
  settmmflag(1);
  // The material's integer number, held as a real.
  const double key = static_cast<double>(mat);
  const hxint n = walen(wa::mattotmass) / 4;
  for (hxint r = 0; r < n; ++r) {
    if (wareal(wa::mattotmass, 4 * r + 1) != key) continue;
    wasetreal(wa::mattotmass, 4 * r + 2, mass);
    wasetreal(wa::mattotmass, 4 * r + 3, 0.0);
    wasetreal(wa::mattotmass, 4 * r + 4, 1.0);
    return;
  }
  waensure(wa::mattotmass, 4 * (n + 1));
  const double rec[4] = {key, mass, 0.0, 1.0};
  for (hxint w = 0; w < 4; ++w) wasetreal(wa::mattotmass, 4 * n + 1 + w, rec[w]);
}

void bfd() {
  double r = 0.0, v = 0.0;
  hxint n = 0, m = 0, i = 0;
  if (!number(" Bulk Fluid Number:", " error - Bulk Fluid Number must be positive",
              " error - Bulk Fluid Number is too large", 3, n))
    return;
  if (readreal(" Material number:", r, m) != Status::ok) return;
  if (m < 1) return inputerrtext(" error - material number must be positive");
  if (readreal(" Total volume:", v, i) != Status::ok) return;
  if (!(v > 0.0)) return inputerrtext(" error - Total Volume must be positive");
  setfeatcount(&Featcounts::bfd, std::max(featcounts.bfd, n));
  waensuremin(wa::bulkfluid, 3 * featcounts.bfd);
  wasetint(wa::bulkfluid, 3 * (n - 1) + 1, m);
  wasetreal(wa::bulkfluid, 3 * (n - 1) + 3, v);
}

// The shell (slave) and solid (master) materials of one group, appended
// after the groups before it: the two counts, then the materials.
void shso() {
  std::vector<hxint> shells(5000), solids(5000);
  hxint m = 0, n = 0, st = 0;
  readlist2("slave material number", shells.data(), 5000, m, st);
  if (st != 0) return;
  readlist2("master material number", solids.data(), 5000, n, st);
  if (st != 0) return;
  if (m < 1 || n < 1) return inputerrtext(" error - a shell-solid group needs a slave and a master material");
  const hxint at = walen(wa::slavemaster);
  wasetlenmin(wa::slavemaster, at + 2 + m + n);
  wasetint(wa::slavemaster, at + 1, m);
  wasetint(wa::slavemaster, at + 2, n);
  for (hxint k = 0; k < m; ++k) wasetint(wa::slavemaster, at + 3 + k, shells[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < n; ++k) wasetint(wa::slavemaster, at + 3 + m + k, solids[static_cast<std::size_t>(k)]);
}

// Each pair is appended after those stored before.
void rigbm() {
  hxint count = walen(wa::rigidmerge) / 2;
  rigbmpair(count);
}

constexpr Gcmd commands[] = {
    {"tmm", taken<tmm>},       {"bsd", taken<bsd>},         {"vd", taken<vd>},
    {"spd", taken<spd>},       {"bind", taken<bind>},       {"sind", taken<sind>},
    {"mpc", taken<mpccmd>},    {"rigid", taken<rigidcmd>},  {"mpcinfo", taken<mpclist>},
    {"sid", taken<sid>},       {"lcd", taken<lcd>},         {"lchead", taken<lchead>},
    {"flcd", taken<flcd>},     {"detp", taken<detp>},       {"trp", taken<trp>},
    {"shso", taken<shso>},     {"spwd", taken<spwd>},       {"rigbm", taken<rigbm>},
    {"bfd", taken<bfd>},
};

}  // namespace

Gtable feattable() { return commands; }

}  // namespace hx
