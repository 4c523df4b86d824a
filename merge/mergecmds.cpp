// The merge phase: see mergecmds.h.
#include "merge/mergecmds.h"

#include <cstring>
#include <string>

#include "core/outcode.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/crv3dcmd.h"
#include "geometry/curves2d.h"
#include "graphics/picout.h"
#include "input/cmdline.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/params.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "merge/gather.h"
#include "merge/matcmds.h"
#include "merge/optcmds.h"
#include "merge/outcodes.h"
#include "merge/quality.h"
#include "merge/tolerance.h"
#include "part/meshcounts.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The code-selection words of the merge phase: each chooses the code whose
// material and option commands are taken, then goes on.
constexpr Wordcode<Outcode> codewords[] = {
    {"dynamats", Outcode::dyna3d},       {"dynaeos", Outcode::dyna3d},
    {"lsnkmats", Outcode::lsnike3d},     {"nikemats", Outcode::nike3d},
    {"nastmats", Outcode::nastran},      {"nensmats", Outcode::nenastran},
    {"lsdymats", Outcode::lsdyna_fixed}, {"lsdyeos", Outcode::lsdyna_fixed},
    {"lsdythmt", Outcode::lsdyna_fixed}, {"fluemats", Outcode::fluent},
    {"starmats", Outcode::starcd},       {"flowmats", Outcode::cfx4},
    {"ansymats", Outcode::ansys},        {"abaqmats", Outcode::abaqus},
    {"tz3dmats", Outcode::topaz3d},      {"marcmats", Outcode::marc},
    {"nekmats", Outcode::nekton3d},      {"otz3dmat", Outcode::otopaz3d},
    {"icfepmat", Outcode::icfep},
};

// Codes after whose "write" the last tolerance command is run again.
constexpr Outcodeset remergecodes{Outcode::mpacta, Outcode::mpact, Outcode::cosim};

// "titl", "title": the rest of the line is the picture title; the output
// title follows it while its length is still 0.
void titleword() {
  Titles t = titles;
  restofline(t.picture, 1, 80);
  if (t.outlen == 0) {
    std::memcpy(t.output, t.picture, 80);
    t.outlen = static_cast<hxint>(trimlen(t.output, 80));
  }
  settitles(t);
}

// The entry set-up; after a "write" only the node codes are read again.
void entry(hxint& goonflag, hxint& toctlflag) {
  Mrgstate& s = merge::mrgstate;
  s.viewchg = true;
  if ((goonflag & 1) != 0) {
    goonflag = 0;
    mrgreloadcodes();
    if (remergecodes.has(parmget(parm::outcode)) && merge::tolstate.mode > 0 && mesh.nnode > 0) {
      merge::tolstate.autorun = 1;
      char w[8];
      std::memset(w, ' ', 8);
      w[0] = merge::tolstate.mode >= 3 ? 's' : 't';
      if (merge::tolstate.mode >= 3) w[1] = 't';
      tolapply(w, merge::tolstate.val, merge::tolstate.mode >= 3);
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
  mrgload();
  if ((toctlflag & 1) != 0) toctlflag = 0;
  else s.started = true;
  renumber();
}

// The words that leave the phase; true when the loop must return.
bool leaving(Wordview word, hxint& goonflag, hxint& toctlflag) {
  if (wordin(word, {"cont", "continue"})) {
    blknodesave();
    for (hxint a : {wa::iges19, wa::hidline37, wa::gwork48, wa::gwork49}) waensure(a, 0);
    return true;
  }
  if (wordin(word, {"end", "stop", "quit", "exit", "bye", "adio", "adios"})) blknodesave();
  endrunword(word);
  if (wordis(word, "write")) {
    if (parmget(parm::outcode) == Outcode::poly3d) mrgpicbox();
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

// The first run of the chain, before the output-code names.
bool firstrun(Wordview word) {
  if (wordin(word, {"titl", "title"})) {
    titleword();
  } else if (wordis(word, "partmode")) {
    partmodecmd();
  } else if (wordin(word, {"para", "paramete"})) {
    paramcmd();
  } else if (wordis(word, "postscri")) {
    postscricmd();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void mergecmds(hxint& goonflag, hxint& toctlflag, Wordspan word) {
  setpartphasecode(-1);
  setcmdphase(3);
  entry(goonflag, toctlflag);
  Mrgstate& s = merge::mrgstate;
  for (;;) {
    // No picture can be drawn without a display: a redraw request is dropped.
    s.viewchg = false;
    if (readword(" merge>", word) != Status::ok || wordis(word, ";")) continue;
    std::memcpy(s.word, word.data(), 8);
    if (leaving(word, goonflag, toctlflag)) return;
    if (firstrun(word)) continue;
    if (setoutfmt(word) == Status::ok) continue;
    if (tolwords(word)) continue;
    setmatcmdword(word.data());
    hxint found = 0;
    materialhandler(parmget(parm::defcode), word.data(), found);
    if (found == 1) continue;
    crv2dcmd(found);
    if (found == 1) continue;
    if (const Outcode code = wordcode(word, codewords); code != Outcode::none)
      parmset(parm::defcode, code);
    optionhandler(parmget(parm::defcode), word.data(), found);
    if (found == 1) continue;
    if (const Everyanswer a = everyphase(word); a.taken()) {
      if (primaryinput() && (a.handled == Handled::redraw ||
                             (a.handled == Handled::taken && iscrv3dword(word))))
        setrefresh(1);
      massbymat(2);
      continue;
    }
    unknownword(word);
  }
}

void setmrglayout(hxint a) { merge::mrgcounts.a = a; }

void mergecmdsreset() {
  merge::mrgcounts = Mrgcounts{};
  merge::mrgstate = Mrgstate{};
}

}  // namespace hx
