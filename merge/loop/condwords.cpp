// The condition words of the merge phase: see condwords.h.
#include "merge/loop/condwords.h"

#include <string_view>

#include "core/matrec.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "analysis/materials/mattable.h"
#include "merge/loop/mergecmds.h"
#include "merge/conditions/constraints.h"
#include "merge/conditions/facecondcmd.h"
#include "merge/conditions/nodecondcmd.h"
#include "merge/conditions/pointwords.h"
#include "merge/mesh/tolerance.h"
#include "partphase/sets/esetconds.h"
#include "partphase/sets/esetmat.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

void material() {
  char w[8];
  if (readword(" type of element specification:", w) != Status::ok) return;
  if (!wordin(w, {"set", "s"})) return inputerrtext(" error - illegal element specification", 1);
  char name[8];
  hxint m = 0;
  if (readcaseword(" element set name:", name) != Status::ok || !readintval(" material number:", m)) return;
  if (m <= 0) return putmsgtext(" warning - illegal material number - no action taken");
  if (m > matnumbermax) return putmsgtext(matnumbertoolarge);
  hxint set = 0;
  const bool named = esetnamed(std::string_view(name, 8));
  esetfind(std::string_view(name, 8), set);
  if (!named || esetnonein(set, {ekind::shell4, ekind::brick8, ekind::shell8, ekind::brick20, ekind::beam2, ekind::beam3}, ""))
    return;
  if (const hxint was = matnums.maxmatno; m > was) {
    // The new materials are zero, and shown.
    raisemaxmatno(m);
    for (hxint k = was + 1; k <= m; ++k) setmatint(k, Matint::display, 1);
    merge::mrgstate.viewchg = true;
  }
  matsetcmd(std::string_view(name, 8), m);
  mrgregather();
}

void sliding(Wordview word) {
  char w[8];
  if (readword(" Nodal or Segment selection type:", w) != Status::ok) return;
  if (wordin(w, {"nset", "rt", "cy", "sp", "n"})) return nodecondcmd(word, w);
  if (wordis(w, "fset")) return facecondcmd(word);
  inputerrtext(" error - illegal sliding interface type", 1);
}

// "pr", "dsload" and the other face words: the name of a face set at once,
// or the selection type "fset" first, as "si" takes it (a set named after
// it that does not exist is made, empty). A word that is neither is no
// selection of the command.
void faceword(Wordview word) {
  char w[8];
  hxint kind = 0;
  if (peekword(" face set name:", w, kind) != Status::ok) return;
  if (kind == 3 && wordis(w, "fset")) {
    if (readword(" type of selection:", w) != Status::ok) return;
  } else if (kind == 3 && fsetlookup(std::string_view(w, 8)) == 0) {
    char name[8];
    if (readcaseword(" type of selection:", name) != Status::ok) return;
    // Neither "fset" nor a set's name: said as both.
    return inputerrtext(" error - illegal type of selection: face set " + std::string(trimmed(name, 8)) +
                            " does not exist",
                        1);
  }
  facecondcmd(word);
}

// "mpce": a dependent node given by a point is made and numbered.
void equation() {
  double x = 0.0, y = 0.0, z = 0.0;
  hxint code = -1, status = 1;
  mpcecmd(x, y, z, code, status);
  if (status != 0 || code < 0) return;
  (void)freenodeadd(x, y, z, code);
  renumber();
}

}  // namespace

void condword(Wordview word) {
  static constexpr char blank[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  if (isnodecondword(word)) nodecondcmd(word, blank);
  else if (isfacecondword(word) && !wordis(word, "si")) faceword(word);
  else if (wordis(word, "mt")) material();
  else if (wordis(word, "mpce")) equation();
  else if (wordis(word, "si")) sliding(word);
}

}  // namespace hx
