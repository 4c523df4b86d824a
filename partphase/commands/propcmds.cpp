// The material, thickness and shell commands: see propcmds.h.
#include "partphase/commands/propcmds.h"

#include <string>
#include <string_view>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

// The command word picks a branch, which reads its operands into the shared record buffer; pcstore
// is reached only when they were all accepted. Status starts at 1 and becomes 0 on the last line,
// so each early return reports an error and stores no record.
void seqmt(Pcall& c) {
  c.status = 1;
  c.extra = 0;
  pcclear();
  // "tn" has no meaning for any output code: refused before its operands.
  if (wordin(c.word, {"tn", "tni"})) {
    inputerrtext(" error - tn command not available");
    return;
  }
  pbset(Propw::offset, 0.0);
  Pcsel s;
  if (!pcselect(c, Propw::words, 35, s)) return;
  const bool faceorvolume = s.face != 0 || s.volume != 0;
  const bool faceonly = s.face != 0 && s.volume == 0;
  // -1 means that no material was read. The range accepted by "mt" starts at 0, so the test after
  // the store picks out "mt" alone, material 0 included.
  hxint mat = -1;
  if (wordin(c.word, {"mt", "mti"})) {
    if (!faceorvolume) {
      inputerrtext(" error - illegal selection for the materials command");
      return;
    }
    pbset(Propw::kind, propkind::mt);
    if (!readintin(" material number:", mat, 0, matnumbermax, " error - illegal material number", matnumbertoolarge))
      return;
    pbset(Propw::mat, mat);
  } else if (wordin(c.word, {"th", "thi"})) {
    if (!faceonly) {
      inputerrtext(" error - illegal selection for shell thickness");
      return;
    }
    pbset(Propw::kind, propkind::th);
    double t = 0.0;
    if (!readrealval(" thickness:", t)) return;
    negthickwarn(t);
    pbset(Propw::thick, t);
  } else if (wordin(c.word, {"shoff", "shoffi"})) {
    if (!faceonly) {
      inputerrtext(" error - illegal selection for shell offset");
      return;
    }
    pbset(Propw::kind, propkind::shoff);
    if (!pcreal(" shell offset:", Propw::offset)) return;
  } else if (wordin(c.word, {"vhg", "vhgi"})) {
    if (!faceorvolume) {
      inputerrtext(" error - illegal selection for volume heat generator");
      return;
    }
    pbset(Propw::kind, propkind::vhg);
    hxint n = 0;
    if (!readintval(" load curve number:", n) ||
        !pclcnumber(n, " error - load curve number must be non-negative"))
      return;
    // A vhg record reuses two words: the load curve number goes where "mt" keeps its material, the
    // multiplier where "th" keeps its thickness. Look at Propw::kind before reading either.
    pbset(Propw::mat, n);
    if (!pcreal(" multiplier:", Propw::thick)) return;
  } else if (wordin(c.word, {"demp", "dempi"})) {
    if (!faceorvolume) {
      inputerrtext(" error - illegal selection for DEM properties");
      return;
    }
    pbset(Propw::kind, propkind::demp);
    double inertia = 0.0;
    if (!readrealval(" inertia:", inertia)) return;
    // The negated comparison refuses a NaN as well as zero and negative values.
    if (!(inertia > 0.0)) {
      inputerrtext(" error - inertia must be positive");
      return;
    }
    hxint option = 0;
    if (!readintval(" volume option:", option)) return;
    // The sign carries the volume option, which works because the inertia is known to be positive
    // here: 2.5 with option 1 is stored as -2.5, with option 0 as 2.5. Any nonzero option gives
    // the same record.
    pbset(Propw::inertia, option != 0 ? -inertia : inertia);
    // Only the spheres of a part of discrete spheres take it.
    if (elemorder.kind != 4)
      putmsgtext(std::string(" warning - ") + (wordis(c.word, "demp") ? "demp" : "dempi") +
                 " found no discrete sphere: this part is not made of them (demicle comes before the part it makes)");
  } else {
    putmsgtext(" Fatal Hexmaker internal error in subroutine seqmt");
    return;
  }
  pcstore(c, Plist::props, Propw::words);
  if (mat >= 0) {
    raisemaxmatno(mat);
    if (mat == 2 && codehas(parmget(parm::outcode), Cap::material2kind)) c.extra = 1;
  }
  c.status = 0;
}

namespace {

// The region message of "n" and "esh", with its second line.
void notaface(const char* first) {
  putmsgtext(first);
  inputerrtext(std::string("         region must be a face of the mesh with one ").append("constant index"));
}

}  // namespace

// Needs a selection with at least one face and no volume; pcorpt then fills the mode and point
// words before the record is stored.
void pcshellnorm(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Normalw::words, 50, s)) return;
  if (s.face == 0 || s.volume != 0) {
    notaface(" error - illegal region for shell normal orientation");
    return;
  }
  pcorpt(Normalw::mode, Normalw::point, true);
  pcstore(c, Plist::normals, Normalw::words);
  c.status = 0;
}

// Operands come in a fixed order: region, material, thickness, ";". The thickness is a number
// (form 1) or "vth" with two surfaces (form 2), and the form word tells the two kinds of record
// apart.
void pcesh(Pcall& c) {
  c.status = 1;
  pcclear();
  pbset(Eshw::thick, 0.0);
  pbset(Eshw::form, 1);
  Pcsel s;
  if (!pcselect(c, Eshw::words, 30, s)) return;
  if (s.face == 0 || s.volume != 0) {
    notaface(" error - illegal region for embedded shell");
    return;
  }
  pcorpt(Eshw::orptmode, Eshw::orptpoint, true);
  if (!pcint(" material number:", Eshw::mat)) return;
  char w[8];
  hxint kind = 0;
  // Kind 2 is a number. The word is only peeked at, so the branch taken reads it again as its own
  // operand.
  if (peekword(" shell thickness:", w, kind) != Status::ok) return;
  if (kind == 2) {
    if (!pcreal(" shell thickness:", Eshw::thick)) return;
    pbset(Eshw::form, 1);
  } else {
    if (readword(" shell thickness:", w) != Status::ok) return;
    if (!wordis(w, "vth")) {
      inputerrtext(std::string(" error - ").append(w, 8).append(" is an illegal esh option"));
      return;
    }
    for (hxint k = 0; k < 2; ++k) {
      hxint n = 0;
      if (readsurface(" surface name/number:", n) != Status::ok) return;
      // The range test comes first, so srftype is asked only about numbers from 1 to nsurf.
      if (n < 1 || n > nsurf || srftype(n) <= 0) {
        inputerrtext(" error - illegal surface number or undefined surface");
        return;
      }
      pbset(Eshw::surfaces + k, n);
    }
    pbset(Eshw::form, 2);
  }
  // The closing ";" must be seen before anything is stored. A number in its place gets its own
  // message; another word is quoted in the error.
  if (peekword(" ;:", w, kind) != Status::ok) return;
  if (kind == 2) {
    inputerrtext(" error - illegal argument - expecting an option");
    return;
  }
  if (readword(" ;:", w) != Status::ok) return;
  if (!wordis(w, ";")) {
    inputerrtext(std::string(" error - ").append(w, 8).append(" is an illegal esh option"));
    return;
  }
  pcstore(c, Plist::esh, Eshw::words);
  c.status = 0;
}

}  // namespace hx
