// The rigid elements of the merge phase: see rigidelems.h.
//
// Every element, an RBE3 included, is read whole before anything is
// stored: an element cut short by an error or the end of input leaves no
// entry that the writers would read half made.
#include "merge/conditions/rigidelems.h"

#include <bit>
#include <vector>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

hxint largest = 0;  // the largest element number stored in this run

// What the node reader gives: ok a node, semi ";" in place of one, failed
// an error or the end of input.
enum class Got { ok, semi, failed };

// A node block and its codes appended to words.
Got rbenode(int mode, std::vector<hxint>& words) {
  char w[8];
  if (readword(" node selection type:", w) != Status::ok) return Got::failed;
  if (wordis(w, ";")) return Got::semi;
  hxint kind = 2, row = 0;
  double p[3] = {0.0, 0.0, 0.0};
  if (wordis(w, "node")) {
    hxint k = 0;
    if (!readintval(" existing node number:", k)) return Got::failed;
    if (k <= parmget(parm::lastnode)) row = mrgfirstrow(k);
    if (row == 0) {
      inputerrtext(" error - illegal node number");
      return Got::failed;
    }
    kind = 1;
  } else if (wordis(w, "rt")) {
    if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) return Got::failed;
  } else if (wordis(w, "cy")) {
    if (!readrealvals({" radius:", " angle:", " z-coordinate:"}, p)) return Got::failed;
    pol2cartip(p[0], p[1]);
    lcstoglobal(p[0], p[1], p[2]);
  } else if (wordis(w, "sp")) {
    if (!readrealvals({" radius:", " first angle:", " second angle:"}, p)) return Got::failed;
    sph2cart1(p[0], p[1], p[2]);
  } else {
    inputerrtext(" error - illegal node selection type");
    return Got::failed;
  }
  words.push_back(kind);
  words.push_back(row);
  for (const double v : p) words.push_back(std::bit_cast<hxint>(v));
  if (mode == 0) return Got::ok;
  hxint m[6] = {0, 0, 0, 0, 0, 0}, nf[6] = {0, 0, 0, 0, 0, 0};
  static constexpr Wordcode<hxint> flags[] = {{"mdx", 1}, {"mdy", 2}, {"mdz", 3}, {"mrx", 4},
                                              {"mry", 5}, {"mrz", 6}, {"ndx", 7}, {"ndy", 8},
                                              {"ndz", 9}, {"nrx", 10}, {"nry", 11}, {"nrz", 12}};
  for (;;) {
    if (readword(" DOF flag or ; :", w) != Status::ok) return Got::failed;
    if (wordis(w, ";")) break;
    const hxint f = wordcode(w, flags);
    if (f == 0 || (f > 6 && mode < 2)) {
      inputerrtext(" error - illegal DOF flag");
      return Got::failed;
    }
    if (f <= 6) m[f - 1] = 1;
    else nf[f - 7] = 1;
  }
  hxint code = 0;
  octpack6(m, code);
  words.push_back(code);
  if (mode == 2) {
    octpack6(nf, code);
    words.push_back(code);
  }
  return Got::ok;
}

// The nodes of a fixed count; false when one is missing.
bool fixednodes(int count, int mode, std::vector<hxint>& words) {
  for (int k = 0; k < count; ++k)
    if (rbenode(mode, words) != Got::ok) return false;
  return true;
}

// Nodes in mode 0 up to ";"; their count, or -1 after a failure.
hxint nodelist(std::vector<hxint>& words) {
  hxint c = 0;
  for (;;) {
    const Got g = rbenode(0, words);
    if (g == Got::semi) return c;
    if (g == Got::failed) return -1;
    ++c;
  }
}

void store(hxint n, hxint type, const std::vector<hxint>& words) {
  if (walen(wa::rigidelem) < 2 * n) {
    const hxint had = walen(wa::rigidelem);
    waensure(wa::rigidelem, 2 * n);
    for (hxint w = had + 1; w <= 2 * n; ++w) wasetint(wa::rigidelem, w, 0);
  }
  const hxint at = walen(wa::rigidparm);
  waensure(wa::rigidparm, at + static_cast<hxint>(words.size()));
  for (std::size_t k = 0; k < words.size(); ++k) wasetint(wa::rigidparm, at + 1 + static_cast<hxint>(k), words[k]);
  wasetint(wa::rigidelem, 2 * n - 1, type);
  wasetint(wa::rigidelem, 2 * n, at);
  if (n > largest) largest = n;
}

}  // namespace

hxint maxrbe() { return largest; }

void rbecmd(hxint n) {
  char w[8];
  if (readword(" rigid element type:", w) != Status::ok) return;
  static constexpr Wordcode<hxint> types[] = {{"rrod", rbetype::rrod},
                                              {"rbar", rbetype::rbar},
                                              {"rtrplt", rbetype::rtrplt},
                                              {"rbe2", rbetype::rbe2},
                                              {"rbe3", rbetype::rbe3}};
  const hxint type = wordcode(w, types);
  if (type == 0) return inputerrtext(" error - illegal rigid element type");
  std::vector<hxint> words;
  switch (type) {
    case rbetype::rrod:
      if (!fixednodes(2, 1, words)) return;
      break;
    case rbetype::rbar:
      if (!fixednodes(2, 2, words)) return;
      break;
    case rbetype::rtrplt:
      if (!fixednodes(3, 2, words)) return;
      break;
    case rbetype::rbe2: {
      words.push_back(0);
      if (!fixednodes(1, 1, words)) return;
      const hxint c = nodelist(words);
      if (c < 0) return;
      words[0] = c;
      break;
    }
    default: {
      words.push_back(0);
      if (!fixednodes(1, 1, words)) return;
      hxint g = 0;
      for (;;) {
        std::vector<hxint> group = {0};
        const Got first = rbenode(1, group);
        if (first == Got::semi) break;
        if (first == Got::failed) return;
        double wt = 0.0;
        if (!readrealval(" weighting factor:", wt)) return;
        const hxint k = nodelist(group);
        if (k < 0) return;
        // k, the weight, the group's code, then its node blocks: the code
        // read with the first node moves in front of the blocks.
        const hxint code = group[6];
        std::vector<hxint> out = {k + 1, std::bit_cast<hxint>(wt), code};
        out.insert(out.end(), group.begin() + 1, group.begin() + 6);
        out.insert(out.end(), group.begin() + 7, group.end());
        words.insert(words.end(), out.begin(), out.end());
        ++g;
      }
      words[0] = g;
      break;
    }
  }
  store(n, type, words);
}

void rbereset() { largest = 0; }

}  // namespace hx
