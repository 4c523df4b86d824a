// The merged mesh's elements in the "display" picture: the fill sweep
// writes the faces of 3D elements and the 2D elements (and their borders)
// into the visibility raster, the draw sweep walks every edge of them, the
// 1D elements and the special polygons across it and draws the visible
// pieces. A second-order face is filled as a block of 2 x 2 cells through
// its mid-side nodes and its centre. The index-line display ("ijk1",
// "ijk2", "ijk4") colours every first-order edge by the index direction it
// runs along (i-lines pen 3, j-lines 7, k-lines 2), draws flagged edges
// solid and the others dashed, and labels the visible partition nodes with
// their reduced indices I, J, K (after the part number on request) where no
// other label and no reserved area lies. The mesh at its place takes the nodes the
// picture projected; the exploded display moves every element by its
// material's and part's explode offsets and projects its corners itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/zrange.h"

namespace hx::hl {

// The element records of the picture. First order, 6 words each (corners
// 1-4, the packed word: material bits 0-27, part 28-55; the element
// number): records 1..F faces of 3D elements, F+1..S 2D elements, S+1..B 1D
// elements (corners a, b, b, a). Second order, 11 words each (the eight
// nodes around, corner first; the centre node or 0; the packed word:
// material bits 0-11, part 12-23): records 1..Q faces of 3D elements,
// Q+1..R 2D elements, R+1..T 1D elements (end, middle, end). The class
// switches ("3dl", "2dl", "1dl", "3dq", "2dq", "1dq"); the selection by
// material and part (nullptr: every record); the depth mapping Z = (d -
// zoff) zscale and the cut depth (unscaled); the back-plane flag (0: faces
// of first-order 3D elements turned away are removed); the line-width
// setting of the pictures.
struct Elemscene {
  const std::int64_t* rec6 = nullptr;
  hxint F = 0, S = 0, B = 0;
  bool l3 = true, l2 = true, l1 = true;
  const std::int64_t* rec11 = nullptr;
  hxint Q = 0, R = 0, T = 0;
  bool q3 = true, q2 = true, q1 = true;
  bool (*shown)(hxint mat, hxint part) = nullptr;
  double zoff = 0.0, zscale = 1.0, cut = 1.5;
  hxint backplane = 0;
  double linewidth = 0.0;
};
// The exploded display: a node's model point, and a model point moved by
// the explode offsets of an element's material and part and projected to
// window x, y and depth.
struct Xplview {
  std::function<void(hxint node, double& x, double& y, double& z)> model;
  std::function<void(double x, double y, double z, hxint mat, hxint part, double& wx, double& wy, double& wd)> project;
};

// The first-order faces a fill sweep kept, in sweep order, as their four
// corners in raster units with their window positions, and whether each is
// degenerate (two corners the same node), in chunks of records: the sweep
// fills them, and the draw sweep of the same picture walks them in place
// of looking up, placing and testing every record again (the raster's size
// and depth limit unchanged between). Both sweeps of a large scene work on
// the work threads, with the same raster and the same lines in the same
// order as on one.
struct Keptfaces {
  // The faces of a chunk of records, whether each is degenerate, and the
  // band of raster rows it is filled in on the work threads (-1 none).
  struct Chunk {
    std::vector<std::array<Hlend, 4>> faces;
    std::vector<unsigned char> degenerate;
    std::vector<std::int32_t> band;
  };
  std::vector<Chunk> chunks;
  bool valid = false;
  std::size_t size() const;  // the faces kept
};

// The mesh at its place: p gives a record node's window x, y and depth.
// With kept, the faces filled are kept there for the draw sweep.
void hlfillelems1(Visraster& r, const Elemscene& s, const Projpts& p, Keptfaces* kept = nullptr);
// The 1D elements in pen 5; then, when n4 >= 1, the four-node entries of
// spec4 (4 node numbers each, no selection) in pen 2 at twice the width,
// hidden pieces dashed. With kept (valid), the faces' edges are those the
// fill sweep kept.
void hldrawelems1(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec4, hxint n4,
                  Hlsink& out, const Keptfaces* kept = nullptr);
// The exploded display.
void hlfillxpl1(Visraster& r, const Elemscene& s, const Xplview& p);
void hldrawxpl1(Visraster& r, const Elemscene& s, const Xplview& p, Hlsink& out);

// Second order. The draw pass draws the 8-point (n8 entries of 8 words)
// and then the 9-point entries (n9 of 12 words, the centre the ninth) of
// spec89 in pen 2, hidden pieces dashed, 9-point entries with spokes from
// the centre to the mid-side points; then the 1D elements in pen 5.
void hlfillelems2(Visraster& r, const Elemscene& s, const Projpts& p);
void hldrawelems2(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec89, hxint n8, hxint n9,
                  Hlsink& out);
void hlfillxpl2(Visraster& r, const Elemscene& s, const Xplview& p);
void hldrawxpl2(Visraster& r, const Elemscene& s, const Xplview& p, Hlsink& out);


// The pen colours of the edges of a face of code 0..7: edges 1 and 3,
// edges 2 and 4.
void idxedgepens(hxint code, hxint& first, hxint& second);

// The label texts of a partition node: four texts (part number, I, J, K),
// each number at the place it takes in the one line they make, and their
// length n (at most 16 characters; a longer line keeps its start).
struct Idxlabel {
  std::string text[4];
  hxint n = 0;
};
Idxlabel idxlabel(bool partnumber, hxint part, hxint i, hxint j, hxint k);

// The partition nodes (ijk: a count, then part, I, J, K, node a node) of
// shown parts (partshown; nullptr: all) to label.
struct Idxnodes {
  const std::int64_t* ijk = nullptr;
  hxint count = 0;
  bool (*partshown)(hxint part) = nullptr;
};

// The index-line display of the first-order elements of s (all classes;
// the material and part selection of s), the 1D elements in pen 1; then,
// with labels, the labels of the nodes that are the nearest thing at their
// cell, text by text in pens 1, 3, 7 and 2. symsize sizes the dashes.
void hlelemsfd(Visraster& r, const Elemscene& s, const Projpts& p, double symsize, bool labels, bool partnumber,
               const Idxnodes& nodes, Labelgrid& lb, Hlsink& out);
void hlijklabels(const Visraster& r, const Elemscene& s, const Projpts& p, bool partnumber, const Idxnodes& nodes,
                 Labelgrid& lb);

// The offset of length d along the line from (x1, y1) to (x2, y2): flag 0
// and (dx, dy) when the two points are more than 2d apart, else flag 1 and
// (dx, dy) left as they are.
void stepvec2d(double& dx, double& dy, double x1, double y1, double x2, double y2, double d, hxint& flag);
// The colour of a face painted by material or part number m: 2 + ((m - 1)
// mod 6), cycling through 2 .. 7.
hxint paintpen(hxint m);
// The faces of records 1..S (all classes) painted where they are the
// nearest thing in the raster, in the colour of their material (mode 1) or
// part (mode 2), and their edges drawn half a cell inside them in the same
// colour; with titles, the mode's title first. A face that folds is filled
// by its fold-aware variant instead and neither painted nor outlined.
void hlpaintelems(Visraster& r, const Elemscene& s, const Projpts& p, hxint mode, bool titles, Hlsink& out);

}  // namespace hx::hl
