// The merge phase: see mergecmds.h.
#include "merge/loop/mergecmds.h"

#include <cstring>
#include <string>

#include "analysis/materials/matcmds.h"
#include "analysis/options/optcmds.h"
#include "analysis/outcodes.h"
#include "core/codetable.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv3dcmd.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "geometry/projection/nodethick.h"
#include "graphics/devices/picout.h"
#include "input/cmdline.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/params.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "merge/loop/mergewords.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/tolerance.h"
#include "merge/pictures/dispwords.h"
#include "merge/pictures/savedviews.h"
#include "merge/pictures/slicecut.h"
#include "merge/pictures/viewanim.h"
#include "merge/quality/massprops.h"
#include "merge/quality/quality.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/build/buildstate.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// The node codes read again where a "write" left them to be.
void reloadcodes() {
  if (!merge::mrgstate.codesstale) return;
  merge::mrgstate.codesstale = false;
  mrgreloadcodes();
}

// The entry set-up; after a "write" only the node codes are read again.
// Without the interface nothing reads them before the next word, and an
// end word needs none: there they are read before the first word that is
// not one (at 200^3 the node file is a quarter of a gigabyte).
void entry(hxint& goonflag, hxint& toctlflag) {
  Mrgstate& s = merge::mrgstate;
  s.viewchg = true;
  if ((goonflag & 1) != 0) {
    goonflag = 0;
    const bool remerge =
        codehas(parmget(parm::outcode), Cap::remerge) && merge::tolstate.mode > 0 && mesh.nnode > 0;
    s.codesstale = true;
    if (remerge || runmode.guiflag != 0) reloadcodes();
    if (remerge) {
      merge::tolstate.autorun = 1;
      char w[8];
      std::memset(w, ' ', 8);
      w[0] = merge::tolstate.mode >= 3 ? 's' : 't';
      if (merge::tolstate.mode >= 3) w[1] = 't';
      tolapply(w, merge::tolstate.val, merge::tolstate.mode >= 3, true);
      merge::tolstate.autorun = 0;
    }
    return;
  }
  goonflag = 0;
  // Viewport 1 is the picture's; without a display it is the whole picture
  // area, and no picture can be drawn in it.
  if (!gnogui()) {
    if (parmget(parm::noplot) == 0) {
      (void)vpselect(1);
      uihooks.postevent(4);
    }
  } else {
    (void)vpselect(1);
    vpdefine(0.0, 1.0, 0.0, 1.0, 1, vptab.vp[0].slot);
  }
  merge::tolstate.moved.clear();
  merge::tolstate.oldx.clear();
  merge::tolstate.oldy.clear();
  merge::tolstate.oldz.clear();
  merge::mrgstate.picgathered = false;
  merge::mrgstate.thickdone = false;
  dispentry(false);
  mrgload();
  if ((toctlflag & 1) != 0) {
    toctlflag = 0;
  } else {
    // The first entry of the run, or the restart after "alltets": every
    // saved view is the start view and no animation is under way.
    s.started = true;
    savedviewsreset();
    viewanimreset();
  }
  renumber();
}

// The words that leave the phase; true when the loop must return.
bool leaving(Wordview word, hxint& goonflag, hxint& toctlflag) {
  if (wordin(word, {"cont", "continue"})) {
    blknodesave();
    for (hxint a : {wa::iges19, wa::hidline37, wa::gwork48, wa::gwork49}) waensure(a, 0);
    return true;
  }
  if (isendword(word)) blknodesave();
  endrunword(word);
  if (wordis(word, "write")) {
    mrgshellthick();
    if (codehas(parmget(parm::outcode), Cap::picboxonwrite)) mrgpicbox();
    goonflag = -1;
    return true;
  }
  if (wordin(word, {"control", "block", "blude", "beam", "cbeam", "sbeam", "readmesh", "lattice",
                    "extrude", "cylinder"})) {
    if (!gnogui()) uihooks.postevent(2);
    setcmdphase(1);
    toctlflag = -1;
    return true;
  }
  return false;
}

// "cd", "pwd", "mof", tested after the commands of every phase.
bool lastwords(Wordview word) {
  if (wordis(word, "cd")) changedir();
  else if (wordis(word, "pwd")) showcwd();
  else if (wordis(word, "mof")) (void)readoutname(" Mesh Output File-name:");
  else return false;
  return true;
}

// The redraw a word asked for, at the head of the loop: with pictures off
// it is dropped; while the line holds more commands it waits; a line that
// ends in ";" cancels it; else the display-mode word runs as the next
// command unless it is "none". True when that word is to run.
bool autoredraw() {
  Mrgstate& s = merge::mrgstate;
  if (parmget(parm::noplot) != 0) s.viewchg = false;
  if (!s.viewchg) return false;
  if (!lineused()) {
    if (linerestsemis()) s.viewchg = false;
    return false;
  }
  if (wordis(mrgdisp.dispmode, "none")) return false;
  // The request is served by the word; a display mode that no picture
  // word took would otherwise ask again at every turn.
  s.viewchg = false;
  return true;
}

}  // namespace

void mergecmds(hxint& goonflag, hxint& toctlflag, Wordspan word) {
  setpartphasecode(-1);
  setcmdphase(3);
  entry(goonflag, toctlflag);
  Mrgstate& s = merge::mrgstate;
  for (;;) {
    s.generated = autoredraw();
    if (s.generated) std::memcpy(word.data(), mrgdisp.dispmode, 8);
    else if (readword(" merge>", word) != Status::ok || wordis(word, ";")) continue;
    std::memcpy(s.word, word.data(), 8);
    if (!isendword(word)) reloadcodes();
    if (leaving(word, goonflag, toctlflag)) return;
    if (cmdtable(mergefirstrun(), word)) continue;
    if (setoutfmt(word) == Status::ok) continue;
    if (cmdtable(mergesecondrun(), word)) {
      if (s.restart) {
        // The mesh changed under the gathering: the set-up again, as a
        // fresh entry, with the explode factor of a first one.
        s.restart = false;
        dispentry(true);
        hxint g = 0, t = 0;
        entry(g, t);
      }
      continue;
    }
    setmatcmdword(word.data());
    hxint found = 0;
    materialhandler(parmget(parm::defcode), word.data(), found);
    if (found == 1) continue;
    crv2dcmd(found);
    if (found == 1) continue;
    const Outcode selected = matfamily(word, false);
    if (selected != Outcode::none) parmset(parm::defcode, selected);
    optionhandler(parmget(parm::defcode), word.data(), found);
    if (found == 1) continue;
    if (selected != Outcode::none) {
      // A material word of a code that was not in use: the code is chosen
      // and its material command runs at once, so that the material's
      // operands are never read as commands.
      materialhandler(selected, word.data(), found);
      continue;
    }
    if (const Everyanswer a = everyphase(word); a.taken()) {
      // Typed at the terminal, a word that changed the picture (and every
      // 3D-curve word) asks for the redraw at the head of the loop.
      if (primaryinput() && (a.handled == Handled::redraw ||
                             (a.handled == Handled::taken && iscrv3dword(word))))
        s.viewchg = true;
      if (wordis(word, "slice")) mrgslice();
      if (tmmflag == 1) {
        settmmflag(0);
        massbymat(2);
      }
      continue;
    }
    if (lastwords(word)) continue;
    unknownword(word);
  }
}

void mrgrunpicture(Wordview word) {
  merge::mrgstate.generated = true;
  dispword(word);
  merge::mrgstate.generated = false;
}

void mrgshellthick() {
  if (runflags.shellproj != 1) return;
  if (mesh.nnode == 0) {
    setrunflag(&Runflags::shellproj, 0);
    return;
  }
  if (merge::mrgstate.thickdone) return;
  merge::mrgstate.thickdone = nodethick(genstate.lenscale);
}

void setmrglayout(hxint a) { merge::mrgcounts.a = a; }

void mrgrestart() { merge::mrgstate.restart = true; }

void mergecmdsreset() {
  merge::mrgcounts = Mrgcounts{};
  merge::mrgstate = Mrgstate{};
}

}  // namespace hx
