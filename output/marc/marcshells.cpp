// The MARC shells: see marcshells.h.
#include "output/marc/marcshells.h"

#include <bit>
#include <string>

#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/marc/marcdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

// Exact comparison, no tolerance. Writing it as !(a == b) makes a NaN differ even from itself, so
// a shell with a NaN thickness starts a set of its own.
bool samethick(const double a[4], const double b[4]) {
  for (int k = 0; k < 4; ++k)
    if (!(a[k] == b[k])) return false;
  return true;
}

// Calls f(index, starts) for each shell: starts when its thicknesses
// differ from the shell's before (four unset values before the first).
template <class F>
void eachset(const std::vector<Marcshell>& shells, F&& f) {
  // Only neighbours are compared, so thicknesses A, A, B, A give three sets, not two. prev points
  // into shells, so f must not change that vector.
  const double none[4] = {unsetreal, unsetreal, unsetreal, unsetreal};
  const double* prev = none;
  for (std::size_t i = 0; i < shells.size(); ++i) {
    f(i, !samethick(shells[i].thick, prev));
    prev = shells[i].thick;
  }
}

}  // namespace

std::vector<Marcshell> marcshellsof(const Mergedmesh& mesh, bool eightnode) {
  std::vector<Marcshell> out;
  if (!eightnode) {
    for (hxint r = 1; mesh.counts.nshell4 > 0 && r <= mesh.counts.face4recs; ++r) {
      hxint rec[17] = {};
      mesh.face4(r, rec);
      if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] == -1) continue;
      Marcshell s;
      s.rec = r;
      s.mat = rec[Fc4w::mat];
      // Corners are stored as merged numbers without the deck's node offset; marcshellconn adds
      // it. Entries 4 to 7 keep their 0.
      for (int k = 0; k < 4; ++k) s.nodes[k] = mesh.nodes.merged(rec[Fc4w::nodes + k]);
      // A triangle kept without its fourth node repeats its third: no
      // element names node 0.
      if (s.nodes[3] == 0) s.nodes[3] = s.nodes[2];
      // The record is made of integer words; the thickness is a double held bit for bit in one, so
      // a numeric conversion would give a wrong value.
      for (int k = 0; k < 4; ++k) s.thick[k] = std::bit_cast<double>(rec[Fc4w::thick + k]);
      out.push_back(s);
    }
    return out;
  }
  for (hxint r = 1; mesh.counts.nshell8 > 0 && r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] != 0 || rec[Fc8w::mat] <= 0) continue;
    Marcshell s;
    s.rec = r;
    s.mat = rec[Fc8w::mat];
    for (int k = 0; k < 8; ++k) s.nodes[k] = rec[Fc8w::nodes + k] != 0 ? mesh.nodes.merged(rec[Fc8w::nodes + k]) : 0;
    for (int k = 0; k < 4; ++k) s.thick[k] = std::bit_cast<double>(rec[Fc8w::thick + k]);
    out.push_back(s);
  }
  return out;
}

void marcshellconn(const std::vector<Marcshell>& shells, bool eightnode, hxint& elemcount) {
  const hxint off = idoffsets.nodes, type = eightnode ? 22 : 75;
  Warnlimit degenerate;
  const Closeatend said(degenerate, [](hxint n) {
    return " There were a total of " + msgi(n, 8) + " degenerate shell element warnings";
  });
  for (const Marcshell& s : shells) {
    if (deckstate.failed != 0) return;
    // marcshellgeom rebuilds these numbers from its start argument, so start must be elemcount as
    // it stood before this call, with the same list in the same order: from 10, the first shell is
    // 11 plus the offset in both.
    const hxint e = idoffsets.bricks + ++elemcount;
    const hxint* c = s.nodes;
    auto warn = [&] { degenerate.warn(" warning - element type " + msgi(type, 3) + " number " + msgi(e, 8) + " is degenerate"); };
    hxint line[10] = {e, type};
    if (!eightnode) {
      // Two equal diagonal corners, or two opposite sides both of no length. A plain triangle such
      // as 5, 6, 7, 7 passes without a warning.
      if (c[0] == c[2] || c[1] == c[3] || (c[0] == c[1] && c[2] == c[3]) || (c[1] == c[2] && c[3] == c[0])) warn();
      for (int k = 0; k < 4; ++k) line[2 + k] = off + c[k];
      deckput(marcints5(line, 6));
      continue;
    }
    // An absent mid-side node stays 0, MARC's mark of a missing node,
    // whatever the node offset.
    for (int k = 0; k < 8; ++k) line[2 + k] = k >= 4 && c[k] == 0 ? 0 : off + c[k];
    deckput(marcints5(line, 10));
    // Counts the different corners, leaving mid-side nodes out: 4, 9, 9, 4 has two and is warned
    // of, 4, 9, 7, 7 has three and is not.
    hxint distinct = 1;
    for (int k = 1; k < 4; ++k) {
      bool seen = false;
      for (int j = 0; j < k; ++j) seen |= c[j] == c[k];
      if (!seen) ++distinct;
    }
    if (distinct < 3) warn();
  }
}

hxint marcshellsets(const std::vector<Marcshell>& shells) {
  hxint n = 0;
  // Sharing eachset with marcshellgeom keeps this count equal to the thickness lines written
  // there.
  eachset(shells, [&](std::size_t, bool starts) { n += starts ? 1 : 0; });
  return n;
}

void marcshellgeom(const std::vector<Marcshell>& shells, hxint start) {
  std::vector<hxint> list;
  eachset(shells, [&](std::size_t i, bool starts) {
    if (deckstate.failed != 0) return;
    const hxint e = idoffsets.bricks + start + static_cast<hxint>(i) + 1;
    if (starts) {
      // The list still held belongs to the set before, so it must go out ahead of the new
      // thickness line.
      if (!list.empty()) deckput(marcints5(list.data(), list.size()));
      list.clear();
      std::string t;
      for (const double v : shells[i].thick) t += marcreal(v, "GEOMETRY");
      deckput(t);
    } else if (list.size() == 16) {
      // A full line is written only when another shell of the set follows, so " c" marks a list
      // that goes on: 17 shells give 16 with " c", then 1; exactly 16 give one line without it.
      deckput(marcints5(list.data(), 16) + " c");
      list.clear();
    }
    list.push_back(e);
  });
  if (!list.empty() && deckstate.failed == 0) deckput(marcints5(list.data(), list.size()));
}

hxint marcshellsvaried(const std::vector<Marcshell>& shells) {
  hxint n = 0;
  for (const Marcshell& s : shells) n += facevaries(s.nodes, s.thick) ? 1 : 0;
  return n;
}

}  // namespace hx
