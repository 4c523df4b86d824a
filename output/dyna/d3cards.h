// The card groups of the DYNA3D deck that the drivers of the fixed-column
// decks share: the deck numbering of the nodes, the node cards and their
// codes, the solid, thick-shell and shell element cards, the material
// cards. Each group is made once as its list of lines with the count of its
// cards, so that the count a control card announces is the size of the
// group the deck then holds (a count mode that is the write mode's list).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "output/fmtlist.h"
#include "output/numbergaps.h"

namespace hx {

// The lines of a card group and the number of cards (elements, nodes ...)
// that its control-card count announces.
// A large group (the node and solid cards) holds its cards as blocks of
// text, each with its line ends, made in chunks on the work threads; a
// block stands before line at of the lines. A block with write is made as
// the deck is written: write puts its chunks into the deck as each is
// taken (a group that prints nothing, so that deferring it moves no
// message).
struct Cardgroup {
  struct Block {
    std::size_t at = 0;
    std::string text;
    std::function<void()> write;
  };
  std::vector<std::string> lines;
  std::vector<Block> blocks;
  hxint cards = 0;
  // The name of the cards that add makes, in the warnings of their real
  // fields, which keep every figure their width holds (keepreal); empty
  // for the cards of node coordinates, whose fields are written as the
  // list makes them.
  std::string_view card = "data";
  void add(std::string_view format, std::initializer_list<Fmtval> items);
  void add(std::string_view format, std::span<const Fmtval> items);
  void add(const Cardgroup& g);
  void add(Cardgroup&& g);
  // The block at the end of the group, begun when the last line is not in
  // one: cards written as text after the lines so far.
  std::string& tail();
};

// A value too wide for its columns is an error of the deck, reported once
// for each card's FORMAT and the field's place in it (the line keeps
// fmtlines' asterisks, and putdeck writes none of the deck);
// cardfieldsreset starts a deck afresh, cardfieldover records a field of a
// card made elsewhere and cardfieldsfailed tells whether any did not fit.
void cardfieldsreset();
void cardfieldover(const std::string& what);
bool cardfieldsfailed();

// The comment character of the deck: "*" (DYNA3D) or "$" (fixed LS-DYNA).
enum class Deckkind { dyna3d, lsfixed };

// What the deck's layout has no card for: " warning - <count> <what> are
// left out: the <deck> deck has no card for them", nothing for a count of
// 0.
void nocardfor(hxint count, std::string_view what, Deckkind kind);
// Its reason: "the <deck> deck has no card for them".
std::string nocardwhy(Deckkind kind);

// The thermal conditions of the nodes: the boundary temperatures ("ft"),
// the initial temperatures ("tm") and the heat generations ("vhg"), which
// the fixed LS-DYNA deck writes for a thermal analysis only and the DYNA3D
// deck has no card for.
inline constexpr hxint thermalnodekinds[] = {nckind::bndtemp, nckind::nodetemp, nckind::heatgen};
// The count of the nodal-condition records of each of kinds, in order.
std::vector<hxint> nodecondtally(const Mergedmesh& mesh, std::span<const hxint> kinds);
// A FORMAT of the DYNA3D deck with "$" for every "*" of the fixed LS-DYNA
// deck's headings.
std::string headingfor(Deckkind k, std::string_view format);

// The deck numbers of the nodes: the distinct (merged) nodes 1..distinct,
// then the new copies of the failure definitions (numbered by the
// definitions, each with the merged number of its parent), then the
// orientation nodes of the beams oriented by a point.
struct Decknodes {
  hxint distinct = 0;
  std::vector<std::pair<hxint, hxint>> copies;  // (deck number, parent), by deck number
  hxint orient = 0;
  hxint total() const { return distinct + static_cast<hxint>(copies.size()) + orient; }
};
Decknodes decknumbering(const Mergedmesh& mesh);

// The node code of the three octal digits of a constraint word from digit
// first (0 the translations, 3 the rotations): 0 free, 1 x, 2 y, 3 z, 4 x
// and y, 5 y and z, 6 z and x, 7 all.
hxint nodecode(hxint word, int first);

// The sliding boundary planes, made before the node cards that name them by
// the number of their card: the symmetry planes in a general direction or
// along a line (DYNA3D: those that constrain nodes alone; LS-DYNA: all, one
// not through the origin warned of), then (DYNA3D) the combinations of
// planes that leave a line or a plane through the origin; each plane's and
// combination's card number, 0 without a card (cards counts them).
struct Slideplanes {
  Cardgroup cards;
  std::vector<hxint> planecard;  // by plane number
  std::vector<hxint> combcard;   // by entry of the combination table
  // By deck number from 0: the card a node's own sliding constraint names
  // (0: none; the table empty when no node names one).
  std::vector<hxint> nodecard;
};
Slideplanes d3slideplanes(Deckkind kind);
// Appends a card (its heading before the first, its saved comment before
// it): the direction and the line flag (0 a plane, 1 a line).
void slidecard(Slideplanes& s, Deckkind kind, const double d[3], double line);
// The translational code of a node at (x, y, z) given its table code: 7 +
// the card of the sliding boundary plane it lies on, else the code given.
hxint slidecode(const Slideplanes& s, Deckkind kind, double x, double y, double z, hxint code);

// The node cards of the distinct nodes, by deck number, then those of the
// failure copies (the DYNA3D deck warning of a copy's displacement
// constraints given up to a sliding plane); the orientation nodes of the
// beams (their count in num.orient) after them.
Cardgroup d3nodecards(const Mergedmesh& mesh, const Decknodes& num, const Slideplanes& s, Deckkind kind);
Cardgroup d3dupnodes(const Mergedmesh& mesh, const Decknodes& num, const Slideplanes& s, Deckkind kind);
Cardgroup d3orientnodes(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind);
// The beams oriented by a point, in file order.
hxint orientcount(const Mergedmesh& mesh);

// The solid (mode 0) or thick-shell (mode 1) section: its heading when it
// holds an element, and the cards; the warnings printed once.
Cardgroup d3solids(const Mergedmesh& mesh, int mode, Deckkind kind);
// The shape of a brick of deck numbers nodes (the slots' coordinates in
// x, y, z): the code (0 no regular form, else the count of distinct nodes
// 4, 5, 6, 7 or 8; 5 a pyramid, which the deck calls degenerate all the
// same) and the order of the slots (from 0) in perm.
// A wedge has nodes 5 and 6 and nodes 7 and 8 alike, over the edges of
// its base that close its triangles. The fixed LS-DYNA deck gives a thick
// shell of fewer than eight nodes no regular form.
int d3solidshape(int mode, const hxint nodes[8], const double x[8], const double y[8], const double z[8], int perm[8],
                 Deckkind kind = Deckkind::dyna3d);
// The beam and the shell sections.
Cardgroup d3beams(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind);
Cardgroup d3shells(const Mergedmesh& mesh, Deckkind kind);

// The load curves of a fixed-column deck (DYNA3D, fixed LS-DYNA, the NIKE
// family, ALE3D): every number from 1 to upto, the highest defined or the
// highest that a card of the deck names (at most the 99999 of the five
// columns that name a curve: a load naming one past them refuses the
// deck), so that each number a card names is a curve of the deck; then,
// numbered constant (0: none), the curve of the value 1 at every time that
// the deck writes of its own for what holds for all time given no curve:
// the base accelerations and angular velocities (grav gives none) and,
// where the deck writes them on a curve a node, the temperature profiles.
struct Deckcurves {
  hxint upto = 0, constant = 0;
};
// What names a curve in a deck's cards: where loads, the nodal loads
// (forces and moments), the pressures, the base accelerations and angular
// velocities; the follower forces where followers, the follower moments
// where followmoments; the prescribed motions of the kinds given; the
// temperature profiles where profiles; where thermal, the boundary
// temperatures, heat generations and the fluxes, convections and
// radiations of faces; and one more number (a control card's; 0 none);
// where named is given, every number named (at most the 99999 of the five
// columns) is added to it, once each, in increasing order.
struct Curvenames {
  std::span<const hxint> motions;
  bool followers = false;
  bool followmoments = false;
  bool profiles = false;
  bool loads = true;
  bool thermal = false;
  hxint more = 0;
  std::vector<hxint>* named = nullptr;
};
// The motions of the DYNA family's decks (velocities, displacements,
// accelerations, rigid-body and local motions), of the NIKE family's
// (displacements) and of ALE3D's (velocities and accelerations).
inline constexpr hxint d3motionkinds[] = {1, 2, 20, 60, 61, 62, 63, 64, 65};
inline constexpr hxint nkmotionkinds[] = {1};
inline constexpr hxint alemotionkinds[] = {2};
Deckcurves deckcurves(const Mergedmesh& mesh, const Curvenames& names);
// Those of the DYNA3D and fixed LS-DYNA decks, whose thermal option teo
// (d3thermaloption) writes the temperature profiles on their curves
// (-9999); thermal where the deck writes the thermal conditions (the fixed
// LS-DYNA deck's thermal analysis).
Deckcurves d3deckcurves(const Mergedmesh& mesh, hxint teo, bool thermal = false);
// The points of a deck's own constant curve: 1 from time 0 to a time no
// analysis reaches, so that no reader's rule past a curve's last point
// matters.
inline constexpr double constantcurve[2][2] = {{0.0, 1.0}, {1.0e20, 1.0}};
// The load-curve group: curves 1..upto, a number never given points
// written as the ramp from (0, 0) to (1, 1) with a warning, then the
// constant curve; the group is absent without curves.
Cardgroup d3loadcurves(const Mergedmesh& mesh, Deckkind kind, const Deckcurves& dc);

// The concentrated nodal loads: a card for each component of a force or
// a moment that is not zero, and (DYNA3D) one for each follower force; the
// DYNA3D deck warns of their load curves not defined.
Cardgroup d3nodeloads(const Mergedmesh& mesh, Deckkind kind);

// The pressure loads: a card per pressure face, its nodes those of the
// deck (failure copies in their place, a triangle turned so that its
// repeated node is last); the DYNA3D deck checks their load curves.
Cardgroup d3pressure(const Mergedmesh& mesh, Deckkind kind);

// The prescribed motions, load curve by load curve in ascending number:
// (DYNA3D) the velocities and accelerations along global and local
// directions, each held in its node's slots of the curve (a repeat dropped,
// a node over-prescribed warned of), then the motions of the rigid
// materials; (fixed LS-DYNA) the global ones, a node's first of a curve.
Cardgroup d3prescribed(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind);

// The rigid walls: a wall for every stone-wall plane, its limited and
// moving cards, its slave nodes each deck node once (cards counts the
// walls).
Cardgroup d3rigidwalls(const Mergedmesh& mesh, Deckkind kind);

// The sliding interfaces: a header card for each interface (DYNA3D: each
// of a known type with a side to list; fixed LS-DYNA: every one, those of
// no type it knows as empty headers), then the slave and master sides of
// those with headers, as segments or nodes (cards counts the headers).
Cardgroup d3slidings(const Mergedmesh& mesh, Deckkind kind);

// The tied node sets with failure: a card for each size of set (cards
// counts them), then the sets of each size with their failure strains.
Cardgroup d3tiedfail(const Mergedmesh& mesh, Deckkind kind);
// The detonation points of "detp" (cards counts them).
Cardgroup d3detpoints(const Mergedmesh& mesh, Deckkind kind);

// The user-defined integration rules of the DYNA3D deck: the beam rules,
// then the shell rules, each from 1 to the highest number given (a number
// not given written with no points), their counts and largest point counts
// for control card #8.
struct Intrulegroup {
  Cardgroup cards;
  hxint beams = 0, beampoints = 0, shells = 0, shellpoints = 0;
};
Intrulegroup d3intrules(const Mergedmesh& mesh);

// The interface save segments of the DYNA3D deck and the nonreflecting
// boundary segments of either deck: a card per face condition of the kind
// (cards counts them), a collapsed face turned so that its repeated node
// is last, or warned of.
Cardgroup d3savesegs(const Mergedmesh& mesh);
Cardgroup d3nonrefl(const Mergedmesh& mesh, Deckkind kind = Deckkind::dyna3d);

// The thermal effects option the DYNA3D deck announces: the one given, or
// when 0, -9999 once a node of the deck holds a temperature profile, else
// -2 once one holds a nodal temperature or its part's (those on the nodes
// the deck leaves out with their elements announce nothing; the option
// itself is left as it is).
hxint d3thermaloption(const Mergedmesh& mesh, hxint given);
// The temperature group of that option: option I (-9999) or option II (-2),
// a card for every deck node, the failure copies with their parents'
// values, the orientation nodes with none (cards counts them), in the
// layout of either deck; a profile of no curve on the deck's constant curve
// (Deckcurves::constant).
Cardgroup d3temperatures(const Mergedmesh& mesh, const Decknodes& num, hxint option, hxint constant,
                         Deckkind kind = Deckkind::dyna3d);

// The gravity stress initialization of the DYNA3D deck: its card (at most
// twelve materials, the rest warned of), then the density-versus-depth
// points (cards counts them).
Cardgroup d3gravity(const Mergedmesh& mesh);

// The symmetry planes with failure: for each "syf" plane of the plane
// table that holds segments (face conditions "syf" on nodes of the deck),
// its card and a card per segment, a collapsed segment turned so that its
// repeated node is last or warned of (ten warnings and a summary); cards
// counts the planes.
Cardgroup d3failplanes(const Mergedmesh& mesh, Deckkind kind);

// The time-history blocks of the DYNA3D deck: for the nodes, hexahedra,
// beams, shells and solid shells requested (those the keyword deck
// gathers), a heading and the runs of consecutive deck numbers, five pairs
// a card, at most 2000 pairs a group (the rest warned of); blocks the pairs
// of each group, in that order, for control card #3.
struct Historygroup {
  Cardgroup cards;
  std::array<hxint, 5> blocks{};
};
Historygroup d3thblocks(const Mergedmesh& mesh);
// By 8-node brick record (from 0): its number in the deck among the solids
// (elclass matclass::brick) or the thick shells (matclass::tshell), as the
// solid cards number them; 0 for a brick the section does not write.
std::vector<hxint> d3solidranks(const Mergedmesh& mesh, hxint elclass);
// The cross sections for forces of the DYNA3D deck: those the keyword deck
// writes, each a card of its node and element counts, then its nodes and
// its elements eight a line (cards counts the sections).
Cardgroup d3xsect(const Mergedmesh& mesh);

// The momentum deposition in solid elements of the DYNA3D deck: a card for
// each deposition on a brick of the solid section (by its number there),
// the others warned of (cards counts them).
Cardgroup d3momentum(const Mergedmesh& mesh);
// The one-dimensional slidelines of the DYNA3D deck: a card for each
// interface of type 15 with nodes in the deck (its distinct slave and
// master counts and values), then the slave and master nodes of each,
// numbered from 1; the records naming no interface warned of (cards counts
// the slidelines).
Cardgroup d3slide1d(const Mergedmesh& mesh);
// The generalized Rayleigh damping (a card an entry), the material
// initialization for rotational motion and the body force loads by
// material of the DYNA3D option values, each absent without entries or
// materials; cards counts the entries or materials (control card #9).
Cardgroup d3rayleigh();
Cardgroup d3rotinit();
Cardgroup d3bodyforce();

// The discrete springs, dampers and masses of the DYNA3D deck: the
// heading, a card of the three counts, the material cards of the spring
// and damper definitions (kinds 1 to 7, a spring and damper two), the
// discrete elements whose two ends are nodes of the deck and the point
// masses; nothing without an element or a mass (cards 1 then: the flag of
// control card #7).
struct Springgroup {
  Cardgroup cards;
  hxint materials = 0, elements = 0, masses = 0;
};
Springgroup d3springs(const Mergedmesh& mesh);
// The point masses on nodes of the deck given inertias (pm ... ixx iyy
// izz), which the mass cards of the fixed-column decks have no field for:
// their count, for the warning that names them as left out.
hxint massinertias(const Mergedmesh& mesh);
// Its words: "point masses' inertias (pm ixx, iyy, izz)".
inline constexpr std::string_view massinertiawhat = "point masses' inertias (pm ixx, iyy, izz)";

// The warnings of the material numbers 1..count that no material of the
// deck's commands defines, whose cards the fixed-column decks write from
// records of zeros (" warning - material number    2 undefined: its cards
// are zeros", a run of them one warning).
Gaptexts zeromatgaps();
// The material section of the DYNA3D deck: a card set for every material
// number 1..count.
Cardgroup d3matcards(const Mergedmesh& mesh);

// The nodal single point constraints and the local coordinate systems: a
// card for each node constrained in a local system and for each new copy
// the failure definitions made of it, then a card (two in the LS-DYNA deck)
// for every local system, one not defined as the identity; the constraints
// naming a system beyond the last or one not defined warned of (cards
// counts both; constraints and systems their control-card counts).
struct Spcgroup {
  Cardgroup cards;
  hxint constraints = 0, systems = 0;
};
// The constrained nodes of a local vector system (kind 47 of the
// constraint table) follow the constraints of the nodal conditions, their
// systems numbered after the local systems.
struct Constrtable;
Spcgroup d3spc(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind, const Constrtable* local = nullptr);

// The rigid body merges (cards counts the pairs), the extra nodes of the
// rigid materials (cards counts the bodies: the nodes the keyword deck
// gathers, each once) and the rigid body joints of types 1 to 6 (cards
// counts them), each group absent when it counts 0. The spot weld joints
// ("sw") with nodes, which the keyword deck writes, are left out with a
// warning: neither deck has a card for them.
// The fixed LS-DYNA deck also writes the rigid bodies on node sets (nodal
// counts them) and the inertial properties of those given any (inertia
// counts them); DYNA3D has no card for them.
struct Rigidgroups {
  Cardgroup merges, extras, joints, nodal, inertia;
};
Rigidgroups d3rigidbodies(const Mergedmesh& mesh, Deckkind kind);
// The rigid bodies on node sets with members.
hxint d3nodalrigidcount(const Mergedmesh& mesh);

// The nodal constraint section: the shared-constraint joints and the
// multiple point constraints of node sets, a set of deck numbers and its
// direction code each; cards counts the sets written.
Cardgroup d3constraints(const Mergedmesh& mesh, Deckkind kind);
// The initial conditions once initial velocities were given (cards 1, the
// flag of the control cards): a card for every deck node, the distinct
// nodes with their gathered velocities, the failure copies with their
// parents', the orientation nodes at rest.
Cardgroup d3initvel(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind);

// The base accelerations in x, y, z and the angular velocities about x,
// y, z: a heading and a card for each direction whose scale factor is not
// 0, its flag 1; their load curves checked (a curve below 1 the deck's
// constant curve, constant).
struct Bodygroup {
  Cardgroup cards;
  std::array<hxint, 6> flags{};
};
Bodygroup d3baseaccel(const Mergedmesh& mesh, Deckkind kind, hxint constant);
// The Brode function: its heading and two cards once a Brode option was
// given (cards 1, the flag of the control cards), else nothing; the
// DYNA3D deck checks its two load curves.
Cardgroup d3brode(Deckkind kind);

// The saved comment lines of a key, as lines of the group.
void commentlines(Cardgroup& g, hxint type, hxint object, Deckkind kind);

// The title card: the 72 characters of the title, then the deck's tag in
// columns 73-80 ("88 large", "930LARGE").
void titlecard(Cardgroup& g, std::string_view tag);
// A control card of either deck: its three-line heading, its legend and
// the card, each field that does not fit its columns named in a warning.
void controlcard(Cardgroup& g, Deckkind kind, int n, std::string_view legend, std::string_view format,
                 std::initializer_list<Fmtval> items);

// The node and element groups of a deck, made before its control cards,
// which announce their sizes; then written after the material cards.
struct Meshgroups {
  Decknodes num;
  Slideplanes slides;
  Cardgroup solids, tshells, beams, shells;
};
Meshgroups meshgroups(const Mergedmesh& mesh, Deckkind kind);
// The node definitions, the failure copies, the orientation nodes, the
// solids, beams, shells and thick shells, in that order.
void addmeshcards(Cardgroup& deck, const Mergedmesh& mesh, Meshgroups& g, Deckkind kind);
// The load groups of a deck: load curves, nodal loads, pressures.
struct Loadgroups {
  Cardgroup curves, loads, pressures;
};
Loadgroups loadgroups(const Mergedmesh& mesh, Deckkind kind, const Deckcurves& dc);
void addloadcards(Cardgroup& deck, Loadgroups&& g);
// Writes a group's lines and blocks through the deck of the layer, in
// their order.
void putgroup(const Cardgroup& g);
// Writes a deck's lines through the deck of the layer: the message, then
// the lines and blocks that lines makes with the time of now.
void putdeck(const Mergedmesh& mesh, Deck& deck, std::string_view message,
             Cardgroup (*lines)(const Mergedmesh&, const std::string&));

}  // namespace hx
