// Index progressions: one list of reduced indices per direction, standing
// for the volumes between consecutive entries, the faces at entries marked
// negative, and in special forms edges and points. 0 separates groups.
#pragma once

#include <vector>

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

inline constexpr hxint maxprogentries = 608;

struct Progtab {
  hxint n[3] = {};                        // entries per direction
  hxint list[3][maxprogentries] = {};     // the i, j and k lists
};
// The progression of the command being parsed.
namespace part {
inline Progtab progtab;  // the mutable instance: part/ only
}
inline const Progtab& progtab = part::progtab;

// The entered copy (as last read) and the last-used copy (as last read or
// shifted) for repeated commands.
struct Progsave {
  Progtab entered;
  Progtab lastused;
};
namespace part {
inline Progsave progsave;  // the mutable instance: part/ only
}
inline const Progsave& progsave = part::progsave;

// Reads the progression of the command being parsed, or for a repeated
// command ("+", "+o" in the repeat word) shifts the saved one. status 0
// read; non-zero on end of input or an error (reported here).
void readprog(hxint& status);
// The offset or switch step of a repeated progression; status 1 when it is
// abandoned or the shift leaves the part (reported here).
void progoffset(hxint& status);
// count: position of the last non-zero entry among all the list's slots;
// status 1 when an entry's magnitude exceeds nred.
void progrange(hxint& count, const hxint* list, hxint nred, hxint& status);
// The shape of the current progression (0 or 1 each).
void progkind(hxint& points, hxint& edges, hxint& faces, hxint& volumes);
// Number of regions of the current progression.
void progcount(hxint& count);
// Records the current progression's regions: one record of the list with
// nwords data words (the region in the region words of the record buffer)
// per region. before counts the regions stored for this command (0 for a new
// one: the store is told first that the command has a progression).
void progstore(Plist list, hxint nwords, hxint& before);
// The regions of the current progression, in the order of storing: each one
// in words 1-6 of a box (minimum i, j, k, maximum i, j, k).
struct Progregion {
  hxint box[6];
};
// Expands the current progression into its regions, in the order of storing
// (normalising the lists as storing does).
void progregions(std::vector<Progregion>& regions);

// -1 when the box (i, j, k) to (i+di, j+dj, k+dk), extents 0 or 1, lies in
// the progression given by the lists; 0 otherwise. Mode 1 nodes, 2 cells,
// other modes cell faces and edges.
hxint inprog(hxint mode, hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk,
             const hxint* il, hxint ni, const hxint* jl, hxint nj, const hxint* kl, hxint nk);
hxint inprog2(hxint mode, hxint i, hxint j, hxint di, hxint dj, const hxint* il, hxint ni,
              const hxint* jl, hxint nj);

// Writes a progression list as text: the full index of each entry (negative
// for a face entry), "0" for a break, then ";"; "*" in the last column when
// it does not fit in width columns. pos is the last column written.
// full is the direction's full index list (idxtab.red[d]).
void progtext(const hxint* full, const hxint* list, hxint count, char* text, hxint width,
              hxint& pos);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void progressionreset();

}  // namespace hx
