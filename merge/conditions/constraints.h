// Multiple point constraints, rigid bodies of node sets and constraint
// equations: "mpc", "rigid" and "mpcinfo" of every phase, "mpce" of the
// merge phase. The deck writers read them back.
//
// The constraint list (work array nodecond, 120) is a sequence of 10-word
// units. An "mpc" unit: 30, the node set's number, the flags dx, dy, dz,
// rx, ry, rz (1 named, else 0), the set id (0 none), the set's name. A
// rigid body: three units, 31 and the node set's number, then the reals
// (bits) cid, the centre of mass, the translational mass, lcid, ixx, ixy;
// -1, ixz, iyy, iyz, izz, the translational velocity, the rotational
// velocity's x and y; -1, its z, the rigid material, zeros, the set's name.
// The name (packed in one word) rules: the set is the one of that name when
// the deck is written (constraintnset), the number that of the set it named
// when given (0 when none did). A unit of a mesh reader has no name (0).
//
// The constraint equations (work array mpcerec) follow one another, each:
// its length L (this word and the last included), the term count, the
// equation id, the dependent node (a row of the merged node table), its
// freedom (1-6), the kind of its terms (1 node sets, 2 node lists), the
// terms, the constant term (a real). A node-set term is 3 words: the set's
// name packed in one word, 0, the freedom; a node-list term n + 3: n, the n
// rows, the freedom and the weight (a real).
#pragma once

#include <functional>

#include "core/types.h"

namespace hx {

void mpccmd();    // "mpc"
void rigidcmd();  // "rigid"
void mpclist();   // "mpcinfo"

// "mpce": the equation read and stored (status 0) or not (1). A dependent
// node given by a point is a new node for the caller to add at (x, y, z)
// with the constraint code returned (0 or more; -1 the dependent node is a
// merged node, -2 a point mass's).
void mpcecmd(double& x, double& y, double& z, hxint& code, hxint& status);

// Every node an equation's terms name, equation by equation and term by
// term: f(the dependent node's row, the term node's row). A node-set term
// gives each member of its set (a set named twice, twice); a missing set
// gives none.
void mpceterms(const std::function<void(hxint dep, hxint row)>& f);

}  // namespace hx
