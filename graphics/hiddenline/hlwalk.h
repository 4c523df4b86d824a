// The segment walkers of the hidden-line draw sweep: a line is walked
// across the visibility raster cell by cell and only its visible pieces are
// drawn, by cell ownership (the line's own depth still stored with the line
// bit) or by comparing depths. Visible pieces start and end 0.33 of a cell
// before or after the cell where visibility changes; no walk enters the
// outer two rows and columns. Pieces go to a sink: the picture's drawline,
// or a recording of the segments.
#pragma once

#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// Where the walkers' pieces go, in window units of the current viewport.
struct Hlsink {
  virtual void line(double x1, double y1, double x2, double y2) = 0;
  virtual ~Hlsink() = default;
};
// The picture's drawline.
struct Drawsink final : Hlsink {
  void line(double x1, double y1, double x2, double y2) override;
};
// The pieces recorded, four doubles each.
struct Recsink final : Hlsink {
  std::vector<double> seg;
  void line(double x1, double y1, double x2, double y2) override { seg.insert(seg.end(), {x1, y1, x2, y2}); }
  hxint count() const { return static_cast<hxint>(seg.size() / 4); }
};

// An end of a line to walk: raster position X, Y, depth d on the raster
// scale, window position x, y. The walkers may exchange the two ends in
// the caller's storage (segsetup); the third window coordinates z1, z2 of
// the dashed walkers stay with the ends as passed.
struct Hlend {
  double X = 0.0, Y = 0.0, d = 0.0, x = 0.0, y = 0.0;
};

// By ownership: hlsegline bridges cells of other lines, hlsegown ends a
// piece at them, hlseglinedash draws the pieces dashed (dash 0.006 symsize).
void hlsegline(const Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out);
void hlsegown(const Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out);
void hlseglinedash(const Visraster& r, Hlend& e1, double z1, Hlend& e2, double z2, double symsize, Hlsink& out);

// By depth: visible where the line's depth is not below the raster's
// interpolated depth; hlsegmark first writes both ends into their cells.
void hlseg(const Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out);
void hlsegmark(Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out);
// hlseg with every depth kept within 0..depthtop, split where the linear
// depth passes 0 and depthtop.
void hlsegclamp(const Visraster& r, Hlend e1, Hlend e2, Hlsink& out);
// Against the cells' stored depths with a tolerance on interior depths:
// the visible pieces solid, the hidden ones dashed (dash 0.009). z1, z2
// are exchanged in the caller's storage to follow the depths' order.
void hlsegdash(const Visraster& r, Hlend& e1, double& z1, Hlend& e2, double& z2, hxint tolerance, Hlsink& out);
// The polyline of n points (window x, y, projected depth z, three doubles
// each) drawn by hlseg 5 depth units toward the viewer; segments reaching
// beyond the raster's depth limit are left out. pts is not changed.
void rasterpolyline(const double* pts, hxint n, const Visraster& r, double zmin, double scale, Hlsink& out);

// (x1, y1)-(x2, y2) as dashes of length dash measured along the 3-D
// segment: the first, third ... pieces drawn.
void drawdashed(double x1, double y1, double z1, double x2, double y2, double z2, double dash, Hlsink& out);

}  // namespace hx::hl
