// The older NIKE3D, ENIKE3D and LS-NIKE3D decks: their heads and control
// cards around the sections they share with the NIKE3D deck; see nkdeck.h.
#include <array>
#include <cstdlib>
#include <string_view>

#include "analysis/options/dynaopts.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "output/nike/nkcards.h"
#include "output/nike/nkdeck.h"
#include "output/nike/nkfields.h"
#include "output/nike/nkframe.h"
#include "output/nike/nksections.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// A run's options as the decks write them: a step count of 0 and a step
// of 0.0 as 1 and 1.0, the options left as they are.
hxint stepsof(const Dynaopt& o) { return o.nstep == 0 ? 1 : o.nstep; }
// The comparison is exact: only 0.0 becomes 1.0, while a step of 1e-12 or a negative one is
// written as given.
double deltof(const Dynaopt& o) { return o.delt == 0.0 ? 1.0 : o.delt; }

// The deck nodes and the element counts that a deck of w-column numbers
// must hold; false, no deck, when one passes them.
bool countsfit(const Nkdeck& d, int w) {
  // The && chain stops at the first count that does not fit, so the later ones are not tested.
  // With w = 5 the largest number a column field can hold is 99999, with w = 8 it is 99999999.
  const Mergedcounts& c = d.m().counts;
  return nkfits(d.nodes + d.extra, w, "the node number field", "the node cards") &&
         nkfits(c.brick8recs + c.brick20recs, w, "the element number field", "the solid element cards") &&
         nkfits(c.nbeam2, w, "the element number field", "the beam element cards") &&
         nkfits(c.face4recs, w, "the element number field", "the shell element cards");
}

// The head of the decks with a banner: the title card, the banner lines
// and the run's comment card.
void bannered(Cardgroup& deck, const std::string& now) {
  // Each call appends to deck, so the order here is the order of the lines in the file: the title
  // has to stay first.
  nktitle(deck);
  nkline(deck, "*");
  nkline(deck, "*");
  nkbannerdate(deck, now, "*  Hexmaker version ");
  nkcomment(deck, 34, 0);
}

}  // namespace

// Checks the counts, builds every section into a frame, writes the head from the frame's counts,
// then appends the sections. An empty group means that a count did not fit and no deck is made.
// The second parameter has no name because this head carries no banner.
Cardgroup onikedecklines(const Mergedmesh& mesh, const std::string&) {
  Nkdeck d = nkdeckof(mesh, Nkkind::onike3d);
  const Dynaopt& o = dynaopt();
  // The node cards and the counts of control card 2 take five columns.
  if (!countsfit(d, 5)) return {};
  putmsgtext(" creating nike3d input deck");
  // The sections are built before any control card is written, because the cards below state how
  // many cards each section has.
  Nkframe f = nkframe(d);
  const std::array<hxint, 4> runs = f.runs();

  Cardgroup deck;
  nktitle(deck);
  // The closing 1 is literal text of the format, not a value: the seven integers of the list fill
  // i3 and 6i5. A value added to the list needs its own place in the format.
  nkadd(deck, "('NN',i3,6i5,'    1')",
        {mesh.mats.count, d.nodes + d.extra, f.hexes.cards, f.beams.cards, f.shells.cards, f.pairs.cards, o.maxmem});
  // The real numbers go through r10 because their fields here are text (a10); the other two decks
  // hand doubles to e10.3 fields instead. The step count and step size come from stepsof and
  // deltof, so a run without them is written as one step of 1.0.
  nkadd(deck, "(i5,a10,8i5,2a10)",
        {stepsof(o), r10(deltof(o)), o.iprt, o.iplt, f.slides.cards, f.stones.cards, nkcapped(runs[0], 5, "nodes"),
         nkcapped(runs[1], 5, "bricks"), nkcapped(runs[2], 5, "beams"), nkcapped(runs[3], 5, "shells"), r10(o.nip1),
         r10(o.nip2)});
  // f.curves.cards is the card group of the load curves and its own member cards is the count,
  // hence the doubled name. Five counts, six body load flags and three analysis values make up the
  // fourteen fields.
  nkadd(deck, "(14i5)",
        {f.curves.cards.cards, f.curves.most, f.loads.cards, f.pressures.cards, f.disps.cards, f.body.flags[0],
         f.body.flags[1], f.body.flags[2], f.body.flags[3], f.body.flags[4], f.body.flags[5], o.anal,
         nkvelocityflag(mesh, o.anal), o.neig});
  // The last field has no option behind it and is written as 0.
  nkadd(deck, "(7i5,2a10,i5)",
        {o.nsmd, o.bwmo, o.teo, o.nbsr, o.nbei, o.nibsr, o.msrf, r10(o.dctol), r10(o.ectol), hxint{0}});
  // The sections come from the same frame that gave the counts above, which keeps the head and the
  // cards after it in agreement.
  nkputsections(deck, d, f);
  return deck;
}

// Follows the same course as onikedecklines, with a banner and the control cards 2 to 10. For each
// card the value list, the format and the table of field texts run in parallel, so a field added
// or moved in one has to be changed in the others.
Cardgroup enikedecklines(const Mergedmesh& mesh, const std::string& now) {
  Nkdeck d = nkdeckof(mesh, Nkkind::enike3d);
  const Dynaopt& o = dynaopt();
  // Tested before the message and the frame, so a refused deck neither announces itself nor builds
  // its sections.
  if (!countsfit(d, 5)) return {};
  putmsgtext(" creating nike3d input deck");
  Nkframe f = nkframe(d);
  const std::array<hxint, 4> runs = f.runs();

  Cardgroup deck;
  bannered(deck, now);
  // The 5x leaves five blank columns between the shell count and the constant 0; no value of the
  // list belongs to them.
  nkcontrol(deck, 2, nkfields2, "('EN',i3,4i5,5x,4i5)",
            {mesh.mats.count, d.nodes + d.extra, f.hexes.cards, f.beams.cards, f.shells.cards, hxint{0},
             f.slides.cards, f.stones.cards, f.discrete.cards});
  // Works on a copy, since only the last text differs for this deck and the shared table must keep
  // its own for its other users.
  std::array<std::string_view, nkfields3.size()> fields3 = nkfields3;
  fields3.back() = "* Number of time steps between running restart files [8]";
  // The view takes exactly four characters of autoword to fill the a4 field, so it does not depend
  // on a terminating null.
  nkcontrol(deck, 3, fields3, "(1p,i5,e10.3,1x,a4,2i5,2e10.3,i5)",
            {stepsof(o), deltof(o), std::string_view(o.autoword, 4), o.mxnre, o.opnit, o.mnss, o.mxss, o.nsbrr});
  // The constrained pairs are counted on this card, whereas onikedecklines counts them on its
  // first control card. The sixth field is a constant 0.
  nkcontrol(deck, 4, nkfields4, "(13i5)",
            {f.curves.cards.cards, f.curves.most, f.loads.cards, f.pressures.cards, f.disps.cards, hxint{0},
             f.pairs.cards, f.body.flags[0], f.body.flags[1], f.body.flags[2], f.body.flags[3], f.body.flags[4],
             f.body.flags[5]});
  // The five i1 fields stand side by side without blanks, so each switch has room for one digit
  // only. The last two of them are constant zeros, and the 10x before the restart interval is left
  // blank.
  nkcontrol(deck, 5, nkfields5, "(6i5,10x,2i5,5i1,i5)",
            {o.iprt, o.iplt, nkcapped(runs[0], 5, "nodes"), nkcapped(runs[1], 5, "bricks"),
             nkcapped(runs[2], 5, "beams"), nkcapped(runs[3], 5, "shells"), o.nrest, o.ssdm, o.sw3, o.sw6, o.sw7,
             hxint{0}, hxint{0}, o.accflg});
  // The scale 1p puts one digit before the point, so a tolerance of 0.001 appears as 1.000E-03 and
  // fits its ten columns.
  nkcontrol(deck, 6, nkfields6, "(1p,6i5,5e10.3)",
            {o.nsmd, o.bwmo, o.nbsr, o.nbei, o.nibsr, o.msrf, o.dctol, o.ectol, o.lstol, o.altol, o.retol});
  // Only the size of itpro is written: -3 and 3 both give 3.
  nkcontrol(deck, 7, nkfields7, "(1p,5i5,3e10.3)",
            {o.anal, nkvelocityflag(mesh, o.anal), o.teo, hxint{std::abs(o.itpro)}, o.neig, o.shift, o.nip1,
             o.nip2});
  // The constant 0.0 must remain a double, as it fills the e10.3 field; an integer 0 there would
  // not match the format. iobuf has ten columns where the other integers have five.
  nkcontrol(deck, 8, nkfields8, "(1p,i5,i10,5i5,e10.3,3i5)",
            {o.maxmem, o.iobuf, o.stifcore, o.bfgscore, o.bfor, o.brstif, o.sfor, 0.0, o.segs, o.bef, o.begs});
  // The last four fields count the integration rules and their points as the frame built them, not
  // as an option states them.
  nkcontrol(deck, 9, nkfields9, "(1p,4i5,e10.3,6i5)",
            {o.nunload, o.munload, o.dispnode, o.dispdir, o.arcl, o.arclcm, o.arcldamp, f.rules.beams,
             f.rules.beampoints, f.rules.shells, f.rules.shellpoints});
  nkcontrol(deck, 10, nkfields10, "(1p,2i5,e10.3,2i5)", {o.lsolver, o.mxitls, o.ictol, o.ilsbuf, o.prlis});
  nkputsections(deck, d, f);
  return deck;
}

// Chooses between two layouts of control card 1 by the size of the mesh, then writes the cards 2
// to 7 in one form for both. Cards 8 and 9 follow only when their options ask for them. The result
// is empty only when the long format is needed and a count passes eight columns.
Cardgroup lsnikedecklines(const Mergedmesh& mesh, const std::string& now) {
  Nkdeck d = nkdeckof(mesh, Nkkind::lsnike3d);
  const Dynaopt& o = dynaopt();
  const Mergedcounts& c = mesh.counts;
  // The long format once a node or element count passes five columns;
  // then every count must fit eight.
  d.wide = d.nodes + d.extra > 99999 || c.nbrick8 > 99999 || c.nbeam2 > 99999 || c.nshell4 > 99999;
  // With 99999 nodes and no larger count the short format stands and this test is skipped; with
  // 100000 nodes d.wide is set and the counts are tested against eight columns.
  if (d.wide && !countsfit(d, 8)) return {};
  putmsgtext(" creating LS-NIKE3D input deck");
  // The check is made only for a mesh that carries temperature profiles, and before the frame is
  // built.
  if (mesh.tempprofiles) nkprofilecheck(mesh, true);
  // d.wide has to be settled by now, since the frame is built from d: changed later, the head and
  // the sections could follow different formats.
  Nkframe f = nkframe(d);
  const std::array<hxint, 4> runs = f.runs();
  // The tied nodal constraint pairs of control card 1: the deck writes
  // none (the nodes of a local system's constraints, lb, which the field
  // counted, have no card here and are named as left out).
  const hxint lb = 0;
  // The discrete element flag is 1 when the deck writes discrete elements;
  // the option is left as it is.
  const hxint npsd = f.discrete.cards > 0 ? 1 : o.npsd;
  // One nonzero value among the ten of control card 9 is enough. The same result sets the flag on
  // card 5 and decides whether card 9 is written, so the two cannot disagree.
  const bool plastic = o.lclod1 != 0 || o.infnm1 != 0 || o.lclod2 != 0 || o.infnm2 != 0 || o.target != 0.0 ||
                       o.sprcnt1 != 0.0 || o.sprcnt2 != 0.0 || o.sclmin != 0.0 || o.sclmax != 0.0 ||
                       o.ncycsp != 0.0;

  Cardgroup deck;
  bannered(deck, now);
  // The first text belongs to the NL or NR literal that opens the card, so it has no entry in the
  // value list.
  constexpr std::array<std::string_view, 14> wide1 = {
      "* Input format [1]",
      "* Number of materials [2]",
      "* Number of node points [3]",
      "* Number of brick elements [4]",
      "* Number of beam elements [5]",
      "* Number of shell elements [6]",
      "* Number of tied nodal constraint pairs [7]",
      "* Percentage of memory for the solver [8]",
      "* Quasi-Newton update vectors storage [9]",
      "* Memory for I/O [10]",
      "* Discrete element flag [11]",
      "* Force dump print interval in time steps [12]",
      "* Displacement criteria to check convergence [13]",
      "* Read initial element stesses [14]"};
  // One text longer than wide1: the stiffness matrix location has a field in the normal format
  // only, which is also why o.stifcore is missing from the wide value list.
  constexpr std::array<std::string_view, 15> normal1 = {
      "* Input format [1]",
      "* Number of materials [2]",
      "* Number of node points [3]",
      "* Number of brick elements [4]",
      "* Number of beam elements [5]",
      "* Number of shell elements [6]",
      "* Number of tied nodal constraint pairs [7]",
      "* Percentage of memory for the solver [8]",
      "* Quasi-Newton update vectors storage [9]",
      "* Memory for I/O [10]",
      "* Stiffness matrix location [11]",
      "* Discrete element flag [12]",
      "* Force dump print interval in time steps [13]",
      "* Displacement criteria to check convergence [14]",
      "* Read initial element stesses [15]"};
  // Card 1 takes only a flag: an interval of 20 gives 1 here, while the interval itself goes on
  // card 2.
  const hxint ifpri = o.ifpri > 0 ? 1 : 0;
  // The wide form gives the node and element counts eight columns each and the material count six,
  // against five and three in the normal form. The leading letters, NL or NR, name the form.
  if (d.wide)
    nkcontrol(deck, 1, wide1, "('NL',i6,4i8,2i5,i10,4i5)",
              {mesh.mats.count, d.nodes + d.extra, f.hexes.cards, f.beams.cards, f.shells.cards, lb, o.ioro, o.iobuf,
               npsd, ifpri, o.icnvrg, o.initstr});
  else
    nkcontrol(deck, 1, normal1, "('NR',i3,5i5,5x,i5,i10,3i5,5x,2i5)",
              {mesh.mats.count, d.nodes + d.extra, f.hexes.cards, f.beams.cards, f.shells.cards, lb, o.ioro, o.iobuf,
               o.stifcore, npsd, ifpri, o.icnvrg, o.initstr});
  // Each echo flag takes one column and the count after it four, so the pair fills the width of
  // one ordinary field: flag 1 with 12 blocks reads as 1, two blanks, 12.
  nkcontrol(deck, 2,
            {"* Number of time steps [1]", "* Time step size [2]", "* Output print interval [3]",
             "* Output plotting interval [4]", "* Number of sliding interfaces [5]",
             "* Number of rigid walls and symmetry planes [6]", "* Nodal input data echo flag [7]",
             "* Number of node printblocks [8]", "* Solid element input data echo flag [9]",
             "* Number of brick printout blocks [10]", "* Beam element input data echo flag [11]",
             "* Number of beam printout blocks [12]", "* Shell element input data echo flag [13]",
             "* Number of shell printout blocks [14]", "* First Newmark integration parameter [15]",
             "* Second Newmark integration parameter [16]", "* Force dump print interval [17]"},
            "(1p,i5,e10.3,4i5,i1,i4,i1,i4,i1,i4,i1,i4,2e10.3,i5)",
            {stepsof(o), deltof(o), o.iprt, o.iplt, f.slides.cards, f.stones.cards, o.necho,
             nkcapped(runs[0], 5, "nodes"), o.n3decho, nkcapped(runs[1], 5, "bricks"), o.n1decho,
             nkcapped(runs[2], 5, "beams"), o.n2decho, nkcapped(runs[3], 5, "shells"), o.nip1, o.nip2, o.ifpri});
  // The frequency shift closes this card as its one real number; enikedecklines writes it on card
  // 7 instead.
  nkcontrol(deck, 3,
            {"* Number of load curves [1]", "* Maximum number of points defining any load curve [2]",
             "* Number of concentrated nodal loads [3]", "* Number of element pressure cards [4]",
             "* Number of displacement boundary condition cards [5]",
             "* Body force loads due to base acceleration in x-direction [6]",
             "* Body force loads due to base acceleration in y-direction [7]",
             "* Body force loads due to base acceleration in z-direction [8]",
             "* Body force loads due to angular velocity about the x-direction [9]",
             "* Body force loads due to angular velocity about the y-direction [10]",
             "* Body force loads due to angular velocity about the z-direction [11]", "* Analysis type [12]",
             "* Initial velocity type [13]", "* Number of eigenvalues and eigenvectors to be executed [14]",
             "* Frequency shift, cycles per unit time [15]"},
            "(1p,14i5,e10.3)",
            {f.curves.cards.cards, f.curves.most, f.loads.cards, f.pressures.cards, f.disps.cards, f.body.flags[0],
             f.body.flags[1], f.body.flags[2], f.body.flags[3], f.body.flags[4], f.body.flags[5], o.anal,
             nkvelocityflag(mesh, o.anal), o.neig, o.shift});
  // ssdm is reduced to a flag here, so 5 is written as 1, whereas enikedecklines writes the
  // option's own value.
  nkcontrol(deck, 4,
            {"* Method of iterating for equilibrium [1]", "* Bandwidth minimization flag [2]",
             "* Thermal effects option [3]", "* Initial stiffness matrix formulation frequency [4]",
             "* Equilibrium iteration frequency [5]",
             "* Maximum number of equilibrium iterations between stiffness matrix reformations [6]",
             "* Maximum number of stiffness matrix reformations per time step [7]",
             "* Convergence tolerance on displacement [8]", "* Convergence tolerance on energy [9]",
             "* Number of time steps between restart file generation [10]", "* Element strain dump flag [11]",
             "* Input a temperature profile [12]", "* Number of materials to initialize stresses in LS-DYNA [13]"},
            "(1p,7i5,2e10.3,4i5)",
            // Field 12 announces the temperature profile's section, the one
            // the deck writes (never the NIKE3D decks' curve of "itpro").
            {o.nsmd, o.bwmo, o.teo, o.icnt1, o.icnt2, o.nibsr, o.msrf, o.dctol, o.ectol, o.nrest,
             hxint{o.ssdm != 0 ? 1 : 0}, hxint{f.profile.cards > 0 ? 1 : 0}, o.idynrst});
  // Any nonzero brstif is written as 2, so an option of 1 also becomes 2; enikedecklines writes it
  // unchanged on card 8. The ninth text's flag announces control card 9.
  nkcontrol(deck, 5,
            {"* Number of unload steps after desired load is reached [1]", "* Unloading method [2]",
             "* Node number for displacement control [3]",
             "* Direction of displacement control if node is specified [4]",
             "* Brick element geometric stiffness [5]", "* Initial arc-length [6]",
             "* Arc length constraint method [6]", "* Arc length constraint method [7]",
             "* Line search convergence tolerance [8]", "* Super plastic forming card [9]",
             "* Penalty stiffness multiplier for artificial stabilization [10]"},
            "(1p,5i5,e10.3,2i5,e10.3,i5,e10.3)",
            {o.nunload, o.munload, o.dispnode, o.dispdir, hxint{o.brstif != 0 ? 2 : 0}, o.arcl, o.arclcm,
             o.arcldamp, o.lstol, hxint{plastic ? 1 : 0}, o.penstab});
  // The 35x leaves the first 35 columns blank, so the values start in column 36. There are seven
  // texts for six values because the one numbered 5 is split over two lines.
  nkcontrol(deck, 6,
            {"* Auto time step control flag [1]", "* Optimal number of iterations per step [2]",
             "* Minimum allowable step size [3]", "* Maximum allowable step size [4]",
             "* Size of iteration window for exponential method",
             "* or maximum number of retries allowable per step for old method [5]",
             "* Control of increase in the time step [6]"},
            "(1p,35x,2i5,2e10.3,2i5)", {o.auto_, o.opnit, o.mnss, o.mxss, o.mxnre, o.lauto});
  // Buoyancy decks, rigid bodies and joints are counted from the frame. The constant zeros stand
  // for the adaptive constraints, local coordinate systems, joint stiffness definitions and single
  // point constraints, and keep the fields between them in their columns.
  nkcontrol(deck, 7,
            {"* Number of user defined beam integration rules [1]", "* Max. # of integration points for beams [2]",
             "* Number of integration rules for shells [3]", "* Max. # of integration points for shells [4]",
             "* Negative Eigenvalue flag [5]", "* Linear equation solver option [6]",
             "* Number of user loading subroutine parameters [7]", "* Number of bouyancy loading decks [8]",
             "* Number of nodal rigid bodies [9]", "* Number of adaptive mesh constraints [10]",
             "* Number of rigid body joints [11]", "* Number of local coordinate systems [12]",
             "* Number of joint stiffness defineitions [13]", "* Number of single point constraints [14]"},
            "(4i5,i2,i3,8i4)",
            {f.rules.beams, f.rules.beampoints, f.rules.shells, f.rules.shellpoints, o.neeig, o.islvdt, o.nusrldp,
             f.buoy.cards, f.rigid.cards, hxint{0}, f.joints.cards, hxint{0}, hxint{0}, hxint{0}});
  // The card is left out altogether when the interval is 0. ifb and iffd are options of any size
  // that the card takes as 0 or 1.
  if (o.ifpri != 0)
    nkcontrol(deck, 8,
              {"* Output force balance table [1]", "* Output force vs. displacement table [2]",
               "* Type of force recovery resulting from enforced boundary conditions [3]",
               "* Node number for force vs. displacement table [4]", "* Degree-of-freedom for above node [5]",
               "* Force vs. displacement table displacement scale factor [6]",
               "* Force vs. displacement table force scale factor [7]"},
              "(1p,2i5,e10.3,2i5,2e10.3)",
              {hxint{o.ifb != 0 ? 1 : 0}, hxint{o.iffd != 0 ? 1 : 0}, o.dtroc, o.ndpt, o.ifdof, o.dsfct, o.fsfct});
  // Written exactly when card 5 has announced it, as both depend on plastic.
  if (plastic)
    nkcontrol(deck, 9,
              {"* Load curve for first phase [1]", "* Interface number to end first phase [2]",
               "* Load curve for second phase [3]", "* Interface number to end second phase [4]",
               "* Target strain rate [5]", "* Percentage of nodes in contact to end first phase [6]",
               "* Percentage of nodes in contact to end second phase [7]",
               "* Minimum pressure load scale factor [8]", "* Maximum pressure load scale factor [9]",
               "* Number of cycles for monotonic pressure after reversal [10]"},
              "(1p,4i5,6e10.3)",
              {o.lclod1, o.infnm1, o.lclod2, o.infnm2, o.target, o.sprcnt1, o.sprcnt2, o.sclmin, o.sclmax,
               o.ncycsp},
              false);
  // Has to come after the last control card, since the sections are appended at the end of deck.
  nkputsections(deck, d, f);
  return deck;
}

// The three decks differ only in the builder handed to nkputdeck. The builders therefore share one
// signature, and onikedecklines takes a string that it does not use.
void onikedeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, onikedecklines, dynamatcodes); }
void enikedeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, enikedecklines, dynamatcodes); }
void lsnikedeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, lsnikedecklines, dynamatcodes); }

}  // namespace hx
