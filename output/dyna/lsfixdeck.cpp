// The fixed-format LS-DYNA deck: see lsfixdeck.h.
#include "output/deckcheck.h"
#include "output/dyna/lsfixdeck.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/options/dynaopts.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/d3deck.h"
#include "output/dyna/lsfconstr.h"
#include "output/dyna/lsfdiscrete.h"
#include "output/dyna/lsfgravity.h"
#include "output/dyna/lsfgroups.h"
#include "output/dyna/lsfmats.h"
#include "output/dyna/lsfrules.h"
#include "output/dyna/lsftemps.h"
#include "output/dyna/lsftherm.h"
#include "output/dyna/lsfthblocks.h"
#include "output/dyna/leftout.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

using Texts = Lsfreals;

// Whether the mesh holds a thermal condition of the nodes or a face
// condition of one of faces.
bool thermalconds(const Mergedmesh& mesh, const std::vector<hxint>& faces) {
  // The nodal kinds are tallied first; the face records are walked only when none of them is
  // present.
  for (const hxint n : nodecondtally(mesh, thermalnodekinds))
    if (n > 0) return true;
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    // A face condition's kind stands in the record's material word, which is why the kinds are
    // looked up there.
    if (std::find(faces.begin(), faces.end(), rec[Fc4w::mat]) != faces.end()) return true;
  }
  return false;
}

// Turns an option kept as a real into an integer field, dropping the fraction: 2.9 gives 2 and
// -2.9 gives -2. A NaN or a value beyond 9.0e18 in size gives 0, since casting it would be
// undefined.
hxint truncint(double v) {
  if (!(v > -9.0e18 && v < 9.0e18)) return 0;
  return static_cast<hxint>(std::trunc(v));
}

}  // namespace

// Builds the card groups first, then writes the heading and the numbered control cards from their
// counts, and last appends the groups themselves. The counts have to be known before the first
// control card and read before the groups are moved into the deck, so a new group needs all three:
// its call above the cards, its count in the right field and its place in the list at the end.
Cardgroup lsfixdecklines(const Mergedmesh& mesh, const std::string& now) {
  const Dynactl& c = dynactl();
  const Dynaopt& o = dynaopt();
  const Dynadb& db = dynadb();
  // Comes first because its node numbering, mg.num, is used by the nodal conditions, prescribed
  // motions, constraints, initial velocities and temperatures below.
  Meshgroups mg = meshgroups(mesh, Deckkind::lsfixed);
  // The sliding planes and lines and the local vector systems of the nodal
  // conditions: their sliding boundary plane cards after the symmetry
  // planes', named by their nodes' codes; their constraints and systems
  // after the local systems'.
  const Constrtable local = nodecongather(mesh, mg.num.distinct);
  // Has to run before control card 2, which reads the count of mg.slides, and before the slides
  // are added to the deck.
  localslideentries(mg.slides, local, Deckkind::lsfixed);
  // (The thermal conditions, written for a thermal analysis, name their
  // curves among the deck's.)
  const Deckcurves dc = d3deckcurves(mesh, d3thermaloption(mesh, o.teo), c.ianprc > 0);
  Loadgroups lg = loadgroups(mesh, Deckkind::lsfixed, dc);
  Cardgroup motions = d3prescribed(mesh, mg.num, Deckkind::lsfixed);
  Cardgroup walls = d3rigidwalls(mesh, Deckkind::lsfixed);
  Cardgroup slides = d3slidings(mesh, Deckkind::lsfixed);
  Cardgroup tied = d3tiedfail(mesh, Deckkind::lsfixed);
  Cardgroup detonation = d3detpoints(mesh, Deckkind::lsfixed);
  Cardgroup constraints = d3constraints(mesh, Deckkind::lsfixed);
  // Takes the constraints and systems gathered in local along with the ordinary ones, so the two
  // counts on control card 2 and the cards come from one group.
  Spcgroup spc = d3spc(mesh, mg.num, Deckkind::lsfixed, &local);
  Rigidgroups rigid = d3rigidbodies(mesh, Deckkind::lsfixed);
  Cardgroup initial = d3initvel(mesh, mg.num, Deckkind::lsfixed);
  Bodygroup body = d3baseaccel(mesh, Deckkind::lsfixed, dc.constant);
  Cardgroup brode = d3brode(Deckkind::lsfixed);
  // This one flag decides the warning below, the call of lsfthermal and control cards 27 to 30, so
  // that the thermal groups and their counts appear or stay away together.
  const bool thermal = c.ianprc > 0;
  // The boundary and initial temperatures, the heat generations and the
  // thermal faces are written for a thermal analysis, which without one are
  // warned of.
  const std::vector<hxint> facekinds{fc4flux, fc4fluxcounted, fc4fluxnodal, fc4convect, fc4radiate};
  // The mesh is searched only when the analysis is not thermal; otherwise the conditions are
  // written and there is nothing to warn of.
  if (!thermal && thermalconds(mesh, facekinds))
    putmsgtext(" warning - the thermal conditions are written for a thermal analysis only (lsdyopts ianprc)");
  Cardgroup failplanes = d3failplanes(mesh, Deckkind::lsfixed);
  Cardgroup materials = lsfmatcards(mesh);
  // The discrete groups of this deck.
  Lsfdiscrete discrete = lsfdiscrete(mesh);
  // The temperatures of the option written on card #13.
  Lsftemps temps = lsftemps(mesh, mg.num, o.teo, dc.constant);
  Lsfrules rules = lsfintrules(mesh);
  Cardgroup gravity = lsfgravinit(mesh);
  // The deck numbers of the solids and thick shells serve the conditions on
  // elements (time histories, momentum depositions, heat generations) only:
  // a walk of every brick record made where such a condition is given.
  bool onsolids = false;
  hxint cond[10];
  // The walk ends at the first condition of one of the three kinds, since one is enough to need
  // the numbers.
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && !onsolids; ++r) {
    mesh.nodecond(r, cond);
    const hxint kind = cond[Ncw::kind];
    // A further condition that refers to solids by their deck numbers has to be added here.
    // Without its kind in this test the number lists stay empty, and lsfmomentum, for one, would
    // count each of its records as lost.
    onsolids = kind == nckind::solidhist || kind == nckind::momentum || kind == nckind::heatgen;
  }
  // The second argument selects the solids with 0 and the thick shells with 1; both lists are
  // empty when no condition asked for them.
  const std::vector<hxint> solidnums = onsolids ? lsfsolidnumbers(mesh, 0) : std::vector<hxint>{},
                           tshellnums = onsolids ? lsfsolidnumbers(mesh, 1) : std::vector<hxint>{};
  Lsfthblocks histories = lsfthblocks(mesh, solidnums, tshellnums);
  Cardgroup momentum = lsfmomentum(mesh, solidnums);
  Cardgroup nonrefl = d3nonrefl(mesh, Deckkind::lsfixed);
  Cardgroup tracers = lsftracers(mesh);
  Cardgroup alesmooth = lsfalesmooth(mesh);
  // Counted apart from the cards, from the same list, for field 8 of control card 1.
  const hxint tiegroups = tiegroupcount(mesh.shelltosolid);
  Cardgroup ties = lsfshelltied(mesh.shelltosolid);
  Lsftherm therm;
  // Without a thermal analysis therm keeps its default state, and its cards are still added at the
  // end of the deck.
  if (thermal) therm = lsfthermal(mesh, mg.num, solidnums);
  // The one-dimensional slidelines (their master nodes), which the DYNA3D
  // deck writes, have no group in this deck's layout.
  const hxint masterkind[] = {nckind::simaster};
  // The tally returns one count per kind asked for; with a single kind the result is its first
  // entry.
  const hxint masters = nodecondtally(mesh, masterkind)[0];
  nocardfor(masters, "slideline master nodes", Deckkind::lsfixed);
  failnodesleftout(mesh, failnowhy);
  // Turns a real into the text of a ten-column field. That is why the formats below have a10 where
  // the card takes a real, and why a real value must go through t.
  Texts t;

  Cardgroup deck;
  titlecard(deck, "930LARGE");
  // The text is a Fortran-style format without values: quoted pieces are printed as they stand and
  // each slash starts a new line, which needs its own $ to remain a comment.
  deck.add("('$',/,'$ This file was created using Hexmaker by ','Corvanta, Inc.')", {});
  deck.add(
      "('$ For help with Hexmaker see its documentation, or write to:',/,'$',/,"
      "'$      Corvanta, Inc.',/,'$      Hexmaker support',/,'$      (address "
      "given with the licence)')",
      {});
  deck.add(
      "('$',/,'$------------------',' ANALYSIS INPUT DATA FOR LS-DYNA "
      "','------------------$',/,'$')",
      {});
  // The date is the caller's text in now, not read from the clock here, so the same mesh, options
  // and now give the same banner.
  for (const std::string& l : d3bannerdate(now, '$')) deck.lines.push_back(l);
  commentlines(deck, 34, 0, Deckkind::lsfixed);

  // Each control card gets its number, the format of its comment lines, the format of its data and
  // the values. The bracketed numbers in the comment are field positions, so the values must
  // follow that order and match the format in number. Here seven fields are ten columns wide and
  // two are five: tiegroups, the eighth value, stands in columns 71 to 75.
  controlcard(deck, Deckkind::lsfixed, 1,
              "('$ number of materials[1] nodal points[2] solid ','hexahedron "
              "elements[3]',/,'$ beam elements[4] 4-node "
              "shell elements[5] 8-node solid ','shell elements[6]',/,'$ user "
              "defined material subroutines[7]',' shell "
              "parts tied to solid parts[8]',/,'$ tracer particles[9]')",
              "(7i10,2i5)",
              {materials.cards, mg.num.total(), mg.solids.cards, mg.beams.cards, mg.shells.cards, mg.tshells.cards, hxint{0},
               tiegroups, tracers.cards});
  // The sliding plane count includes what localslideentries added for the nodal conditions. The
  // last two fields are zeros that hold their columns, as no group of those kinds is added below.
  controlcard(deck, Deckkind::lsfixed, 2,
              "('$ single point constraints[1] coordinate systems[2]',/,'$ "
              "boundary velocity/acceleration/displacement[3]',"
              "' nonreflecting boundary[4]',/,'$ sliding boundary planes[5] "
              "symmetry planes ','w/ failure[6]',/,'$ nodes "
              "in LSDYNA-JOY[7] nodes in cyclic interfaces[8]')",
              "(8i5)", {spc.constraints, spc.systems, motions.cards, nonrefl.cards, mg.slides.cards.cards, failplanes.cards,
                        hxint{0}, hxint{0}});
  // Loads, pressures and curves come from one load group but are announced in separate fields. The
  // count of the gravity group goes into field 8, not into the body force field, which stays 0.
  controlcard(deck, Deckkind::lsfixed, 3,
              "('$ number of load curves[1] concentrated nodal loads[2]',/,'$ "
              "element sides having pressure loads "
              "applied[3]',' body force loads[4]',/,'$ traction for beams[5] "
              "detonation points[6]',' momentum "
              "deposition[7]',/,'$ density vs depth curve[8] outflow boundary "
              "segments[9]')",
              "(9i5)",
              {lg.curves.cards, lg.loads.cards, lg.pressures.cards, hxint{0}, hxint{0}, detonation.cards,
               momentum.cards, gravity.cards, hxint{0}});
  // Four groups have fields here: walls in 1, slides in 2, tied in 5 and constraints in 7; the
  // smoothing constraints close the card. The zeros between them must stay, or a later count would
  // move into another field.
  controlcard(deck, Deckkind::lsfixed, 4,
              "('$ rigid walls[1] sliding interfaces[2]',' shell-solid "
              "interface[3]',/,'$ tie-breaking shell "
              "slidelines[4]',' tied node sets w/ failure[5]',/,'$ nodes tied "
              "to interface nodes[6]',' nodal constraint "
              "cards[7]',/,'$ linear constraint equations[8] 1D slide "
              "lines[9]',/,'$ ALE smoothing constraints[10]')",
              "(10i5)",
              {walls.cards, slides.cards, hxint{0}, hxint{0}, tied.cards, hxint{0}, constraints.cards, hxint{0}, hxint{0},
               alesmooth.cards});
  // The counts follow the order of the card's fields, which differs from that of the groups in the
  // deck: the merges are added before the nodal sets there, and the inertia cards come later than
  // the others.
  controlcard(deck, Deckkind::lsfixed, 5,
              "('$ nodal rigid body constraint sets[1]',' rigid body merge[2] "
              "joints[3]',/,'$ rigid bodies w/ extra "
              "nodes[4]',' rigid bodies w/ inertial prop.[5]',/,'$ rigid body "
              "geometric contact[6] joint stiffness[7]',' "
              "rigid body stoppers[8]')",
              "(8i5)", {rigid.nodal.cards, rigid.merges.cards, rigid.joints.cards, rigid.extras.cards, rigid.inertia.cards,
                        hxint{0}, hxint{0}, hxint{0}});
  // The discrete groups reach the deck as one block of cards, so their four counts are kept apart
  // from it in the same structure.
  controlcard(
      deck, Deckkind::lsfixed, 6,
      "('$ discrete materials[1] orientation vectors[2]',' springs & "
      "dampers[3]',/,'$ discrete masses[4] belt "
      "materials[5]',' seat belt elements[6] slip rings[7]',/,'$ "
      "retractors[8] sensors[9] pretensioners[10]',' "
      "accelerometers[11]')",
      "(11i5)",
      {discrete.materials, discrete.vectors, discrete.elements, discrete.masses, hxint{0}, hxint{0}, hxint{0}, hxint{0},
       hxint{0}, hxint{0}, hxint{0}});
  // Written although all its fields are zero: cards 1 to 26 go out for every deck, and only the
  // thermal ones depend on an option.
  controlcard(deck, Deckkind::lsfixed, 7,
              "('$ force cross sections[1]',' nodal resultant force output "
              "groups[2]',/,'$ output interfaces[3] max. # "
              "in a stonewall[4]')",
              "(4i5)", {hxint{0}, hxint{0}, hxint{0}, hxint{0}});
  // Reals and integers alternate here, and the widths are all ten columns. The cycle limit is an
  // integer in field 2, between the termination time and the step size factor.
  controlcard(deck, Deckkind::lsfixed, 8,
              "('$ termination time[1] termination cycle[2]',' min. step size "
              "factor[3]',/,'$ total energy "
              "termination[4] total termination[5]',' nodal point "
              "termination[6]',/,'$ rigid body termination[7]')",
              "(a10,i10,3a10,2i10)", {t(c.endtim), c.endcyc, t(c.dtmin), t(c.endeng), t(c.endmas), hxint{0}, hxint{0}});
  // The load curve number in field 6 is an integer of ten columns, unlike the five-column flags
  // after it.
  controlcard(deck, Deckkind::lsfixed, 9,
              "('$ initial time step[1] computed time step factor[2]',/,'$ "
              "4-node shell time step option[3]',' shell "
              "min. time step[4]',/,'$ mass scaled time step[5]',' limiting "
              "time step load curve number[6]',/,'$ erosion "
              "flag[7] limit mass scaling[8]')",
              "(2a10,i10,2a10,i10,2i5)",
              {t(c.dtinit), t(c.scft), c.isdo, t(c.tslimt), t(c.dt2ms), c.lctm, c.erode, c.ms1st});
  // The six flags come from the group that writes the base acceleration cards, three for the
  // accelerations and three for the angular velocities, so they agree with the cards added further
  // down.
  controlcard(deck, Deckkind::lsfixed, 10,
              "('$ base acceleration in x[1] y[2] z[3]',' angular velocity "
              "about x[4] y[5] z[6]',/,'$ materials for body "
              "force loads[7]',' user defined subroutine[8]')",
              "(8i5)",
              {body.flags[0], body.flags[1], body.flags[2], body.flags[3], body.flags[4], body.flags[5], hxint{0},
               hxint{0}});
  // Fields 1 and 6 are flags but take the card counts of their groups, so they are 0 just when the
  // group has counted no cards. The node format is a text that fills its five columns exactly; it
  // goes with the 20-column coordinates of the node cards, whose accuracy lsfixdeck has checked.
  controlcard(deck, Deckkind::lsfixed, 11,
              "('$ initial condition flag[1] arbitrary labels[2]',/,'$ "
              "constitutive, EOS, and cross section mat. "
              "prop.[3]',' nodal format[4]',/,'$ lumped parameter control "
              "volumes[5]',' brode function flag[6]')",
              "(3i5,a5,2i5)", {initial.cards, hxint{0}, hxint{0}, "E20.0", hxint{0}, brode.cards});
  // Fields 7 to 10 come from lsfintrules, not from the options: the number of beam and shell rules
  // and the largest number of points of each. They have to agree with the rule cards that follow
  // the materials.
  controlcard(deck, Deckkind::lsfixed, 12,
              "('$ shell warping angle[1] plane stress plasticity[2]',/,'$ "
              "sort shell to treat degenerate quads[3]',' "
              "Hughes-Liu shell update[4]',/,'$ shell thickness change[5] "
              "shell formulation[6]',/,'$ number of beam "
              "integration rules[7]',' maximum integration points for "
              "beams[8]',/,'$ number of shell integration "
              "rules[9]',' maximum integration points for shells[10]',/,'$ "
              "warping stiffness[11] airbag reference "
              "geometry[12]')",
              "(a10,11i5)",
              {t(c.wrpang), c.miter, hxint{0}, c.irnxx, c.istupd, c.theory, rules.beams, rules.beampoints, rules.shells,
               rules.shellpoints,
               c.bwc, hxint{0}});
  // The bulk viscosity type and the parallel accuracy print 0 (the options
  // keep their values); the thermal effects option of the temperatures
  // written.
  controlcard(deck, Deckkind::lsfixed, 13,
              "('$ hourglass viscosity[1] hourglass coefficient[2]',' bulk "
              "viscosity[3]',/,'$ quadratic viscosity "
              "coefficient[4]',' linear viscosity coefficient[5]',/,'$ Rayleigh "
              "damping[6] rigid/deformable "
              "material[7]',' thermal effects[8]',/,'$ superplasticity analysis[9]')",
              "(i5,a10,i5,2a10,4i5)",
              {c.ihq, t(c.qh), hxint{0}, t(c.q1), t(c.q2), hxint{0}, hxint{0}, temps.option, hxint{0}});
  // The damping curve is an integer zero and the damping constant a real one, which goes through t
  // because its field is an a10.
  controlcard(
      deck, Deckkind::lsfixed, 14,
      "('$ damping constant load curve[1]',' mass proportional damping "
      "constant[2]',/,'$ relaxation stress "
      "initialization[3]',' relaxation iterations between checks[4]',/,'$ "
      "relaxation tolerance[5] dynamic "
      "relaxation factor[6]',/,'$ relaxation termination time[7]',' relaxation "
      "time step factor[8]',/,'$ "
      "Papadrakakis auto relaxation[9]',' auto relaxation tolerance[10]')",
      "(i5,a10,2i5,4a10,i5,a10)",
      {hxint{0}, t(0.0), c.idrflg, c.nrcyck, t(c.drtol), t(c.drfctr), t(c.drterm), t(c.tssfdr), c.irelal, t(c.edttl)});
  // Fields 3 and 4 share what is one five-column field elsewhere, three columns and two, so islchk
  // has to fit in two characters. The last two fields have a single column each.
  controlcard(deck, Deckkind::lsfixed, 15,
              "('$ sliding interface penalties factor[1]',' rigid wall "
              "penalties factor[2]',/,'$ bypass projection "
              "[3]initial penetration check[4]',/,'$ shell thickness in "
              "contact surface[5]',' penalty stiffness[6]',/,'$ "
              "shell thickness changes in contact surface[7]',' auto "
              "orientation[8]',/,'$ storage for interface control "
              "subroutine[9]',/,'$ storage for interface friction "
              "subroutine[10]',' time steps between searches[11]',/,"
              "'$ intermittent searching[12]',' max. penetration check "
              "multiplier[13]',/,'$ use shell thickness in "
              "single surface contact[14]',/,'$ time step override for eroding "
              "contact[15]')",
              "(2a10,i3,i2,8i5,a10,2i1)",
              {t(c.slsfac), t(c.rwpnal), hxint{0}, c.islchk, c.shlthk, c.penopt, c.thkchg, c.orien, c.usrstr, c.usrfrc,
               c.nsbcs, c.interm, t(c.xpene), hxint{0}, hxint{0}});
  // The doubled quote inside the quoted text prints as one; a single quote there would end the
  // text early.
  controlcard(deck, Deckkind::lsfixed, 16,
              "('$ number of CPU''s[1] sorting for parallel assembly[2]',' "
              "subcycling flag[3]',/,'$ parallel solution "
              "accuracy[4]')",
              "(4i5)", {c.ncpu, hxint{0}, c.subcyl, hxint{0}});
  // After the three factors and mrpc, 2x skips columns 36 and 37, and the flip flags take columns
  // 38, 39 and 40. Each flag therefore has to be a single digit; the idle time starts in column
  // 41.
  controlcard(deck, Deckkind::lsfixed, 17,
              "('$ length conversion factor[1]',' time conversion "
              "factor[2]',/,'$ force conversion factor[3] material "
              "repositioning[4]',' flip x-coordinate[5]',/,'$ flip "
              "y-coordinate[6] flip z-coordinate[7]',' idle time "
              "for CAL3D/MADYMO[8]',/,'$ springback implicit coupling[9] USA "
              "coupling[10]',/,'$ time steps in "
              "CAL3D/MADYMO subcycling[11]',' ships in MCOL coupling[12]')",
              "(3a10,i5,2x,3i1,a10,4i5)",
              {t(c.unleng), t(c.untime), t(c.unforc), c.mrpc, c.flipx, c.flipy, c.flipz, t(c.timidl), hxint{0},
               hxint{0}, c.sybcyl, c.nsmcol});
  // The two restart intervals are kept as reals among the database settings but printed as
  // integers, hence kwnearest. The interface file interval in field 10 is the one real of the
  // card.
  controlcard(deck, Deckkind::lsfixed, 18,
              "('$ print suppression[1] 1st cycle element time steps[2]',/,'$ "
              "status report interval[3]',' time step "
              "between restart files[4]',/,'$ time step between running "
              "restart files[5]',/,'$ echo file node/element "
              "suppression[6] debug[7]',/,'$ beam reference node updates[8]',' "
              "averaged accelerations[9]',/,'$ output "
              "interval for interface file[10]',' RBDOUT print flag[11]',/,'$ "
              "spring forward nodal force file[12]')",
              "(9i5,a10,2i5)",
              {c.npopt, c.ipnint, c.ikedit, kwnearest(db.binset[2][0]), kwnearest(db.binset[7][0]), c.neecho, hxint{0},
               c.nrefup, c.iaccop, t(c.opifs), hxint{0}, hxint{0}});
  controlcard(deck, Deckkind::lsfixed, 19,
              "('$ hourglass energy calculation[1]',' stonewall energy "
              "dissipation[2]',/,'$ sliding interface energy "
              "dissipation[3]',/,'$ Rayleigh damping energy dissipation[4]')",
              "(4i5)", {c.hgen, c.rwen, c.slnten, c.rylen});
  // In each binset row used here entry 0 is the interval and entry 1 the load curve number, kept
  // as a real and cut to an integer. The rows run 5, 8, 6 in both places to match the order of the
  // fields: state, interface force, time history. The counts between them come from the time
  // history blocks.
  controlcard(deck, Deckkind::lsfixed, 20,
              "('$ state dump time interval[1]',' interface force time "
              "interval[2]',/,'$ time history time "
              "interval[3]',' time history nodal points[4]',/,'$ time history "
              "solid hexahedron elements[5]',' time "
              "history beam elements[6]',/,'$ time history 4-node shell "
              "elements[7]',/,'$ time history 8-node solid "
              "shell elements[8]',' state data base load curve[9]',/,'$ "
              "interface force data base load curve[10]',/,'$ "
              "time history data base load curve[11] user output[12]')",
              "(3a10,9i5)",
              {t(db.binset[5][0]), t(db.binset[8][0]), t(db.binset[6][0]), histories.nodes, histories.solids,
               histories.beams, histories.shells, histories.tshells, truncint(db.binset[5][1]), truncint(db.binset[8][1]), truncint(db.binset[6][1]), hxint{1}});
  // Sixteen integers of five columns fill the 80 columns of the card. Fields 1 and 13 are fixed at
  // 0; the others pass the option values on unchanged.
  controlcard(deck, Deckkind::lsfixed, 21,
              "('$ output TAURUS data during dynamic relaxation[1]',/,'$ "
              "output additional brick integration point',' "
              "history variables[2]',/,'$ output additional shell integration "
              "point history',' variables[3]',/,'$ "
              "output shell integration points[4]',/,'$ dump inner & outer "
              "shell strain tensors[5]',' output shell "
              "stress tensor[6]',/,'$ output shell effective plastic "
              "strains[7]',' output shell stress resultants[8]',/,"
              "'$ output internal energy and thickness[9]',' limit plot "
              "files[10]',/,'$ composite material stress "
              "output[11]',' beam integration points for output[12]',/,'$ "
              "extra time history file[13]',' shell rigid "
              "body data compression[14]',/,'$ output shell hourglass "
              "energy[15]',' output shell element time "
              "step[16]')",
              "(16i5)",
              {hxint{0}, o.neiph, o.neips, o.maxint, o.strflg, o.sigflg, o.epsflg, o.rltflg, o.engflg, o.ieverp,
               o.cmpflg, o.beamip, hxint{0}, o.dcomp, o.shge, o.stssz});
  // The output interval of one ASCII file as field text. The order of the calls in cards 22 to 24
  // follows the card layout and has no tie to the order of the constants.
  auto dt = [&](int k) { return t(o.asciidt[k]); };
  controlcard(deck, Deckkind::lsfixed, 22,
              "('$ cross-section forces output interval[1]',' rigid wall "
              "forces output interval[2]',/,'$ nodal point "
              "data output interval[3]',' element data output "
              "interval[4]',/,'$ global data output interval[5]',' "
              "discrete elements output interval[6]',/,'$ material energies "
              "output interval[7]',/,'$ nodal interface "
              "forces output interval[8]')",
              "(8a10)",
              {dt(ascii::secforc), dt(ascii::rwforc), dt(ascii::nodout), dt(ascii::elout), dt(ascii::glstat),
               dt(ascii::deforc), dt(ascii::matsum), dt(ascii::ncforc)});
  controlcard(deck, Deckkind::lsfixed, 23,
              "('$ resultant interface forces output interval[1]',/,'$ smug "
              "animator forces output interval[2]',' spc "
              "reation forces output interval[3]',/,'$ nodal constraint "
              "resultants output interval[4]',' airbag stats "
              "output interval[5]',/,'$ AVS output interval[6]',' nodal force "
              "groups output interval[7]',/,'$ nodal "
              "boundary forces & energy output interval[8]')",
              "(8a10)",
              {dt(ascii::rcforc), dt(ascii::defgeo), dt(ascii::spcforc), dt(ascii::swforc), dt(ascii::abstat),
               dt(ascii::avsflt), dt(ascii::nodfor), dt(ascii::bndout)});
  // The tracer interval in field 8 prints a real zero whatever the number of tracers; the other
  // seven come from the options.
  controlcard(deck, Deckkind::lsfixed, 24,
              "('$ rigid body output interval[1]',' geometric contact output "
              "interval[2]',/,'$ MPGS output interval[3] "
              "MOVIE output interval[4]',/,'$ sliding interface output "
              "interval[5]',' seat belt output interval[6]',/,'$ "
              "joint forces output interval[7]',' tracer particles output "
              "interval[8]')",
              "(8a10)",
              {dt(ascii::rbdout), dt(ascii::gceout), dt(ascii::mpgs), dt(ascii::movie), dt(ascii::sleout),
               dt(ascii::sbtout), dt(ascii::jntforc), t(0.0)});
  // The three integers have ten columns here, not five, so that all seven fields are equally wide.
  controlcard(deck, Deckkind::lsfixed, 25,
              "('$ default continuum treatment[1]',' cycles between "
              "advections[2]',/,'$ advection method[3] averaging "
              "smoothing factor[4]',/,'$ volume smoothing factor[5]',' isoparametric "
              "smoothing factor[6]',/,'$ "
              "equipotential smoothing factor[7]')",
              "(3i10,4a10)", {c.dct, c.nadv, c.meth, t(c.afac), t(c.bfac), t(c.cfac), t(c.dfac)});
  controlcard(deck, Deckkind::lsfixed, 26,
              "('$ starting time for smoothing[1]',' end time for "
              "smoothing[2]',/,'$ ALE advection factor[3]')",
              "(3a10)", {t(c.tbeg), t(c.tend), t(c.aafac)});
  // These four cards exist only in a thermal deck. Their counts come from therm, filled under the
  // same flag.
  if (thermal) {
    // The nodes with an initial temperature get ten columns, enough for counts beyond 99999; the
    // other counts have five. Field 10 is always 1, a fixed choice and not a count.
    controlcard(
        deck, Deckkind::lsfixed, 27,
        "('$ node w/ initial temperature[1]',' elements w/ heat "
        "generation[2]',/,'$ node w/ boundary "
        "temperatures[3]',' flux boundary condition[4]',/,'$ "
        "convection boundary condition[5]',' radition "
        "boundary condition[6]',/,'$ enclosure radiation surfaces[7] "
        "radiation bands[8]',/,'$ emissivity vs "
        "wavelength curves[9]',' radiation calculation type[10]',/,'$ "
        "bulk fluid flow elements[11]')",
        "(i10,10i5)",
        {therm.inittemps, therm.heatgens, therm.bndtemps, therm.fluxes, therm.convections, therm.radiations, hxint{0},
         hxint{0}, hxint{0}, hxint{1}, hxint{0}});
    // The print interval belongs to the ASCII output intervals, so it comes through dt and not
    // from the control options like its neighbours.
    controlcard(deck, Deckkind::lsfixed, 28,
                "('$ solver type[1] CG convergence tolerance[2]',/,'$ ascii "
                "print file output interval[3]',' element "
                "integration[4]')",
                "(i5,2a10,i5)", {c.thslvr, t(c.cgtol), dt(ascii::tprint), c.gpt});
    // Only the first two fields are integers. The time integration value in field 3 is a real
    // although it stands among the codes.
    controlcard(deck, Deckkind::lsfixed, 29,
                "('$ analysis type[1] time step code[2]',' time "
                "integration[3]',/,'$ initial thermal time step[4] min. "
                "time step[5]',' max. time step[6]',/,'$ max. temperature "
                "change[7] time step control[8]')",
                "(2i5,6a10)", {c.atype, c.ktst, t(c.tipt), t(c.itst), t(c.tmint), t(c.tmaxt), t(c.dtempt), t(c.tscpt)});
    // The 5x leaves columns 11 to 15 blank, so the convergence value starts in column 16 and the
    // divergence value in column 26.
    controlcard(deck, Deckkind::lsfixed, 30,
                "('$ problem flag[1] max. reformations per time step[2]',' "
                "convergence control[3]',/,'$ divergence "
                "control[4]')",
                "(2i5,5x,2a10)", {c.ptype, c.mxmrts, t(c.ctolt), t(c.divcp)});
  }

  // From here on the groups are moved into the deck and their counts must no longer be read. The
  // order of the calls is the order of the cards in the deck, so it has to be kept when a group is
  // added.
  deck.add(std::move(materials));
  deck.add(std::move(rules.cards));
  addmeshcards(deck, mesh, mg, Deckkind::lsfixed);
  deck.add(std::move(spc.cards));
  // Added by copy, since the slides are part of mg; the other groups are moved.
  deck.add(mg.slides.cards);
  deck.add(std::move(failplanes));
  deck.add(std::move(histories.cards));
  deck.add(std::move(gravity));
  deck.add(std::move(brode));
  // Takes over the whole load group, whose three counts stand on control card 3.
  addloadcards(deck, std::move(lg));
  deck.add(std::move(motions));
  deck.add(std::move(walls));
  deck.add(std::move(constraints));
  deck.add(std::move(initial));
  deck.add(std::move(slides));
  deck.add(std::move(tied));
  // The rigid body groups are moved one at a time, because the inertia cards have their place
  // further down, after the discrete elements.
  deck.add(std::move(rigid.merges));
  deck.add(std::move(rigid.nodal));
  deck.add(std::move(rigid.extras));
  deck.add(std::move(rigid.joints));
  deck.add(std::move(body.cards));
  deck.add(std::move(momentum));
  deck.add(std::move(detonation));
  deck.add(std::move(discrete.cards));
  deck.add(std::move(rigid.inertia));
  deck.add(std::move(nonrefl));
  deck.add(std::move(temps.cards));
  deck.add(std::move(alesmooth));
  deck.add(std::move(tracers));
  deck.add(std::move(ties));
  // Closes the deck; without a thermal analysis this is the default, unfilled group.
  deck.add(std::move(therm.cards));
  return deck;
}

// Sets the accuracy check for the node cards, then has the deck built and written. The check reads
// a value back from its 20-column text, and the message is the one for a model whose coordinates
// lose too much. The first limit, 5e-18, equals half a unit of the 17th decimal, the finest row
// named below.
void lsfixdeck(const Mergedmesh& mesh, Deck& deck) {
  // A coordinate's 20 columns keep at least 14 figures, and below 1e8 fixed
  // decimals: 17 below 10, 16 below 100, and so on.
  deckfigures(14, fieldreadback<realfmt20, 20>,
              "the 20 columns of the node cards change by more than a tenth: the model lies too far from the origin for its size",
              Fixedrows{5e-18, 1e8});
  // lsfixdecklines is passed as a function, so putdeck decides when the lines are built and
  // supplies the mesh and the date text.
  putdeck(mesh, deck, " creating LS-DYNA input deck", lsfixdecklines);
}

}  // namespace hx
