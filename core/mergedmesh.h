// The merged mesh as the deck writers, the measures and the pictures read
// it: one read-only typed view, filled once by the merge gathering
// (merge/mesh/gather, mrgview) and handed to the writer of the output code. It
// stands over the arrays that the gathering filled (no copy): it is valid
// until the work space next grows, which nothing does while a writer runs
// (checked builds abort on a view used after a move). A code's pre-pass that
// adds to the mesh before its cards (the node codes the dispatcher
// normalises, the node copies some codes make) extends a copy of the view
// with storage of its own; a writer's scratch is its own.
//
// Indices count from 1 as everywhere in the design: node i, merged node m,
// part p, material k, element record r.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/elemgeom.h"
#include "core/mergedflow.h"
#include "core/matrec.h"
#include "core/outcode.h"
#include "core/types.h"

namespace hx {

struct Dynactl;  // the LS-DYNA analysis settings (analysis/options/dynaopts.h)

// Reals kept in words by their bit pattern, element k from 1.
struct Wordreals {
  const std::int64_t* words = nullptr;
  double operator()(hxint k) const { return std::bit_cast<double>(words[k - 1]); }
};

// A hint that element k (from 0) of the array at base is wanted soon. The
// address is reckoned as an integer and never read through (a hint for an
// index out of range is harmless); the compiler drops a hint behind a test
// of the index.
template <class T>
void prefetchat(const T* base, hxint k) {
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(base) + static_cast<std::uintptr_t>(k) * sizeof(T);
  __builtin_prefetch(reinterpret_cast<const void*>(at));
}

// The nodes: coordinates and merged numbers by node index; the constraint
// codes by merged number (row m of the code column); the node index that
// stands for each merged number (its first node).
struct Mergednodes {
  hxint n = 0;        // node indices 1..n
  hxint nmerged = 0;  // merged numbers 1..nmerged
  Wordreals x, y, z;                // by node index
  std::span<const hxint> mergeds;   // by node index, from 0
  std::span<const hxint> codes;     // by merged number, from 0
  std::span<const hxint> firsts;    // by merged number, from 0

  double coord(hxint i, int a) const { return a == 0 ? x(i) : a == 1 ? y(i) : z(i); }
  // The merged number of node index i; 0 for an index out of range.
  // (One unsigned comparison tells both ends of the range.)
  hxint merged(hxint i) const {
    const auto k = static_cast<std::uint64_t>(i) - 1;
    return k < static_cast<std::uint64_t>(n) ? mergeds[static_cast<std::size_t>(k)] : 0;
  }
  // merged(i) for an index known to lie in 1..n.
  hxint mergedin(hxint i) const { return mergeds[static_cast<std::size_t>(i - 1)]; }
  // A hint that merged(i) is wanted soon: passes whose elements step through
  // the node indices a layer at a time ask a few elements ahead, so that the
  // reads do not wait on memory.
  void prefetch(hxint i) const { prefetchat(mergeds.data(), i - 1); }
  // The constraint code of merged node m; 0 out of range.
  hxint code(hxint m) const {
    return m >= 1 && m <= static_cast<hxint>(codes.size()) ? codes[static_cast<std::size_t>(m - 1)] : 0;
  }
  // The node index of merged number m; 0 out of range.
  hxint first(hxint m) const {
    return m >= 1 && m <= static_cast<hxint>(firsts.size()) ? firsts[static_cast<std::size_t>(m - 1)] : 0;
  }
  // The node index of a merged number nearest point p, the first of
  // equally near ones; 0 for none (none nearer than bigreal squared).
  hxint nearest(const double p[3]) const;
};

// The ranges of one part's items (last = first - 1 for a kind it lacks).
struct Mergedpart {
  hxint firstnode = 1, lastnode = 0;
  hxint firstbrick8 = 1, lastbrick8 = 0;
  hxint firstbrick20 = 1, lastbrick20 = 0;
  hxint firstshell4 = 1, lastshell4 = 0;
  hxint firstbeam2 = 1, lastbeam2 = 0;
  hxint firsttshell = 1;
  hxint firstbeam3 = 1, lastbeam3 = 0;
  hxint firstshell8 = 1, lastshell8 = 0;
  // The node step of the part's task blocks: 2 where the grid writers' part
  // build wrote a quadratic part's vertices, 0 for a part of no task blocks.
  hxint taskstep = 0;
  bool excluded = false;  // an excluded part: its items keep their file numbers and are not written
  // The part's initial velocity: whether it has one, then the translational
  // velocity, a point on the axis of rotation and the rotation vector (x, y,
  // z each).
  double temperature = 0.0;  // the part's temperature
  bool hasvelocity = false;
  double velocity[9] = {};
};

// The material records: the 11-word header and the 240-word parameters of
// each material 1..count.
struct Mergedmats {
  hxint count = 0;
  // The highest material number an element names, count or above: above
  // it only where a number past the records' limit has none.
  hxint highest = 0;
  std::span<const hxint> headers;        // count * matheaderwords
  std::span<const std::int64_t> params;  // count * matparamwords, reals by bit pattern
  // The code whose material command placed each slot by a search of its own
  // (the NASTRAN family); none beyond the list.
  std::span<const Outcode> owners;
  Outcode owner(hxint m) const {
    return m >= 1 && m <= static_cast<hxint>(owners.size()) ? owners[static_cast<std::size_t>(m - 1)] : Outcode::none;
  }
  // The code whose material command defined each slot (none for a slot no
  // numbered command of a code wrote): the owner of a searching family's
  // slot, else the definition code of its command.
  std::span<const Outcode> codes;
  Outcode definedby(hxint m) const {
    if (const Outcode o = owner(m); o != Outcode::none) return o;
    return m >= 1 && m <= static_cast<hxint>(codes.size()) ? codes[static_cast<std::size_t>(m - 1)] : Outcode::none;
  }

  // Whether slot m holds a material the NASTRAN reader filled from a deck's
  // material entry, its words in the layout that both NASTRAN decks read.
  bool nastranread(hxint m) const {
    return owner(m) == Outcode::nastran && anyheader(m, Matint::origin) == nasreadorigin;
  }

  bool has(hxint m) const { return m >= 1 && m <= count; }
  hxint header(hxint m, Matint w) const { return headerword(m, static_cast<hxint>(w)); }
  // Header word k (1..11) of material m.
  hxint headerword(hxint m, hxint k) const {
    if (!has(m) || k < 1 || k > matheaderwords) return 0;
    return headers[static_cast<std::size_t>(matheaderwords * (m - 1) + k - 1)];
  }
  double param(hxint m, Matreal w) const { return paramword(m, static_cast<hxint>(w)); }
  // Parameter word k (1..240) of material m: the words that a material
  // model defines for itself.
  double paramword(hxint m, hxint k) const {
    if (!has(m) || k < 1 || k > matparamwords) return 0.0;
    return std::bit_cast<double>(params[static_cast<std::size_t>(matparamwords * (m - 1) + k - 1)]);
  }
  // The element class of material m (matclass::), 0 for an unknown material.
  hxint elclass(hxint m) const { return header(m, Matint::elclass); }
  // Every header the material records hold, those that a command gave
  // materials above count included ("icfepmat"): header word w of material
  // m, 0 for a material the records do not hold.
  std::span<const hxint> allheaders;
  // The parameter records of slots 1 to count as the material table holds
  // them, before a deck's view of its own materials empties those another
  // code's command or reader made: what such a material holds that the
  // deck leaves out with it.
  std::span<const std::int64_t> allparams;
  double anyparam(hxint m, hxint k) const {
    if (m < 1 || k < 1 || k > matparamwords || matparamwords * m > static_cast<hxint>(allparams.size())) return 0.0;
    return std::bit_cast<double>(allparams[static_cast<std::size_t>(matparamwords * (m - 1) + k - 1)]);
  }
  hxint anyheader(hxint m, Matint w) const {
    const auto k = static_cast<hxint>(w);
    if (m < 1 || k < 1 || k > matheaderwords || matheaderwords * m > static_cast<hxint>(allheaders.size())) return 0;
    return allheaders[static_cast<std::size_t>(matheaderwords * (m - 1) + k - 1)];
  }
};

// An 8-node brick as the element file keeps it.
struct Brick8 {
  hxint nodes[8];  // node indices
  hxint mat;
  hxint flags;  // bits 0-5 the face flags (face 1 in bit 5), 6-7 the orientation-check mode
};

// A spring and damper definition ("spd", work array springs58): its kind
// (1 to 11, 0 for none), its parameters, the count of its part-phase
// elements and the number of elements of the definitions before it (its
// block of the element table starts after them), the modifiers and the
// muscle parameters. Integers and reals (by bit pattern) side by side.
struct Spdw {
  static constexpr hxint kind = 1;
  static constexpr hxint params = 2;   // 2-7: the parameters of the kind
  static constexpr hxint count = 8;    // the elements of this definition (integer)
  static constexpr hxint before = 9;   // the elements of the definitions before it (integer)
  static constexpr hxint dro = 18;     // the displacement/rotation option (integer)
  static constexpr hxint dmf = 19;     // the dynamic magnification factor (real)
  static constexpr hxint tv = 20;      // the test velocity (real)
  static constexpr hxint cl = 21;      // the clearance (real)
  static constexpr hxint fd = 22;      // the failure deflection (real)
  static constexpr hxint dlc = 23;     // the deflection limits in compression and tension (reals)
  static constexpr hxint dlt = 24;
  static constexpr hxint muscle = 26;  // 26-29: the further muscle parameters (kind 11)
  static constexpr hxint words = 29;
};
// A part-phase spring and damper element (work array springs59), the pair
// of a first node (a kind-17 nodal condition) and the second node matched
// to it (kind 18), grouped by definition. Words 2 and 4 repeat words 7 and
// 5. Reals by bit pattern.
struct Spdelemw {
  static constexpr hxint second = 1;     // the second node (0: none matched)
  static constexpr hxint dofs1copy = 2;  // = word 7
  static constexpr hxint first = 3;      // the first node
  static constexpr hxint scalecopy = 4;  // = word 5
  static constexpr hxint scale = 5;      // the scale factor of the force (real)
  static constexpr hxint dofs2 = 6;      // the second end's packed freedom flags
  static constexpr hxint dofs1 = 7;      // the first end's packed freedom flags
  static constexpr hxint orient = 8;     // the orientation option
  static constexpr hxint print = 9;      // the print flag
  static constexpr hxint offset = 10;    // the initial offset (real)
  static constexpr hxint vector = 11;    // 11-13: the orientation vector (reals)
  static constexpr hxint words = 13;
};

// The load curves 1..count: a header of curvewords words each (Lcw), and
// the points that the headers point into, (abscissa, ordinate) pairs of
// reals by bit pattern, word 1 first.
struct Lcw {
  static constexpr hxint points = 1;  // the number of points; 0: the curve is not defined
  static constexpr hxint start = 2;   // the word of the points where its first abscissa is
  static constexpr hxint sidr = 3;
  static constexpr hxint sfa = 4;     // 4-7: abscissa and ordinate scales and offsets (reals)
  static constexpr hxint sfo = 5;
  static constexpr hxint offa = 6;
  static constexpr hxint offo = 7;
  static constexpr hxint dattyp = 8;
  static constexpr hxint lower = 9;     // 9-10: the clamping values (reals)
  static constexpr hxint upper = 10;
  static constexpr hxint damping = 11;  // 1 "g", 2 "crit", 3 "q"
  static constexpr hxint xaxis = 12;
  static constexpr hxint yaxis = 13;
  static constexpr hxint form = 14;     // 0 given by points, 2 by "func" or "series"
  static constexpr hxint funcat = 15;   // words of array lcint before the "func" record; -1 for "series"
  static constexpr hxint seriesat = 16; // words of array lcreal before the coefficients; -1 for "func"
};
struct Mergedcurves {
  static constexpr hxint curvewords = 16;
  hxint count = 0;
  std::span<const std::int64_t> headers;  // count * curvewords
  std::span<const std::int64_t> points;
  // Word w (Lcw) of curve n; 0 out of range.
  std::int64_t word(hxint n, hxint w) const {
    if (n < 1 || n > count || w < 1 || w > curvewords) return 0;
    return headers[static_cast<std::size_t>(curvewords * (n - 1) + w - 1)];
  }
  double real(hxint n, hxint w) const { return std::bit_cast<double>(word(n, w)); }
  // Whether curve n has points.
  bool defined(hxint n) const { return word(n, Lcw::points) > 0; }
  // The coefficients of the "series" curves (Lcw::seriesat words before a
  // curve's first), reals by bit pattern; word k (from 1), 0 out of range.
  std::span<const std::int64_t> coefficients;
  double coefficient(hxint k) const {
    return k >= 1 && k <= static_cast<hxint>(coefficients.size())
               ? std::bit_cast<double>(coefficients[static_cast<std::size_t>(k - 1)])
               : 0.0;
  }
  // Word k (from 1) of the points as a real; 0 out of range.
  double point(hxint k) const {
    return k >= 1 && k <= static_cast<hxint>(points.size()) ? std::bit_cast<double>(points[static_cast<std::size_t>(k - 1)])
                                                             : 0.0;
  }
};

// The element counts of the merged mesh.
struct Mergedcounts {
  hxint brick8recs = 0;  // records of the 8-node brick file
  hxint nbrick8 = 0, nbrick20 = 0, nshell4 = 0, nshell8 = 0, nbeam2 = 0, nbeam3 = 0;
  hxint nface4rec = 0, nnodecond = 0, npoint = 0, nlinface = 0, nquadface = 0;
  hxint brick20recs = 0;    // records of the 20-node brick file
  hxint face4recs = 0;      // records of the 4-node face file
  hxint face8recs = 0;      // records of the 8-node face file
  hxint nodecondrecs = 0;   // records of the nodal-condition file
};

// The identifiers of a dynain file the mesh was read from: by node index
// (from 0), and by the order in which its shells and solids were read (0
// for an element deleted since); empty when no dynain file was read.
struct Mergeddynain {
  std::span<const hxint> nodes, shells, solids;
};

// The excluded parts, meshes read from another code's file with the answer
// "exclude": their nodes and elements keep their file numbers and are not
// written. A record of words words per part: word 1 the part number, then
// for nodes, beams, shells, solids and thick shells three words each: the
// count of file numbers, the word offset of their list in the lists (the
// numbers in local order, then sorted) and a word the deck's numbering keeps
// for itself. Words count from 1; 0 out of range.
struct Mergedexcl {
  static constexpr hxint words = 16;
  hxint count = 0;
  std::span<const hxint> records;  // count * words
  std::span<const hxint> lists;

  hxint word(hxint r, hxint w) const {
    const hxint at = words * (r - 1) + w;
    return r >= 1 && r <= count && w >= 1 && w <= words && at <= static_cast<hxint>(records.size())
               ? records[static_cast<std::size_t>(at - 1)]
               : 0;
  }
  hxint list(hxint w) const {
    return w >= 1 && w <= static_cast<hxint>(lists.size()) ? lists[static_cast<std::size_t>(w - 1)] : 0;
  }
};

// The failure nodes: count duplicates of merged nodes, numbered after the
// merged nodes (nmerged + 1 on). A group of groupwords words for each
// parent node: its merged number, the count n of its listed nodes, the
// position (from 1) of the first of them in list, the element kind (1
// shells, 2 solids); the failure plastic strain of each group (a real by
// bit pattern); the listed numbers, the parent first where it is listed,
// the others its duplicates. Words count from 1; 0 out of range.
struct Mergedfail {
  static constexpr hxint groupwords = 4;
  hxint count = 0;
  std::span<const hxint> groups;
  std::span<const std::int64_t> strains;
  std::span<const hxint> list;
  // The elements that touch failure nodes: the shells' ordinals, their
  // distinct merged nodes (4 a shell, zero-padded) and the deck node each
  // uses in those slots (0 where a slot holds no failure node); the same
  // for the solids with 8 (their ordinals among the solids).
  std::span<const hxint> shells, shellnodes, shellsubs, solids, solidnodes, solidsubs;

  // Puts the deck nodes of the listed shell whose nodes hold the four
  // merged numbers of a face in their place (a face of a repeated number
  // matches a shell of three); nothing when none of them is a failure node.
  // A face condition takes the copies of such a shell whatever it lies on:
  // a pressure face of a solid on a split shell's four nodes names the
  // shell's copies, while the solid itself takes its own (bricknodesub).
  // The card writers ask at every element: a view without listed elements
  // answers inline.
  void facenodesub(hxint nodes[4]) const {
    if (count > 0 && !shells.empty()) facenodesubheld(nodes);
  }
  // The same for the solid of this ordinal and its eight merged numbers
  // (solidnodesub: the same under the card writers' name).
  void bricknodesub(hxint ordinal, hxint nodes[8]) const {
    if (count > 0 && !solids.empty()) bricknodesubheld(ordinal, nodes);
  }
  void solidnodesub(hxint ordinal, hxint nodes[8]) const { bricknodesub(ordinal, nodes); }

  hxint ngroups() const { return count > 0 ? static_cast<hxint>(groups.size()) / groupwords : 0; }
  hxint word(hxint g, hxint w) const {
    return g >= 1 && g <= ngroups() && w >= 1 && w <= groupwords ? groups[static_cast<std::size_t>(groupwords * (g - 1) + w - 1)] : 0;
  }
  double strain(hxint g) const {
    return g >= 1 && g <= static_cast<hxint>(strains.size()) ? std::bit_cast<double>(strains[static_cast<std::size_t>(g - 1)]) : 0.0;
  }
  hxint listed(hxint k) const {
    return k >= 1 && k <= static_cast<hxint>(list.size()) ? list[static_cast<std::size_t>(k - 1)] : 0;
  }

 private:
  // facenodesub and bricknodesub where elements are listed.
  void facenodesubheld(hxint nodes[4]) const;
  void bricknodesubheld(hxint ordinal, hxint nodes[8]) const;
};

// An entry of a chain of integration rules: word 1 of the chain links to
// the first entry's link word; an entry holds the rule number (unset for an
// entry that a later definition of the number replaced), the point count
// n, the relative area (a beam rule) or the spacing flag (a shell rule, 1
// for equal spacing, and then no points), n points of three reals, and its
// link word: -1 after the last entry, else the word of the next entry's
// link word. Words count from 1; reals by bit pattern.
struct Ruleentry {
  double number = 0.0;
  hxint points = 0;
  double third = 0.0;
  hxint before = 0;  // the word before its first point
};
// The entries of a chain in order; a chain that does not lead on or runs
// past its end stops there.
std::vector<Ruleentry> ruleentries(std::span<const std::int64_t> chain, bool shell);

struct Mergedmesh {
  Mergednodes nodes;
  Mergedcounts counts;
  std::span<const Mergedpart> parts;  // part p is parts[p - 1]
  Mergedmats mats;
  // By 8-node brick record r (from 0): its orientation (hexorient) as its
  // builder or the gathering measured it, 0 where it is not known.
  std::span<const std::uint8_t> brickorient;
  // Bit i - 1: node i is the first node of its merged number and was not
  // moved since its bricks were measured, so a measure of them holds.
  std::span<const std::uint64_t> standing;
  // A hint that the standing bit of node i is wanted soon (as prefetch of
  // the merged numbers).
  void prefetchstanding(hxint i) const {
    prefetchat(standing.data(), static_cast<hxint>((static_cast<std::uint64_t>(i) - 1) >> 6));
  }
  // The construction stages of the "staged" option: a control record of
  // stagewords words, then stagewords words a stage (reals by bit pattern);
  // empty when there are none.
  std::span<const std::int64_t> stages;
  static constexpr hxint stagewords = 6;
  Mergeddynain dynain;
  Mergedexcl excl;
  Mergedfail fail;  // the tables made for the deck before each write
  // The element kind of the parts' quadratic elements (3: the 20-node
  // bricks carry the seven nodes of 27-node bricks).
  hxint elemkind = 1;
  // The LS-DYNA settings the keyword decks are written with; the view's
  // maker always sets it.
  const Dynactl* dyna = nullptr;
  Mergedcurves curves;
  // The local coordinate systems 1..count: syswords reals each (by bit
  // pattern): the origin, then the rotation matrix column after column (the
  // local x axis at words 4, 7, 10, the local y axis at 5, 8, 11).
  static constexpr hxint syswords = 13;
  // The cross sections for force output 1..nsections: two words each, a
  // section defined when both are positive.
  hxint nsections = 0;
  std::span<const hxint> sections;
  // Word w (0 or 1) of cross section c; 0 out of range.
  hxint section(hxint c, int w) const {
    if (c < 1 || c > nsections || 2 * c > static_cast<hxint>(sections.size())) return 0;
    return sections[static_cast<std::size_t>(2 * (c - 1) + w)];
  }
  // The points of the detonation and tracer definitions: pointwords reals
  // each (by bit pattern): the kind (1 a detonation point, 2 a tracer), the
  // coordinates, the material or the track flag, the time.
  static constexpr hxint pointwords = 6;
  std::span<const std::int64_t> points;
  hxint npoints() const { return static_cast<hxint>(points.size()) / pointwords; }
  // Word w (1..6) of point n.
  double pointword(hxint n, hxint w) const {
    if (n < 1 || n > npoints() || w < 1 || w > pointwords) return 0.0;
    return std::bit_cast<double>(points[static_cast<std::size_t>(pointwords * (n - 1) + w - 1)]);
  }
  hxint nsystems = 0;
  std::span<const std::int64_t> systems;
  // Word w (1..13) of local system n; 0 out of range.
  double sysword(hxint n, hxint w) const {
    if (n < 1 || n > nsystems || w < 1 || w > syswords) return 0.0;
    return std::bit_cast<double>(systems[static_cast<std::size_t>(syswords * (n - 1) + w - 1)]);
  }
  hxint interfaces = 0;                      // the sliding interfaces defined, 1..interfaces
  // The point masses of the part and merge phases ("pm") and the mass
  // points of "npm" (by their number): masswords words each, word 1 the node
  // index (0 or less: none), word 2 the mass (a real by bit pattern).
  static constexpr hxint masswords = 8;
  std::span<const std::int64_t> masses, masspoints;
  // The spring and damper definitions (Spdw), the part-phase discrete
  // elements (Spdelemw) and the springs and dampers of "spring" (springwords words each:
  // words 1 and 4 the kinds of the two ends, 1 a node, 2 a mass point, 2
  // and 5 their node indices or mass-point numbers, 7 the definition); a
  // deleted spring's record is zeroed. Reals by bit pattern.
  static constexpr hxint springdefwords = Spdw::words, springelemwords = Spdelemw::words, springwords = 14;
  std::span<const std::int64_t> springdefs, springelems, springs;
  // The beam section definitions 1..nbeamsections: beamsectionwords reals
  // each (by bit pattern).
  static constexpr hxint beamsectionwords = 110;
  hxint nbeamsections = 0;
  std::span<const std::int64_t> beamsections;
  // Word k (1..110) of beam section definition d; unset outside.
  double beamsection(hxint d, hxint k) const {
    if (d < 1 || d > nbeamsections || k < 1 || k > beamsectionwords) return -3.16e18;  // unset
    return std::bit_cast<double>(beamsections[static_cast<std::size_t>(beamsectionwords * (d - 1) + k - 1)]);
  }
  // The lists of the beam section definitions (an arbitrary section's
  // points and thicknesses), reals by bit pattern; word k (from 1) of them,
  // unset outside.
  std::span<const std::int64_t> beamsectiondata;
  double beamsectiondatum(hxint k) const {
    if (k < 1 || k > static_cast<hxint>(beamsectiondata.size())) return -3.16e18;  // unset
    return std::bit_cast<double>(beamsectiondata[static_cast<std::size_t>(k - 1)]);
  }
  // The chains of the beam and of the shell integration rules (ruleentries
  // reads them). Reals by bit pattern.
  std::span<const std::int64_t> beamrules, shellrules;
  // Word w (from 1) of a chain; 0 outside.
  static double ruleword(std::span<const std::int64_t> chain, hxint w) {
    return w >= 1 && w <= static_cast<hxint>(chain.size()) ? std::bit_cast<double>(chain[static_cast<std::size_t>(w - 1)]) : 0.0;
  }
  // The generated spot welds: spotweldwords reals each (by bit pattern):
  // the node index, the weld material and the two welded materials (0:
  // none).
  static constexpr hxint spotweldwords = 4;
  std::span<const std::int64_t> spotwelds;
  // The spot weld definitions of "spwd" (weldpropwords words each, reals by
  // bit pattern, the unset real where not given: word 4 the packed
  // constraint flags, 5 to 10 the normal and shear failure forces, their
  // exponents, the failure time and plastic strain, 11 the count of force
  // vectors filtered (an integer), 12 the filtering time window), the spot
  // welds of "spw" (weldwords words each: its first link, the count of its
  // links, its definition, 0 for none) and their links (weldlinkwords
  // words each: a node, its kind, 1 a node index and 2 a node number as
  // typed, and the next link, -1 after the last).
  static constexpr hxint weldpropwords = 12, weldwords = 3, weldlinkwords = 3;
  std::span<const std::int64_t> weldprops;
  std::span<const hxint> welds, weldlinks;
  hxint nwelds() const { return static_cast<hxint>(welds.size()) / weldwords; }
  // The nodes of spot weld i in the order of its links (a node index
  // positive, a node number as typed negative; a link of another kind ends
  // them), and its definition; no nodes for a weld without links.
  hxint weldnodes(hxint i, std::vector<hxint>& nodes) const;
  // The joints (jointwords words each: word 1 the kind, 1 to 6 the joint
  // kinds, 10 a shared constraint, 11 a spot weld; 2 to 17 the node indices
  // of its local nodes, 0 where unset, a shared constraint's packed to the
  // front; 18 and 19 the rotational and the translational constraint codes,
  // x 4, y 2, z 1; 20 a shared constraint's node count) and the penalty of
  // each (a real by bit pattern).
  static constexpr hxint jointwords = 20;
  std::span<const hxint> joints;
  std::span<const std::int64_t> jointpenalties;
  // The rigid elements of "rbe": two words an element number (its type, 1
  // RROD, 2 RBAR, 3 RTRPLT, 4 RBE2, 5 RBE3, 0 for a number not defined, and
  // the word of its data before its first word), and the data (node ends
  // of five words: the kind, 1 a node index and 2 the node nearest a point,
  // the index and the point's reals by bit pattern; packed freedom codes;
  // counts; an RBE3 group's weight a real by bit pattern).
  std::span<const hxint> rigidelems, rigiddata;
  // The words of rigiddata (from 1) at which the node ends of rigid element
  // e begin, in the order its card lists them (none for a number not
  // defined, nor for an end past the data).
  void rigidends(hxint e, std::vector<hxint>& at) const;
  // The rigid body merges of "rigbm": pairs of master and slave materials
  // (a pair of zeros: none).
  std::span<const hxint> rigidmerges;
  // The shell-to-solid groups of part sets: each group its shell and solid
  // material counts m and n, then the m shell and the n solid materials.
  std::span<const hxint> shelltosolid;
  // The volume definitions 1..: the kind of each (6 a box, 7 an adaptive
  // box, 8 a coarsening box, 11 an SPH box; other kinds are no boxes) and
  // volumewords reals each (by bit pattern): the minimum and the maximum
  // corner, then the kind's own words.
  static constexpr hxint volumewords = 18;
  std::span<const hxint> volumekinds;
  std::span<const std::int64_t> volumes;
  // The tied sets with a tie-break: tiebreakwords words each, the table
  // numbers of the master and of the slave node set and the plastic strain
  // of the break (a real by bit pattern).
  static constexpr hxint tiebreakwords = 3;
  std::span<const std::int64_t> tiebreaks;
  // The constraint equations of "mpce", one record after another: its
  // length in words (this word and the last included), the entry count, the
  // equation, the dependent node index and freedom (1 to 6), the kind of
  // its entries (1 node sets: the name packed in two words and the
  // freedom; 2 node lists: the node count m, m node indices, the freedom
  // and the weight), the entries, the constant. Reals by bit pattern.
  std::span<const std::int64_t> mpces;
  // The total masses of "tmm": four reals each (by bit pattern), the
  // material, the mass and two words of the density's making.
  std::span<const std::int64_t> totalmasses;
  // The constraint list: records of 10 words; a rigid body on a node set is
  // a record of kind 31 (word 1; word 2 its named node set) and two of kind
  // -1, holding from word 3 of the first and word 2 of the others the reals
  // (by bit pattern) cid, the centre of mass, the translational mass, lcid,
  // the six inertias, the translational and rotational velocities and the
  // rigid material.
  std::span<const std::int64_t> constraints;
  // The density-depth load of the "gravity" option: its materials, its
  // pairs of mass density and depth (reals by bit pattern), the gravity
  // acceleration and the loading direction.
  std::span<const hxint> densitymats;
  std::span<const std::int64_t> densitypairs;
  double densitygravity = 0.0;
  hxint densitydirection = 0;
  // The materials of the springback output ("spbk"), in order.
  std::span<const hxint> springbackparts;
  hxint fibrenodes = 0;                      // shell nodes tied to solid fibres (nodal conditions of kind 31)
  // The definitions of the sliding interfaces: interfacewords reals each (by
  // bit pattern; word 1 the LS-DYNA contact type, 0 when none was given),
  // and the chain of their part lists (reals by bit pattern: from word 1, a
  // record holds the word of the next record, 0 or less ending the chain,
  // the interface, the side (1 slave, 2 master), the count and the parts).
  static constexpr hxint interfacewords = 95;
  std::span<const std::int64_t> interfacedefs, interfaceparts;
  // Word w (1..95) of interface n's definition; 0 out of range.
  double interfaceword(hxint n, hxint w) const {
    if (n < 1 || w < 1 || w > interfacewords || n > static_cast<hxint>(interfacedefs.size()) / interfacewords) return 0.0;
    return std::bit_cast<double>(interfacedefs[static_cast<std::size_t>(interfacewords * (n - 1) + w - 1)]);
  }
  // The ABAQUS material tables (work array abaqmat: the rows of a table
  // from word p + 1 on, where the material's position word holds p), the
  // ABAQUS step pointers (by step sequence number from 1, the offset of the
  // step's record in the step data, -1 for a number never defined), the step
  // records and the output-request records, as the "abaqmats" and "abstep"
  // commands store them (analysis/options/abqstep.h). Reals by bit pattern.
  std::span<const std::int64_t> abqtables, abqstepptr, abqstepdata, abqrequests;
  // The records of the NASTRAN option cards (work array lcint, linked by
  // kind from the list heads of analysis/nastran/nastopts.h: word w of the
  // record at offset o is word o + w from 1). Word k, 0 out of range.
  std::span<const std::int64_t> nastcards;
  std::int64_t nastcardword(hxint k) const {
    return k >= 1 && k <= static_cast<hxint>(nastcards.size()) ? nastcards[static_cast<std::size_t>(k - 1)] : 0;
  }
  // The value tables of the ANSYS material command (work array ansystemp):
  // a property given as a table holds its position and count there. Reals
  // by bit pattern; word k (from 1), 0 out of range.
  std::span<const std::int64_t> ansytables;
  double ansytable(hxint k) const {
    return k >= 1 && k <= static_cast<hxint>(ansytables.size()) ? std::bit_cast<double>(ansytables[static_cast<std::size_t>(k - 1)])
                                                                : 0.0;
  }
  // The shell thicknesses measured at the merged nodes between the surface
  // pairs of "ssf" and "ssfi" (work array nodethick, one real per merged
  // number from 1; -1 where no such shell uses the number), and whether a
  // part built such shells: then a shell naming a surface pair takes its
  // corner thicknesses from here. Reals by bit pattern.
  std::span<const std::int64_t> nodethicks;
  bool pernodethick = false;
  // The measured thickness at merged number m; -1 out of range.
  double nodethickness(hxint m) const {
    return m >= 1 && m <= static_cast<hxint>(nodethicks.size()) ? std::bit_cast<double>(nodethicks[static_cast<std::size_t>(m - 1)])
                                                                 : -1.0;
  }
  // The material side lists (work array shmatang: the record at position s
  // holds in word s the position of the next one, in word s + 1 its count n
  // and from word s + 2 the n values; a composite's plies among them). Reals by bit pattern; word k (from 1), 0
  // out of range.
  std::span<const std::int64_t> matlists;
  double matlist(hxint k) const {
    return k >= 1 && k <= static_cast<hxint>(matlists.size()) ? std::bit_cast<double>(matlists[static_cast<std::size_t>(k - 1)])
                                                              : 0.0;
  }
  // What the flow and surface-mesh writers read besides (merge/mesh/flowview).
  Mergedflow flow;
  // The brick gate: the count of 8-node bricks that the dispatcher's brick
  // pre-pass leaves for the writer (0 in a view the dispatcher did not make).
  hxint brickgate = 0;
  bool tempprofiles = false;                 // temperature profiles were given ("tepro")
  bool temperatures = false;                 // temperatures were given ("temp", "te")
  bool velocities = false;                   // initial velocities were given (of nodes or of parts)
  // The translational velocity of the control phase's initial-velocity
  // state as it stands at the merge ("velo"): what a CFD step gives a part
  // without a velocity of its own.
  double ctlvelocity[3] = {};
  hxint lastnode = 0;                        // the highest merged number given (setting lastnode)
  double mergetol = 0.0;                     // the global tolerance of the merge's last tolerance command
  bool alltets = false;                      // "alltets" made five tetrahedra of every brick (records 5e - 4 to 5e)
  hxint waymoves = 0;                        // the work-space moves when the view was made

  // The tables of the NIKE-family and TOPAZ-family decks (merge/mesh/deckview):
  // the theta curves (thetawords words a curve: word 1 its count of points,
  // word 2 the word of its first (angle, thickness) pair in thetapoints),
  // the bulk nodes (bulkwords words each: the material, a word the writers
  // keep, the volume), the buoyancy definitions (buoywords reals each, word
  // 1 the word of lists before the definition's material list: its count,
  // then the materials) and the lamination blocks of the laminate
  // materials. Reals by bit pattern; integers as they are stored.
  static constexpr hxint thetawords = 16, bulkwords = 3, buoywords = 20;
  std::span<const std::int64_t> thetacurves, thetapoints, bulknodes, buoyancy, buoylists, lamination;
  hxint nbulknodes() const { return static_cast<hxint>(bulknodes.size()) / bulkwords; }

  hxint nparts() const { return static_cast<hxint>(parts.size()); }
  const Mergedpart& part(hxint p) const { return parts[static_cast<std::size_t>(p - 1)]; }
  // Bit k of bits; false for k out of range (a negative k, taken unsigned,
  // lies past every word).
  static bool bit(std::span<const std::uint64_t> bits, hxint k) {
    const auto u = static_cast<std::uint64_t>(k);
    const std::size_t w = u >> 6;
    return w < bits.size() && ((bits[w] >> (u & 63)) & 1u) != 0;
  }
  // The count of the standing bits from the first on that are all set
  // (nodes 1 to standingrun() all stand): a pass that asks turned of every
  // brick finds it once and hands it on.
  hxint standingrun() const {
    std::size_t w = 0;
    while (w < standing.size() && standing[w] == ~std::uint64_t{0}) ++w;
    hxint run = 64 * static_cast<hxint>(w);
    if (w < standing.size()) run += std::countr_one(standing[w]);
    return run;
  }
  // Whether brick record r, its layers exchanged or not (swapped), has them
  // the wrong way round by the measure of the gathering; known is false when
  // the view holds no measure that holds for its nodes (node indices), flat
  // true when the measure found no volume (then it is not turned).
  // Stand: the caller knows that the eight nodes stand (they are among the
  // first standingrun()), so that their bits need no look. (Inline: the
  // solid cards ask it of every brick.)
  bool turned(hxint record, const hxint nodes8[8], bool swapped, bool& known, bool& flat, bool stand = false) const {
    known = flat = false;
    const auto r = static_cast<std::uint64_t>(record) - 1;
    if (r >= brickorient.size()) return false;
    const std::uint8_t o = brickorient[static_cast<std::size_t>(r)];
    if ((o & orientknown) == 0) return false;
    if (!stand) {
      bool all = true;
      for (int q = 0; q < 8; ++q) all &= bit(standing, nodes8[q] - 1);
      if (!all) return false;
    }
    known = true;
    flat = (o & orientflat) != 0;
    return (o & (swapped ? orientswapturned : orientturned)) != 0;
  }
  // Whether brick record r is folded at a corner by the measure of the
  // gathering (where turned() found its measure known).
  bool folded(hxint record) const {
    const auto r = static_cast<std::uint64_t>(record) - 1;
    return r < brickorient.size() && (brickorient[static_cast<std::size_t>(r)] & orientfolded) != 0;
  }
  // The 8-node bricks from record first on, count of them, into out.
  void bricks8(hxint first, hxint count, Brick8* out) const;
  // Every 8-node brick record in file order, read in batches of 4096:
  // fn(record number, brick).
  template <class Fn>
  void forbricks8(Fn&& fn) const {
    constexpr hxint batch = 4096;
    std::vector<Brick8> recs(static_cast<std::size_t>(batch));
    const hxint total = counts.brick8recs;
    for (hxint r0 = 1; r0 <= total; r0 += batch) {
      const hxint k = total - r0 + 1 < batch ? total - r0 + 1 : batch;
      bricks8(r0, k, recs.data());
      for (hxint q = 0; q < k; ++q) fn(r0 + q, static_cast<const Brick8&>(recs[static_cast<std::size_t>(q)]));
    }
  }
  // The 4-node face records from record first on, count of them, into out
  // (17 words each, as face4 gives them); passes on several threads may
  // read at once.
  void faces4(hxint first, hxint count, hxint* out) const;
  // Record r (from 1) of the 20-node brick, 4-node face and nodal-condition
  // files, their words as the files' layouts name them (Br20w, Fc4w, Ncw in
  // core/scratchrec.h); out is left as it was for r out of range.
  // A 20- or 27-node brick that is inside out (the Jacobian at the centre
  // of its corners negative, collapsed corners and all) comes turned over, as
  // the decks write it and as its face conditions number its faces: its
  // layers exchanged with the centres of faces 1-2-3-4 and 5-6-7-8
  // (br20turn) and the flags of those two faces; turned tells whether it was.
  void brick20(hxint r, hxint out[29]) const;
  void brick20(hxint r, hxint out[29], bool& turned) const;
  // The record as stored, for a deck that turns its inside-out bricks in
  // an order of its own.
  void brick20stored(hxint r, hxint out[29]) const;
  // The 20-node brick records from record first on, count of them, as
  // stored, into out (29 words each); passes on several threads may read
  // at once.
  void bricks20(hxint first, hxint count, hxint* out) const;
  // The 8-node face records from record first on, count of them, as stored,
  // in one read (26 words each).
  void faces8(hxint first, hxint count, hxint* out) const;
  void face4(hxint r, hxint out[17]) const;
  // Record r (from 1) of the 8-node face file (26 words, Fc8w); out is left
  // as it was for r out of range.
  void face8(hxint r, hxint out[26]) const;
  void nodecond(hxint r, hxint out[10]) const;
  // Record r (from 1) of the 2-node beam file: its 27 words and the group of
  // three after them (words 26 to 30 the element's own section values);
  // zeros for r out of range.
  void beam2(hxint r, hxint out[30]) const;
  // Record r (from 1) of the 3-node beam file: its 28 words (the middle
  // node in word 2, the words after it those of a 2-node beam one on) and
  // the group of three; zeros for r out of range.
  void beam3(hxint r, hxint out[31]) const;
  // Checked builds: aborts when the work space moved since the view was made.
  void check() const;
};

// The velocity at point x of a body moving with the velocity w of a part
// (translation, a point on the axis, the rotation vector): translation +
// rotation x (x - point); an unset coordinate (3.16e18) of x or of the
// point counts as 0.
void rigidvelocity(const double w[9], const double x[3], double v[3]);

}  // namespace hx
