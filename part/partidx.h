// Part index lists and reduced indices.
//
// A block-type part is a grid of full indices i, j, k; the part command lists
// per direction the full indices of its partitions, and partition r is
// reduced index r. A list entry 0 marks a null interval, a negative entry -n
// a face partition at full index n. Part-phase commands address the part by
// reduced indices; the end-of-part steps turn them into full indices.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint maxpartitions = 300;
// The largest full index (or interval length) an index list may give: no
// part so long in one direction fits any work space, and below it every sum
// and product of the part's index arithmetic stays within 64 bits.
inline constexpr hxint maxfullindex = hxint{1} << 50;


// Element order (1 linear, 2 quadratic) and element kind (1, 2 particles,
// 3 triquadratic, 4 ...) of the parts made from now on: the commands of every
// phase set the pending pair, and each part start takes it over.
struct Elemorder {
  hxint order = 1;
  hxint kind = 1;
  hxint pendorder = 1;
  hxint pendkind = 1;
};
namespace part {
extern Elemorder elemorder;  // the mutable instance: part/ only
}
inline const Elemorder& elemorder = part::elemorder;
// The order and kind a part is built with, from the pending ones, at the
// start of a part ("sparticl" and "demicle", kinds 2 and 4, keep the order
// of the part before and swap the kinds); after it, the pending ones again
// when the part was of kind 2 or 4. The output codes set the pending ones.
void elemorderstart();
void elemorderafter();
void setpendingorder(hxint order);
void setpendingkind(hxint kind);
// The kind in force (the tetrahedral subdivision leaves 27-node parts
// behind as 20-node ones).
void setelemkind(hxint kind);

// The part mode of the parts made from now on ("partmode"): 0 standard
// index lists, 1 interval lengths.
namespace part {
inline hxint partmode = 0;  // the mutable instance: part/ only
}
inline const hxint& partmode = part::partmode;
// "partmode" of the control and merge phases: " Standard or Interval mode:".
void partmodecmd();

struct Idxtab {
  // 1 for parts of linear elements, 2 for quadratic ones (every second index
  // a mid-side node); set by the end-of-part driver.
  hxint nodestep = 1;
  hxint nred[3] = {};                // reduced indices per direction
  hxint red[3][maxpartitions] = {};  // full index of reduced index r at red[d][r-1]
  hxint savednred[3] = {};           // the copy rebuildidx takes
  hxint saved[3][maxpartitions] = {};
  hxint regin[6] = {};  // region just read: minimum i, j, k, maximum i, j, k
};
namespace part {
inline Idxtab idxtab;  // the mutable instance: part/ only
}
inline const Idxtab& idxtab = part::idxtab;
// The node step of the part: 2 for a quadratic part (its index lists read
// doubled), else 1.
void setnodestep(hxint s);
// Every index list entry made positive (face partitions become ordinary).
void idxmagnitudes();
// A change of the number of elements between partitions ("mseq"): in
// direction d (0 i) every entry from reduced index from on moves by delta
// full indices, the index list's positive entries and the signed copy's
// entries alike (a negative one by -delta, its sign kept).
void idxshift(int d, hxint from, hxint delta);
// A partition inserted: the signed list of direction d (the copy rebuildidx
// took, entry r at saved[d][r-1]) replaced by the n entries of list, and the
// coordinate list of d by the n entries of values.
void idxsetsigned(int d, const hxint* list, const double* values, hxint n);
// The index lists made from the signed lists again: the index blocks (list
// 2 of the part-record store) rebuilt, then every entry made positive.
void idxfromsigned();
// The region just read (the reduced or full indices that inregfull converts).
void setregin(const hxint box[6]);
// Multiplies the intervals of every index list of the part by a (the mesh
// scale factor): a full index f becomes a (f - 1) + 1, a face partition -f
// -(a (f - 1) + 1).
void idxscale(hxint a);

// The part's coordinate lists (x, y, z; or radius, theta, z; or radius,
// theta, phi), one value per reduced index, and whether each was given.
struct Partcoord {
  double value[3][maxpartitions] = {};
  hxint given[3] = {};
};
namespace part {
inline Partcoord partcoord;  // the mutable instance: part/ only
}
inline const Partcoord& partcoord = part::partcoord;

// Reads the index lists and coordinate lists of a new part. dim 3 for
// block-type parts, 2 for plate and disk parts (no k list); cs the part's
// coordinate system (0 Cartesian, 2 cylindrical, 3 spherical); mode 0
// standard, 1 interval lengths. lastfull* get the last full index of each
// direction. status 0, else the list reader's status, 3 bad order or
// interval, 4 empty list, 5 null interval.
void readpartpt(hxint dim, hxint cs, hxint& lastfulli, hxint& lastfullj, hxint& lastfullk,
                hxint mode, hxint& status);
// The two steps applied to each index list.
void partcheck(hxint* list, hxint& count, hxint mode, hxint& status);
void partnorm(hxint& count, hxint& lastfull, hxint* list, hxint& status);

// Reduced to full. inregfull converts regin in place (status 1 and a warning
// when a word lands on a null interval); curregfull converts the region in
// words 1-6 of the record buffer, stepping once past a null partition at
// either end. It never hands out 0 or an index beyond the part: a bound left
// on a null partition (or outside the lists) takes the nearest partition of
// the part, and the result is false; callers that write skip such a region.
void inregfull(hxint& status);
bool curregfull();
hxint lastfulli();
hxint lastfullj();
hxint lastfullk();

// Full to reduced.
hxint isiindex(hxint f);
hxint isjindex(hxint f);
hxint iskindex(hxint f);
void redindex(hxint fi, hxint fj, hxint fk, hxint& ri, hxint& rj, hxint& rk);
void redinterval(hxint fi, hxint fj, hxint fk, hxint& ri, hxint& rj, hxint& rk);
void redround(hxint mode, hxint fi, hxint fj, hxint fk, hxint& ri, hxint& rj, hxint& rk);
// Rebuilds the part's index blocks, list 2 of the part-record store: the
// volume blocks between positive partitions and the face blocks at face
// partitions, each as a record of 8 words (the six reduced indices, then 0).
void rebuildidx();

// The value of an ni x nj x nk array (first index fastest) at the reduced
// position of a full index; 1.0 where the stored value is zero or negative.
double redvalat(hxint fi, hxint fj, hxint fk, Realarr values, hxint ni, hxint nj, hxint nk);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void partidxreset();

}  // namespace hx
