// The end-of-part driver: see enddriver.h.
#include "partphase/enddriver.h"

#include "core/codetable.h"

#include <cstdint>
#include <string>

#include "core/ioerr.h"
#include "core/keystore.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/xfstack.h"
#include "meshgen/nodegrid.h"
#include "partphase/bbmaster.h"
#include "partphase/bcflags.h"
#include "partphase/blockelems.h"
#include "partphase/brickmake.h"
#include "partphase/buildstate.h"
#include "part/datafiles.h"
#include "part/delflags.h"
#include "partphase/finishsteps.h"
#include "partphase/genstages.h"
#include "partphase/matsegs.h"
#include "part/meshcounts.h"
#include "partphase/numbering.h"
#include "partphase/partloops.h"
#include "partphase/partscale.h"
#include "part/precstore.h"

namespace hx {

namespace {

Nodegrid grid() { return partgrid(genstate.ni, genstate.nj, genstate.nk); }

// The transition scratch units, rewound for every build; the edge file
// (unit 90) is opened only by the transition generators.
void rewindtransitions() {
  for (hxint u = 87; u <= 90; ++u) {
    partphase::genstate.trcount[u - 87] = 0;
    if (!unitisopen(u)) continue;
    if (const hxint st = unitrewind(u); st != 0) ioerrrewind(u, st, true);
  }
}


// The structured-output branch of the element phase.
void structured(const Nodegrid& g) {
  const Outcode code = genstate.code;
  if (codehas(code, Cap::taskblocks) ||
      (codehas(code, Cap::supblktasks) && precany(Plist::supblk))) {
    putmsgtext(" error - the task blocks of output code " + std::to_string(codenum(code)) +
               " are not built yet: the part gets no elements from them");
    return;
  }
  if (codehas(code, Cap::supblktasks)) gridpartnodes(g);
  else if (codehas(code, Cap::wholepartnodes)) wholepartnodes(g);
  else globalnumber(g, genstate.rule);
}

// The part data file of the first copy, with the interfaces the part
// defines (work array 25 words 1 to count).
void writepartfile() {
  const std::string name(trimmed(partloop.partfile, 256));
  const hxint count = genstate.bbcount;
  std::int64_t* list = count > 0 ? wordptr(wabase(wa::zbuffer)) : nullptr;
  hxint dummy[1] = {0};
  prtfilewrite(name, list != nullptr ? list : dummy, count, 0, wordptr(wabase(wa::xcoord)),
               wordptr(wabase(wa::ycoord)), wordptr(wabase(wa::zcoord)),
               wordptr(wabase(wa::nodenum)), wordptr(wabase(wa::nodecons)),
               wordptr(wabase(wa::command)), wordptr(wabase(wa::work71)),
               wordptr(wabase(wa::work71)) + genstate.nn, partrecords.fillpos - 1,
               repopts.tempgiven, parmget(parm::partexprs));
}

// Elements of every kind made so far.
hxint elementsmade() {
  return mesh.nbrick8 + mesh.nbrick20 + mesh.nshell4 + mesh.nshell8 + mesh.nbeam2 + mesh.nbeam3 +
         mesh.npoint;
}

// The state every build starts from: the part's sizes and settings, the
// transition units rewound, the steps' reports cleared, every recorded
// command to be applied.
void buildsetup(hxint ni, hxint nj, hxint nk, hxint copy, hxint facesetbits) {
  Genstate& st = partphase::genstate;
  st.holezones = 0;
  xfhanded();
  st.code = parmget(parm::outcode);
  st.rule = parmget(parm::numrule);
  st.copy = copy;
  genstatepart(ni, nj, nk, st.coordkind, st.elemkind);
  // The reversed-shell bits: four words for every 64 bits, by one floor
  // division (none for no bits), as the hook sized the array.
  {
    const hxint words = 4 * floordiv(facesetbits - 1, 64) + 4;
    const hxint n = words < walen(wa::facesetopbits) ? words : walen(wa::facesetopbits);
    if (n > 0) zerowords(wordptr(wabase(wa::facesetopbits)), n);
  }
  st.lenscale = partscale(grid());
  st.firstshell = idxtab.nodestep == 2 ? mesh.nshell8 : mesh.nshell4;
  rewindtransitions();
  st.partno = parmget(parm::nparts);
  st.defmat = st.mat;
  st.defintset = st.intset;
  st.defthick = st.thick;
  stepsreset();
  // A build applies every recorded command.
  setpreviewseq(0);
  st.hasbb = precany(Plist::bb) || precany(Plist::trbb) ? 1 : 0;
  st.remap = precany(Plist::mtv) ? 1 : 0;
  st.bbcount = 0;
}

}  // namespace

void partpreview(hxint ni, hxint nj, hxint nk) {
  buildsetup(ni, nj, nk, 0, 0);
  partgenerate();
}

void partbuild(hxint kind, hxint ni, hxint nj, hxint nk, hxint copy, hxint regenerate,
               hxint& wirewords, hxint facesetbits, hxint writepart) {
  Genstate& st = partphase::genstate;
  buildsetup(ni, nj, nk, copy, facesetbits);

  if (copy >= 1) {
    std::int64_t* w = wordptr(wabase(wa::nodenum));
    const hxint n = ni * nj * nk;
    for (hxint p = 0; p < n; ++p)
      if (w[p] >= 1) w[p] = -4;
  } else if (regenerate != 0) {
    partgenerate();
  } else if (kind == 1) {
    applybcflags(ni, nj, nk);
  } else {
    bbmastersave(grid(), 0);
    bbmastersave(grid(), 1);
  }

  if (!gridfinite(grid(), st.partno)) {
    keyclear();
    return;
  }
  if (kind == 2) {
    bbmasternodes(grid());
    return;
  }

  const hxint before = elementsmade();
  const hxint n = ni * nj * nk;
  // The element maps read as zero; their pages are given back rather than
  // written, so that only the cells a build fills count.
  for (hxint s = 0; s < 3; ++s) wazeroat(scratchstretch(s), n);
  if (st.defmat >= 1) structured(grid());
  stepnotbuilt(Plist::vorur, "extrusion faces (\"vorur\")");
  if (codehas(st.code, Cap::triquadratic)) {
    preclistclear(Plist::matsegs);
    bfbuild(0);
    matsegs(st.partno, st.defmat);
  }
  zerowords(scratchstretch(6), floordiv(st.nn - 1, 64) + 1);
  setpreviewseq(0);
  if (precany(Plist::holes)) {
    st.holerecs = 1;
    stepnotbuilt(Plist::holes, "holes (\"hole\")");
  }
  if (copy == 0 && regenerate == 0) {
    bbmastersave(grid(), 0);
    bbmastersave(grid(), 1);
  }
  indexblockloop(grid(), wirewords);
  faceloop(grid());
  finishsteps(grid());
  // A part can come out empty (a default material below 1, a numbering rule
  // or code that numbered nothing): the user hears of it.
  if (elementsmade() == before)
    putmsgtext(" warning - part" + fmti(st.partno, 6) + " has no elements");
  if (copy == 0 && writepart == 1) writepartfile();
  keyclear();
}

void enddriverreset() {
  partphase::blockcount = 0;
}

}  // namespace hx
