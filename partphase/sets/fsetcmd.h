// "fset" at the merge prompt: a named face set of the merged mesh filled
// or edited by a set operator and a selection: lists of element numbers by
// face code ("ls", "lb1" to "lb6", "qs", "qb1" to "qb6"; an offset may
// shift them), another face set, or the faces with at least q distinct
// corners near a surface. Each face added is normalised and oriented by
// the "orpt" setting first (faceorient) and stored with its node rows;
// shells take the key 2 x shell + side (1 when turned over), brick faces 8
// x brick + face. Operators: "=", "or" ("U", "u"), "and" ("^", "&"), "-".
#pragma once

#include "core/faces.h"
#include "core/types.h"
#include "core/vec3.h"
#include "partphase/sets/setscan.h"

namespace hx {

// The corners, mid-sides and centres of the faces 1 to 6 of a brick, as the
// face codes "lb1" to "lb6" number them: core/faces.h (brickwordcorners).

// The face code of a selection word, compared on its first 3 characters:
// 0 "ls", 1 to 6 "lb1" to "lb6", 7 "qs", 8 to 13 "qb1" to "qb6"; -1 for
// any other word.
int fsetfacecode(const char w[8]);

// Reads the command and changes the set.
void fsetcmd();

// A face's node words (4 corners, or 4 corners and 4 mid-side nodes when
// count is 8) normalised and oriented in place; corners compared, and
// their coordinates taken, by representative row. A triangle's repeated
// corner moves to places 3 and 4; mode 2 turns the face over, 0 leaves
// it, +1 and -1 turn it as the shell builders do when its normal faces
// away from (towards) the point. Returns the distinct corners: below 3
// (two corners, or two opposite ones repeated) the face is degenerate and
// left as it was; reversed tells whether it was turned.
hxint faceorient(hxint* words, hxint count, const Setmesh& m, double mode, Vec3 point, bool& reversed);

}  // namespace hx
