// Block, cylinder, blude, plate and disk parts: see blockparts.h.
#include "main/blockparts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "gui/windows/events.h"
#include "gui/windows/ifqueue.h"
#include "graphics/wireframe/hilite.h"
#include "graphics/devices/zbufseg.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "main/globalcmds.h"
#include "main/initconst.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "merge/mesh/gather.h"
#include "merge/loop/mergecmds.h"
#include "core/nodetable.h"
#include "meshgen/relax/unifmsetup.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/bludepart.h"
#include "partphase/build/enddriver.h"
#include "partphase/endsteps/endsteps.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/endsteps/pointmasses.h"
#include "partphase/loops/partloops.h"
#include "meshgen/interp/nodegrid.h"
#include "partphase/interfaces/bbmaster.h"
#include "partphase/interfaces/bbpairs.h"
#include "part/bbstore.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/interfaces/trbbspace.h"
#include "part/regiontests.h"

namespace hx {

namespace {

// The most words a part's index space may take: beyond this the products of
// its sizes would no longer be counted safely.
constexpr hxint maxpartwords = hxint{1} << 50;

// Sizes of the current part from its index lists; false (with an error)
// when they are too large to be held.
bool setsizes(hxint ii, hxint jj, hxint kk, bool plate) {
  Blockpart& b = blockpart;
  b.plate = plate;
  b.ni = idxtab.nred[0];
  b.nj = idxtab.nred[1];
  b.nk = plate ? 1 : idxtab.nred[2];
  b.ii = ii;
  b.jj = jj;
  b.kk = plate ? 1 : kk;
  __int128 ijk = static_cast<__int128>(b.ii) * b.jj * b.kk;
  if (b.ii < 1 || b.jj < 1 || b.kk < 1 || ijk > maxpartwords) {
    putmsgtext(" error - the part is too large for the work space");
    inputerr(1);
    return false;
  }
  b.nn = static_cast<hxint>(ijk) + static_cast<hxint>(ijk % 2);
  b.nr = b.ni * b.nj * b.nk;
  const hxint ij = b.ii * b.jj, jk = b.jj * b.kk, ik = b.ii * b.kk;
  b.ff = std::max({ij, jk, ik});
  const hxint csys = repopts.csys;
  genstatepart(b.ii, b.jj, b.kk, csys == 2 ? 2 : (csys == 3 ? 3 : 1), elemorder.kind);
  return true;
}

// The longest line room of blocks, and of plates when first sized or resized.
hxint blockline() {
  const Blockpart& b = blockpart;
  return std::max(7 * std::max({b.ii, b.jj, b.kk}) + 9, 2 * b.ff + 4);
}
hxint plateline(bool first) {
  const Blockpart& b = blockpart;
  return std::max(7 * std::max(b.ii, b.jj) + 9, 2 * b.ii * b.jj + (first ? 8 : 4));
}

hxint seg3words(bool always30) {
  const Blockpart& b = blockpart;
  const hxint planes = b.ii * (b.jj + b.kk) + b.jj * b.kk;
  const bool thin = b.ii == 1 || b.jj == 1 || b.kk == 1;
  return 14 * b.nr + (thin && !always30 ? 5 : 30) * planes;
}

void clearwords(hxint a, hxint n) {
  if (n <= 0) return;
  const Wapin pin;
  zerowords(wordptr(wabase(a)), std::min(n, walen(a)));
  pin.check();
}

// The words laid out for the region records of a part's commands (a few
// hundred of them).
constexpr hxint recordroom = 4000;

// Words of array 100 reserved beyond its length, which stays.
void reserveblocks(hxint extra) { wasetlen(wa::blockinfo, walen(wa::blockinfo) + extra); }

// The room of step 8 of the set-up and of the re-sizing after a partition
// change (resize), then realised at once.
// The outline words of the part: over the intervals of each direction.
hxint outlinewords() {
  const Blockpart& b = blockpart;
  hxint est = 0;
  const hxint across[3] = {b.nj * b.nk, b.ni * b.nk, b.ni * b.nj};
  for (int d = 0; d < 3; ++d) {
    for (hxint r = 1; r < idxtab.nred[d]; ++r) {
      const hxint p = idxtab.red[d][r - 1];
      const hxint q = idxtab.red[d][r];
      if (p != 0 && q != 0) est += (std::abs(q) - std::abs(p) + 2) * across[d];
    }
  }
  est *= 4;
  const Outcode code = parmget(parm::outcode);
  if (codehas(code, Cap::blockfiles))
    est *= 2;
  else if (codehas(code, Cap::trbbtasks))
    est *= 5;
  return est;
}

void partroom(bool resize) {
  const Blockpart& b = blockpart;
  const hxint nn = b.nn;
  const hxint nr = b.nr;
  wasetlenmin(wa::work7, 5 * mesh.nnode);
  // The picture columns of work8 only where pictures are drawn.
  if (resize) {
    if (picturesdrawn()) wasetlenmin(wa::work8, std::max(3 * nn, 3 * mesh.nnode));
  } else {
    setmrglayout(std::max<hxint>(mesh.nnode, 200) + 3);
    if (picturesdrawn())
      wasetlenmin(wa::work8, std::max(3 * nn, 3 * (mesh.nnode + mrgcounts.b) + mrgcounts.a));
  }
  wasetlen(wa::piccoord, 3 * nr);
  zbufsegreq(3, seg3words(resize), 1);
  wasetlen(wa::hidline37, 30 * (b.ni * (b.nj + b.nk) + b.nj * b.nk) + 8 * nr);
  wasetlen(wa::drawhilite, 14 * nr);
  wasetlen(wa::work71, 2 * nn);
  wasetlen(wa::temparr, 6 * b.ll);
  wasetlen(wa::command, 1000);
  wasetlen(wa::edgeratio, 3 * nr);
  wasetlen(wa::smoothbits, 64 * nr - 63);
  wasetlen(wa::redidxnodes, 5 * (nr + (walen(wa::redidxnodes) >= 1 ? waint(wa::redidxnodes, 1) : 0)) + 5);
  // A block's build scratch area (holes aside) is laid out with the part,
  // so that its end does not move the node arrays that lie above it.
  const hxint build = b.plate ? 0 : buildscratchwords(b.ii, b.jj, b.kk, 0);
  if (!resize) {
    zbufsegreq(2, std::max({3 * nn, 24 * b.ff, build}), 1);
  } else if (partflags.unifrelax != 0) {
    zbufsegreq(2, std::max({6 * nn, 24 * b.ff, build}) + 1, 1);
  } else {
    zbufsegreq(2, std::max({24 * b.ff, 3 * nn + floordiv(nn - 1, 64) + 1, build}) + 1, 1);
  }
  const hxint keep100 = walen(wa::blockinfo);
  reserveblocks(8 * nr);
  wasetlen(wa::delflags, bflayout());
  if (!resize) {
    wasetlenmin(wa::matheader, wawords(matnums.maxmatno, matheaderwords));
    wasetlenmin(wa::matparams, wawords(matnums.maxmatno, matparamwords));
  }
  // The room a block's end takes in arrays that lie below the node arrays
  // (the bit maps of the part, the outline words, a bit per node of the mesh
  // so far and this part's) is laid out now, so that the end of the part
  // does not move the node arrays for a few words; so is room for the
  // region records of the part's first few hundred commands.
  const hxint keep102 = walen(wa::wirecoord);
  const hxint keep77 = walen(wa::histtable);
  wasetlen(wa::histtable, keep77 + recordroom);
  if (!b.plate) {
    wasetlenmin(wa::rebuild, bflayout1size());
    wasetlen(wa::wirecoord, keep102 + outlinewords());
    wasetlenmin(wa::bitarrays, floordiv(mesh.nnode + nn - 1, 64) + 1);
  }
  wacommit();
  wasetlen(wa::wirecoord, keep102);
  wasetlen(wa::histtable, keep77);
  wasetlen(wa::blockinfo, keep100);
  clearwords(wa::drawhilite, 12 * nr);
  hilitepartstart();
  clearwords(wa::edgeratio, 3 * nr);
  clearwords(wa::delflags, walen(wa::delflags));
  if (resize) bflayout1();
}

// The node arrays of the part: coordinates nn + max(nn, 2L), node numbers
// and constraints nn (plates: every array nn, z the zeros of the plane that
// the plate passes read as a third coordinate).
void nodearrays(bool plate) {
  const Blockpart& b = blockpart;
  const hxint nn = b.nn;
  const hxint xyz = nn + std::max(nn, 2 * b.ll);
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) wasetlen(a, plate ? nn : xyz);
  wasetlen(wa::nodenum, nn);
  wasetlen(wa::nodecons, nn);
}

// The element faces of the face-shaped index blocks of the part (list 2 of
// the recorded commands), counted in full indices.
hxint facecells() {
  const hxint s = idxtab.nodestep;
  hxint count = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    curregfull();
    hxint box[6];
    pbregion(box);
    // A block not marked as kept whole may lie in a deleted region.
    if (pb(Blockw::keep) != 1 && indeleted(box) == 1) continue;
    const hxint di = box[3] - box[0], dj = box[4] - box[1], dk = box[5] - box[2];
    if (di == 0) count += dj * dk / (s * s);
    else if (dj == 0) count += di * dk / (s * s);
    else if (dk == 0) count += di * dj / (s * s);
  }
  return count;
}

void beginpart() {
  if (parmget(parm::noplot) == 0 && !gnogui()) {
    (void)postevent(ifcode::part);
    setcmdphase(2);
  } else {
    setcmdphase(100002);
  }
}

// The command loop, resized after every partition change, until "endpart"
// or an abort.
void runloop(hxint& st) {
  Blockpart& b = blockpart;
  hxint code = 0;
  for (;;) {
    clearendcounters();
    parmset(parm::meshscale, newparts.meshscale);
    wasetlenmin(wa::matheader, wawords(matnums.maxmatno, matheaderwords));
    wasetlenmin(wa::matparams, wawords(matnums.maxmatno, matparamwords));
    wacommit();
    const hxint c = b.plate ? plateloop(code) : blockloop(b.parttype, code);
    if (c == 0) return;
    code = c;
    if (c == -1) {
      st = -1;
      return;
    }
    if (c == 1 || c == 4) b.ii = lastfulli();
    else if (c == 2 || c == 5) b.jj = lastfullj();
    else if (!b.plate) b.kk = lastfullk();
    if (!setsizes(b.ii, b.jj, b.kk, b.plate)) {
      st = -1;
      return;
    }
    b.ll = b.plate ? plateline(false) : blockline();
    nodearrays(b.plate);
    partroom(true);
  }
}

// The start that blocks and plates share: the part's state, the first
// room, the index lists read (three, or two for a plate) and the sizes set.
// False when the lists could not be read or their part could not be held.
bool partstart(hxint type, bool plate) {
  Blockpart& b = blockpart;
  b = Blockpart{};
  b.parttype = type;
  setpartphasecode(5);
  clearpartflags();
  partloopreset();
  setsavedseq(0);
  // The node step of the part: quadratic parts read their index lists
  // doubled, so that the part phase and the build share one index space.
  setnodestep(elemorder.kind == 2 || elemorder.kind == 4 ? 1 : (elemorder.order == 2 ? 2 : 1));
  wasetlenmin(wa::compmesh, 3 * (rastercells / 64) + rastercells / 4 + 1);
  wasetlenmin(wa::work7, 5 * mesh.nnode);
  wacommit();
  precclear();
  hxint ii = 0, jj = 0, kk = 0, rst = 0;
  readpartpt(plate ? 2 : 3, repopts.csys, ii, jj, kk, partmode, rst);
  if (rst != 0 || !setsizes(ii, jj, plate ? 1 : kk, plate)) return false;
  beginpart();
  return true;
}

}  // namespace

void blockphase(hxint type, hxint& st) {
  st = 0;
  if (!partstart(type, false)) {
    st = -1;
    return;
  }
  Blockpart& b = blockpart;
  b.ll = blockline();
  const hxint nn = b.nn;
  if (walen(wa::xcoord) > 2 * nn && walen(wa::work7) < 5 * mesh.nnode) {
    // The slack of the node arrays goes to the arrays below them.
    const hxint a = (5 * mesh.nnode - walen(wa::work7)) / 8;
    for (hxint n : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum, wa::nodecons})
      wasetlen(n, nn + a);
    wacompact();
  } else {
    nodearrays(false);
  }
  for (hxint n : {wa::holepiece, wa::holepoints, wa::holegroup, wa::holemaps})
    if (walen(n) > 0) waensure(n, 0);
  partroom(false);
  mrgloadnodes();
  mrgmoved();
  runloop(st);
}

void platephase(hxint& st) {
  st = 0;
  if (!partstart(blockpart.parttype, true)) {
    st = -1;
    return;
  }
  Blockpart& b = blockpart;
  b.ll = plateline(true);
  const hxint nn = b.nn;
  const hxint nr = b.nr;
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum, wa::nodecons}) wasetlen(a, nn);
  wasetlenmin(wa::work7, 5 * mesh.nnode);
  wasetlen(wa::piccoord, 2 * nr);
  wasetlen(wa::work71, 2 * nn);
  wasetlen(wa::temparr, 4 * b.ll);
  wasetlen(wa::command, 1000);
  wasetlen(wa::edgeratio, 2 * nr);
  wasetlen(wa::redidxnodes, 5 * (nr + (walen(wa::redidxnodes) >= 1 ? waint(wa::redidxnodes, 1) : 0)) + 5);
  zbufsegreq(2, std::max(2 * nn, 24 * b.ii * b.jj), 1);
  const hxint keep100 = walen(wa::blockinfo);
  reserveblocks(8 * b.ni * b.nj);
  wasetlen(wa::delflags, bflayout());
  wacommit();
  wasetlen(wa::blockinfo, keep100);
  clearwords(wa::delflags, walen(wa::delflags));
  clearwords(wa::edgeratio, 2 * nr);
  mrgloadnodes();
  mrgmoved();
  runloop(st);
}

void endpartprep(hxint type, hxint copy, hxint& outl) {
  Blockpart& b = blockpart;
  if (copy == 0 && newparts.meshscale != 1) {
    // The mesh scale factor multiplies the intervals of every index list.
    const hxint a = newparts.meshscale;
    b.ii = a * (b.ii - 1) + 1;
    b.jj = a * (b.jj - 1) + 1;
    b.kk = a * (b.kk - 1) + 1;
    idxscale(a);
    if (!setsizes(b.ii, b.jj, b.kk, false)) return;
    b.ll = blockline();
    for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) wasetlen(n, b.nn);
    zbufsegreq(3, seg3words(true), 1);
    wasetlen(wa::work71, 2 * b.nn);
    wasetlen(wa::temparr, 6 * b.ll);
    if (picturesdrawn()) wasetlenmin(wa::work8, std::max(3 * b.nn, 3 * mesh.nnode));
    zbufsegreq(2, (partflags.unifrelax != 0 ? std::max(6 * b.nn, 24 * b.ff)
                                            : std::max(3 * b.nn, 24 * b.ff)) + 1,
               1);
    wasetlen(wa::delflags, bflayout());
    wacommit();
    clearwords(wa::delflags, walen(wa::delflags));
    clearwords(wa::drawhilite, 12 * b.nr);
    clearwords(wa::edgeratio, 3 * b.nr);
    bflayout1();
    // The build applies every active command from the partition
    // coordinates: a part state saved by "update" serves the previews only.
    setsavedseq(0);
    partnodeinit(b.ii, b.jj, b.kk);
  }

  const hxint est = outlinewords();
  const Outcode code = parmget(parm::outcode);
  const hxint keep102 = walen(wa::wirecoord);
  const hxint keep116 = walen(wa::ptmass116);
  const hxint keep117 = walen(wa::ptmass117);
  wasetlen(wa::wirecoord, keep102 + est);
  hxint present = 0, total = 0;
  pmsizes(parmget(parm::nparts) - 1, present, total);
  if (present > 0 || total > 0) {
    wasetlen(wa::ptmass116, 8 * std::max(present, total));
    wasetlen(wa::ptmass117, 8 * std::max(present, total));
  }
  const hxint h = partflags.holecount;
  zbufsegroom(2, buildscratchwords(b.ii, b.jj, b.kk, h), 1);
  const hxint nfaces = facecells();
  wasetlenmin(wa::facesetopbits, 4 * floordiv(nfaces - 1, 64) + 4);
  if (partflags.unifrelax != 0) {
    const hxint u = unifmsize();
    if (u > 0) wasetlenmin(wa::work7, 5 * mesh.nnode + b.nn + u);
  }
  wasetlenmin(wa::holepiece, 34 * h);
  wacommit();
  wasetlen(wa::wirecoord, keep102);
  wasetlen(wa::ptmass116, std::min(keep116, walen(wa::ptmass116)));
  wasetlen(wa::ptmass117, std::min(keep117, walen(wa::ptmass117)));
  bflayout1();

  if (copy == 0) {
    const hxint keep46 = walen(wa::surfaces);
    wasetlen(wa::surfaces, keep46 + facesurfsize());
    if (genstate.bboffset != 0) {
      const hxint keep132 = walen(wa::delbrick132);
      wasetlen(wa::delbrick132, keep132 + bbspace());
      wacommit();
      wasetlen(wa::delbrick132, keep132);
    }
    wacommit();
    wasetlen(wa::surfaces, keep46);
  }
  wasetlenmin(wa::zbuffer,
              trbbspace(partgrid(b.ii, b.jj, b.kk)) + bbstorage.highest + genstate.bbcount);
  wacommit();
  // The node constraints read as zero; their pages are given back rather
  // than written, so that a part without constraints never touches them.
  if (copy == 0) wazerowords(wabase(wa::nodecons), std::min(b.nn, walen(wa::nodecons)));

  clearendcounters();
  parmset(parm::meshscale, 1);
  // What the build takes from the part and the run.
  setbuildinputs(repopts.partmat, repopts.thick, 0, runstate.flipopt);
  setholefactor(newparts.rfholes);
  setloadrotate(newparts.lcrtgl != 0);
  partbuild(type, b.ii, b.jj, b.kk, copy, copy == 0 ? partloop.partchanged : 0, outl, nfaces,
            partloop.saverequest);

  wasetlenmin(wa::bitarrays, floordiv(mesh.nnode - 1, 64) + 1);
  wacommit();
  nsetcollect(b.ii, b.jj, b.kk, genstate.trcount[2]);
  applysprings();
  epfollow2();
  if (codehas(code, Cap::bbregister)) bbregister(b.ii, b.jj, b.kk);
}

void platebuild(hxint, hxint&) {}

void bludesetup(std::string_view faceset, hxint mode, hxint copy, hxint& st) {
  mrgloadnodes();
  setpartphasecode(12);
  parmset(parm::bludemode, mode);
  st = -1;
  wasetlenmin(wa::compmesh, 77825);
  wasetlen(wa::command, std::max<hxint>(walen(wa::command), 1000));
  wacommit();
  if (mode < 1 || mode > 6) {
    inputerrtext(" error - initial face id must be between 1 and 6");
    st = 1;
    return;
  }
  // The bases and their layers are made once: the later level instances
  // take them again.
  st = copy == 0 ? fsetquads(faceset, mesh.nnode) : 0;
}

void blockend() {
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum, wa::nodecons, wa::command,
                  wa::piccoord, wa::temparr, wa::edgeratio, wa::work71})
    if (walen(a) > 0) waensure(a, 0);
  // Segment 2 of the part data keeps its room (segment 3 lies behind it),
  // but what the build left in it is not wanted: its pages are given back.
  zbufsegdrop(2, 1);
  waensure(wa::histtable, 1);
  if (walen(wa::delflags) > 0) waensure(wa::delflags, 0);
}

void plateend() { blockend(); }

void blockpartsreset() {
  blockpart = Blockpart{};
}

}  // namespace hx
