// The stencils with which a face relaxation treats the several face
// regions of one relaxation record as one surface: the seams where two of
// its faces meet (seam items), and junction-vertex records for the nodes
// along the seams (a ring of eight neighbours across the two faces) and at
// the vertices where three, four or five faces meet (six, eight or ten).
// The records live for one relaxation record, in the caller's storage.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

using Box6 = std::array<hxint, 6>;  // i1, j1, k1, i2, j2, k2

// A piece of boundary (a line of nodes, full indices) shared by two face
// regions of the record, as seen from each (faces numbered from 1).
struct Seamitem {
  Box6 box1{};
  hxint face1 = 0;
  Box6 box2{};
  hxint face2 = 0;
};

// A node moved by a ring that spans faces: the node (full indices), the
// ring of m neighbours in ring order, up to four other index positions of
// the same node (i = 0 ends them), the face regions of the main and the
// other positions.
struct Jvrecord {
  hxint node[3] = {};
  hxint m = 0;
  hxint ring[10][3] = {};
  hxint other[4][3] = {};
  hxint face = 0;
  hxint oface[4] = {};
  // A vertex record: its faces in the order of the walk (trimmed and cut
  // faces as the walk used them), for the corner sources of smoothing.
  hxint nwalk = 0;
  Box6 walk[5] = {};
};

// Replaces every face region (reduced indices) that holds absent face
// cells by rectangles that cover its present cells: runs of present cells
// in scan order (rows along the second in-plane direction, or k for a face
// of constant i or j) become up to three rectangles each, appended behind
// the regions that stay. A face without absent cells keeps its place; a face
// whose cells are all absent is dropped.
void facecutdeleted(std::vector<Box6>& reduced);

// The seam items across the block-boundary interfaces of the part's same-
// part pairs (list 49, each with its first side in list 24), in place of
// what items held: for every face h (full-index boxes) that meets the first
// side in more than a point and every face g that meets the second so, the
// line where the piece of g, carried across the interface, meets the piece
// of h, as the first side's box (face h) and the second side's box (face g,
// its corners in the order of the first box's, so that a direction the
// interface turns round runs down). The interface's orientation is its
// mapping word, or else the first of the eight under which the sides'
// corners coincide (within 1e-6 relative); sides of other extents, pieces
// that do not meet, or a piece that is its own image give none. The
// record buffer is kept.
void seamsfrombb(const Nodegrid& g, const std::vector<Box6>& faces, std::vector<Seamitem>& items);

// Appends a seam item for every two faces (full-index boxes, p < q) one of
// whose boundary edges overlaps one of the other's in more than a point;
// face p first.
void seamsfromedges(const std::vector<Box6>& faces, std::vector<Seamitem>& items);

// Makes the list conforming: every seam entry is given the face along
// whose whole side its piece runs, from end to end. A face whose side a
// piece covers only partly is split at the piece's end (inside a grid
// interval where a piece across an interface ends there), perpendicular to
// it; the two halves
// are appended (the half that holds the piece first), the split line
// becomes a seam item of the two, and the passes repeat until no face must
// be split. A split that gives a face already in the list adds none; an
// item equal to an earlier one is dropped. The faces stay in the list
// beside their halves. At most 5000 faces: the splits stop there.
void relaxregclass(std::vector<Box6>& faces, std::vector<Seamitem>& items);

// Appends the records of the interior nodes of every seam item (both ends
// are vertices) at node step s.
void seamnodes(const Nodegrid& g, const std::vector<Box6>& faces,
               const std::vector<Seamitem>& items, hxint s, std::vector<Jvrecord>& recs);

// Appends a record for every vertex where the faces around a seam end
// close into a ring of three, four or five faces, the ring gathered face by
// face in the order of the walk: the face's diagonal node, then the node
// one step along the seam it shares with the next face. The vertices that
// this plain walk cannot write are walked again: across a face and its
// split halves (a face that meets the vertex in the same corner stands for
// the other), and through a T-junction, where the vertex lies inside the
// side of a face of the walk's first seam: that face is cut there, its
// halves (slots n + 1 and n + 2 behind the list) take its place and the
// cut line becomes one more seam. On every walk a seam whose two pieces
// differ in length trims the face of the longer one to the shorter length
// (a slot of an equal region, or a new one behind the list); the record's
// face may so be a slot past the list. Across a seam of an interface the
// walk goes on at the vertex's place on the other side: each face's ring
// nodes lie round the vertex's place in that face, and the places that
// differ from the first face's are the record's other positions. A vertex whose walk does not close
// (the surface's boundary), or that is not a corner of every face around it
// after these steps, gets no record, and its node is not moved.
void relaxkernel3d(const Nodegrid& g, const std::vector<Box6>& faces,
                   const std::vector<Seamitem>& items, hxint s, std::vector<Jvrecord>& recs);

// Marks the records' positions that are reduced grid points in the
// smoothing bits of work array 197.
void jvmark(const std::vector<Jvrecord>& recs);

// -1 when a region that fixes nodes holds the node (full indices, bounds
// included): a block-boundary interface record of list 24 of a later
// command whose first command lies in another part (word 8 2, word 26 not
// 1), any record of list 26, a "curf" record of list 32 (word 8 2); else 0.
// The relaxations leave such nodes where they are. Walks the lists through
// the record buffer and puts the caller's words back.
hxint bbregionhas(hxint i, hxint j, hxint k);

}  // namespace hx
