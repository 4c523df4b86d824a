// The command loops of the part phase: see partloops.h.
#include "partphase/loops/partloops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv3dcmd.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "graphics/devices/picout.h"
#include "graphics/display/qualstate.h"
#include "graphics/devices/zbufseg.h"
#include "input/cmdline.h"
#include "input/cmdwords.h"
#include "input/coordsys.h"
#include "input/dispfilter.h"
#include "input/expreval.h"
#include "input/message.h"
#include "input/params.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/histtable.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/loops/cmdseq.h"
#include "partphase/build/enddriver.h"
#include "partphase/commands/idxedit.h"
#include "partphase/commands/measurecmds.h"
#include "partphase/loops/loopcmds.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/loops/partchain.h"
#include "partphase/loops/partinsert.h"
#include "partphase/pictures/partpic.h"
#include "partphase/pictures/partsettings.h"
#include "partphase/pictures/partview.h"
#include "partphase/loops/platebuild.h"
#include "partphase/loops/qualloop.h"
#include "partphase/build/srfconnect.h"

namespace hx {

char partphase::pendword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

namespace {

Wordview wv(const char* w) { return Wordview(w, 8); }

enum class Next { read, leave, abort, restart };

// The direction (1 to 3) whose index lists "mseq" changed: the loop returns
// it to the part set-up, which sizes the part again and enters the loop anew.
hxint restartcode = 0;

bool fromterminal() { return cmdline.curunit == termin; }

// Offers a word to the commands of every phase; false when none took it. A
// 3D curve command always asks for the picture again; a command typed at
// the terminal that may have changed the picture sets the refresh word and
// is not repeated by "+"; a surface that the part uses, defined or changed,
// marks the part changed.
bool everyphaseword(Wordview word, hxint& changed) {
  Everyanswer a = everyphase(word);
  if (!a.taken()) return false;
  if (a.handled == Handled::taken && iscrv3dword(word)) a.handled = Handled::redraw;
  if (a.handled == Handled::redraw && fromterminal()) {
    std::memset(partphase::partloop.prevword, ' ', 8);
    if (picstate.refresh == 0) setrefresh(1);
  }
  if (a.referenced == 1) changed = 1;
  return true;
}

// The deletion flags made again from the active deletions.
void delflagsrebuild() { bfbuild(codehas(parmget(parm::outcode), Cap::trbbtasks) ? 1 : 0); }

// The node arrays of the part set up again from its recorded commands.
void nodesetup() {
  (void)zbufsegbase(2, 1);
  partnodeinit(genstate.ni, genstate.nj, genstate.nk);
}

// Widens the box of every earlier part that has none yet from its stored
// nodes (the merged node table).
void earlierboxes(hxint np) {
  const hxint N = parmget(parm::nodesize);
  for (hxint p = 1; p < np; ++p) {
    if (walen(wa::parttab25) < partrealpos(p, Partreal::maxz) ||
        walen(wa::parttab44) < partintpos(p, Partint::lastnode))
      continue;
    if (!(partreal(p, Partreal::minx) > partreal(p, Partreal::maxx))) continue;
    const hxint first = partint(p, Partint::firstnode);
    const hxint last = partint(p, Partint::lastnode);
    for (hxint n = first; n <= last; ++n) {
      if (n < 1 || nodecolpos(N, Nodecol::z, n) > walen(wa::work7)) break;
      double c[3];
      for (int d = 0; d < 3; ++d) c[d] = wareal(wa::work7, nodecolpos(N, coordcol(d), n));
      if (!(std::fabs(c[0]) < bigreal && std::fabs(c[1]) < bigreal && std::fabs(c[2]) < bigreal))
        continue;
      for (int d = 0; d < 3; ++d) {
        const Partreal lo = static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + d);
        const Partreal hi = static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + d);
        if (c[d] < partreal(p, lo)) setpartreal(p, lo, c[d]);
        if (c[d] > partreal(p, hi)) setpartreal(p, hi, c[d]);
      }
    }
  }
}

// The steps every call of the loop takes before its first word.
void entry(hxint code) {
  Partloop& pl = partphase::partloop;
  pl.partchanged = 1;
  pl.plate = 0;
  const hxint np = parmget(parm::nparts);
  for (hxint m = 1; matintpos(m, Matint::display) <= walen(wa::matheader); ++m)
    wasetint(wa::matheader, matintpos(m, Matint::display), 1);
  if (code == 0) {
    preclistclear(Plist::blocks);
    rebuildidx();
    idxmagnitudes();
    for (hxint p = 1; p <= np && partintpos(p, Partint::display) <= walen(wa::parttab44); ++p)
      setpartint(p, Partint::display, p == np ? 1 : 0);
  }
  partpicfitnext(code == 0);
  bflayout1();
  earlierboxes(np);
  delflagsrebuild();
  nodesetup();
}

// The end of "undo", "decmd" and "actcmd": the part is made again from its
// active commands, and the deletion flags follow them at once.
void switchedcommands() {
  Partloop& pl = partphase::partloop;
  elmclearfirst();
  pl.partchanged = 1;
  pl.partpicstate = 1;
  delflagsrebuild();
}

// The command number of "decmd" and "actcmd"; false when none was read.
bool cmdnumber(hxint& n) {
  double v = 0.0;
  return readreal(" command sequence number:", v, n) == Status::ok;
}

// The index space may not change while a part state is saved: the state
// holds the node arrays of the index space it was saved with.
bool indexspacelocked() {
  if (savedseq == 0) return false;
  putmsgtext(" error - the index space cannot change while a part state is saved (\"update\")");
  skiptosemi();
  return true;
}

// "insprt": the part brought up to date (a changed part is built for its
// picture first, so that the new partition's nodes are recorded where the
// part shows them), then the insertion; true when the index space changed.
bool insprt() {
  Partloop& pl = partphase::partloop;
  if (precany(Plist::exprs)) pl.partchanged = 1;
  hxint nI = lastfulli(), nJ = lastfullj(), nK = lastfullk();
  if (pl.partchanged != 0) {
    nodesetup();
    // The expressions wait for the part's next build: the new partition's
    // nodes are recorded where the commands before them put them.
    partpreview(nI, nJ, nK, precany(Plist::exprs));
  }
  hxint result = 0;
  if (partinsert(nI, nJ, nK, result) != 0) return false;
  pl.partpicstate = 10;
  pl.partchanged = 1;
  elmclearfirst();
  restartcode = result;
  return true;
}

// A part command: its parser, then the loop's flags by the entry's rule.
void runparser(const Chainentry& e, const char* word) {
  Partloop& pl = partphase::partloop;
  Pcall c{word, e.form};
  e.parser(c);
  switch (e.after) {
    case Afterrule::none: break;
    case Afterrule::flag:
      if (c.status == 0) pl.partchanged = 1;
      break;
    case Afterrule::always: pl.partchanged = 1; break;
    case Afterrule::deleted:
      // The deletion flags follow the recorded deletions at once.
      if (c.status == 0) delflagsrebuild();
      [[fallthrough]];
    case Afterrule::changed:
    case Afterrule::indicator:
      if ((e.after != Afterrule::indicator ? c.status == 0 : c.extra == 1)) {
        elmclearfirst();
        pl.partchanged = 1;
        pl.partpicstate = 1;
      }
      break;
    case Afterrule::regions:
      if (c.status == 0) regionedgemaps();
      break;
    case Afterrule::tepro:
      if (c.status == 0) parmset(parm::parttepro, 1);
      break;
    case Afterrule::esm:
      if (c.status == 0) {
        const hxint F = genstate.maxface, E = genstate.nn;
        const hxint W = 2 * std::max(8 * F, E) + 4 * E;
        if (zbufsegsize(2, 1) < W + 10) zbufsegroom(2, W + 10, 1);
        pl.partchanged = 1;
      }
      break;
    case Afterrule::taken:
      if (c.status == 1) pl.partchanged = 1;
      break;
    case Afterrule::bb:
    case Afterrule::trbb:
    case Afterrule::platebb:
      if (c.status == 0) {
        const hxint N = bbstorage.highest;
        const hxint old99 = walen(wa::bbif99), old160 = walen(wa::bbifint);
        if (27 * N > old99) {
          wasetlen(wa::bbif99, 27 * N);
          wasetlen(wa::bbifint, std::max(12 * N, old160));
          wacommit();
          for (hxint w = old99 + 1; w <= 27 * N; ++w) wasetint(wa::bbif99, w, 0);
          for (hxint w = old160 + 1; w <= 12 * N; ++w) wasetint(wa::bbifint, w, 0);
        }
        if (e.after == Afterrule::trbb || c.extra == 2) {
          pl.partchanged = 1;
        } else if (e.after == Afterrule::bb) {
          pl.partbbflag = 1;
          if (idxtab.nodestep == 2) pl.partchanged = 1;
        }
      }
      break;
  }
}

// A picture word: partdisplay's (with pictures off the word is taken and
// the part stays open). The blank word and "." are the redraw words the
// loop makes itself. False when the physical window could not be made
// ready: the loop ends.
bool picture(const char* word) {
  if (wordis(word, " ") || wordis(word, ".")) return true;
  if (wordis(word, "ansd")) {
    // The surfaces joined smoothly to the shown ones are shown too.
    if (ansdcmd()) partphase::partloop.redrawmode = 1;
    return true;
  }
  return partdisplay(word);
}

// "plot": pictures on, unless "-nogui" or the graphics value "nogui".
void plot() {
  if (runmode.guiflag == 0 || gnogui()) return;
  parmset(parm::noplot, 0);
  if (runmode.cmdphase != 2) {
    uihooks.postevent(3);
    setcmdphase(2);
  }
}

// "savepart": the name of the part data file written after the first build.
void savepart() {
  char name[257];
  std::memset(name, 0, sizeof name);
  hxint st = 0;
  readfilename("Enter part file name:", name, 256, st);
  if (st == -1) {
    inputerrtext(" error - filename too long (max of 256 characters)");
    return;
  }
  if (st != 0) return;
  const std::string n(trimmed(name, 256));
  // A name no file can have would end the run when the part is built.
  if (!namefits(n)) {
    inputerrtext(" error - filename too long (max of 256 characters)");
    return;
  }
  if (fileexists(n)) {
    if (fromterminal()) {
      for (;;) {
        char w[8];
        if (readword(" File already exists.  Overwrite (YES or NO)?", w) != Status::ok ||
            wordin(w, {"n", "no"}))
          return;
        if (wordin(w, {"y", "yes"})) break;
        inputerrtext(" warning - illegal response");
      }
    } else {
      hxint iv = 0, kind = 0;
      double rv = 0.0;
      char text[24];
      if (readnumword(" File already exists.  Overwrite (YES or NO)?", iv, rv, text, kind) ==
              Status::ok &&
          kind == 3 && trimmed(text, 24) == "no") {
        char w[8];
        (void)readword(" ", w);
        return;
      }
    }
  }
  char* file = partphase::partloop.partfile;
  std::memset(file, ' ', sizeof partphase::partloop.partfile);
  std::memcpy(file, n.data(), std::min(n.size(), sizeof partphase::partloop.partfile - 1));
  partphase::partloop.saverequest = 1;
}

// "cycorsy": the local coordinate system of the part.
void cycorsy() {
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {}, normal[5] = {};
  hxint n = 1;
  readxform(m, t, n, normal);
  setlcsysflag(n);
  if (n == 1) setlcsysframe(m, t);
}

// A word of the loop's own, or a part command; the result says what next.
Next own(const Chainentry& e, char* word) {
  switch (e.kind) {
    case Loopword::parser: runparser(e, word); break;
    case Loopword::sd:
      if (loopsd()) partphase::partloop.partchanged = 1;
      break;
    case Loopword::abort: return Next::abort;
    case Loopword::reso: loopreso(partphase::partloop.visbits); break;
    case Loopword::dc: deskcalc(); break;
    case Loopword::para: paramcmd(true); break;
    case Loopword::title: looptitle(); break;
    case Loopword::cycorsy: cycorsy(); break;
    case Loopword::noop: break;  // of the plate loop alone (plateown)
    case Loopword::plot: plot(); break;
    case Loopword::mof: (void)readoutname(" Mesh Output File-name:"); break;
    case Loopword::cd: changedir(); break;
    case Loopword::pwd: showcwd(); break;
    case Loopword::picture:
      // A physical window that cannot be opened ends the loop as a leaving
      // word would: the part is built from what was typed. The rest of the
      // line (the word's operands among it) is dropped, never read as
      // commands outside the part.
      if (!picture(word)) {
        while (!lineused()) skiptosemi();
        return Next::leave;
      }
      // "help WORD" names WORD's entry, as at every prompt: WORD is not run.
      (void)helpasked(wv(word));
      break;
    case Loopword::savepart: savepart(); break;
    case Loopword::pt: break;
    case Loopword::measure: {
      Partloop& pl = partphase::partloop;
      const hxint kind = loopmeasure(e.form);
      if (kind == 0) break;
      // The part measured as its recorded commands now make it, as its
      // picture shows it: the node arrays set up again and every node placed
      // first when it changed (the element selection then stays).
      const bool changed = pl.partchanged != 0;
      if (changed) {
        nodesetup();
        partpreview(lastfulli(), lastfullj(), lastfullk());
      }
      pl.measurekind = loopshowmeasure(kind, !changed) ? 0 : kind;
      pl.redrawmode = 1;
      break;
    }
    case Loopword::elm:
      loopelm();
      partphase::partloop.redrawmode = 1;
      break;
    case Loopword::elmoff:
      elmoff();
      partphase::partloop.redrawmode = 1;
      break;
    case Loopword::info:
      // The counts follow the deletions as they are recorded now.
      delflagsrebuild();
      loopinfo();
      break;
    case Loopword::undo:
      (void)cmddeactivate(0);
      if (histwin.open) precdescribe(Histmode::asked);
      switchedcommands();
      break;
    case Loopword::decmd:
    case Loopword::actcmd: {
      hxint n = 0;
      if (!cmdnumber(n)) break;
      (void)(e.kind == Loopword::decmd ? cmddeactivate(n) : cmdactivate(n));
      switchedcommands();
      break;
    }
    case Loopword::history:
      uptoken();
      precdescribe(Histmode::asked);
      break;
    case Loopword::insprt:
      if (insprt()) return Next::restart;
      break;
    case Loopword::mseq: {
      if (indexspacelocked()) break;
      Pcall c{word, 0};
      pcmseq(c);
      if (c.status != 0) {
        elmclearfirst();
        restartcode = c.status;
        return Next::restart;
      }
      break;
    }
  }
  return Next::read;
}

bool leavingword(const char* w) {
  return wordin(w, {"endp", "endpart", "bloc", "block", "blude", "cylinder", "cyli", "beam",
                    "sbeam", "cbeam", "lattice", "readmesh", "control", "merge"});
}

// The leaving words end the part; the node arrays are set up again when
// the part changed, and the history of its commands is listed.
void leave(const char* word) {
  Partloop& pl = partphase::partloop;
  if (pl.partchanged == 0 && pl.partbbflag == 1 && pl.partexprflag == 1) pl.partchanged = 1;
  // A part state saved by "update" serves the previews only: the part is
  // built from its partition coordinates with every recorded command, so
  // that its mesh is the same whether or not the state was saved.
  if (savedseq != 0) {
    setsavedseq(0);
    pl.partchanged = 1;
  }
  if (pl.partchanged == 1) nodesetup();
  precdescribe(Histmode::listing);
  if (ispartword(wv(word)) || wordis(word, "merge")) std::memcpy(partphase::pendword, word, 8);
}

// The plate and disk loop.

// A word that moves nodes or sets element attributes in a block part: here
// it does nothing, and the rest of its line is dropped, so that its
// operands (progressions with ";" among them) are never read as commands.
void platenoop(const char* word) {
  putmsgtext(" warning - " + std::string(trimmed(word, 8)) +
             " does nothing in a plate or disk part");
  while (!lineused()) skiptosemi();
}

// The plate built for a picture: its nodes set up again when it changed
// (every picture but the first since the loop was entered keeps the view),
// then the plate passes.
void plateupdate(hxint hold) {
  Partloop& pl = partphase::partloop;
  if (pl.partpicstate == 1) delflagsrebuild();
  if (pl.partchanged == 1) {
    platenodeinit(lastfulli(), lastfullj());
    if (pl.platepics != 0) pl.partchanged = 2;
    ++pl.platepics;
  }
  if (pl.partchanged != 0) plategenerate(lastfulli(), lastfullj(), pl.partchanged, hold != 0);
  pl.partchanged = 0;
  if (pl.partpicstate == -1) pl.partpicstate = 0;
}

// A picture word of the plate loop. The words of the second group (form 0)
// bring the plate up to date first; plates are not drawn yet: the words
// that choose windows and the view words do their part, the others take
// their operands; none ends the part.
void platepicture(const Chainentry& e, const char* word) {
  if (e.form == 0) plateupdate(0);
  if (wordis(word, " ") || wordis(word, ".") || helpasked(wv(word))) return;
  if (wordin(word, {"update", "set"})) {
    partsetting(word, true);
    return;
  }
  if (platedisplay(word)) return;
  if (wordin(word, {"comp", "phys", "both"})) {
    (void)partdisplay(word);
    return;
  }
  if (partviewword(word, true, true)) return;
  // Any other word of the picture path draws what a redraw asks for.
  uptoken();
}

bool plateleaving(const char* w) {
  return wordin(w, {"endp", "endpart", "bloc", "block", "beam", "sbeam", "cbeam", "lattice",
                    "readmesh", "control", "merge"});
}

// A word of the plate loop's chain: the words whose handling differs from
// the block loop's here, the others as there.
Next plateown(const Chainentry& e, char* word) {
  Partloop& pl = partphase::partloop;
  switch (e.kind) {
    case Loopword::noop: platenoop(word); break;
    case Loopword::sd:
      if (loopsd(true)) pl.partchanged = 1;
      break;
    case Loopword::undo:
      // The history table waits for "history" here.
      (void)cmddeactivate(0);
      switchedcommands();
      break;
    case Loopword::insprt: {
      // A changed plate is built first (without its expressions), so that
      // the new partition's nodes are recorded where the plate has them.
      if (precany(Plist::exprs)) pl.partchanged = 1;
      if (pl.partchanged != 0) plateupdate(1);
      hxint nI = lastfulli(), nJ = lastfullj(), nK = 1, result = 0;
      if (partinsert(nI, nJ, nK, result, true) != 0) break;
      pl.partpicstate = 10;
      pl.partchanged = 1;
      elmclearfirst();
      restartcode = result;
      return Next::restart;
    }
    case Loopword::measure: {
      // The measure is recorded; a plate draws no quality graph.
      uptoken();
      Pcall c{e.form == 0 ? "mea     " : "meai    ", e.form};
      pcmeasure(c);
      if (c.status == 0 && parmget(parm::noplot) == 0 && !gnogui() && vpselect(4) != 1)
        putmsgtext(" error - cannot open 2D window for graphics");
      break;
    }
    case Loopword::elm: {
      // No command of this loop counts elements.
      uptoken();
      double lo = 0.0, hi = 0.0;
      hxint n = 0;
      if (readreal(" minimum element measure:", lo, n) != Status::ok) break;
      if (readreal(" maximum element measure:", hi, n) != Status::ok) break;
      putmsgtext(" warning - no elements found within range");
      pl.redrawmode = 1;
      break;
    }
    case Loopword::elmoff:
      elmclearfirst();
      pl.redrawmode = 1;
      break;
    case Loopword::picture: platepicture(e, word); break;
    case Loopword::para: paramcmd8(); break;
    default: return own(e, word);
  }
  return Next::read;
}

// The word along the chain of the block loop, or of the plate loop (its
// own tables; no "savepart", its own leaving words, the 2D curves offered
// once).
Next dispatch(char* word, bool plate) {
  const auto run = [&](const Chainentry& e) { return plate ? plateown(e, word) : own(e, word); };
  const Chaingroup cmds = plate ? Chaingroup::platecommands : Chaingroup::commands;
  if (const Chainentry* e = chainfind(cmds, word)) {
    if (e->kind == Loopword::pt) {
      // "pt" is "pa".
      std::memcpy(word, "pa      ", 8);
      e = chainfind(cmds, word, chainindex(cmds, e));
    }
    return run(*e);
  }
  hxint found = 0;
  setmatcmdword(word);
  crv2dcmd(found);
  if (found == 1) return Next::read;
  if (const Chainentry* e =
          chainfind(plate ? Chaingroup::plategraphics : Chaingroup::graphics, word))
    return run(*e);
  if (const Chainentry* e =
          chainfind(plate ? Chaingroup::platepictures : Chaingroup::pictures, word))
    return run(*e);
  if (wordis(word, "mtv")) {
    Pcall c{word, 0};
    pcmtv(c);
    return Next::read;
  }
  if (!wordis(word, "res")) {
    hxint st = 0;
    readrepopts(word, st);
    if (st != 0) return Next::read;
  }
  if (!plate && wordis(word, "savepart")) {
    savepart();
    return Next::read;
  }
  if (plate ? plateleaving(word) : leavingword(word)) {
    if (!plate) {
      leave(word);
    } else {
      if (partphase::partloop.partchanged == 1) platenodeinit(lastfulli(), lastfullj());
      if (ispartword(wv(word)) || wordis(word, "merge")) std::memcpy(partphase::pendword, word, 8);
    }
    return Next::leave;
  }
  if (wordin(word, {"end", "stop", "quit", "exit", "bye", "adio", "adios"})) {
    if (!plate) precdescribe(Histmode::listing);
    endrunword(wv(word));
  }
  if (!plate) {
    setmatcmdword(word);
    crv2dcmd(found);
    if (found == 1) return Next::read;
  }
  if (everyphaseword(wv(word), partphase::partloop.partchanged)) return Next::read;
  unknownword(wv(word));
  return Next::read;
}

const char* prompt(hxint kind) {
  if (kind == 2) return " blude>";
  return repopts.csys == 2 ? " cylinder>" : " block>";
}

// The steps every call of the plate loop takes before its first word.
void plateentry(hxint code) {
  partphase::partloop.partchanged = 1;
  if (code == 0) {
    preclistclear(Plist::blocks);
    rebuildidx();
    idxmagnitudes();
    const hxint np = parmget(parm::nparts);
    for (hxint p = 1; p <= np && partintpos(p, Partint::display) <= walen(wa::parttab44); ++p)
      setpartint(p, Partint::display, p == np ? 1 : 0);
  }
  partphase::partloop.platepics = code == 0 ? 0 : 1;
  partpicfitnext(code == 0);
  partphase::partloop.plate = 1;
  delflagsrebuild();
  platenodeinit(lastfulli(), lastfullj());
  if (code != 0 && partphase::partloop.partpicstate == 10) {
    // After a partition insertion the plate is built and both windows
    // drawn again where they were drawn.
    partphase::partloop.partpicstate = 1;
    plateupdate(0);
    partwinsboth();
    partphase::partloop.redrawmode = 6;
    partredraw(true);
  }
}

// The read point of both loops: the words at the prompt with their "+"
// repeats (the first word after an entry is never one), each dispatched
// along the loop's chain; with drawfirst the first word is "disp".
hxint readpoint(const char* prompt, bool plate, bool drawfirst) {
  Partloop& pl = partphase::partloop;
  char word[8];
  bool first = true;
  for (;;) {
    if (first && drawfirst) {
      std::memcpy(word, "disp    ", 8);
    } else {
      if (readword(prompt, word) != Status::ok || wordis(word, ";")) continue;
      if (!first && (wordis(word, "+") || wordis(word, "+o"))) {
        setrepeatword(word);
        std::memcpy(word, pl.prevword, 8);
      } else {
        std::memcpy(pl.prevword, word, 8);
        clearrepeatword();
      }
    }
    first = false;
    switch (dispatch(word, plate)) {
      case Next::read:
        if (!partredraw(plate)) return 0;
        break;
      case Next::leave: return 0;
      case Next::abort: return -1;
      case Next::restart: return restartcode;
    }
  }
}

}  // namespace

hxint blockloop(hxint kind, hxint code) {
  entry(code);
  // A new part typed at the terminal is drawn first.
  return readpoint(prompt(kind), false, code == 0 && fromterminal());
}

hxint plateloop(hxint code) {
  plateentry(code);
  return readpoint(repopts.csys == 2 ? " cylinder>" : (repopts.csys == 3 ? " sphere>" : " block>"),
                   true, false);
}

void partloopreset() { partphase::partloop = Partloop{}; }

void clearpartflags() { partphase::partflags = Partflags{}; }

void clearendcounters() {
  for (hxint& c : partphase::partflags.endcounters) c = 0;
}

void clearpendword() { std::memset(partphase::pendword, ' ', sizeof partphase::pendword); }

void partloopsreset() {
  clearpendword();
  partphase::partflags = Partflags{};
  partphase::partloop = Partloop{};
}

}  // namespace hx
