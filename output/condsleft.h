// What a deck leaves out of the model: the records of every kind of the
// table of record kinds (core/reckinds.h) that the model holds and that
// the code's descriptor does not declare its deck writes
// (Codedesc::writes), counted in one pass over each record file and named
// in one warning after the writer, as the elements a deck leaves out are,
// so that no deck loses a condition without a word.
#pragma once

#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/mergedmesh.h"

namespace hx {

// The kind of record of a face condition of code k (the condition codes
// of the face files: pressures -1, the sliding interfaces' segments ...);
// Rec::otherfaces for a code of no kind of its own.
Rec facerec(hxint k);
// The kind of record of a nodal condition of code k (the condition codes
// of the nodal file: forces 1 ...); Rec::end for a record of no kind of its
// own (a temperature, an interface node, the second record of a
// rigid-body load), Rec::othernodal for a code of no kind.
Rec noderec(hxint k);

// The records of the kinds in left that the model holds, by kind with
// their counts ("4 pressure faces and 1 nodal force"); "" for none. A part
// kind (the pressures on shells, the face sets of shells, the sets without
// a label) is counted apart only where its whole kind is not in left. The
// nodal records of the kinds in rot are counted at the nodes that no shell
// or beam holds only (Codedesc::writesrot); the face records of the kinds
// in pieces that the pieces of their part carry (Fc4w::piece) are not
// counted (Codedesc::writespieces), nor the temperature of a part that the
// part build gave its nodes where temperatures are not in left: the deck
// holds it as their nodal temperatures.
std::string condsheld(const Mergedmesh& mesh, Recset left, Recset rot = {}, Recset pieces = {});

// The temperatures of the parts by their node ranges, for telling a
// temperature that "te" gave from a part's own: the part build gives every
// node of a part with temperatures a record of no set id, at the part's
// own temperature where no "te" gave it another.
struct Parttemps {
  std::vector<hxint> firsts;  // the parts' first node indices, ascending
  std::vector<const Mergedpart*> parts;
  explicit Parttemps(const Mergedmesh& mesh);
  // The part whose own temperature nodal temperature record rec (kind 30,
  // of no set id) holds at one of its nodes; nullptr for a condition of
  // "te": its node in no part, or its value not its part's.
  const Mergedpart* owner(const hxint rec[10]) const;
  bool tecondition(const hxint rec[10]) const { return owner(rec) == nullptr; }
};

// After the writer of a deck: " warning - the DECK deck has no card for
// ...: left out", naming the records of the kinds its code does not write
// (every kind not in Codedesc::writes) that the model holds; nothing when
// it holds none. A list longer than a line goes on in lines that continue
// the warning.
void condsleftwarn(const Mergedmesh& mesh, const Codedesc& desc);

// After the writer of a deck that does not add the offsets of "offset" to
// its node and element numbers (no Cap::idoffsets: it numbers them from 1,
// the DYNA3D, NIKE and TOPAZ decks by the format's rule, or lists none):
// " warning - the DECK deck numbers its nodes and elements from 1: the
// offsets of their numbers (offset) are left out", where an offset of
// nodes or of an element kind is given.
void offsetsleftwarn(const Codedesc& desc);

}  // namespace hx
