// The MARC node and element sets: see marcsets.h.
#include "output/marc/marcsets.h"

#include <algorithm>
#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The set's name in the deck: its first 8 characters without blanks (an
// "_" kept: MARC's set names hold no blank); empty for a name that may not
// stand in the header.
std::string setname(const char raw[8], std::string_view what) {
  const std::string name = blankless(std::string_view(raw, 8));
  if (!cardnameok(name, what)) return {};
  return name;
}

// The member lines of a set: numbers joined by commas, a line written once
// it holds 70 characters or more and another member follows.
struct Memberlines {
  std::string line;
  void add(hxint number) {
    std::string t = fmti(number, 10);
    char out[10];
    hxint len = 0;
    unscorename(t.data(), 10, out, len);
    if (!line.empty()) {
      line += ",";
      if (line.size() > 70) {
        deckput(line);
        line.clear();
      }
    }
    line.append(out, static_cast<std::size_t>(len));
  }
  void end() {
    if (!line.empty()) deckput(line);
    line.clear();
  }
};

hxint numberof(const std::vector<hxint>& table, hxint k) {
  return k >= 1 && k <= static_cast<hxint>(table.size()) ? table[static_cast<std::size_t>(k - 1)] : 0;
}

}  // namespace

void marcnodesets(const Mergedmesh& mesh) {
  for (const Nodesetref& set : decknodesets()) {
    if (deckstate.failed != 0) return;
    const hxint n = set.n;
    const std::string name = setname(set.name, "node set");
    if (name.empty()) continue;
    deckput("DEFINE NDSQ SET " + name);
    Memberlines lines;
    nsetrewind(n);
    hxint node = 0, st = 0;
    for (nsetnext(n, node, st); st == 0 && deckstate.failed == 0; nsetnext(n, node, st)) {
      const hxint f = mesh.nodes.merged(node);
      if (f > 0) lines.add(f + idoffsets.nodes);
    }
    lines.end();
  }
}

void marcelemsets(const Marcnumbers& numbers) {
  for (hxint n = 2; n <= setcounts.nesets && deckstate.failed == 0; ++n) {
    char raw[8];
    esetname(n, raw);
    if (raw[0] == ' ') continue;
    std::string name;
    bool named = false, refused = false;
    hxint beams3 = 0, missing = 0;
    Memberlines lines;
    for (hxint k = 1; k <= esetkinds && !refused && deckstate.failed == 0; ++k) {
      // In order of the stored keys, as the tree holds them.
      std::vector<hxint> keys = esetkeys(n, k);
      std::sort(keys.begin(), keys.end());
      for (const hxint key : keys) {
        const hxint member = static_cast<hxint>(setkey(key));
        const hxint number = k == ekind::brick8   ? numberof(numbers.brick8, member)
                             : k == ekind::shell4 ? numberof(numbers.shell4, member)
                             : k == ekind::shell8 ? numberof(numbers.shell8, member)
                             : k == ekind::beam2  ? numberof(numbers.beam2, member)
                             : k == ekind::brick20 ? numberof(numbers.brick20, member)
                                                  : 0;
        if (number <= 0) {
          ++(k == ekind::beam3 ? beams3 : missing);
          continue;
        }
        if (!named) {
          named = true;
          name = setname(raw, "element set");
          if (name.empty()) {
            refused = true;
            break;
          }
          deckput("DEFINE ELEMENT SET " + name);
        }
        lines.add(number);
      }
    }
    if (refused) continue;
    lines.end();
    const std::string shown(trimmed(raw, 8));
    if (beams3 > 0)
      putmsgtext(" warning - element set " + shown + ": " + std::to_string(beams3) +
                 " 3-node beams left out, the MARC deck has none");
    if (missing > 0)
      putmsgtext(" warning - element set " + shown + ": " + std::to_string(missing) +
                 " members with no element in the MARC deck left out");
  }
}

}  // namespace hx
