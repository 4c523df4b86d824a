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
#include "output/nike/nkframe.h"
#include "output/nike/nksections.h"
#include "output/writersvc.h"

namespace hx {

Cardgroup nikedecklines(const Mergedmesh& mesh, const std::string& now) {
  Nkdeck d = nkdeckof(mesh, Nkkind::nike3d);
  const Dynaopt& o = dynaopt();
  // The node and element numbers take eight columns: a model past them
  // has no deck.
  if (!nkfits(d.nodes + d.extra, 8, "node number") ||
      !nkfits(mesh.counts.brick8recs + mesh.counts.brick20recs + mesh.counts.nbeam2 + mesh.counts.face4recs, 8,
              "element number"))
    return {};
  if (mesh.tempprofiles) nkprofilecheck(mesh);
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
  nkcontrol(deck, 2,
            {"* Input format [1]", "* Number of materials [2]", "* Number of node points [3]",
             "* Number of brick elements [4]", "* Number of beam elements [5]", "* Number of shell elements [6]",
             "* Number of 1D slide lines [7]", "* Number of sliding interfaces [8]",
             "* Number of rigid walls and symmetry planes [9]", "* Discrete element input flag [10]"},
            "('FL',i3,4i10,5i5)",
            {mesh.mats.count, d.nodes + d.extra, f.hexes.cards, f.beams.cards, f.shells.cards, hxint{0},
             f.slides.cards, f.stones.cards, f.discrete.cards, f.rigid.cards});
  nkcontrol(deck, 3,
            {"* Number of time steps [1]", "* Time step size [2]", "* Automatic time step control flag [3]",
             "* Maximum number of retries allowable per step [4]", "* Optimal number of iterations per step [5]",
             "* Minimum allowable step size [6]", "* Maximum allowable step size [7]",
             "* Size of the iteration window [8]"},
            "(i10,a10,1x,a4,2i5,2a10,i5)",
            {nsteps, r10(delt), std::string_view(o.autoword, 4), o.mxnre, o.opnit, r10(o.mnss), r10(o.mxss),
             o.itewin});
  nkcontrol(deck, 4,
            {"* Number of load curves [1]", "* Maximum number of points defining any load curve [2]",
             "* Number of concentrated nodal loads [3]",
             "* Number of element surfaces having pressure loads applied [4]",
             "* Number of displacement boundary condition cards [5]",
             "* Number of beam elements with aerodynamic drag loads [6]", "* Number of node constraint cards [7]",
             "* Body force loads due to base acceleration in x-direction [8]",
             "* Body force loads due to base acceleration in y-direction [9]",
             "* Body force loads due to base acceleration in z-direction [10]",
             "* Body force loads due to angular velocity about the x-direction [11]",
             "* Body force loads due to angular velocity about the y-direction [12]",
             "* Body force loads due to angular velocity about the z-direction [13]"},
            "(15i5)",
            {f.curves.cards.cards, f.curves.most, f.loads.cards, f.pressures.cards, f.disps.cards, hxint{0},
             f.pairs.cards, f.body.flags[0], f.body.flags[1], f.body.flags[2], f.body.flags[3], f.body.flags[4],
             f.body.flags[5], hxint{0}, hxint{0}});
  nkcontrol(deck, 5,
            {"* Output print interval [1]", "* Output plotting interval [2]", "* Number of node printblocks [3]",
             "* Number of brick printout blocks [4]", "* Number of beam printout blocks [5]",
             "* Number of shell printout blocks [6]", "* Number of time steps between restart file generation [7]",
             "* Shell surface strain dump flag [8]", "* Initial sense switch toggles [9]",
             "* Acceleration data dump flag [10]"},
            "(9i5,5i1,3i5)",
            {o.iprt, o.iplt, nkcapped(runs[0], 5, "nodes"), nkcapped(runs[1], 5, "bricks"), nkcapped(runs[2], 5, "beams"),
             nkcapped(runs[3], 5, "shells"), o.nsbrr, o.nrest, o.ssdm,
             o.sw3, o.sw6, o.sw7, hxint{0}, hxint{0}, o.accflg, o.maxaug, o.igapfg});
  nkcontrol(deck, 6,
            {"* Method of iterating for equilibrium [1]", "* Bandwidth minimization flag [2]",
             "* Number of steps between stiffness reformations [3]",
             "* Number of steps between equilibrium iterations [4]",
             "* Maximum number of equilibrium iterations between stiffness matrix ", "*   reformations [5]",
             "* Maximum number of stiffness matrix reformations per time step [6]",
             "* Convergence tolerance on displacement [7]", "* Convergence tolerance on energy [8]",
             "* Convergence tolerance line search [9]", "* Convergence tolerance for the augmented Lagrangian [10]",
             "* Convergence tolerance on residuals [11]"},
            "(2i5,2i10,2i5,4a10)",
            {o.nsmd, o.bwmo, o.nbsr, o.nbei, o.nibsr, o.msrf, r10(o.dctol), r10(o.ectol), r10(o.retol),
             r10(o.lstol)});
  nkcontrol(deck, 7,
            {"* Analysis type [1]", "* Initial condition parameter [2]", "* Thermal effects option [3]",
             "* Temperature profile input flag [4]", "* Number of eigenvalues and eigenvectors to be executed [5]",
             "* Frequency shift, cycles per unit time [6]", "* First Newmark integration parameter [7]",
             "* Second Newmark integration parameter [8]"},
            "(5i5,3a10)",
            {o.anal, hxint{mesh.velocities ? 1 : 0}, o.teo, hxint{std::abs(o.itpro)}, o.neig, r10(o.shift),
             r10(o.nip1), r10(o.nip2)});
  nkcontrol(deck, 8,
            {"* Percent of memory option [1]", "* Buffer size (words)element I/O [2]",
             "* Stiffness matrix storage option [3]", "* BFGS update vectors storage option [4]",
             "* Brick element formulation [5]", "* Brick element geometric stiffness flag [6]",
             "* Shell element formulation [7]", "* Hourglass control parameter (Belytschko-Tsay shell only) [8]",
             "* Shell element geometric stiffness flag [9]", "* Beam element formulation [10]",
             "* Beam element geometric stiffness flag [11]"},
            "(1p,i5,i10,5i5,e10.3,3i5)",
            {o.maxmem, o.iobuf, o.stifcore, o.bfgscore, o.bfor, o.brstif, o.sfor, 0.0, o.segs, o.bef, o.begs});
  nkcontrol(deck, 9,
            {"* Number of unloading steps in modified arc length method (optional) [1]",
             "* Solution method during arc length unloading [2]",
             "* Node number for displacement arc length method [3]",
             "* Direction of displacement at arc length controlling node [4]", "* Desired arc length [5]",
             "* Arc length constraint method [6]", "* Arc length damping option [7]",
             "* Number of user-specified integration rules for beams [8]",
             "* Maximum number of user-specified integration points [9]",
             "* Number of user-specified integration rules for shells [10]",
             "* Maximum number of user-specified integration points [11]"},
            "(4i5,a10,6i5)",
            {o.nunload, o.munload, o.dispnode, o.dispdir, r10(o.arcl), o.arclcm, o.arcldamp, f.rules.beams,
             f.rules.beampoints, f.rules.shells, f.rules.shellpoints});
  nkcontrol(deck, 10,
            {"* Linear equation solver option [1]", "* Iteration limit for linear solver [2]",
             "* Iteration convergence tolerance [3]",
             "* Buffer size (element) for out-of-core iterative linear solver [4]",
             "* Print-out option for linear iterative solver [5]"},
            "(2i5,a10,3i5)", {o.lsolver, o.mxitls, r10(o.ictol), o.ilsbuf, o.prlis, o.islvdt});

  deck.add(std::move(f.mats));
  deck.add(std::move(f.rules.cards));
  nkbanner(deck, "*-------------------------- NODE DEFINITIONS --------------------------*");
  nkcomment(deck, 2, 0);
  deck.add(std::move(f.nodes));
  deck.add(std::move(f.orient));
  deck.add(std::move(f.hexes));
  deck.add(std::move(f.beams));
  deck.add(std::move(f.shells));
  deck.add(std::move(f.rigid));
  deck.add(std::move(f.discrete));
  deck.add(std::move(f.pairs));
  deck.add(std::move(f.slides));
  deck.add(std::move(f.stones));
  for (Nkhistory& h : f.history) deck.add(std::move(h.cards));
  deck.add(std::move(f.curves.cards));
  deck.add(std::move(f.loads));
  deck.add(std::move(f.profile));
  deck.add(std::move(f.pressures));
  deck.add(std::move(f.disps));
  deck.add(std::move(f.body.cards));
  deck.add(std::move(f.velocities));
  return deck;
}

void nikedeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, nikedecklines); }

void nkattach() {
  runreset(nkcardsreset);
  attachwriter(Outcode::nike3d, nikedeck);
}

}  // namespace hx
