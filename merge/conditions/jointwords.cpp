// The joint, spot-weld and rigid-element words: see jointwords.h.
#include "merge/conditions/jointwords.h"

#include <bit>
#include <vector>

#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "core/nodescratch.h"
#include "core/settings.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/jointdefs.h"
#include "merge/mesh/gather.h"
#include "merge/conditions/jointnodes.h"
#include "merge/loop/locwords.h"
#include "merge/loop/mergecmds.h"
#include "merge/conditions/pointwords.h"
#include "merge/conditions/rigidelems.h"
#include "analysis/features/spotwelds.h"
#include "merge/mesh/tolerance.h"
#include "merge/mesh/wedgesplit.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// A spot-weld number read and held to 1..most (0: refused or abandoned).
hxint weldnumber(std::string_view prompt, hxint most) {
  hxint n = 0;
  if (!readintin(prompt, n, 1, most, " error - spotweld number must be positive",
                 " error - spotweld number is too large"))
    return 0;
  return n;
}

void spwd() {
  const hxint n = weldnumber(" spotweld definition number:", wakeyedmax(Spwdw::words));
  if (n == 0) return;
  const hxint had = walen(wa::spotweldarr) / Spwdw::words;
  if (had < n) {
    // New definitions hold the unset real, but for their integer words: the
    // filter count 0, and the flags 0 below n (n's flags stay "none given
    // yet" for its options to start from).
    waensure(wa::spotweldarr, Spwdw::words * n);
    for (hxint d = had + 1; d <= n; ++d) {
      const hxint at = Spwdw::words * (d - 1);
      for (hxint w = 1; w <= Spwdw::words; ++w) wasetreal(wa::spotweldarr, at + w, unsetreal);
      wasetint(wa::spotweldarr, at + Spwdw::nf, 0);
      if (d < n) wasetint(wa::spotweldarr, at + Spwdw::flags, 0);
    }
  }
  spwdprops(n);
}

void spw() {
  const hxint n = weldnumber(" spotweld number:", wakeyedmax(Spww::words));
  if (n == 0) return;
  if (const hxint had = spwcount(); n > had) {
    waensure(wa::spotweldptr, Spww::words * n);
    for (hxint w = Spww::words * had + 1; w <= Spww::words * n; ++w) wasetint(wa::spotweldptr, w, 0);
  }
  const hxint N = mesh.nnode;
  for (const Spwmove& m : spwcmd(n)) {
    if (m.row < 1 || m.row > N || walen(wa::work7) < nodecols * N) continue;
    const double c[3] = {m.x, m.y, m.z};
    (void)movenumber(waint(wa::work7, nodecolpos(N, Nodecol::merged, m.row)), c);
  }
}

void spotinfo() {
  const hxint n = weldnumber(" spotweld number:", spwcount());
  if (n == 0) return;
  spotwinfo(n);
}

// "jt": a new joint node joins the last part and the merged node table
// and is numbered by the renumbering step, as the other nodes made at the
// prompt are.
void joint() {
  const Jointnode j = jointnodecmd();
  parmset(parm::nodesize, mesh.nnode);
  parmset(parm::nodepages, scrnodes.pages);
  if (!j.made) return;
  jointnodeput(j.joint, j.slot, freenodeadd(j.x, j.y, j.z, j.code));
  merge::mrgstate.viewchg = true;
  renumber();
}

// "spwf": a new free node at each weld point, numbered with the others.
void spwf() {
  std::vector<Spwfweld> welds;
  if (!spwfcmd(welds)) return;
  for (const Spwfweld& w : welds) spwfput(freenodeadd(w.x, w.y, w.z, 0), w);
  renumber();
  merge::mrgstate.viewchg = true;
}

// "jtinfo" names the nodes by their merged numbers.
void jtinfo() {
  const hxint n = parmget(parm::nodesize);
  if (n < 1 || walen(wa::work7) < nodecols * n) return jointlist({});
  jointlist(std::span<const hxint>(wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1,
                                   static_cast<std::size_t>(n)));
}

void rbe() {
  // Two words an element number in the element table.
  hxint n = 0;
  if (!readintin(" rigid body element number:", n, 1, wakeyedmax(2),
                 " error - rigid body element number must be positive",
                 " error - rigid body element number is too large"))
    return;
  rbecmd(n);
}

}  // namespace

void jointword(Wordview word) {
  if (wordis(word, "jt")) joint();
  else if (wordis(word, "jtinfo")) jtinfo();
  else if (wordis(word, "rbe")) rbe();
  else if (wordis(word, "spwf")) spwf();
  else if (wordis(word, "spel")) spelcmd();
  else if (wordis(word, "spwd")) spwd();
  else if (wordis(word, "spw")) spw();
  else if (wordis(word, "spotinfo")) spotinfo();
}

}  // namespace hx
