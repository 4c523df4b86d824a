// Interface and partition templates: see bbtemplates.h.
#include "partphase/interfaces/bbtemplates.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "meshgen/attach/facecorners.h"
#include "part/bbstore.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

// Strides of one interface's record, in reals and in integers. They must match the layout of the
// code that fills these arrays, or every later interface is read from the wrong place.
constexpr hxint w99 = 27;
constexpr hxint w160 = 12;

// Interface and word both count from 1: word 1 of interface 2 is element 27 * 1 + 1 = 28.
double r99(hxint n, hxint w) { return wareal(wa::bbif99, w99 * (n - 1) + w); }
hxint i160(hxint n, hxint w) { return waint(wa::bbifint, w160 * (n - 1) + w); }
// Adding 0.5 and truncating rounds to the nearest only for values that are not negative, which
// suits node counts stored as reals: 4.9999 gives 5.
hxint rounded(double v) { return static_cast<hxint>(v + 0.5); }

// Writes tag and body as one journal line; a body too long for one line goes
// on over further lines of the same tag, broken before a "+" or "-".
void emit(const std::string& tag, const std::string& body) {
  std::string rest = body;
  // The 2 held back is for the two blanks that the lead gains on continuation lines, so these fit
  // linelen as well.
  const std::size_t room = static_cast<std::size_t>(linelen) - tag.size() - 2;
  std::string lead = tag;
  while (rest.size() > room) {
    std::size_t cut = rest.find_last_of("+-", room);
    // A continuation begins with the sign it was broken before. Finding only that sign gives a cut
    // of 0, which would remove nothing and loop forever, so the text is then cut at the full
    // width.
    if (cut == std::string::npos || cut == 0) cut = room;
    const std::string line = lead + rest.substr(0, cut);
    journalecho(line.c_str(), static_cast<hxint>(line.size()), Echofilter::none);
    rest.erase(0, cut);
    lead = tag + "  ";
  }
  const std::string line = lead + rest;
  journalecho(line.c_str(), static_cast<hxint>(line.size()), Echofilter::none);
}

// The "%"-references to intervals lo .. hi - 1 of a direction, joined by sep
// (each term preceded by it when lead).
std::string terms(hxint part, char letter, hxint lo, hxint hi, char sep, bool lead) {
  // The range is half open and lo == hi gives an empty string. For part 2, letter j, lo 1, hi 3
  // and '+', the result is "%p2j1+%p2j2"; with lead it would start with the separator.
  std::string s;
  for (hxint n = lo; n < hi; ++n) {
    if (lead || n > lo) s += sep;
    s += "%" + tplparmname(part, letter, n);
  }
  return s;
}

// The master's letter and reduced range along its first (which 0) or second
// running direction.
struct Masterdir {
  char letter = 'i';
  hxint lo = 1, hi = 1;
};
Masterdir masterdir(const Bbtplside& s, int which) {
  // Both tables are indexed by the shape code. An edge has the same letter in each; a face of
  // constant i (5) has j first and k second.
  static constexpr char first[8] = {0, 0, 'i', 'j', 'k', 'j', 'i', 'i'};
  static constexpr char second[8] = {0, 0, 'i', 'j', 'k', 'k', 'k', 'j'};
  Masterdir m;
  m.letter = which == 0 ? first[s.shape] : second[s.shape];
  // An edge has a single range, in words 0 and 1, whichever direction is asked for; only a face
  // uses words 2 and 3.
  m.lo = s.range[which == 0 || s.shape < 5 ? 0 : 2];
  m.hi = s.range[which == 0 || s.shape < 5 ? 1 : 3];
  return m;
}

// The master direction of the side's running direction d: the face
// orientations 2, 3, 6 and 7 lay the master's first direction along the
// side's second.
int masterwhich(const Bbtplside& s, int d) {
  if (s.shape < 5) return 0;
  // The search ends only if some direction runs, which bbtplcheck guarantees for status 0.
  int firstrun = 0;
  while (!s.runs[firstrun]) ++firstrun;
  const bool swapped = s.orient == 2 || s.orient == 3 || s.orient == 6 || s.orient == 7;
  // For a side running along j and k, orientation 1 pairs j with the master's first direction and
  // k with its second; orientation 2 pairs them the other way round.
  return (d == firstrun) != swapped ? 0 : 1;
}

// One side of list k: its interface, reduced and full region, and
// transformation; false for a record to skip (a single node, a region no
// longer in the part).
struct Sidebox {
  hxint iface = 0;
  hxint red[6] = {}, full[6] = {};
  double t[3] = {}, M[9] = {};
};
bool readside(Plist k, Sidebox& s) {
  // The reduced region has to be taken first: after curregfull the same call yields full indices.
  // Parameter names need the reduced ones, the geometric check the full ones.
  pbregion(s.red);
  const hxint* r = s.red;
  if (r[0] == r[3] && r[1] == r[4] && r[2] == r[5]) return false;
  if (!bfregionok(r[0], r[1], r[2], r[3], r[4], r[5])) return false;
  if (k == Plist::bb) {
    s.iface = pb(Bbw::iface);
    for (int w = 0; w < 3; ++w) s.t[w] = pb(Bbw::shift + w);
    for (int w = 0; w < 9; ++w) s.M[w] = pb(Bbw::matrix + w);
  } else {
    s.iface = pb(Trbbw::iface);
    for (int w = 0; w < 3; ++w) s.t[w] = pb(Trbbw::shift + w);
    for (int w = 0; w < 9; ++w) s.M[w] = pb(Trbbw::matrix + w);
  }
  if (!curregfull()) return false;
  pbregion(s.full);
  return true;
}

constexpr char letters[3] = {'i', 'j', 'k'};

}  // namespace

std::string tplparmname(hxint part, char letter, hxint number) {
  return "p" + std::to_string(part) + letter + std::to_string(number);
}

Bbtplside bbtplcheck(const hxint full[6], hxint iface, const Nodegrid& g, const double t[3],
                     const double M[9]) {
  Bbtplside s;
  const hxint n = iface;
  // The bounds and array lengths are tested before the record is read, since the last test already
  // loads its first word. Leaving here returns the initial status 3.
  if (n < 1 || n > bbstorage.highest || walen(wa::bbif99) < w99 * n ||
      walen(wa::bbifint) < w160 * n || r99(n, 1) <= 0.0)
    return s;
  s.masterpart = i160(n, 7);
  s.shape = i160(n, 8);
  for (int w = 0; w < 4; ++w) s.range[w] = i160(n, 9 + w);
  if (s.shape < 1 || s.shape > 7) {
    s.shape = 0;
    return s;
  }
  const hxint n1 = rounded(r99(n, 14)), n2 = rounded(r99(n, 15));
  if (n1 < 1 || n2 < 1) {
    s.status = 2;
    return s;
  }
  // Set in advance, so that the early returns below report incompatible sides.
  s.status = 1;
  // Each direction with more than one node adds 1: 5 by 1 nodes give a line, 5 by 3 a face.
  const hxint mdim = std::min<hxint>(n1 - 1, 1) + std::min<hxint>(n2 - 1, 1);
  hxint sdim = 0;
  for (int d = 0; d < 3; ++d) {
    s.runs[d] = full[d] != full[d + 3];
    sdim += s.runs[d] ? 1 : 0;
  }
  // Equal, nonzero dimensions also keep both divisors of the line test below from being zero.
  if (mdim != sdim || sdim == 0) return s;
  if (sdim == 1) {
    // The two directions that do not run contribute 0, so the maximum is the side's interval
    // count. Against N = 4, m = 8 or 2 passes and m = 6 fails.
    const hxint m = std::max({full[3] - full[0], full[4] - full[1], full[5] - full[2]});
    const hxint N = std::max(n1, n2) - 1;
    if (m % N != 0 && N % m != 0) return s;
  } else {
    double c[12];
    for (int w = 0; w < 12; ++w) c[w] = r99(n, 2 + w);
    double best = 0.0, second = 0.0;
    // Only the orientation code is kept. A face is accepted here without comparing its node counts
    // with the master's.
    s.orient = facecorners(c, full, 2, g, genstate.coordkind, t, M, best, second);
  }
  s.status = 0;
  return s;
}

void bbtemplate(const Nodegrid& g) {
  const hxint part = parmget(parm::nparts);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bb)) {
    if (pb(Bbw::side) != 2) continue;
    Sidebox b;
    if (!readside(Plist::bb, b)) continue;
    const Bbtplside s = bbtplcheck(b.full, b.iface, g, b.t, b.M);
    if (s.status != 0) continue;
    emit("", "");
    emit("C     BB: ", fmti(b.iface, 4));
    for (int d = 0; d < 3; ++d) {
      if (!s.runs[d]) continue;
      const Masterdir m = masterdir(s, masterwhich(s, d));
      const hxint lo = b.red[d], hi = b.red[d + 3];
      // The side's first interval takes what its others leave of the master's sum. With master
      // part 1 over i 1 to 3 and side part 2 over j 1 to 3, p2j1 gets %p1i1+%p1i2-%p2j2.
      const std::string value = terms(s.masterpart, m.letter, m.lo, m.hi, '+', false) +
                                terms(part, letters[d], lo + 1, hi, '-', true);
      const hxint count = (m.hi - m.lo) + (hi - lo - 1);
      emit("C   ", tplparmname(part, letters[d], lo) + " " +
                      (count >= 3 ? "[" + value + "]" : value));
    }
  }
}

void trbbtemplate(const Nodegrid& g) {
  const hxint part = parmget(parm::nparts);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb)) {
    Sidebox b;
    if (!readside(Plist::trbb, b)) continue;
    const Bbtplside s = bbtplcheck(b.full, b.iface, g, b.t, b.M);
    if (s.status != 0) continue;
    emit("T   TRBB: ", fmti(b.iface, 4));
    // TB1 and TB2 are set anew for each running direction, so the guard has to follow inside the
    // loop, before a face's second direction overwrites them.
    for (int d = 0; d < 3; ++d) {
      if (!s.runs[d]) continue;
      const Masterdir m = masterdir(s, masterwhich(s, d));
      const hxint lo = b.red[d], hi = b.red[d + 3];
      auto sum = [](const std::string& v, hxint count) {
        return count > 1 ? "[" + v + "]" : v;
      };
      emit("T   ", "PARA");
      emit("T   ", "TB1 " + sum(terms(part, letters[d], lo, hi, '+', false), hi - lo));
      emit("K   ", "TB2 " + sum(terms(s.masterpart, m.letter, m.lo, m.hi, '+', false), m.hi - m.lo));
      emit("T   ", ";");
      emit("T   ", "if((%TB1.ne.2*%TB2.or.mod(%TB1,2).ne.0).and.%TB1.ne.3*%TB2)then");
      emit("T   ", " echo Error in parameters for trbb");
      emit("T   ", " end");
      emit("T   ", "endif");
    }
  }
}

void mseqtemplate(hxint part, hxint ni, hxint nj, hxint nk, const hxint* ilist,
                  const hxint* jlist, const hxint* klist) {
  const hxint counts[3] = {ni, nj, nk};
  const hxint* lists[3] = {ilist, jlist, klist};
  const hxint step = std::max<hxint>(idxtab.nodestep, 1);
  for (int d = 0; d < 3; ++d) {
    const hxint* L = lists[d];
    if (counts[d] < 2) continue;
    // Interval n lies between entries n - 1 and n, and a zero at either end drops it. For 1, 5, 0,
    // 9, 13, intervals 1 and 4 remain and keep their numbers.
    auto present = [L](hxint n) { return L[n - 1] != 0 && L[n] != 0; };
    // Entries may be negative, so lengths come from absolute values.
    auto length = [L](hxint n) { return std::abs(L[n]) - std::abs(L[n - 1]); };
    for (hxint n = 1; n < counts[d]; ++n)
      if (present(n))
        emit("", "para " + tplparmname(part, letters[d], n) + " " + fmti(length(n), 6) + " ;");
    emit("", std::string("mseq ") + letters[d] + "    ");
    // One modification for every interval, as "mseq" reads them: the
    // change of a parameter in elements, 0 for an interval beside a
    // deleted partition.
    for (hxint n = 1; n < counts[d]; ++n) {
      if (!present(n)) {
        emit("", " 0");
      } else if (step == 1) {
        emit("", " [%" + tplparmname(part, letters[d], n) + "-" + std::to_string(length(n)) + "]");
      } else {
        // Lengths are in index steps, so the difference is divided by the steps per element: with
        // step 2, raising a parameter from 4 to 6 adds one element.
        emit("", " [(%" + tplparmname(part, letters[d], n) + "-" + std::to_string(length(n)) +
                     ")/" + std::to_string(step) + "]");
      }
    }
  }
}

}  // namespace hx
