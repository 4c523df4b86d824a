// The kinds of record the merged model holds for the decks: every
// condition, load, motion, temperature, constraint, set, interface, weld,
// rigid body, joint, wall, element property and the definitions they name,
// of the part phase and of the merge phase, each one kind of this table.
// Each code's descriptor lists the kinds its deck writes (Codedesc::writes);
// every other kind the model holds is named after its writer as left out
// (output/condsleft counts them), so that a kind added here later is named
// by every deck until its writer declares it.
#pragma once

#include <string_view>

#include "core/flagset.h"

namespace hx {

// In the order the warning names them.
enum class Rec : int {
  // Faces and nodal loads.
  pressures,       // pressure faces ("pr"), of either element order
  shellpressures,  // the part of them on shells, of a deck that writes those on bricks
  forces,          // nodal forces ("fc", "fcc", "fcs", "ll", "ndl")
  moments,         // nodal moments ("mom")
  followforces,    // follower forces ("ffc")
  followmoments,   // follower moments ("fmom")
  velocities,      // initial velocities of nodes ("ve")
  temperatures,    // nodal temperatures of "te" of no set id, not the parts' own
  settemps,        // nodal temperatures of "te" under a set id ("te ... sid")
  fixed,           // nodes with fixed freedoms ("b", the symmetry planes)
  nodesets,        // the named sets ("nset", "fset", "eset") that hold members
  facesets,
  shellfacesets,  // the part of the face sets that holds faces of shells
  elemsets,
  unlabelled,      // the part of the named sets of no label text, of a deck that names its
                   // sets by their labels
  interfaces,      // sliding interfaces that hold members ("si")
  ifaceundefined,  // the sides of sliding interfaces that no "sid" defines
  // Motions and constraints of nodes.
  displacements,   // prescribed displacements ("fd", "fdc", "fds")
  pvelocities,     // prescribed velocities ("fv", "fvc", "fvs", "fvv")
  accelerations,   // prescribed accelerations ("acc", "accc", "accs", "vacc")
  rigidloads,      // rigid-body loads and motions ("frb" ... "v", "a", "d")
  rigidrots,       // rigid-body rotational loads and motions ("frb" ... "dofv", "dofa", "dofd")
  partvelocities,  // initial velocities of parts, translational and rotational ("velo", "rota")
  rotvelocities,   // initial rotational velocities of nodes ("ve ... r")
  initdisps,       // initial displacements ("dis")
  initrots,        // initial rotations ("dis ... r")
  fixedrots,       // fixed nodal rotations ("fa")
  localcons,       // constraints in a local system ("lb")
  surfcons,        // constraints normal to a surface or along a line ("sfb")
  setcons,         // constraints under a set id ("b ... sid")
  wallnodes,       // nodes on a stone wall ("sw")
  // Temperatures and fields.
  bndtemps,       // boundary temperatures ("ft", "vft")
  inittemps,      // initial temperatures and amplitudes ("tm", "vtm")
  parttemps,      // the temperatures of the parts ("temp")
  tempprofiles,   // nodal temperature profiles ("tepro")
  heatgens,       // volume heat generations ("vhg", "vvhg")
  heatloads,      // nodal heat, flow, current or flux loads ("hfl")
  elpotentials,   // electrostatic potentials ("v")
  magpotentials,  // magnetic potentials ("mp")
  // Face conditions besides pressures and interfaces.
  fluxes,         // flux faces ("fl", "vfl")
  efluxes,        // electric flux faces ("efl")
  convections,    // convection faces ("cv", "vcv")
  films,          // convection faces of a film coefficient ("cvt")
  radiations,     // radiation faces ("rb", "vrb")
  enclosures,     // radiation enclosure faces ("re")
  bulkfaces,      // bulk fluid faces ("bf") of a bulk fluid defined ("bfd")
  bulkundefined,  // bulk fluid faces of a bulk fluid that no "bfd" defines
  tractions,      // tractions on face sets ("tract")
  dsloads,        // distributed loads of face sets ("dsload")
  nonreflecting,  // non-reflecting faces ("nr")
  symfails,       // faces of a symmetry plane with failure ("syf")
  savesegs,       // interface save segments ("iss")
  bndvelocities,  // boundary velocity faces ("bv")
  outlets,        // outlet faces ("ol")
  inlets,         // inlet faces ("il")
  flowfaces,      // flow boundary faces of the CFD decks ("cfc")
  fluentfaces,    // FLUENT boundary faces ("fbc"); the pieces of the parts built as task
                  // blocks that name their regions and interfaces, of the same code, are none
  starfaces,      // STAR-CD boundary faces ("starbc")
  kivafaces,      // KIVA boundary faces ("kivabc")
  kiva3faces,     // KIVA-3 boundary faces ("kiva3bc ... bc")
  cfxfaces,       // CFX region faces ("cfxbc")
  fibres,         // shell-to-solid fibres ("shtoso")
  flowregions,    // REFLEQS region faces ("reg")
  porosities,     // REFLEQS porosities of faces and volumes ("por")
  flowsources,    // sources of a flow variable ("setsor")
  flowzones,      // initial values of a flow variable ("inizone")
  otherfaces,     // face conditions of a code no kind above holds
  // Records of nodes and elements.
  nodehists,      // time-history nodes ("npb")
  elemhists,      // element time-history requests ("epb")
  failnodes,      // failure nodes ("fn")
  springends,     // ends of the part springs and dampers ("spdp")
  jointnodes,     // part nodes of joints ("jt" in a part)
  nodalmats,      // nodal materials and shell-to-solid nodes ("nmt", "shtoso")
  sectionrecs,    // the nodes and shells of cross sections of nodes or of shells alone ("csf"),
                  // which no deck writes (a section of both is counted with the sections)
  momentums,      // momentum depositions ("mdep")
  alesmooths,     // ALE smoothing constraints ("sc")
  beamdeforms,    // beam deformations ("deform")
  subdomains,     // flow subdomain bricks ("cfxsd")
  kivanodes,      // KIVA node values ("kiva3bc ... fv")
  stageremoves,   // construction-stage part removals
  stageloads,     // construction-stage gravity loads and KIVA brick values ("kiva3bc ... f")
  stagestiffens,  // construction-stage stiffenings
  sphs,           // SPH particles ("sparticl")
  spheres,        // discrete spheres ("demicle")
  hazards,        // hazard zones of shells ("chz")
  curvededges,    // the edge geometry of quadratic parts ("geop")
  periodicnodes,  // nodes of periodic interfaces ("bb ... periodf", "periodd")
  periodicfaces,  // faces of periodic interfaces of quadratic parts
  othernodal,     // nodal conditions of a kind no kind above holds
  // Element properties.
  shellthicks,   // shells of a thickness given ("th", "thic")
  shelloffsets,  // shells of an offset ("shoff")
  shellangles,   // shells of a material angle of their own (a deck's THETA or BETA read)
  shellsystems,  // shells of a material system of their own (a deck's MCID read)
  solidsystems,  // solids whose material has axes of its own (a NASTRAN deck's PSOLID CORDM read,
                 // or the material command's), which a deck that does not define the material
                 // leaves out with it
  beamorients,   // beams oriented by a node or a direction
  beamsections,  // beams of section dimensions of their own ("bms", the beam commands)
  // Definitions and elements of the tables.
  loadcurves,     // load curves that no condition names ("lcd", "flcd"): those a condition
                  // names are written with it, or left out with it
  curvetables,    // load curves of a table type ("lcd ... m1", "d1" ...) that no condition
                  // names, which the NASTRAN decks write as tables for their materials
  curveheads,     // the headings of load curves ("lchead")
  ifacedefs,      // sliding interfaces defined that hold no member ("sid")
  joints,         // joints ("jd", "jt"), but the shared constraints
  sharedcons,     // the joints that constrain their nodes' freedoms alike ("jd ... dx dz")
  jointdefs,      // joints defined that hold no node ("jd" of no "jt")
  welds,          // spot welds ("spw")
  weldprops,      // spot weld definitions that no spot weld names ("spwd")
  rigidelems,     // rigid elements ("rbe")
  rigidbodies,    // rigid bodies of node sets ("rigid")
  mpcs,           // multiple point constraints of node sets ("mpc")
  equations,      // constraint equations ("mpce")
  tiebreaks,      // tie-breaks of tied node sets ("tibrk")
  buoyancy,       // buoyancy loads ("buoy")
  springs,        // springs and dampers between nodes ("spring")
  springdefs,     // spring and damper definitions that no spring names ("spd"): those a
                  // spring names are written with it, or left out with it
  masses,         // point masses ("pm")
  masspoints,     // mass points of new nodes ("npm")
  sectiondefs,    // beam section definitions that no beam names ("bsd")
  shapesections,  // those of them of an LS-DYNA standard shape ("bsd ... lsd"), which the
                  // LS-DYNA decks write as integration rules
  beamrules,      // beam integration rules ("bind")
  shellrules,     // shell integration rules ("sind")
  detpoints,      // detonation points ("detp")
  tracers,        // tracer particles ("trp")
  crosssections,  // cross sections for force output ("csf")
  shellsolids,    // shell-solid pairs of materials ("shso")
  rigidmerges,    // merges of rigid bodies ("rigbm")
  bulkfluids,     // bulk fluids ("bfd")
  stonewalls,     // stone walls ("plane ... ston")
  totalmasses,    // the total masses of materials ("tmm"), which their densities are made to match
  undefmasses,    // the total masses of materials that no material command defines
  volumelessmasses,  // the total masses of materials whose elements gave no volume (no density made)
  end,
};

// Kinds for 192: three words.
using Recset = Flagset<Rec, 3>;
static_assert(static_cast<int>(Rec::end) <= 192, "the kinds of record fit a Recset");

// The name of a kind in the warning, of one record or of several
// ("nodal force", "nodal forces").
std::string_view recname(Rec r, bool many);

}  // namespace hx
