// The condition commands of a part that applied nothing: see unapplied.h.
#include "partphase/endsteps/unapplied.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "input/message.h"
#include "part/histtext.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/endsteps/linearonly.h"

namespace hx {

namespace {

// The lists whose every record is a condition that its build lays on what
// the region holds, so that a command of them that put no record applied
// to nothing; of the element properties, the heat generations alone ("vhg"
// puts records, the others set words of the elements). Lists whose records
// the merge or a chosen code makes into records later (the nodal conditions
// with set identifiers, the temperatures and their profiles), or that mark
// the part's own node words (the constraints), are not among them.
constexpr Plist condlists[] = {
    Plist::loads, Plist::mdep, Plist::bcs,  Plist::beams, Plist::npb, Plist::epb, Plist::ndl,
    Plist::namregs, Plist::sfb, Plist::vvhg, Plist::vfl, Plist::cfc, Plist::chz, Plist::props,
};

bool condition(Plist k, const Precitem& item) {
  return k != Plist::props || precword(item.pos, Propw::kind) == propkind::vhg;
}

// The command's word and its region as typed: the box, or the word's
// progression form and the command's number.
std::string named(Plist k, const Precitem& item) {
  const hxint n = partrecords.reclen[plistindex(k)] - 1;
  std::vector<std::int64_t> rec(static_cast<std::size_t>(n > 0 ? n : 0));
  for (hxint w = 1; w <= n; ++w) rec[static_cast<std::size_t>(w - 1)] = precword(item.pos, Iword{w});
  Histout o(rec.data(), n);
  if (!histtextrules(k, o) || o.word.empty()) o.word = "command";
  std::string word = o.word;
  while (!word.empty() && word.back() == ' ') word.pop_back();
  hxint box[6];
  if (!precregionget(item.number, box)) return word + "i (command " + std::to_string(item.number) + ")";
  for (const hxint b : box) word += " " + std::to_string(b);
  return word;
}

}  // namespace

void unappliedwarn(hxint partno) {
  // Told in the order the commands were given.
  std::vector<std::pair<hxint, std::string>> told;
  for (const Plist k : condlists) {
    if (idxtab.nodestep == 2 && linearonlylist(k)) continue;
    hxint said = 0;
    for (const Precitem item : precrecords(k)) {
      if (item.number <= 0 || item.number == said || precmarked(item.number) || !condition(k, item)) continue;
      said = item.number;
      told.emplace_back(item.number, named(k, item));
    }
  }
  std::sort(told.begin(), told.end());
  for (const auto& [number, text] : told)
    putmsgtext(" warning - " + text + " records nothing in part " + std::to_string(partno) +
               ": nothing in its region takes it");
}

}  // namespace hx
