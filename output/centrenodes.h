// The nodes that no element of a deck holds, left out of it: the centre
// nodes of the triquadratic elements that a deck takes in a lower form
// (Cap::brick20form: a 27-node brick written as a 20-node one, a 9-node
// shell as an 8-node one), of those a deck of 27-node bricks (and 9-node
// shells) writes so where they collapsed (Cap::hex27form, Cap::tet10form,
// Cap::shell9form: a wedge, pyramid or tetrahedron of 15, 13 or 10 nodes,
// a 6-node triangle) or where their material's element type has no 27-node
// form (attachpartial), the nodes of the bricks collapsed to pyramids that
// a deck leaves out (Cap::nopyramids), and those of every other element a
// deck leaves out: of a kind it takes in no form (Cap::linearsolids,
// linearshells, solidsonly, shellsonly, shellsbutsolids, noshells8,
// nobeams: the bricks, shells,
// beams its writer or the dispatcher says it leaves out) or of a shape it
// has no element for (a shell collapsed to a line, a collapsed brick, by the
// rule its code attaches: attachshapeleft). The dispatcher makes the
// writer's view without them: the merged numbers closed up over the nodes
// that no element of the deck holds, so that the deck numbers no node that
// none of its elements uses and none of its elements names a node it
// lacks; a condition on such a node is left out with it (the writers pass
// over a node outside the mesh) and counted, a face condition on an element
// of a kind the deck leaves out whole, or on an element it leaves out one by
// one (a pyramid, a collapsed brick or shell of its rule), but a sliding
// interface's segment, goes with the element and is counted, and one
// warning after the
// writer says how many elements lost their centre nodes (and another how
// many are written in a lower form while their centres stay, held by the
// deck's other elements or conditions), another how many
// pyramids are not in the deck and the nodes that went with them, another
// how many collapsed elements of no form of the deck, another how many
// nodes went with the other elements left out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "core/brickshape.h"
#include "core/codetable.h"
#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// The kinds of element.
enum class Leftkind { brick8, brick20, shell4, shell8, beam2, beam3 };

// The face conditions of one kind (Fc4w::mat's code) that lie on the
// elements of one kind the deck leaves out (whole, or one by one).
struct Faceleft {
  hxint kind = 0;
  Leftkind on = Leftkind::brick8;
  hxint count = 0;
};

struct Centreless {
  std::vector<hxint> mergeds;  // by node index: the deck's merged number, 0 for a node left out
  std::vector<hxint> firsts;   // by the deck's merged number: its first node index
  std::vector<std::int64_t> thicks;  // the measured shell thicknesses by the deck's merged number
  hxint nmerged = 0;
  // The elements whose centre nodes are left out, by the form they are
  // written in: 20-node bricks, 15-node wedges, 13-node pyramids, 10-node
  // tetrahedra, 8-node shells, 6-node triangles.
  hxint lost[6] = {};
  // Those written so whose centre nodes the deck keeps, as nodes of its
  // other elements (a 9-node shell on a 27-node brick's face).
  hxint kept[6] = {};
  hxint nodes = 0;               // the centre nodes left out
  hxint conds = 0;               // the nodal conditions on them
  hxint pyramids = 0;            // the bricks collapsed to pyramids that the deck leaves out
  hxint gonenodes = 0;           // their nodes left out (but the centres counted above)
  hxint goneconds = 0;           // the nodal conditions on those
  hxint shapeleft[2] = {};       // the bricks and the shells of a shape the deck has no element for
  hxint beamsleft = 0;           // the beams its rule leaves out
  std::string_view beamswhy = {};  // and why, as the rule's code says it
  std::string_view shapewhy = {};  // why the elements of its shapes above have no element, where its code says it
  hxint beams3left = 0;          // the 3-node beams of a deck that takes 2-node ones only
  hxint leftnodes = 0;           // the nodes of the other elements left out (but those above)
  hxint leftconds = 0;           // the nodal conditions on those
  std::vector<Faceleft> facesleft = {};  // the face conditions that went with the elements left out
};

// The elements a code's rule judges, and the rule: whether the deck leaves
// out the element of that kind, its record (from 1, in its kind's file),
// its corners (8 of a brick, 4 of a shell, 2 of a beam) as merged numbers
// at the coordinates of xyz; asked of a brick or a shell of collapsed
// corners only (a shape the deck may have no element for), of every beam
// (its data, a section, may be one the deck has no card for). A code whose
// writer leaves out elements so attaches the rule its writer follows
// (output/hooks), with the kinds it judges (no other is asked).
struct Leftelem {
  const Mergedmesh& mesh;
  Leftkind kind;
  hxint record;
  const hxint* corners;
  const Nodexyz& xyz;
  bool flat;  // every node of the mesh in z = 0 (within the zero tolerance): a deck may be two-dimensional
};
using Leftrule = bool (*)(const Leftelem& e);
// why: the words that say why the deck has no element for the beams its
// rule leaves out (the beams it writes), said after the warning that counts
// them; shapewhy: those of the bricks and shells it leaves out, where their
// shape alone does not say it.
void attachleftrule(Outcode c, Leftrule f, std::initializer_list<Leftkind> kinds, std::string_view why = {},
                    std::string_view shapewhy = {});

// The rule a code attaches, asked of single shells of collapsed corners
// after the writer (the deck check): whether the deck left the shell of
// that kind out, its record and corners as merged numbers; false for a code
// of no rule for the kind. The coordinates its rule reads are made at the
// first question.
class Shellrule {
 public:
  Shellrule(const Mergedmesh& mesh, const Codedesc& desc);
  bool leaves(Leftkind kind, hxint record, const hxint corners[4]);

 private:
  const Mergedmesh& mesh_;
  Leftrule rule_ = nullptr;
  unsigned kinds_ = 0;
  std::vector<hxint> table_;
  std::span<const hxint> slots_;
  bool made_ = false, flat_ = false;
};

// Whether a deck of Cap::hex27form writes the 27-node bricks of material
// mat of eight distinct corners in their 20-node form, where it writes
// those of other materials whole (its element types differ by material);
// attached at start-up to such a code (output/hooks).
using Partialfn = bool (*)(const Mergedmesh& mesh, hxint mat);
void attachpartial(Outcode c, Partialfn f);

// The nodes of the mesh's 27-node bricks and 9-node shells, of its
// pyramids and of the other elements the deck leaves out, that no element
// of the deck holds, as the code writes them (Cap::brick20form: in their
// lower forms; Cap::hex27form, with Cap::shell9form: whole where they keep
// their shapes; Cap::tet10form: whole but a tetrahedron; Cap::nopyramids: a
// pyramid not at all; the kinds and shapes it takes no form of not at all);
// nodes, gonenodes and leftnodes 0 when there are none or the code is of no
// such kind (nothing else is filled then, but the elements left out).
Centreless centreless(const Mergedmesh& mesh, const Codedesc& desc);
// The view without them: its numbers are c's (c lives while the view does).
void centrelessview(Mergedmesh& view, const Centreless& c);
// After the writer: the one warning, unless the deck failed.
void centrelesswarn(const Codedesc& desc, const Centreless& c);

}  // namespace hx
