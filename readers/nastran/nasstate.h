// The state of the NASTRAN reader from its OPEN to its END: the parsed
// entries, the part options, the first pass's counts, the triple table of
// the part's materials, the deck's coordinate systems, the node data of the
// first build, and the lists the sweeps of a build share; and the reading
// discipline every sweep follows over the parsed entries.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "core/wacounted.h"
#include "readers/frame/idmaps.h"
#include "readers/frame/readframe.h"
#include "readers/frame/unheld.h"
#include "readers/nastran/nasbulk.h"
#include "readers/nastran/nascase.h"

namespace hx {

// The counts of the first pass.
struct Nascounts {
  hxint grids = 0, defcp = 0, defcd = 0, defps = 0;
  hxint hexa8 = 0, shells = 0, beams = 0, beamprops = 0, shells8 = 0, layers = 0;
  hxint hexa20 = 0, springprops = 0, springs = 0, celas2 = 0, rbe2 = 0, rbe2nodes = 0;
  hxint hexa27 = 0, penta6 = 0, tetra4 = 0, pyram5 = 0, penta15 = 0, tetra10 = 0, pyram13 = 0;
  hxint shells9 = 0;  // quadrilaterals of nine grids (CQUAD9, CQUAD), beside shells8
  hxint partial = 0;  // quadratic elements of some mid-side grids blank
};

// A coordinate system of the deck, by its number: kind 0 none, 1-3 CORD1R,
// CORD1S, CORD1C (on three grids), 4-6 CORD2R, CORD2S, CORD2C (three points
// in a reference system); negative once resolved, when w holds the unit x,
// y and z axes and the origin. rid: the reference system still to apply.
struct Nassys {
  hxint kind = 0;
  double w[12] = {};
  hxint grid[3] = {};
  hxint rid = 0;
  hxint line = 0;  // the line of its entry
  // Looked up by a grid, an element, a load, a material or another system:
  // one nothing names is told of as not read.
  mutable bool named = false;
  bool resolved() const { return kind < 0 && rid == 0; }
  bool curvilinear() const { return kind == -2 || kind == -3 || kind == -5 || kind == -6; }
};

// The deck's systems by their numbers, the defined ones alone, so that no
// number sizes a table: a number up to the highest defined that names
// none is that of a blank system (kind 0), one beyond it or below 1 names
// nothing.
class Nassystems {
 public:
  // System c, made blank when the deck has none of that number.
  Nassys& define(hxint c) {
    last_ = std::max(last_, c);
    return map_[c];
  }
  const Nassys* at(hxint c) const {
    static const Nassys blank{};
    if (c < 1 || c > last_) return nullptr;
    const auto it = map_.find(c);
    if (it == map_.end()) return &blank;
    it->second.named = true;
    return &it->second;
  }
  // The defined systems in the order of their numbers.
  auto begin() { return map_.begin(); }
  auto end() { return map_.end(); }

 private:
  Wamap<hxint, Nassys> map_;
  hxint last_ = 0;
};

// The property kind codes of the triples.
namespace naspk {
inline constexpr hxint beam = 1, bar = 2, tube = 3, rod = 4, bend = 5, shell = 6, shear = 7, solid = 8;
}

// The bound of the messages of one kind a build (or a pass) prints, the
// rest counted: the first pass prints its first naswarnmax errors, a sweep
// its warnings while their count so far is at most naswarnmax.
inline constexpr hxint naswarnmax = 10;
// The messages of each kind printed at most: the errors counted first,
// the warnings counted after the test.
inline constexpr hxint naserrshown = naswarnmax, naswarnshown = naswarnmax + 1;

// A count by entry name (packed): the entries, and a count of something
// of theirs.
using Nascount = Rdcount<std::int64_t>;
// What a read passes over of what the deck holds, and what it makes of
// what the deck leaves out, named in one warning at the end of the read.
struct Nasleft {
  std::vector<Nascount> entries;  // the entries of names the reader does not take
  std::vector<Nascount> longer;   // gmsh's longer forms read as ours: the entries, and their grids not read
  std::vector<Nascount> made;     // a build's elements of mid-sides left blank: the entries, and the mid-sides made
  std::vector<Nascount> centres;  // a build's 9-node shells read in their 8-node form
  // A build's solids whose mid-side grids are not in the entry's order:
  // placed at the edges they lie at, or lying at no one edge's middle each.
  std::vector<Nascount> placed, unplaced;
  // A build's PLOAD4 faces: on shells of corner pressures that differ (kept
  // at the corners), on solid faces so (taken as their mean), on solids
  // where G1 and G34 name no one face, and on elements of
  // no face or on ids of no element; and the PLOAD4 faces along a direction
  // given other than the face's normal (CID and N, or an edge's load), left out.
  hxint pload4corners = 0, pload4means = 0, pload4faces = 0, pload4others = 0, pload4dirs = 0;
  // A build's grids whose PS is given in a CD the deck does not define, and
  // the first such system; its grids of a CD and no PS.
  hxint cdnone = 0, cdnonesys = 0, cdfree = 0;
  // The solid properties whose material system (CORDM) is curvilinear, or
  // one the deck does not define, not read (the build that made their
  // materials).
  hxint cordmcurved = 0, cordmnone = 0;
  // The material ids of PSHELL entries beside their own (MID2, MID3, MID4)
  // and of PCOMP plies that name no material a material entry filled, and
  // the first of them (the first build's).
  hxint midnone = 0, midnonefirst = 0;
  void entry(std::int64_t name) { add(entries, name, 0); }
  static void add(std::vector<Nascount>& v, std::int64_t name, hxint items);
};

struct Nasstate {
  Nasbulk bulk;
  Nascase casectl;  // the case control before the bulk data
  std::string name;
  bool exclude = false, cvtab = false;
  Nascounts counts;
  hxint matbase = 0;                // the materials before this part
  std::vector<Idtriple> triples;    // the part's materials: position p is material matbase + p
  // The position of the triple of each (property id, kind) an element
  // named: an element's lookup finds the same entry again.
  std::unordered_map<hxint, hxint> elemtriples;
  Nassystems systems;
  hxint exclrecord = 0;             // the part's excluded-part record (0: none)
  // The node data of the first build, by node index (from 0).
  bool built = false;
  Wavector<double> x, y, z;
  Wavector<hxint> code, cp, cd;
  Pairtable pairs;                  // (GRID id, node index from 1), sorted
  // The grids of gmsh's longer forms that their elements are not read with
  // (a wedge's and a pyramid's face centres), and of them those no element
  // holds otherwise, sorted: the build leaves those out of its nodes.
  Rdunheld unreadgrids;
  std::vector<hxint> dropgrids;
  hxint lastmat = 0;                // the last material number in use
  std::vector<Idpair> sectpairs;    // (property id, kind code) of each beam section made
  std::vector<hxint> pelas;         // the PELAS ids in the order made
  hxint sectbase = 0, springbase = 0;  // the beam sections and spring materials before the part
  hxint celas2mats = 0;             // the spring materials CELAS2 entries made
  hxint weldbase = 0, welddefs = 0;    // the spot-weld definitions before the part, and its own
  std::vector<hxint> weldcodes;     // the constraint code of each of its definitions
  // The thickness of each shell property (PSHELL's T, PSHEAR's, PCOMP's
  // plies' total) by the material of its elements.
  std::unordered_map<hxint, double> shellthick;
  std::vector<hxint> loadsets;      // the load set ids of the forces and moments, in order met
  // The property entries of names the reader does not take (PBARL ...), by
  // their ids: what an element of that property is told it has.
  std::unordered_map<hxint, std::int64_t> propsleft;
  // What a build's sweeps share.
  Wavector<Idpair> elems;           // (element id, 8 x number + category)
  Wavector<hxint> shellnodes;       // four nodes a linear shell of the build
  hxint shell0 = 0;                 // the shells before the build's element sweep
  Wavector<hxint> shell8nodes;      // eight nodes a quadratic shell of the build
  hxint shell80 = 0;                // the quadratic shells before the build's element sweep
  hxint warnings = 0;               // elements without a usable property
  hxint disasm = 0;                 // continuations no handler took, of the pass or the build
  hxint nnode0 = 0;                 // the mesh's nodes before the build
  hxint centres = 0;                // the centre nodes the build made (rdcentres), after the grids
  hxint lsys0 = 0;                  // the local systems before the build's nodes
  Nasleft left;
  bool nine = false;                // the 9-node shells read as such (not in their 8-node form)
  // The nodes the build made for mid-side grids its elements leave blank,
  // numbered after its grids: their coordinates; and the node at the middle
  // of each edge (by its corners' node indices) that an element gives or
  // the build made.
  Wavector<double> madex, madey, madez;
  std::unordered_map<std::uint64_t, hxint> edgemids;
};
namespace readers {
inline Nasstate nasstate;  // the mutable instance: readers/ only
}

// The per-run reset (registered at start-up by readers/hooks).
void nasstatereset();

// Line l of the deck (as its records count the lines of all its files) in
// a message: its line in its own file, right-aligned in width columns (0:
// as it stands), and the file's name when the deck includes it.
std::string nasline(hxint l, int width = 0);

// The node index (from 1) of a GRID id, 0 when the deck has no such GRID.
inline hxint nasgrid(hxint id) { return readers::nasstate.pairs.find(id); }

// A sweep over the parsed entries: the entries of the names it handles one
// by one (the others passed over with their continuations), a
// continuation that no handler took warned of and passed over.
class Nassweep {
 public:
  // Every entry (no names), or those of the names.
  explicit Nassweep(std::initializer_list<std::string_view> names = {});
  // The next entry into e: true, or false at the end of the entries.
  bool next();
  // The entry's next continuation into c: false (nothing taken) when the
  // next record is not one.
  bool more(Nasentry& c) {
    if (readers::nasstate.bulk.peek() != 0) return false;
    (void)readers::nasstate.bulk.next(c);
    return true;
  }
  // The rest of the entry's continuations passed over without a warning.
  void skiprest() { readers::nasstate.bulk.skiprest(); }
  bool is(std::int64_t word) const { return e.name == word; }
  Nasentry e;

 private:
  std::vector<std::int64_t> names_;
};

// The warning of a continuation of entry e, at line, that its handler
// left, printed while the pass's or the build's count of them is at most
// naswarnmax; the line of their count, when some were not printed.
void nasdisasmwarn(const Nasentry& e, hxint line);
void nasdisasmcount();

// Whether fields from..to (from 1) of an entry hold the kinds of a rule:
// "I" integer, "R" real, "T" text, "N" anything but a real, "IR" either;
// a trailing "-" allows a blank. The kinds made by incrementing a blank
// field satisfy none.
bool nasrule(const Nasentry& e, int from, int to, std::string_view rule);
// An integer field holding at least lo.
inline bool nasid(const Nasentry& e, int k, hxint lo = 1) {
  return e.is(k, naskind::integer) && e.ival[k - 1] >= lo;
}

}  // namespace hx
