// The nodal conditions a deck names as left out: see leftout.h.
#include "output/dyna/leftout.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

namespace {

using namespace nckind;

// The kinds a writer may name itself, by the words that give them.
struct Leftkind {
  hxint kind;
  std::string_view what;
};
constexpr Leftkind leftkinds[] = {
    {shtoso, "shell-to-solid nodes and nodal materials (shtoso, nmt)"},
    {tempnode, "nodal temperatures (te)"},
    {tempprofile, "nodal temperature profiles (tepro)"},
    {sislave, "sliding interface slave nodes (si s)"},
    {simaster, "sliding interface master nodes (si m)"},
    {failnode, "failure nodes (fn)"},
};

}  // namespace

void leftoutwarn(hxint count, std::string_view what, std::string_view why) {
  if (count <= 0) return;
  putmsgtext(" warning - " + msgi(count, 8) + " " + std::string(what) + " are left out: " + std::string(why));
}

void nodecondsleftout(const Mergedmesh& mesh, const std::function<bool(const hxint* rec)>& written,
                      const std::function<std::string(hxint kind)>& why) {
  std::map<hxint, hxint> left;
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    const hxint k = nc[Ncw::kind];
    // A rotation's companion record holds its offsets, not a condition.
    if (k >= 60 && k <= 65) ++r;
    // A record switched off, or a mark of a shell deleted since, is
    // written by no deck.
    if (isswitchedoff(k) || k == switchedoff || k == shellgone || written(nc)) continue;
    ++left[k];
  }
  for (const auto& [k, count] : left) {
    const auto* at = std::find_if(std::begin(leftkinds), std::end(leftkinds), [k](const Leftkind& l) { return l.kind == k; });
    leftoutwarn(count, at != std::end(leftkinds) ? std::string(at->what) : "nodal conditions of kind " + std::to_string(k),
                why(k));
  }
}

void failnodesleftout(const Mergedmesh& mesh, std::string_view why) {
  if (mesh.fail.ngroups() > 0) return;
  nodecondsleftout(
      mesh, [](const hxint* rec) { return rec[Ncw::kind] != failnode; }, [why](hxint) { return std::string(why); });
}

}  // namespace hx
