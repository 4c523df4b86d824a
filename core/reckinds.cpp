// The kinds of record the decks carry: see reckinds.h.
#include "core/reckinds.h"

#include <array>

namespace hx {

namespace {

// Gives each kind of record the words that a warning uses for it, one phrase for a single record
// and one for several. The rows of a constant table stand at the numeric values of their kinds, so
// a lookup is a plain index and no search. A check that runs while the file compiles compares the
// table with the enumeration, and the build stops when the two disagree. The lookup relies on that
// check and tests just the range of its argument. A new kind therefore needs its enumerator and
// its row added at the same position in both lists.
struct Recname {
  // The lookup never reads this field. It repeats the row's own index as a kind, which gives the
  // compile-time check something to compare with the position, and it shows a reader which kind a
  // row belongs to.
  Rec rec;
  // Both phrases are written out whole because the plural can't be made by adding an ending:
  // "pressure face of a shell" becomes "pressure faces of shells", and "spring or damper (spring)"
  // becomes "springs and dampers (spring)". The views point at string literals, which live as long
  // as the program, so no row owns or frees text.
  std::string_view one, many;
};

// In the order of the kinds; the kinds the warning named before the table
// keep their names, the others name the words that make them.
constexpr Recname names[] = {
    {Rec::pressures, "pressure face", "pressure faces"},
    {Rec::shellpressures, "pressure face of a shell", "pressure faces of shells"},
    {Rec::forces, "nodal force", "nodal forces"},
    {Rec::moments, "nodal moment", "nodal moments"},
    {Rec::followforces, "follower force", "follower forces"},
    {Rec::followmoments, "follower moment", "follower moments"},
    {Rec::velocities, "initial velocity", "initial velocities"},
    {Rec::temperatures, "nodal temperature", "nodal temperatures"},
    {Rec::settemps, "nodal temperature under a set id (te sid)", "nodal temperatures under a set id (te sid)"},
    {Rec::fixed, "node of fixed freedoms", "nodes of fixed freedoms"},
    {Rec::nodesets, "node set", "node sets"},
    {Rec::facesets, "face set", "face sets"},
    {Rec::shellfacesets, "face set of shells", "face sets of shells"},
    {Rec::elemsets, "element set", "element sets"},
    {Rec::unlabelled, "set without a label", "sets without a label"},
    {Rec::interfaces, "sliding interface", "sliding interfaces"},
    {Rec::ifaceundefined, "sliding interface of no definition (sid)", "sliding interfaces of no definition (sid)"},
    {Rec::displacements, "prescribed displacement (fd)", "prescribed displacements (fd)"},
    {Rec::pvelocities, "prescribed velocity (fv)", "prescribed velocities (fv)"},
    {Rec::accelerations, "prescribed acceleration (acc)", "prescribed accelerations (acc)"},
    {Rec::rigidloads, "rigid-body load (frb)", "rigid-body loads (frb)"},
    {Rec::rigidrots, "rigid-body rotational load (frb dof)", "rigid-body rotational loads (frb dof)"},
    {Rec::partvelocities, "initial velocity of a part (velo, rota)", "initial velocities of parts (velo, rota)"},
    {Rec::rotvelocities, "initial rotational velocity (ve r)", "initial rotational velocities (ve r)"},
    {Rec::initdisps, "initial displacement (dis)", "initial displacements (dis)"},
    {Rec::initrots, "initial rotation (dis r)", "initial rotations (dis r)"},
    {Rec::fixedrots, "fixed nodal rotation (fa)", "fixed nodal rotations (fa)"},
    {Rec::localcons, "node of local constraints (lb)", "nodes of local constraints (lb)"},
    {Rec::surfcons, "node of surface constraints (sfb)", "nodes of surface constraints (sfb)"},
    {Rec::setcons, "node of constraints under a set id (b sid)", "nodes of constraints under a set id (b sid)"},
    {Rec::wallnodes, "stone-wall node (sw)", "stone-wall nodes (sw)"},
    {Rec::bndtemps, "boundary temperature (ft)", "boundary temperatures (ft)"},
    {Rec::inittemps, "initial temperature (tm)", "initial temperatures (tm)"},
    {Rec::parttemps, "part temperature (temp)", "part temperatures (temp)"},
    {Rec::tempprofiles, "nodal temperature profile (tepro)", "nodal temperature profiles (tepro)"},
    {Rec::heatgens, "heat generation (vhg)", "heat generations (vhg)"},
    {Rec::heatloads, "nodal heat or flow load (hfl)", "nodal heat or flow loads (hfl)"},
    {Rec::elpotentials, "electrostatic potential (v)", "electrostatic potentials (v)"},
    {Rec::magpotentials, "magnetic potential (mp)", "magnetic potentials (mp)"},
    {Rec::fluxes, "flux face (fl)", "flux faces (fl)"},
    {Rec::efluxes, "electric flux face (efl)", "electric flux faces (efl)"},
    {Rec::convections, "convection face (cv)", "convection faces (cv)"},
    {Rec::films, "film convection face (cvt)", "film convection faces (cvt)"},
    {Rec::radiations, "radiation face (rb)", "radiation faces (rb)"},
    {Rec::enclosures, "radiation enclosure face (re)", "radiation enclosure faces (re)"},
    {Rec::bulkfaces, "bulk fluid face (bf)", "bulk fluid faces (bf)"},
    {Rec::bulkundefined, "bulk fluid face of no bulk fluid definition (bf)",
     "bulk fluid faces of no bulk fluid definition (bf)"},
    {Rec::tractions, "traction (tract)", "tractions (tract)"},
    {Rec::dsloads, "distributed load (dsload)", "distributed loads (dsload)"},
    {Rec::nonreflecting, "non-reflecting face (nr)", "non-reflecting faces (nr)"},
    {Rec::symfails, "symmetry face with failure (syf)", "symmetry faces with failure (syf)"},
    {Rec::savesegs, "interface save segment (iss)", "interface save segments (iss)"},
    {Rec::bndvelocities, "boundary velocity face (bv)", "boundary velocity faces (bv)"},
    {Rec::outlets, "outlet face (ol)", "outlet faces (ol)"},
    {Rec::inlets, "inlet face (il)", "inlet faces (il)"},
    {Rec::flowfaces, "flow boundary face (cfc)", "flow boundary faces (cfc)"},
    {Rec::fluentfaces, "FLUENT boundary face (fbc)", "FLUENT boundary faces (fbc)"},
    {Rec::starfaces, "STAR-CD boundary face (starbc)", "STAR-CD boundary faces (starbc)"},
    {Rec::kivafaces, "KIVA boundary face (kivabc)", "KIVA boundary faces (kivabc)"},
    {Rec::kiva3faces, "KIVA-3 boundary face (kiva3bc)", "KIVA-3 boundary faces (kiva3bc)"},
    {Rec::cfxfaces, "CFX region face (cfxbc)", "CFX region faces (cfxbc)"},
    {Rec::fibres, "shell-to-solid fibre (shtoso)", "shell-to-solid fibres (shtoso)"},
    {Rec::flowregions, "REFLEQS region (reg)", "REFLEQS regions (reg)"},
    {Rec::porosities, "porosity (por)", "porosities (por)"},
    {Rec::flowsources, "flow variable source (setsor)", "flow variable sources (setsor)"},
    {Rec::flowzones, "flow variable initial zone (inizone)", "flow variable initial zones (inizone)"},
    {Rec::otherfaces, "face condition of another kind", "face conditions of other kinds"},
    {Rec::nodehists, "time-history node (npb)", "time-history nodes (npb)"},
    {Rec::elemhists, "element time-history request (epb)", "element time-history requests (epb)"},
    {Rec::failnodes, "failure node (fn)", "failure nodes (fn)"},
    {Rec::springends, "spring and damper end (spdp)", "spring and damper ends (spdp)"},
    {Rec::jointnodes, "joint node of a part (jt)", "joint nodes of parts (jt)"},
    {Rec::nodalmats, "nodal material or shell-to-solid node (nmt, shtoso)",
     "nodal materials and shell-to-solid nodes (nmt, shtoso)"},
    {Rec::sectionrecs, "node or shell of a cross section of nodes or shells alone (csf)",
     "nodes and shells of cross sections of nodes or shells alone (csf)"},
    {Rec::momentums, "momentum deposition (mdep)", "momentum depositions (mdep)"},
    {Rec::alesmooths, "ALE smoothing constraint (sc)", "ALE smoothing constraints (sc)"},
    {Rec::beamdeforms, "beam deformation (deform)", "beam deformations (deform)"},
    {Rec::subdomains, "flow subdomain brick (cfxsd)", "flow subdomain bricks (cfxsd)"},
    {Rec::kivanodes, "KIVA node value (kiva3bc fv)", "KIVA node values (kiva3bc fv)"},
    {Rec::stageremoves, "construction-stage part removal", "construction-stage part removals"},
    {Rec::stageloads, "construction-stage gravity load or KIVA brick value (kiva3bc f)",
     "construction-stage gravity loads and KIVA brick values (kiva3bc f)"},
    {Rec::stagestiffens, "construction-stage stiffening", "construction-stage stiffenings"},
    {Rec::sphs, "SPH particle (sparticl)", "SPH particles (sparticl)"},
    {Rec::spheres, "discrete sphere (demicle)", "discrete spheres (demicle)"},
    {Rec::hazards, "hazard zone mark (chz)", "hazard zone marks (chz)"},
    {Rec::curvededges, "curved edge of a quadratic part (geop)", "curved edges of quadratic parts (geop)"},
    {Rec::periodicnodes, "periodic interface node (bb periodf)", "periodic interface nodes (bb periodf)"},
    {Rec::periodicfaces, "periodic face of a quadratic part (bb periodf)",
     "periodic faces of quadratic parts (bb periodf)"},
    {Rec::othernodal, "nodal condition of another kind", "nodal conditions of other kinds"},
    {Rec::shellthicks, "shell of a thickness given (th)", "shells of a thickness given (th)"},
    {Rec::shelloffsets, "shell offset (shoff)", "shell offsets (shoff)"},
    {Rec::shellangles, "shell's material angle", "shells' material angles"},
    {Rec::shellsystems, "shell's material system", "shells' material systems"},
    {Rec::solidsystems, "solid's material system", "solids' material systems"},
    {Rec::beamorients, "beam orientation", "beam orientations"},
    {Rec::beamsections, "beam's section dimensions", "beams' section dimensions"},
    {Rec::loadcurves, "load curve that no condition names (lcd)", "load curves that no condition names (lcd)"},
    {Rec::curvetables, "load curve of a table type that no condition names (lcd)",
     "load curves of a table type that no condition names (lcd)"},
    {Rec::curveheads, "load curve heading (lchead)", "load curve headings (lchead)"},
    {Rec::ifacedefs, "sliding interface of no member (sid)", "sliding interfaces of no member (sid)"},
    {Rec::joints, "joint (jd, jt)", "joints (jd, jt)"},
    {Rec::sharedcons, "joint of shared freedoms (jd, jt)", "joints of shared freedoms (jd, jt)"},
    {Rec::jointdefs, "joint of no node (jd)", "joints of no node (jd)"},
    {Rec::welds, "spot weld (spw)", "spot welds (spw)"},
    {Rec::weldprops, "spot weld definition that no spot weld names (spwd)",
     "spot weld definitions that no spot weld names (spwd)"},
    {Rec::rigidelems, "rigid element (rbe)", "rigid elements (rbe)"},
    {Rec::rigidbodies, "rigid body (rigid)", "rigid bodies (rigid)"},
    {Rec::mpcs, "multiple point constraint (mpc)", "multiple point constraints (mpc)"},
    {Rec::equations, "constraint equation (mpce)", "constraint equations (mpce)"},
    {Rec::tiebreaks, "tie-break (tibrk)", "tie-breaks (tibrk)"},
    {Rec::buoyancy, "buoyancy load (buoy)", "buoyancy loads (buoy)"},
    {Rec::springs, "spring or damper (spring)", "springs and dampers (spring)"},
    {Rec::springdefs, "spring and damper definition that no spring names (spd)",
     "spring and damper definitions that no spring names (spd)"},
    {Rec::masses, "point mass (pm)", "point masses (pm)"},
    {Rec::masspoints, "mass point (npm)", "mass points (npm)"},
    {Rec::sectiondefs, "beam section definition that no beam names (bsd)",
     "beam section definitions that no beam names (bsd)"},
    {Rec::shapesections, "beam section definition of an LS-DYNA shape that no beam names (bsd)",
     "beam section definitions of an LS-DYNA shape that no beam names (bsd)"},
    {Rec::beamrules, "beam integration rule (bind)", "beam integration rules (bind)"},
    {Rec::shellrules, "shell integration rule (sind)", "shell integration rules (sind)"},
    {Rec::detpoints, "detonation point (detp)", "detonation points (detp)"},
    {Rec::tracers, "tracer particle (trp)", "tracer particles (trp)"},
    {Rec::crosssections, "cross section (csf)", "cross sections (csf)"},
    {Rec::shellsolids, "shell-solid pair (shso)", "shell-solid pairs (shso)"},
    {Rec::rigidmerges, "rigid body merge (rigbm)", "rigid body merges (rigbm)"},
    {Rec::bulkfluids, "bulk fluid (bfd)", "bulk fluids (bfd)"},
    {Rec::stonewalls, "stone wall (plane ston)", "stone walls (plane ston)"},
    {Rec::totalmasses, "total mass of a material (tmm)", "total masses of materials (tmm)"},
    {Rec::undefmasses, "total mass of a material of no definition (tmm)",
     "total masses of materials of no definition (tmm)"},
    {Rec::volumelessmasses, "total mass of a material of no volume (tmm)", "total masses of materials of no volume (tmm)"},
};

// Tests that row i of the table holds the kind of value i, for all values below Rec::end. It works
// because the enumerators are given no explicit values and so count up from 0. If forces (2) and
// moments (3) changed places in the table, the loop would find 3 at index 2 and return false. The
// phrases themselves are not compared, so their wording can change without touching the
// enumeration.
constexpr bool ordered() {
  // Rec::end stands after the last kind, so its value is the number of kinds. The loop below
  // visits just the rows that exist. Without this length test, a kind added right before end but
  // given no row would pass unnoticed, and its name would come back empty.
  if (std::size(names) != static_cast<std::size_t>(Rec::end)) return false;
  // The row's position is compared with its stored kind, which catches a swapped, repeated or
  // misplaced row. A row left out in the middle while another is doubled keeps the length right,
  // but it shifts or repeats a value and fails here.
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (static_cast<std::size_t>(names[i].rec) != i) return false;
  // Equal length and a match at each index together mean that there is exactly one row for each
  // kind.
  return true;
}
// This makes a mismatch a compile error instead of a wrong name in a warning, at no cost when the
// program runs. It can be evaluated here because both the table and the function are constexpr.
// Keep it when the table is edited, since the lookup below indexes by the kind's value and does
// not look at the kind stored in the row.
static_assert(ordered(), "a name for every kind of record, in the order of the kinds");

}  // namespace

// The caller decides between singular and plural, as no count is passed in. For example,
// Rec::forces has the value 2, so with many set the result is "nodal forces" from row 2, and
// without it "nodal force". The returned view refers to a literal and may be kept for the whole
// run.
std::string_view recname(Rec r, bool many) {
  // The enumeration is based on int, and the cast to an unsigned type lets a single comparison
  // cover both ends of the range: a value of -1 turns into a huge index and is turned away like
  // one that is too large.
  const auto i = static_cast<std::size_t>(r);
  // Rec::end equals the table's length, so it is refused here too and is not read as a row past
  // the last. The result is then an empty view with a null data pointer, so use its size and don't
  // hand the pointer on as a C string.
  if (i >= std::size(names)) return {};
  // The index is in range here, and the compile-time check has tied the row to the kind.
  return many ? names[i].many : names[i].one;
}

}  // namespace hx
