// The end-of-part driver: see enddriver.h.
#include "partphase/build/enddriver.h"

#include "core/codetable.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/ioerr.h"
#include "core/matrec.h"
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
#include "meshgen/interp/nodegrid.h"
#include "partphase/interfaces/bbmaster.h"
#include "partphase/interfaces/bbnodemove.h"
#include "partphase/endsteps/bcflags.h"
#include "partphase/build/blockelems.h"
#include "partphase/build/brickmake.h"
#include "partphase/build/buildstate.h"
#include "part/datafiles.h"
#include "part/delflags.h"
#include "part/facerecs.h"
#include "partphase/build/finishsteps.h"
#include "partphase/endsteps/unapplied.h"
#include "partphase/build/genstages.h"
#include "partphase/holes/holemark.h"
#include "partphase/holes/holemesh.h"
#include "quadmesh/qmregion.h"
#include "partphase/holes/holereport.h"
#include "partphase/holes/vorur.h"
#include "partphase/build/matsegs.h"
#include "part/meshcounts.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/build/numbering.h"
#include "partphase/loops/partloops.h"
#include "partphase/build/partscale.h"
#include "partphase/commands/runflags.h"
#include "part/precstore.h"
#include "part/parttable.h"
#include "partphase/taskblocks/taskblocks.h"

namespace hx {

namespace {

Nodegrid grid() { return partgrid(genstate.ni, genstate.nj, genstate.nk); }

// The transition scratch units, rewound for every build, and the face-node
// bits cleared; the edge file (unit 90) is opened only by the transition
// generators.
void rewindtransitions() {
  partphase::genstate.facebits.reset(genstate.ni * genstate.nj * genstate.nk);
  for (hxint u = 87; u <= 90; ++u) {
    partphase::genstate.trcount[u - 87] = 0;
    if (!unitisopen(u)) continue;
    hxint st = unitrewind(u);
    if (st == 0) st = unitendfile(u);
    if (st != 0) ioerrrewind(u, st, true);
  }
}


// The part table after a task-block pass that brought the run's total of
// task blocks from T0 to T: one record a block, each with empty ranges
// behind the current counters for the kinds a task block makes none of,
// and its 4-node face-record and shell ranges up to its count triple.
void tbparttable(hxint T0, const Tblist& tb) {
  const hxint T = blockcount;
  if (T <= T0) return;
  // The records are the blocks' only while every earlier part was one of
  // task blocks: never those of earlier parts of other kinds.
  if (T0 + 1 != genstate.partno) return;
  if (T > genstate.partno) {
    const hxint old44 = walen(wa::parttab44), old25 = walen(wa::parttab25);
    if (old44 < partintwords * T) wasetlen(wa::parttab44, partintwords * T);
    if (old25 < partrealwords * T) wasetlen(wa::parttab25, partrealwords * T);
    wacommit();
    // The records after the part's own, which keeps what the part was given
    // (its velocity, its temperature).
    for (hxint w = partintwords * genstate.partno + 1; w <= partintwords * T; ++w) wasetint(wa::parttab44, w, 0);
    for (hxint w = partrealwords * genstate.partno + 1; w <= partrealwords * T; ++w) wasetint(wa::parttab25, w, 0);
  }
  using enum Partint;
  for (hxint t = T0 + 1; t <= T; ++t) {
    const auto& tr = tb.triples[static_cast<std::size_t>(t - T0 - 1)];
    const struct {
      Partint first, last;
      hxint count;
    } empty[] = {{firstbeam2, lastbeam2, mesh.nbeam2},
                 {firstnodecond, lastnodecond, mesh.npoint},
                 {firstbeam3, lastbeam3, mesh.nbeam3},
                 {firstbrick20, lastbrick20, mesh.nbrick20},
                 {firstshell8, lastshell8, mesh.nshell8}};
    for (const auto& e : empty) {
      setpartint(t, e.first, e.count + 1);
      setpartint(t, e.last, e.count);
    }
    setpartint(t, firstface4, t == 1 ? 1 : partint(t - 1, lastface4) + 1);
    setpartint(t, lastface4, tr[2]);
    setpartint(t, firstshell4, t == 1 ? 1 : partint(t - 1, lastshell4) + 1);
    setpartint(t, lastshell4, tr[0]);
  }
}

// The task-block pass: the part's nodes and elements come from it.
void taskblockpass(const Nodegrid& g) {
  const bool autodyn = codehas(genstate.code, Cap::trbbtasks);
  if (autodyn) bfbuild(0);
  const hxint T0 = blockcount;
  const Tblist tb = taskblk(g);
  partphase::genstate.structured = 1;
  tbparttable(T0, tb);
  // The grid writers tell the blocks of a quadratic part, its vertices
  // alone, by the step: the part's record and those of its blocks.
  const hxint last = std::min(std::max(blockcount, genstate.partno), walen(wa::parttab44) / partintwords);
  for (hxint t = genstate.partno; t <= last; ++t) setpartint(t, Partint::taskstep, std::max<hxint>(idxtab.nodestep, 1));
  if (autodyn) bfbuild(1);
}

// Whether code lays the part out as the grid of its file, one that takes
// linear parts alone: its task blocks, or (REFLEQS) the whole part as one
// grid. GRIDGEN3 writes a quadratic part's vertices of the grid it numbers
// by blocks.
bool lineargrid(Outcode code) {
  return codehas(code, Cap::taskblocks) || codehas(code, Cap::wholepartnodes) ||
         (codehas(code, Cap::supblktasks) && precany(Plist::supblk));
}

// The structured-output branch of the element phase. The nodes of a part
// numbered block by block are numbered once in each block that holds them:
// the merge keeps those its elements hold (Partint::gridcopies).
void structured(const Nodegrid& g) {
  const Outcode code = genstate.code;
  if (codehas(code, Cap::taskblocks) ||
      (codehas(code, Cap::supblktasks) && precany(Plist::supblk))) {
    taskblockpass(g);
    return;
  }
  if (codehas(code, Cap::supblktasks)) {
    gridpartnodes(g);
    setpartint(genstate.partno, Partint::gridcopies, 1);
  } else if (codehas(code, Cap::wholepartnodes)) {
    wholepartnodes(g);
  } else {
    globalnumber(g, genstate.rule);
    return;
  }
  setrunflag(&Runflags::gridparts, runflags.gridparts + 1);
  setrunflag(&Runflags::gridpartscode, static_cast<hxint>(code));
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
  // A quadratic part is no grid of a code whose file takes linear parts
  // (that write refuses it, by the node step its record keeps): it is built
  // as under no code, so that every other deck of the run has its elements
  // as they are, quadratic, and no grid of vertices in their place.
  st.quadbygrid = idxtab.nodestep == 2 && lineargrid(st.code);
  if (st.quadbygrid) st.code = Outcode::none;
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
  st.bbwarns = 0;
  st.bbfirstsync = 1;
  st.structured = 0;
  st.turnedfaces = 0;
  st.exprhold = 0;
}

}  // namespace

void partpreview(hxint ni, hxint nj, hxint nk, bool holdexprs) {
  buildsetup(ni, nj, nk, 0, 0);
  partphase::genstate.exprhold = holdexprs ? 1 : 0;
  // After "update" the preview starts from the saved state: the commands
  // recorded since, and no default spacing or interpolation.
  setpreviewseq(savedseq);
  partgenerate();
  // The pictures show the face-centre nodes of quadratic interface faces
  // as the corners and edge-mid nodes round them give them.
  if (idxtab.nodestep == 2 && genstate.elemkind != 3) bbmidface(grid());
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
  precmarkclear();
  const hxint n = ni * nj * nk;
  // The element maps read as zero; their pages are given back rather than
  // written, so that only the cells a build fills count.
  for (hxint s = 0; s < 3; ++s) wazeroat(scratchstretch(s), n);
  if (st.defmat >= 1) structured(grid());
  quafecheck(grid());
  if (codehas(st.code, Cap::triquadratic)) {
    preclistclear(Plist::matsegs);
    bfbuild(0);
    matsegs(st.partno, st.defmat);
  }
  zerowords(scratchstretch(6), floordiv(st.nn - 1, 64) + 1);
  setpreviewseq(0);
  partphase::holemeshes = Holemeshes{};
  if (precany(Plist::holes)) {
    st.holerecs = 1;
    holepieces(st.holefactor);
    holeprepare(grid());
  }
  if (copy == 0 && regenerate == 0) {
    bbmastersave(grid(), 0);
    bbmastersave(grid(), 1);
  }
  meshwatch(true);
  indexblockloop(grid(), wirewords);
  meshwatch(false);
  faceloop(grid());
  finishsteps(grid());
  // The materials of the beams laid are in use from now, as a part's own
  // material is (the beam commands raise none of their own).
  if (mesh.maxmat > matnums.maxmatno) (void)raisemaxmatno(mesh.maxmat);
  // The part's partition nodes with their reduced indices, for the index
  // labels of the merge phase's "display" picture.
  partnodelistroom();
  partnodelist(wordptr(wabase(wa::nodenum)), ni, nj, st.partno);
  // The hole commands whose holes were not made are told.
  if (st.holerecs != 0) holereport();
  // A part can come out empty (a default material below 1, a numbering rule
  // or code that numbered nothing): the user hears of it.
  // A code whose grid is made of its parts' blocks of bricks (GRIDGEN3)
  // makes nothing of a sheet, nor numbers its nodes: the part is left out.
  // A condition that applied nothing is told; a part that made nothing
  // has said so.
  if (copy == 0 && elementsmade() > before) unappliedwarn(st.partno);
  // A left-handed part's face conditions act by the normals of their
  // corners, which point out of it on its low faces: said once a part.
  if (st.turnedfaces != 0 && st.turnedtold != st.partno) {
    st.turnedtold = st.partno;
    putmsgtext(" warning - part" + fmti(st.partno, 6) + (copy > 0 ? " (its copy " + std::to_string(copy) + ")" : "") +
               " is left-handed (its i, j and k run as a mirror image's): the normals of its faces' corners point"
               " out of it on its low faces and into it on its high ones, and its face conditions act by them");
  }
  if (elementsmade() == before) {
    const char* flat = ni <= 1 ? "i" : nj <= 1 ? "j" : nk <= 1 ? "k" : nullptr;
    const Codedesc* code = codedesc(st.code);
    if (flat != nullptr && code != nullptr && code->caps.has(Cap::supblktasks))
      putmsgtext(" warning - part" + fmti(st.partno, 6) + " has no elements: " + std::string(code->title) +
                 " takes blocks of bricks, and the part is a sheet, one node thick along " + flat +
                 ": it holds no node either");
    else
      putmsgtext(" warning - part" + fmti(st.partno, 6) + " has no elements");
  }
  // A part built while no triquadratic code was chosen has no topology
  // patches, and its quadratic elements no centre nodes: a code that reads
  // them, chosen later, is refused at its write.
  if (!codehas(st.code, Cap::triquadratic) && elementsmade() > before) {
    ++partphase::runflags.patchlessparts;
    if (idxtab.nodestep == 2 && !uses27nodes()) ++partphase::runflags.centrelessparts;
  }
  if (st.quadbygrid) setpartint(st.partno, Partint::taskstep, idxtab.nodestep);
  if (copy == 0 && writepart == 1) writepartfile();
  keyclear();
}

void enddriverreset() {
  partphase::blockcount = 0;
}

}  // namespace hx
