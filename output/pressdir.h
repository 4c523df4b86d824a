// The direction of a pressure face, one for every deck. The model's rule is
// the keyword deck's: a positive pressure acts against the normal of the
// face's corners in their order (the right-hand rule), the order of the
// face's indices or as "orpt" turned it. A deck that names a face by its
// element, whose positive pressure pushes into the element whatever the
// order, takes the value times pressuresign; one that names the face by
// its corners under the opposite rule (the pressure along their normal)
// writes them turned. A shell's face is the shell itself, whose side the
// decks tell by the normal of its corners as they write it (the right-hand
// rule), each in its own convention: a positive pressure along that normal
// (NASTRAN's PLOAD4, ABAQUS's P, ANSYS's face 1) or against it (the face of
// an EXODUS II side set or of a neutral file's packet); Shellsides tells
// whether the face's corners run round the shell the way it is written.
// A deck that gives a face one pressure where its corners' differ writes
// their mean and says so, in one warning of every deck (cornermeanwarn).
#pragma once

#include <string_view>
#include <vector>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/types.h"

namespace hx {

// 1 where the corners (node indices, of a face of brick record brick: of
// the 20-node file when quadratic, else of the 8-node one) run round the
// normal out of the brick, so that a positive pressure of the model pushes
// into it; -1 where they run round the normal into it; 1 for a face of no
// brick (a shell's, or one of no area).
int pressuresign(const Mergedmesh& mesh, const hxint corners[4], hxint brick, bool quadratic);
// The same of a brick whose eight corners (node indices) the writer read.
int pressuresign(const Mergedmesh& mesh, const hxint corners[4], const hxint bricknodes[8]);
// The sides of the shells of the face files by their ordinal (from 1, as
// a face condition's element word names one: the records of a material
// and of a kind word not negative, the shells the decks write): the normal
// of each shell's corners in its record's order, which the decks write,
// found for every shell in one pass over its file on the first look.
class Shellsides {
 public:
  explicit Shellsides(const Mergedmesh& mesh) : mesh_(mesh) {}
  // The side of a face on shell s of the 8-node face file (eight) or the
  // 4-node one: 1 where its corners (node indices; a triangle's fourth 0
  // or its third) run round the shell's normal, -1 the other way; 1 for no
  // such shell, or a face or a shell of no area.
  int sign(const hxint corners[4], hxint s, bool eight);

 private:
  const Mergedmesh& mesh_;
  std::vector<float> normals_[2];  // three a shell, by ordinal from 1 (the first three unused)
  bool read_[2] = {false, false};
};
// A pressure p times sign: a zero and the unset value as they are.
inline double signedpressure(double p, int sign) { return sign < 0 && p != 0.0 && p != unsetreal ? -p : p; }
// Says of n pressure faces (none: nothing) whose corner pressures differ
// that the deck gives each one pressure, their mean: " warning - the
// corner pressures of 2 pressure faces, which differ, written as their
// mean: " and why, in the deck's words ("a *DLOAD takes one pressure a
// face").
void cornermeanwarn(hxint n, std::string_view why);

}  // namespace hx
