// The NIKE3D deck and what the drivers of the family share: see nkdeck.h.
#include "output/nike/nkdeck.h"

#include <array>
#include <cstdlib>

#include "analysis/options/dynaopts.h"
#include "core/codetable.h"
#include "core/runreset.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/dyna/d3deck.h"
#include "output/nike/nkcards.h"
#include "output/nike/nkfields.h"
#include "output/nike/nkframe.h"
#include "output/nike/nksections.h"
#include "output/writersvc.h"

namespace hx {

Cardgroup nikedecklines(const Mergedmesh& mesh, const std::string& now) {
  Nkdeck d = nkdeckof(mesh, Nkkind::nike3d);
  const Dynaopt& o = dynaopt();
  // The node and element numbers take eight columns: a model past them
  // has no deck.
  if (!nkfits(d.nodes + d.extra, 8, "the node number field", "the node cards") ||
      !nkfits(mesh.counts.brick8recs + mesh.counts.brick20recs + mesh.counts.nbeam2 + mesh.counts.face4recs, 8,
              "the element number field", "the element cards"))
    return {};
  if (mesh.tempprofiles) nkprofilecheck(mesh, false);
  putmsgtext(" creating nike3d input deck");
  Nkframe f = nkframe(d);
  const std::array<hxint, 4> runs = f.runs();

  Cardgroup deck;
  nktitle(deck);
  nkline(deck, "*");
  nkline(deck, "*");
  nkbannerdate(deck, now, "*  Hexmaker version ");
  nkcomment(deck, 34, 0);
  // A run's options as given: a step count of 0 and a step of 0.0 are
  // written as 1 and 1.0, the options left as they are.
  const hxint nsteps = o.nstep == 0 ? 1 : o.nstep;
  const double delt = o.delt == 0.0 ? 1.0 : o.delt;
  nkcontrol(deck, 2, nkfields2,
            "('FL',i3,4i10,5i5)",
            {mesh.mats.count, d.nodes + d.extra, f.hexes.cards, f.beams.cards, f.shells.cards, hxint{0},
             f.slides.cards, f.stones.cards, f.discrete.cards, f.rigid.cards});
  nkcontrol(deck, 3, nkfields3,
            "(i10,a10,1x,a4,2i5,2a10,i5)",
            {nsteps, r10(delt), std::string_view(o.autoword, 4), o.mxnre, o.opnit, r10(o.mnss), r10(o.mxss),
             o.itewin});
  nkcontrol(deck, 4, nkfields4,
            "(15i5)",
            {f.curves.cards.cards, f.curves.most, f.loads.cards, f.pressures.cards, f.disps.cards, hxint{0},
             f.pairs.cards, f.body.flags[0], f.body.flags[1], f.body.flags[2], f.body.flags[3], f.body.flags[4],
             f.body.flags[5], hxint{0}, hxint{0}});
  nkcontrol(deck, 5, nkfields5,
            "(9i5,5i1,3i5)",
            {o.iprt, o.iplt, nkcapped(runs[0], 5, "nodes"), nkcapped(runs[1], 5, "bricks"), nkcapped(runs[2], 5, "beams"),
             nkcapped(runs[3], 5, "shells"), o.nsbrr, o.nrest, o.ssdm,
             o.sw3, o.sw6, o.sw7, hxint{0}, hxint{0}, o.accflg, o.maxaug, o.igapfg});
  nkcontrol(deck, 6, nkfields6,
            "(2i5,2i10,2i5,4a10)",
            {o.nsmd, o.bwmo, o.nbsr, o.nbei, o.nibsr, o.msrf, r10(o.dctol), r10(o.ectol), r10(o.retol),
             r10(o.lstol)});
  // The flag of initial velocities announces the velocity cards, which only
  // a dynamic analysis writes (a static one names them as left out).
  nkcontrol(deck, 7, nkfields7,
            "(5i5,3a10)",
            {o.anal, nkvelocityflag(mesh, o.anal), o.teo, nkprofilecurve(mesh), o.neig, r10(o.shift),
             r10(o.nip1), r10(o.nip2)});
  nkcontrol(deck, 8, nkfields8,
            "(1p,i5,i10,5i5,e10.3,3i5)",
            {o.maxmem, o.iobuf, o.stifcore, o.bfgscore, o.bfor, o.brstif, o.sfor, 0.0, o.segs, o.bef, o.begs});
  nkcontrol(deck, 9, nkfields9,
            "(4i5,a10,6i5)",
            {o.nunload, o.munload, o.dispnode, o.dispdir, r10(o.arcl), o.arclcm, o.arcldamp, f.rules.beams,
             f.rules.beampoints, f.rules.shells, f.rules.shellpoints});
  nkcontrol(deck, 10, nkfields10,
            "(2i5,a10,3i5)", {o.lsolver, o.mxitls, r10(o.ictol), o.ilsbuf, o.prlis, o.islvdt});

  nkputsections(deck, d, f);
  return deck;
}

void nikedeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, nikedecklines, dynamatcodes); }

void nkattach() {
  runreset(nkcardsreset);
  attachwriter(Outcode::nike3d, nikedeck);
  attachwriter(Outcode::onike3d, onikedeck);
  attachwriter(Outcode::enike3d, enikedeck);
  attachwriter(Outcode::lsnike3d, lsnikedeck);
}

}  // namespace hx
