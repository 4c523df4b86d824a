// What the flow writers share: see flowsvc.h.
#include "output/flowsvc.h"

#include <chrono>
#include <utility>

#include "core/ossvc.h"
#include "core/textfmt.h"

#include "output/degen.h"

namespace hx {

bool outwardcorners(const Mergedmesh& mesh, hxint r, const Brick8& b, const Nodexyz& xyz, hxint nd[8]) {
  for (int c = 0; c < 8; ++c) nd[c] = mesh.nodes.merged(b.nodes[c]);
  // With repeated corners the brick is handed over whole: brickformturn works on nd itself and the
  // layer exchange below is skipped.
  if (!eightdistinct(nd)) return brickformturn(xyz, nd);
  bool known = false, flat = false;
  bool turned = mesh.turned(r, b.nodes, false, known, flat);
  // The Jacobian decides only when the mesh has no answer; exactly 0 leaves the corners as they
  // are.
  if (!known) turned = nodejac(xyz, nd) < 0.0;
  // Corner 0 trades with 4, 1 with 5 and so on: this reverses the handedness while each layer
  // keeps its cyclic order.
  if (turned)
    for (int c = 0; c < 4; ++c) std::swap(nd[c], nd[c + 4]);
  return turned;
}

namespace {

// Filled by keepversion, the callback given to verstrings; each call overwrites both, so callers
// get copies from field8.
std::string version, dated;
void keepversion(const char* v, hxint vlen, const char* d, hxint dlen, const char*, hxint) {
  // A negative length counts as 0, since the cast to size_t would make it huge.
  version.assign(v, static_cast<std::size_t>(vlen > 0 ? vlen : 0));
  dated.assign(d, static_cast<std::size_t>(dlen > 0 ? dlen : 0));
}
std::string field8(const std::string& s) {
  std::string v = s.substr(0, 8);
  v.resize(8, ' ');
  return v;
}

}  // namespace

std::string versiontext() {
  verstrings(keepversion);
  return field8(version);
}

std::string versiondate() {
  verstrings(keepversion);
  return field8(dated);
}

void makerblock(Deck& deck, char c) {
  const std::string h(1, c);
  deck.line(h);
  deck.line(h + " This file was created using Hexmaker by Corvanta, Inc.");
  deck.line(h + " For further information, call or write to:");
  deck.line(h);
  deck.line(h + "      Corvanta, Inc.");
  deck.line(h + "      ");
  deck.line(h + "      ");
  deck.line(h);
}

std::string clocktext() {
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The month indexes the names below, so one outside 1 to 12 gives empty text.
  if (datetime(y, mo, d, h, mi, s) == 0 || mo < 1 || mo > 12) return {};
  static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::chrono::year_month_day ymd{std::chrono::year(static_cast<int>(y)), std::chrono::month(static_cast<unsigned>(mo)),
                                        std::chrono::day(static_cast<unsigned>(d))};
  // The weekday is computed from the date; c_encoding counts from Sunday as 0, the order of days.
  const std::chrono::weekday wd{std::chrono::sys_days(ymd)};
  // With a four-digit year the widths add up to 3+1+3+1+2+1+8+1+4 = 24.
  return std::string(days[wd.c_encoding()]) + " " + months[mo - 1] + " " + fmti(d, 2) + " " + fmtiz(h, 2) + ":" +
         fmtiz(mi, 2) + ":" + fmtiz(s, 2) + " " + fmtiz(y, 4);
}

}  // namespace hx
