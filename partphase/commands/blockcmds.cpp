// The print-block, orientation and progression-transform commands: see
// blockcmds.h.
#include "partphase/commands/blockcmds.h"

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "partphase/commands/nodepos.h"
#include "partphase/loops/nodearrays.h"

namespace hx {

namespace {

// A region stored in list with no data.
void printblock(Pcall& c, Plist list, bool elements) {
  // Status starts at 1 and becomes 0 only after the record is stored, so each early return reports
  // a failure without further code.
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Printblockw::words, 50, s)) return;
  // Only "epb" passes elements as true, so a selection without a face or a volume is refused for
  // it but accepted for "npb" and "supblk". The test stands before pcstore, so a refused selection
  // leaves no record.
  if (elements && s.face == 0 && s.volume == 0) {
    inputerrtext(" error - there are no elements in the selection");
    return;
  }
  pcstore(c, list, Printblockw::words);
  c.status = 0;
}

// An axis word: 1, 2 or 3; 0 after its message.
hxint axisword(const char* prompt, hxint& status) {
  char w[8];
  // A failed read returns 0 without touching status; pcor has already set it to 1, so the caller
  // still sees a failure.
  if (readword(prompt, w) != Status::ok) return 0;
  static constexpr Wordcode<hxint> axes[] = {{"1", 1}, {"i", 1}, {"2", 2}, {"j", 2},
                                             {"3", 3}, {"k", 3}};
  const hxint a = wordcode(w, axes);
  if (a == 0) {
    inputerrtext(" error - unknown axis identifier");
    status = 1;
  }
  return a;
}

}  // namespace

void pcepb(Pcall& c) { printblock(c, Plist::epb, true); }
void pcnpb(Pcall& c) { printblock(c, Plist::npb, false); }
void pcsupblk(Pcall& c) { printblock(c, Plist::supblk, false); }

void pcor(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Orientw::words, 50, s)) return;
  if (s.face == 0 && s.volume == 0) {
    inputerrtext(" error - illegal selection for 3D element orientation");
    return;
  }
  const hxint r = axisword(" r-axis (i,j,k):", c.status);
  if (r == 0) return;
  const hxint a = axisword(" s-axis different from the r-axis (i,j,k):", c.status);
  if (a == 0) return;
  // The codes are compared, not the words, so "1" followed by "i" counts as equal: both give 1.
  if (a == r) {
    inputerrtext(" error - the two axis must be different");
    c.status = 3;
    return;
  }
  pbset(Orientw::raxis, r);
  pbset(Orientw::saxis, a);
  pcstore(c, Plist::orient, Orientw::words);
  c.status = 0;
}

void pctriprog(Pcall& c) {
  c.status = 1;
  pcclear();
  pbclear(Regionw::i1, Regionw::k2.n);
  pbset(Nodeposw::kind, nodepos::xformprog);
  pbset(Nodeposw::textpos, -1);
  hxint st = 0;
  readprog(st);
  if (st != 0) return;
  hxint points = 0, edges = 0, faces = 0, volumes = 0;
  progkind(points, edges, faces, volumes);
  // The kind is 1 for a progression of points alone, 2 for edges alone and 3 for anything else.
  // Points together with edges, for example, give 3.
  const bool onlypoints = points != 0 && edges == 0 && faces == 0 && volumes == 0;
  const bool onlyedges = edges != 0 && points == 0 && faces == 0 && volumes == 0;
  pbset(Nodeposw::progkind, onlypoints ? 1 : (onlyedges ? 2 : 3));
  // The transform starts as the identity with no shift.
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {}, normal[5] = {};
  hxint n = 1;
  xftextclear();
  readxform(m, t, n, normal);
  // A negative count stops the command here, before the record is added and before any node is
  // transformed.
  if (n < 0) return;
  for (hxint w = 0; w < 9; ++w) pbset(Nodeposw::matrix + w, m[w]);
  for (hxint w = 0; w < 3; ++w) pbset(Nodeposw::shift + w, t[w]);
  if (xftext.len > 1) pbset(Nodeposw::textpos, pctextkeep(xftext.str()));
  precregion(Regform::progression);
  precadd(Plist::nodepos, Nodeposw::words);
  partnodexform(m, t);
  c.status = 0;
}

}  // namespace hx
