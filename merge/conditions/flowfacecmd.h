// "cfc" at the merge prompt: a flow boundary condition with an identifier
// of 8 characters on faces of 8-node bricks: the faces of listed bricks by
// face code ("lb1" to "lb6"), the brick faces of a face set, or the faces
// with at least m corners within a tolerance of a surface. Every face
// chosen becomes one 4-node face record of kind fc4flowbc (word 5), its
// corner rows in words 1-4, the option's code in word 6 and its values in
// words 7-9 (reals, 0 where the option reads fewer), the identifier packed
// in word 10, the brick's number and the face (1 to 6, as the face codes
// number them) in words 16 and 17; the flow writers read them.
//
// Options and codes: "fv" 1, "ft" 2, "fsp" 3, "ol" 4, "il" 5, "wall" 6,
// "ufl" 7, "vfl" 8, "wfl" 9, "tfl" 10, "spf" 11, "ob" 12.
#pragma once

namespace hx {

// " CFC identifier:", " command option:" and its values, " face selection
// option:" and the selection. An error ends the command; the faces of the
// element lists taken before it stay written.
void cfccmd();

}  // namespace hx
