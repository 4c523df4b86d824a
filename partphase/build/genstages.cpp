// The generation stages of a part build: see genstages.h.
#include "partphase/build/genstages.h"

#include <cstdint>
#include <utility>

#include "core/codetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/bbpair.h"
#include "meshgen/attach/curattach.h"
#include "meshgen/interp/blockspace.h"
#include "meshgen/attach/edgedist.h"
#include "meshgen/relax/equipot.h"
#include "meshgen/interp/lininterp.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/ellsmooth.h"
#include "meshgen/relax/tmrelax.h"
#include "meshgen/interp/tfinterp.h"
#include "meshgen/relax/unifm.h"
#include "partphase/interfaces/bbmarks.h"
#include "partphase/interfaces/bbmaster.h"
#include "partphase/interfaces/bbpairs.h"
#include "partphase/interfaces/bbslave.h"
#include "partphase/endsteps/bcflags.h"
#include "part/bitgroups.h"
#include "partphase/build/blockelems.h"
#include "partphase/build/buildstate.h"
#include "part/delflags.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/loops/partloops.h"
#include "part/nodesweep.h"
#include "partphase/build/partscale.h"
#include "part/precstore.h"
#include "partphase/build/tmplapply.h"
#include "partphase/build/exprfields.h"

namespace hx {

namespace {

// The views of the part's arrays, taken again for every stage: a pass may
// have grown an array and moved the work space.
struct Views {
  // The grid that the interpolation stages hand on to the passes; like the rest of the struct it
  // is good for one stage only.
  Nodegrid g;
  // The three weight arrays lie one after another in the array at wa::temparr, st.stride words
  // apart.
  Realout wi, wj, wk;
  // The same words that ratios() gives the edge passes to write: what stages 0 to 6 leave there is
  // read here by the interpolations.
  Realarr ri, rj, rk;
};

Views views() {
  const Genstate& st = partphase::genstate;
  std::int64_t* w = wordptr(wabase(wa::temparr));
  std::int64_t* r = wordptr(wabase(wa::edgeratio));
  // Words in one direction's ratio array. With nri = 3, nrj = 2 and nrk = 4, m is 24: ri starts at
  // word 0, rj at 24, rk at 48. ratios() and stage 0 must cut the array the same way.
  const hxint m = st.nri * st.nrj * st.nrk;
  return {partgrid(st.ni, st.nj, st.nk), Realout(w), Realout(w + st.stride),
          Realout(w + 2 * st.stride), Realarr(r), Realarr(r + m), Realarr(r + 2 * m)};
}

// The second coordinate set of the relaxation passes: the three element
// maps of the block-build scratch area (stretches 0 to 2), free until the
// block loop makes the elements.
struct Secondset {
  Realout c[3];
};
Secondset secondset() {
  return {{Realout(scratchstretch(0)), Realout(scratchstretch(1)), Realout(scratchstretch(2))}};
}

// The transfinite interpolation's parameter arrays are stretches 0 to 2 of
// the block-build scratch area, the volume's bucket words stretch 3 on.
// The edge ratios as the edge passes write them.
Ratioarrays ratios() {
  const Genstate& st = partphase::genstate;
  std::int64_t* r = wordptr(wabase(wa::edgeratio));
  const hxint m = st.nri * st.nrj * st.nrk;
  return {{Realout(r), Realout(r + m), Realout(r + 2 * m)}};
}

// These are the stretches secondset() uses too, so nothing an interpolation leaves here lasts
// through the relaxation stage after it.
Tfscratch tfscratch() {
  return {scratchstretch(0), scratchstretch(1), scratchstretch(2), scratchstretch(3)};
}

// Linear interpolation along edges (1), over faces (2) or through volumes (3): stages 3, 7 and 13.
void lin(hxint dimension) {
  const Views v = views();
  const Genstate& st = partphase::genstate;
  lininterp3d(v.g, dimension, v.wi, v.wj, v.wk, v.ri, v.rj, v.rk, st.nri, st.nrj, st.nrk,
              st.lenscale);
}

// Block spacing with the same three kinds as lin: stage 5, and stages 8 and 14 when defaultinterp
// is 1.
void space(hxint kind) {
  const Views v = views();
  const Genstate& st = partphase::genstate;
  blockspace3d(v.g, kind, v.wi, v.wj, v.wk, v.ri, v.rj, v.rk, st.nri, st.nrj, st.nrk);
}

// The low corner, then the high one, counted from 1: a part of 5 by 4 by 3 nodes gives 1 1 1 5 4
// 3.
void wholebox(hxint box[6]) {
  box[0] = box[1] = box[2] = 1;
  box[3] = genstate.ni;
  box[4] = genstate.nj;
  box[5] = genstate.nk;
}

// Gates stages 25 to 27; for other elements these do nothing.
bool quadratic27() {
  return codehas(genstate.code, Cap::triquadratic) || genstate.elemkind == 3;
}

// The state of a first iteration: pass mode 1 and bit groups 1 to 4 empty. It is set at the start
// and again before the second run.
void groupsreset() {
  setpassgroups(2, 3);
  setpassmode(1);
  for (hxint n = 1; n <= 4; ++n) bfclear1(n);
}

}  // namespace

void xyzedit() {
  // The hold skips the clearing of the expression arrays as well, not just the records.
  if (genstate.exprhold != 0) return;
  // Room for two words a node is made before partexprarrays takes the arrays, since growth can
  // move the work space.
  if (walen(wa::work71) < 2 * genstate.nn) waensure(wa::work71, 2 * genstate.nn);
  exprfields(partexprarrays(genstate.ni, genstate.nj, genstate.nk), false);
}

// A state machine over the stage number. Each round runs one stage and goes to the next unless the
// stage sets another: 12 may go back to 1 or 3, 22 once back to 0, 16 skips to 18 and 29 to 31.
void partgenerate() {
  Genstate& st = partphase::genstate;
  // The node step for enforcement up to stage 16. From stage 18 on, where mid-side nodes are
  // filled, the step is 1.
  const hxint s = idxtab.nodestep;
  bfbuild(codehas(st.code, Cap::trbbtasks) ? 1 : 0);
  groupsreset();
  setnewmarks(0);
  hxint iteration = 0;
  hxint secondpass = 0;
  hxint keep132 = 0;
  // The same-part interface pairs kept in step after a stage; the second
  // run reads the images made between the runs.
  const auto enforce = [&](hxint mode, hxint step) {
    // The last argument is -1 in the first run; in the second it is the length wa::delbrick132 had
    // before the images were made.
    if (st.hasbb != 0 && st.bbsamepart != 0)
      bbpairsync(views().g, mode, step, secondpass != 0 ? keep132 : -1);
  };
  applybcflags(st.ni, st.nj, st.nk);
  bfmarkdel(wordptr(wabase(wa::nodenum)), st.ni, st.nj, st.nk);
  // With a preview sequence, stages 5, 8 and 14 leave out block spacing and interpolation; the
  // linear and transfinite stages still run.
  const bool applied = partrecords.previewseq != 0;
  hxint box[6];
  wholebox(box);

  hxint stage = 0;
  meshwatch(true);
  while (stage <= 31) {
    st.stage = stage;
    hxint next = stage + 1;
    switch (stage) {
      case 0: {
        const Views v = views();
        bbslavemap(v.g);
        bbtransmap(v.g);
        bbregionscan(v.g, -1, 0);
        std::int64_t* r = wordptr(wabase(wa::edgeratio));
        const hxint m = st.nri * st.nrj * st.nrk;
        edgeratios(Realout(r), Realout(r + m), Realout(r + 2 * m), st.nri, st.nrj, st.nrk);
        break;
      }
      case 1:
        edgedist(views().g);
        curattach3d(views().g, ratios(), iteration);
        enforce(1, s);
        break;
      case 2:
        projsfedges(views().g, st.lenscale);
        applytmpl(views().g, st.lenscale, 0);
        enforce(0, s);
        break;
      case 3:
        lin(1);
        enforce(1, s);
        break;
      case 4:
        edgedistpass(views().g, ratios(), st.lenscale, iteration);
        enforce(1, s);
        break;
      case 5:
        if (!applied) space(1);
        enforce(1, s);
        break;
      case 6:
        {
          // Scoped so that these views end before the templates, which take their own.
          const Views v = views();
          edgeattach1(v.g, ratios(), st.lenscale, iteration);
        }
        applytmpl(views().g, st.lenscale, 1);
        enforce(1, s);
        break;
      case 7:
        lin(2);
        enforce(2, s);
        break;
      case 8:
        if (!applied) {
          if (st.defaultinterp == 1) {
            space(2);
          } else {
            const Views v = views();
            blockinterp(v.g, v.ri, v.rj, v.rk, 2, tfscratch());
          }
        }
        enforce(2, s);
        break;
      case 9:
        projsfnodes(views().g, box, -13);
        enforce(2, s);
        break;
      case 10: {
        const Views v = views();
        tfinterp(v.g, v.ri, v.rj, v.rk, 2, tfscratch());
        enforce(2, s);
        break;
      }
      case 11: {
        // The stage runs again with each iteration, so bits of the one before are cleared first.
        if (walen(wa::smoothbits) > 0) {
          std::int64_t* b = wordptr(wabase(wa::smoothbits));
          for (hxint w = 0; w < walen(wa::smoothbits); ++w) b[w] = 0;
        }
        equipot3db(views().g, secondset().c, st.lenscale);
        if (st.esm != 0) ellsmooth3d(views().g, secondset().c, st.lenscale);
        tmrelaxpart(views().g, secondset().c, st.lenscale, 2);
        if (partflags.unifrelax != 0) unifm3db(views().g, secondset().c, st.lenscale);
        applytmpl(views().g, st.lenscale, 2);
        enforce(2, s);
        break;
      }
      case 12: {
        if (iteration == 0) bbpairmark(passstate.markgroup, views().g, 2);
        // Leaves for stage 13 when the repeats are used up or no new mark was made. With maxpasses
        // 2 the stage can send the run back at iterations 0 and 1, and goes on at 2.
        if (iteration >= st.maxpasses || passstate.newmarks < 1) break;
        bbpairmark(passstate.markgroup, views().g, 1);
        bfnodesweep(passstate.markgroup, st.ni, st.nj, st.nk, wordptr(wabase(wa::nodenum)));
        bfclear1(4);
        ++iteration;
        setpassgroups(passstate.markgroup, passstate.testgroup);
        setpassnumber(iteration);
        // The count starts again, so that only marks made in the coming iteration can ask for
        // another.
        setnewmarks(0);
        setpassmode(2);
        // Read after setpassgroups, so the group emptied is the one the new iteration marks.
        bfclear1(passstate.markgroup);
        // Only the first repeat can start from stage 1, and only after a reset, to attach the
        // edges anew; the others start at linear interpolation.
        next = iteration == 1 && passstate.resets >= 1 ? 1 : 3;
        break;
      }
      case 13:
        lin(3);
        enforce(2, s);
        break;
      case 14:
        if (!applied) {
          if (st.defaultinterp == 1) {
            space(3);
          } else {
            const Views v = views();
            blockinterp(v.g, v.ri, v.rj, v.rk, 3, tfscratch());
          }
        }
        // No enforcement here: stage 15 follows in every case and does it.
        break;
      case 15: {
        const Views v = views();
        tfinterp(v.g, v.ri, v.rj, v.rk, 3, tfscratch());
        enforce(2, s);
        break;
      }
      case 16:
        equipot3da(views().g, secondset().c);
        tmrelaxpart(views().g, secondset().c, st.lenscale, 3);
        if (partflags.unifrelax != 0) unifm3da(views().g, secondset().c, st.lenscale);
        applytmpl(views().g, st.lenscale, 3);
        enforce(2, s);
        next = 18;
        break;
      case 18:
        blockmidnodes(views().g, 1);
        enforce(2, 1);
        break;
      case 19:
        edgeattach2(views().g, st.lenscale);
        enforce(2, 1);
        break;
      case 20:
        blockmidnodes(views().g, 2);
        enforce(2, 1);
        break;
      case 21:
        faceproject(views().g, box, 1);
        enforce(2, 1);
        break;
      case 22:
        if (st.bboffset != 0 && secondpass == 0) {
          // Must be taken before bbpairimage runs; stage 31 hands the same length back to
          // waensure.
          keep132 = walen(wa::delbrick132);
          // Stays set, so that the second arrival at stage 22 goes on to 23 and the run ends.
          secondpass = 1;
          st.bbfirstsync = 1;
          // Gives the second run its own interface iterations, including the possible return to
          // stage 1.
          iteration = 0;
          bbpairimage(views().g);
          // The nodes are set up afresh because stage 0 onward places them all again.
          partnodeinit(st.ni, st.nj, st.nk);
          groupsreset();
          next = 0;
        }
        break;
      case 23: blockmidnodes(views().g, 3); break;
      case 24: blockmidnodes(views().g, 4); break;
      case 25:
        if (quadratic27()) {
          enforce(2, 1);
          faceproject(views().g, box, 2);
          enforce(2, 1);
        }
        break;
      case 26:
        if (quadratic27()) {
          blockmidnodes(views().g, 5);
          enforce(2, 1);
        }
        break;
      case 27:
        if (quadratic27()) {
          blockmidnodes(views().g, 6);
          enforce(2, 1);
        }
        break;
      // The masters are saved once before the expressions of stage 29 and once after them, in
      // stage 31.
      case 28: bbmastersave(views().g, 0); break;
      case 29:
        xyzedit();
        next = 31;
        break;
      case 31:
        if (st.bboffset != 0 && secondpass != 0) waensure(wa::delbrick132, keep132);
        bbmastersave(views().g, 1);
        break;
      default: break;
    }
    // After stage 31 this is 32, which ends the loop.
    stage = next;
  }
  meshwatch(false);
  st.stage = 31;
  // Mode 1 held during first iterations and 2 during repeats; 0 is left once generation is over.
  setpassmode(0);
}

}  // namespace hx
