// The face sets of a part ("fset", "fseti": part list 43), in the two
// passes of the node sets: the element faces of each command's face region
// (and the transition faces in it) gathered into the command's temporary
// face set while the part is built, then combined with the named set by
// the command's operator ("-", "and", "or", "=") after the part.
//
// A member is a face of a shell (kinds 1 and 3, key 2 x shell + side bit)
// or of a brick (kinds 2 and 4, key 8 x brick + local face number, and the
// key of the brick on the other side as a second key), with its node list
// in the face's corner order, turned by the "orpt" mode of the command.
#pragma once

#include "core/types.h"

namespace hx {

// The faces of every record into its temporary set; ntrans the records of
// the part's transition face file.
void fsetcollect(hxint ntrans);
// The faces of the transition face file (n records) that each record's
// face region takes (in its plane, overlapping it where it runs): a
// solid's face by its element and face number, a shell's by its element
// and its turn by the record's orientation.
void fsettrans(hxint n);
// The set operators of the part's commands, each on the first record of
// its command; the temporary sets emptied.
void fsetapply();

}  // namespace hx
