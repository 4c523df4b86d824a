// Face selection helpers of the end-of-part steps: the words of an
// index-space array at the corners (and mid-nodes) of one face of the part,
// in the face's cyclic corner order; the elements on both sides of a face
// and the local face number by which each knows it; the element map they
// read.
//
// A face is given by its lowest corner (i, j, k), full indices, and three
// offsets (di, dj, dk) of which the one that is 0 names the direction the
// face is normal to (no offset 0: a face of constant k). The first edge runs
// along the direction that follows the normal in the cycle i, j, k.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The local face numbers of a solid element by cell side.
namespace lface {
inline constexpr hxint klow = 1, jlow = 2, ihigh = 3, jhigh = 4, ilow = 5, khigh = 6;
}

// The face number f (1..6) of a solid element as the element of orientation
// code u (1..6) numbers it; other codes leave f.
hxint orfacetab(hxint u, hxint f);

// The four words of the array (imax x jmax x ..., i fastest) at the corners
// of the face, the offsets its extent.
void face4words(hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk, const std::int64_t* a,
                hxint imax, hxint jmax, hxint out[4]);
// The corners (offsets doubled), the edge mid-nodes (w5 between w1 and w2
// and so on round the face) and, for the triquadratic element form
// (elemform 3), the centre; the ninth word 0 otherwise.
void face8words(hxint i, hxint j, hxint k, hxint di, hxint dj, hxint dk, const std::int64_t* a,
                hxint imax, hxint jmax, hxint elemform, hxint out[9]);

// The element map of the part being built: one signed word per cell (its
// lowest corner), in three sections over imax x jmax x kmax: the solid
// elements (positive) and the shells of faces of constant i, the shells of
// faces of constant j, the shells of faces of constant k; a shell as minus
// its number, 0 for no element.
struct Elemmap {
  const std::int64_t* sect[3];
  hxint imax, jmax;
  hxint at(int s, hxint i, hxint j, hxint k) const {
    return sect[s][(i - 1) + imax * ((j - 1) + jmax * (k - 1))];
  }
};

struct Faceelems {
  hxint e1 = 0, f1 = 1, e2 = 0, f2 = 1;
};

// The elements on both sides of the face inside the block box (full
// indices), the offsets already times the node step s: the cell above
// first, then the one below; without a solid element on either side the
// face's shell (a negative word) or 0 with face number 1. The face numbers
// are renumbered by the orientation code (1..6; 0 none) and 1 and 6 swapped
// under a negative handedness sign.
Faceelems faceelems(const Elemmap& m, const hxint box[6], hxint i, hxint j, hxint k, hxint di,
                    hxint dj, hxint dk, hxint orient, hxint s, double handed);

// For a face of constant k (f1 1 or 6): the face numbers of the elements
// whose cell above or below the face has a negative centre Jacobian turned
// to 7 - f. The coordinates are the part's x, y, z over the index space.
void kfaceflip(const Elemmap& m, const Realarr xyz[3], hxint s, hxint i, hxint j, hxint k,
               hxint kmax, Faceelems& fe);

// faceelems, then for a face of constant k (dk 0) kfaceflip: the elements
// on both sides of a face as every face step names them, turned bricks
// included.
Faceelems faceelemsflip(const Elemmap& m, const Realarr xyz[3], const hxint box[6], hxint i, hxint j, hxint k,
                        hxint di, hxint dj, hxint dk, hxint orient, hxint s, double handed, hxint kmax);

}  // namespace hx
