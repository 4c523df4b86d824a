// The NASTRAN set definitions: see nassets.h.
#include "output/nastran/nassets.h"

#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "partphase/sets/namedsets.h"

namespace hx {

// The count goes up by one a call however far the number steps, so a later call can meet a number
// reached by stepping and step again. With 11 and 12 given at offset 10, a third call at offset 9
// tries 12 and gives 13; a fourth tries 13 and gives 14.
hxint Nassetnumbers::next(hxint offset) {
  hxint number = offset + ++count_;
  while (!given_.insert(number).second) ++number;
  return number;
}

void nassetlines(hxint number, const std::vector<char>& marks, hxint offset) {
  std::string line = "SET " + std::to_string(number) + " = ";
  // An item is counted with its trailing comma and never split, so a line broken here ends in the
  // comma that continues the SET on the next.
  auto piece = [&](const std::string& p) {
    if (line.size() + p.size() > 72) {
      deckput(line);
      line.clear();
    }
    line += p;
  };
  const hxint n = static_cast<hxint>(marks.size()) - 1;
  for (hxint k = 1; k <= n;) {
    if (marks[static_cast<std::size_t>(k)] == 0) {
      ++k;
      continue;
    }
    hxint e = k;
    while (e + 1 <= n && marks[static_cast<std::size_t>(e + 1)] != 0) ++e;
    // Marks 5 to 8 give "5 THRU 8,"; marks 5 to 7 give "5,6,7," as one item, which stays on one
    // line.
    if (e > k + 2) {
      piece(std::to_string(k + offset) + " THRU " + std::to_string(e + offset) + ",");
    } else {
      std::string p;
      for (hxint j = k; j <= e; ++j) p += std::to_string(j + offset) + ",";
      piece(p);
    }
    k = e + 1;
  }
  // A comma left at the end would make NASTRAN read the next line as more of this set.
  if (!line.empty() && line.back() == ',') line.pop_back();
  deckput(line);
}

// Reads the set through its cursor, from the rewind until the status is not 0. Nodes merged into
// one share a mark, so the set lists that node once.
bool nsetmarks(const Mergedmesh& mesh, hxint s, hxint nodes, std::vector<char>& marks) {
  marks.assign(static_cast<std::size_t>(nodes) + 1, 0);
  bool any = false;
  nsetrewind(s);
  hxint node = 0, st = 0;
  for (nsetnext(s, node, st); st == 0; nsetnext(s, node, st)) {
    const hxint m = mesh.nodes.merged(node);
    if (m < 1 || m > nodes) continue;
    marks[static_cast<std::size_t>(m)] = 1;
    any = true;
  }
  return any;
}

void nastsets(const Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  Nassetnumbers numbers;
  for (hxint s = 2; s <= setcounts.nnsets; ++s) {
    char name[8];
    nsetname(s, name);
    if (name[0] == ' ') continue;
    std::vector<char> marks;
    // Checked before a number is drawn, so a set with no node in the deck uses none up.
    if (!nsetmarks(mesh, s, d.nout, marks)) continue;
    const std::string n8(name, 8);
    deckput("$ Node set " + n8);
    const hxint number = numbers.next(idoffsets.nsets);
    putmsgtext(" warning - node set " + n8 + " written as set number " + msgi(number, 8));
    nassetlines(number, marks, idoffsets.nodes);
  }
  const Elemnums& nums = d.nums;
  const hxint elements = nums.shellbase + nums.nshells + nums.nshells8;
  // Element numbers come with the brick offset in them; it is taken off to index the marks, and
  // nassetlines adds it back. With an offset of 1000, element 1005 marks entry 5. Number 0 stands
  // for no element.
  auto mark = [&](hxint number, std::vector<char>& marks) {
    const hxint at = number - idoffsets.bricks;
    if (number == 0 || at < 1 || at > elements) return false;
    marks[static_cast<std::size_t>(at)] = 1;
    return true;
  };
  for (hxint s = 2; s <= setcounts.nesets; ++s) {
    char name[8];
    esetname(s, name);
    if (name[0] == ' ') continue;
    std::vector<char> marks(static_cast<std::size_t>(elements) + 1, 0);
    bool any = false;
    for (hxint k = 1; k <= esetkinds; ++k) {
      for (const hxint e : esetentries(s, k)) {
        const hxint member = static_cast<hxint>(setkey(esetentryword(e, 1)));
        // The kinds the deck writes: beams (a 3-node one as its two
        // halves), bricks and shells.
        const hxint number = k == ekind::brick8    ? nums.brick(member, false)
                             : k == ekind::brick20 ? nums.brick(member, true)
                             : k == ekind::shell4  ? nums.shell(member)
                             : k == ekind::shell8  ? nums.shell(member, true)
                             : k == ekind::beam2   ? nums.beam(member, false, false)
                             : k == ekind::beam3   ? nums.beam(member, true, false)
                                                   : 0;
        // The call to mark stands left of the "||": the other way round, members after the first
        // one found would go unmarked.
        any = mark(number, marks) || any;
        if (k == ekind::beam3) any = mark(nums.beam(member, true, true), marks) || any;
      }
    }
    if (!any) continue;
    const std::string n8(name, 8);
    deckput("$ Element set " + n8);
    const hxint number = numbers.next(idoffsets.esets);
    putmsgtext(" warning - element set " + n8 + " written as set number " + msgi(number, 8));
    nassetlines(number, marks, idoffsets.bricks);
  }
}

}  // namespace hx
