// The interface topology of TASCLIB in the GRD file: the section of the
// interface node pairs, face pairs and block-off pointers (and of the
// padding boxes of the global grid) written from the named INTEGER arrays
// (tastopowrite); TWINTF trims the interface arrays to what they hold, has
// the section written and releases them; tasintsize makes them beforehand
// with room for a known number of interfaces, nodes and faces.
#pragma once

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The section to the file: 0, or -1 (the failure reported).
[[nodiscard]] hxint tastopowrite(Tasdb& db, Outfile& f, const char* kind);
[[nodiscard]] hxint TWINTF(Tasdb& db);
[[nodiscard]] hxint tasintsize(Tasdb& db, hxint nint, hxint nnod, hxint nfac);

// The interface arrays' messages of a failed allocation or growth (part:
// "node pointers", "nodes", "face pointers", "faces", "block-off
// pointers").
std::string tasnospace(const char* part, bool grow);
// An INTEGER array of that name given room for at least cols columns of
// rows words (a pointer array) or words words (rows 1): made, or grown
// keeping its contents; tasalloc's code.
[[nodiscard]] hxint tasensure(Tasdb& db, const char* name, hxint rows, hxint cols, hxint& pos, bool& grew);

}  // namespace hx
