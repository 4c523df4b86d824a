// The NASTRAN tables and DEFORM cards: see nastables.h.
#include "output/nastran/nastables.h"

#include <bit>
#include <set>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/writers.h"

namespace hx {

namespace {

std::string r16(double v, std::string_view card) {
  char f[16];
  nasreal(f, 16, v, card);
  return std::string(f, 16);
}

std::string i16(hxint v) {
  char f[16];
  nasint(f, v, 16);
  return std::string(f, 16);
}

// The names of the table types 2 to 13.
constexpr const char* tablenames[12] = {"TABDMP1*", "TABLED1*", "TABLED2*", "TABLED3*", "TABLED4*", "TABLEM1*",
                                        "TABLEM2*", "TABLEM3*", "TABLEM4*", "TABLES1*", "TABLEST*", "TABRND1*"};

bool polynomial(hxint t) { return t == 6 || t == 10; }

// The data lines of a table: four values a line, then the ENDT slot.
struct Datalines {
  std::string line = "*       ";
  int slots = 0;
  void add(const std::string& v) {
    line += v;
    if (++slots == 4) {
      deckput(line);
      line = "*       ";
      slots = 0;
    }
  }
  void end() {
    line += "           ENDT ";
    deckput(line);
  }
};

}  // namespace

void nasttables() {
  const Mergedcurves& lc = deckmesh().curves;
  if (lc.count <= 0) return;
  commentcard(14, 0);
  // Each warning names its table; the clamps' are not counted among the
  // others in their closing line.
  Warnlimit counted, clamps;
  for (hxint i = 1; i <= lc.count && deckstate.failed == 0; ++i) {
    const hxint n = lc.word(i, Lcw::points);
    const hxint t = lc.word(i, Lcw::dattyp);
    if (n < 1 || t < 2 || t > 13) continue;
    // The abscissa offset and scale are kept in the words of "offa" and
    // "sfa" by the table options of "lcd".
    const double x1 = lc.real(i, Lcw::offa), x2 = lc.real(i, Lcw::sfa);
    const double x3 = lc.real(i, Lcw::lower), x4 = lc.real(i, Lcw::upper);
    std::string first = std::string(tablenames[t - 2]) + i16(i);
    const std::string_view card(tablenames[t - 2], 7);
    if (t == 2) {
      const hxint k = lc.word(i, Lcw::damping);
      if (k < 0 || k > 3) {
        counted.warn(i, "modal damping tables", " warning - Modal damping table " + msgi(i, 6) + " type not recognized");
        continue;
      }
      first += k <= 1 ? "G" : k == 2 ? "CRIT" : "Q";
    }
    if (t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10) first += r16(x1, card);
    if (t == 5 || t == 6 || t == 9 || t == 10) first += r16(x2, card);
    if (polynomial(t)) first += r16(x3, card);
    deckput(first);
    // The data begin a line of eight fields of their own: in large fields
    // the third line, after the first's fields 6 to 9 (X4 of a polynomial
    // table, else blank).
    deckput(polynomial(t) ? "*       " + r16(x4, card) : std::string("*"));
    if ((t == 5 || t == 6 || t == 9 || t == 10) && x2 == 0.0)
      counted.warn(i, "tables", " warning - abscissa rescale factor for table " + msgi(i, 6) + " is zero");
    if (polynomial(t) && !(x3 < x4))
      clamps.warn(i, "tables", " warning - Upper clamp for table " + msgi(i, 6) + " is not greater than lower clamp");
    commentcard(14, i);
    Datalines data;
    if (polynomial(t)) {
      // A curve given by its points has no coefficients: its table has
      // none either, rather than another curve's.
      const hxint at = lc.word(i, Lcw::seriesat);
      if (lc.word(i, Lcw::form) == 2 && at >= 0)
        for (hxint k = 1; k <= n && deckstate.failed == 0; ++k) data.add(r16(lc.coefficient(at + k), card));
      else
        counted.warn(i, "polynomial tables", " warning - polynomial table " + msgi(i, 6) + " has no coefficients");
    } else {
      const hxint start = lc.word(i, Lcw::start);
      for (hxint q = 0; q < n && deckstate.failed == 0; ++q) {
        data.add(r16(lc.point(start + 2 * q), card));
        data.add(r16(lc.point(start + 2 * q + 1), card));
      }
    }
    data.end();
  }
  counted.close(" There were " + msgi(counted.count(), 8) + " warnings writing tables  ");
  clamps.close(" There were " + msgi(clamps.count(), 8) + " tables whose upper clamp is not greater than the lower");
}

namespace {

// The number of the beam a deformation record names as its card was
// written, 0 where the deck left the beam out.
hxint deformbeam(const Nasdeck& d, hxint beam) { return d.nums.beam(beam, false, false); }

}  // namespace

std::vector<hxint> deformsetsof(const Mergedmesh& mesh, const std::function<bool(hxint)>& written) {
  std::set<hxint> sets;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == nckind::beamdeform && written(rec[Ncw::node])) sets.insert(rec[1]);
  }
  return {sets.begin(), sets.end()};
}

std::vector<hxint> nastdeformsets(const Nasdeck& d) {
  return deformsetsof(deckmesh(), [&](hxint beam) { return deformbeam(d, beam) != 0; });
}

void nastdeform(const Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  struct Pair {
    hxint eid;
    double value;
  };
  std::vector<Pair> pending;
  hxint sid = 0, before = 0, lost = 0;
  auto write = [&] {
    char f[8];
    nasint(f, sid, 8, "the SID field", "the DEFORM cards");
    std::string line = "DEFORM  " + std::string(f, 8);
    for (const Pair& p : pending) {
      nasint(f, p.eid, 8);
      line += std::string(f, 8);
      nasreal(f, 8, p.value, "DEFORM");
      line += std::string(f, 8);
    }
    deckput(line);
    pending.clear();
  };
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && deckstate.failed == 0; ++r) {
    mesh.nodecond(r, rec);
    if (pending.size() == 3 || (!pending.empty() && rec[1] != before)) write();
    before = rec[1];
    if (rec[Ncw::kind] != nckind::beamdeform) continue;
    // The beam by the number its card was written with.
    const hxint eid = deformbeam(d, rec[Ncw::node]);
    if (eid == 0) {
      ++lost;
      continue;
    }
    if (pending.empty()) sid = rec[1];
    pending.push_back({eid, std::bit_cast<double>(rec[5])});
  }
  if (!pending.empty() && deckstate.failed == 0) write();
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " deformation(s) of beams the deck does not write left out");
}

}  // namespace hx
