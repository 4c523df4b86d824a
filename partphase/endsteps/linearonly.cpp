// The commands a quadratic part's build does not apply: see linearonly.h.
#include "partphase/endsteps/linearonly.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "input/message.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The lists whose steps run at node step 1 alone, and the words that fill
// them; lb is the local form of the constraints' list (its "b" records are
// applied in either order).
struct Linearonly {
  Plist list;
  std::string_view words;
};
constexpr Linearonly linearonly[] = {
    {Plist::loads, "\"ll\""},       {Plist::ndl, "\"ndl\""},
    {Plist::joints, "\"jt\""},      {Plist::mdep, "\"mdep\""},
    {Plist::vfl, "\"vfl\"/\"vrb\"/\"vcv\""}, {Plist::cfc, "\"cfc\""},
    {Plist::namregs, "\"namreg\"/\"flowint\"/\"cfxbc\""}, {Plist::chz, "\"chz\""},
    {Plist::epb, "\"epb\""},        {Plist::npb, "\"npb\""},
    {Plist::vvhg, "\"vvhg\""},
    {Plist::cons, "\"lb\""},
};

// The command numbers of the heat generations over blocks of shells of the
// part being built.
std::vector<hxint> shellvhgs;

}  // namespace

std::vector<hxint>& linearonlyshellvhgs() { return shellvhgs; }

bool linearonlylist(Plist k) {
  return std::any_of(std::begin(linearonly), std::end(linearonly), [k](const Linearonly& l) { return l.list == k; });
}

void linearonlywarn(hxint partno) {
  std::sort(shellvhgs.begin(), shellvhgs.end());
  const auto vhgs = static_cast<hxint>(std::unique(shellvhgs.begin(), shellvhgs.end()) - shellvhgs.begin());
  shellvhgs.clear();
  if (idxtab.nodestep != 2) return;
  std::string named;
  for (const Linearonly& l : linearonly) {
    hxint n = 0;
    for ([[maybe_unused]] const Precitem item : precwalk(l.list))
      if (l.list != Plist::cons || pb(Consw::form) == 2) ++n;
    if (n == 0) continue;
    named += (named.empty() ? "" : ", ") + std::to_string(n) + " " + std::string(l.words);
  }
  if (vhgs > 0) named += (named.empty() ? "" : ", ") + std::to_string(vhgs) + " \"vhg\" on its shells";
  if (named.empty()) return;
  putmsgtext(" warning - part " + std::to_string(partno) + " is quadratic: its commands of linear elements alone are left out: " +
             named);
}

}  // namespace hx
