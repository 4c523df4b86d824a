// The loop of phases, the " control>" loop and the output file: see
// phaseloop.h.
#include "main/phaseloop.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/deck.h"
#include "core/endrun.h"
#include "core/ioerr.h"
#include "core/nodescratch.h"
#include "core/nodetable.h"
#include "core/ossvc.h"
#include "core/matrec.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/windows/events.h"
#include "gui/windows/ifqueue.h"
#include "input/cmdwords.h"
#include "analysis/features/jointdefs.h"
#include "part/idxsel.h"
#include "gui/x11/xfiles.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/ctlinterp.h"
#include "main/globalcmds.h"
#include "part/meshcounts.h"
#include "main/outdispatch.h"
#include "main/partdispatch.h"
#include "main/runstate.h"
#include "partphase/commands/runflags.h"
#include "analysis/features/failnodes.h"
#include "analysis/features/features.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/seams.h"
#include "merge/quality/massprops.h"
#include "merge/loop/mergecmds.h"
#include "partphase/sets/namedsets.h"
#include "part/histtable.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "output/outfiles.h"
#include "output/writers.h"
#include "partphase/loops/partloops.h"

namespace hx {

namespace {

// The work arrays of the merge phase, asked for all at once so that the
// arrays move once for all of them: the merged node table, and, where
// pictures are drawn, the scratch of the display lists behind it and the
// picture columns of work8.
void mergearrays() {
  const hxint m = matnums.maxmatno;
  const hxint n = mesh.nnode;
  matroom(m);
  wasetlen(wa::work7, nodecols * n + (picturesdrawn() ? n + mesh.nlinface + 3 : 0));
  if (picturesdrawn())
    wasetlen(wa::work8, std::max<hxint>(n, 200) +
                            std::max(2 * n, mesh.nlinface + mesh.nbeam2 + mesh.nshell4) + 2 * n + 5);
  wacommit();
}

// The decks of the write under way, taken for the numbered names before the
// writer runs and given back when it writes none. (The files written are
// counted by the unit pool as each reaches its name.)
hxint deckfiles = 0;
void takedecks(hxint k) {
  deckfiles = k;
  countdecks(k);
}

}  // namespace

// The first deck of a run (or after "mof") takes the output name itself,
// later ones the name with "." and the count in four digits.
void opendeck(Outcode code) {
  const std::string oname(trimmed(runmode.names.name[1], linelen + 1));
  deckfiles = 0;
  const Codedesc* d = codedesc(code);
  // The writers' own files are named from the output name (output/outfiles).
  setoutname(oname, oname);
  if (d != nullptr && d->ownfiles > 0 && d->filesunnamed) {
    takedecks(d->ownfiles);
    return;
  }
  if (codenum(code) <= 0 || oname.empty()) return;
  std::memset(runstate.outname, ' ', sizeof runstate.outname);
  std::memcpy(runstate.outname, oname.data(), std::min(oname.size(), sizeof runstate.outname));
  std::string file = oname;
  if (runmode.outcount >= 1) {
    if (runmode.outcount > 9999 || oname.size() + 5 > linelen) {
      putmsgtext(" error - output file name " + oname.substr(0, 40) +
                 " cannot take its numbered suffix");
      endrun(2);
    }
    file = oname + "." + fmtiz(runmode.outcount, 4);
  }
  setoutname(file, oname);
  if (d != nullptr && d->ownfiles > 0) {
    takedecks(d->ownfiles);
    return;
  }
  // A deck never takes the place of a file the run has open: its journal,
  // its history file, the command files being read.
  if (const hxint holder = unitholding(file); holder != 0) {
    termline(" Hexmaker : Error: Cannot write output file");
    termline(" " + file + (holder == journalunit ? " is the session file"
                           : holder == histunit  ? " is the history file"
                           : holder == termout   ? " is the terminal output"
                                                 : " is an input file"));
    endrun(2);
  }
  if (fileexists(file)) {
    hxint flag = 0;
    filewritable(file.data(), static_cast<hxint>(file.size()), flag);
    if (flag == 0) {
      termline(" Hexmaker : Error: Cannot write output file");
      termline(" " + file + " is readonly file");
      endrun(2);
    }
  }
  Fopen how;
  how.status = Fstatus::unknown;
  how.atomic = true;
  how.counted = true;
  if (const hxint st = unitopen(deckunit, file, how); st != 0) {
    std::string text = " error - cannot create output file " + file.substr(0, 40);
    text.resize(75, ' ');
    putmsgtext(text);
    // The report says why: no such folder, a folder of that name ...
    if (st > 0) errno = static_cast<int>(st);
    ioerrwritefile(deckunit, st, file, true);
  }
  const Namesaid said = d != nullptr ? d->said : Namesaid::always;
  const bool quiet = said == Namesaid::never || (runmode.outcount == 0 && said == Namesaid::notfirst);
  if (!quiet) putmsgtext(" output file name is " + file);
  takedecks(1);
}

namespace {

// The halves of a face whose shared nodes their placing put a little
// apart (masters that do not quite abut), or a move of the merge phase
// (a master moved away from its half), and whose seam the merge in force
// leaves torn: each said, true when there is one. Without a tolerance
// nothing is joined, there or anywhere.
bool tornfaces() {
  const std::vector<Seamtear> torn = seamtears();
  for (const Seamtear& t : torn)
    putmsgtext(" error - interfaces" + fmti(t.a, 6) + " and" + fmti(t.b, 6) + " tear the face of part" +
               fmti(t.part, 6) + ": its shared nodes lie" + fmte(t.gap, 11, 3) + " apart, and the merge leaves" +
               fmti(t.pairs, 6) + " pairs of nodes there apart");
  return !torn.empty();
}

// Writes one deck: the steps between a "write" (or "cont") and the next
// entry of the merge phase.
void writedeck() {
  // A deck of a torn face is not written: its layers meet at no node.
  if (tornfaces()) {
    putmsgtext("   no deck is written: the masters of a face's halves must abut where the merge joins them, or a"
               " tolerance above their gap must join the halves and both masters");
    return;
  }
  jointpack();
  slideindex();
  // The failure nodes of the parts' conditions: the tables of their split
  // nodes, which the view of the merged mesh hands the writers.
  setfailconditions(mesh.nkind15);
  if (failcount > 0) {
    wasetlen(wa::failnodes, failnodewords * failcount);
    wasetlen(wa::failstrain52, failcount);
    wasetlen(wa::failstrain53, 1);
    wacommit();
    failnodelist();
    failnodesplit();
  }
  // A total mass given while the code in force kept no density (before
  // the code's word) makes its density now, for the deck of the code
  // chosen; those made before are the deck's densities again.
  massbymat(2);
  tmmdensities();
  const Outcode code = parmget(parm::outcode);
  setsprep();
  setdeckfailed(0);
  opendeck(code);
  {
    Deck deck(deckunit);
    outdispatch(outview(code), deck);
    if (deckstate.failed == 0) deck.flush();
  }
  if (deckstate.failed != 0) {
    // A deck its writer could not finish is dropped, not counted.
    (void)unitclose(deckunit, true);
    countdecks(-deckfiles);
    return;
  }
  // What the deck still holds buffered is written out before the close: a
  // write that fails there is the deck's write error, as one midway is.
  if (unitisopen(deckunit)) {
    if (const hxint st = unitflush(deckunit); st != 0) ioerrwrite(deckunit, st, true);
  }
  if (const hxint st = unitclose(deckunit); st != 0) {
    // The deck did not reach its name (the close or the rename failed): it
    // is not counted among the files written.
    countdecks(-deckfiles);
    putmsgtext(" Hexmaker : Error : Cannot write output file " +
               std::string(trimmed(runstate.outname, sizeof runstate.outname)));
    endrun(2);
  }
}

// A part: counted, its element order settled, its records made room for,
// then the whole part phase inside the dispatcher.
void startpart(Wordview word) {
  const hxint parts = parmget(parm::nparts) + 1;
  parmset(parm::nparts, parts);

  elemorderstart();

  if (parts == 1) {
    parmset(parm::blockfiles, codehas(parmget(parm::outcode), Cap::blockfiles) ? 1 : 0);
  }
  if (!codemakesblocks(parmget(parm::outcode)))
    setrunflag(&Runflags::blocklessparts, runflags.blocklessparts + 1);
  // A linear part begun while no code in force made the parts quadratic.
  if (elemorder.order == 1 && elemorder.kind == 1 && !codehas(parmget(parm::outcode), Cap::quadratic))
    setrunflag(&Runflags::linearparts, runflags.linearparts + 1);
  partroom(parts);

  runstate.phase = 2;
  partdispatch(word);
  runstate.phase = 1;

  // "sparticl" and "demicle" apply to one part only.
  elemorderafter();
  if (!gnogui()) {
    (void)postevent(ifcode::control);
    clearidxsel();
    clearhistregion();
  }
  setcmdphase(1);
}

}  // namespace

void controlphase(Wordspan word) {
  setpartphasecode(0);
  runstate.phase = 1;
  bool start = ispartword(word);
  for (;;) {
    if (start) {
      start = false;
      startpart(word);
      if (!ispartword(pendword) && !wordis(pendword, "merge")) {
        clearpendword();
        setpartphasecode(0);
        continue;
      }
      std::memcpy(word.data(), pendword, 8);
      clearpendword();
      setpartphasecode(0);
    } else {
      if (readword(" control>", word) != Status::ok) continue;
      if (ctlinterp(word) == Status::ok) continue;
      if (globalcmds(word).taken()) continue;
    }
    if (ispartword(word)) {
      start = true;
    } else if (wordis(word, "merge")) {
      return;
    } else if (!wordis(word, ";")) {
      endrunword(word);
      unknownword(word);
    }
  }
}

void phaseloop() {
  hxint goon = 0;
  hxint back = 0;
  for (;;) {
    controlphase(runstate.cmdword);
    mergearrays();
    jointpack();
    for (;;) {
      runstate.phase = 3;
      mergecmds(goon, back, runstate.cmdword);
      scrndflushraw();
      parmset(parm::nodesize, mesh.nnode);
      parmset(parm::nodepages, scrnodes.pages);
      if ((back & 1) != 0) break;
      writedeck();
      if ((goon & 1) == 0) endrun(1);
    }
  }
}

void phaseloopreset() {
  deckfiles = 0;
}

}  // namespace hx
