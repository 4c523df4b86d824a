// The part windows' hidden-line mode. The computational window fills the
// reduced part's shown faces into its own raster and draws their outlines
// and the drawn edges against it (hlcompfill); the list passes then keep
// the visible pieces of the reduced part's drawn edges and of the short
// stubs at every node toward its drawn edges. The physical window keeps,
// against the raster of the part's "display" picture, the visible pieces of
// the mesh lines inside every shown face, of the mesh segments along every
// drawn edge and the stubs at every reduced node. Every piece is recorded
// with the range of its face, edge or node, so that the highlight draws
// the index selection over the visible pieces only.
//
// The part's maps as these passes read them: a face normal to d is shown
// while its bit in face map d is clear; a second, outline-only face set
// and a second edge set are not kept by the part, so every face that is
// filled is outlined and every side of an outlined face is drawn; the
// edges drawn and recorded, and those given stubs, are those of the edge
// map the pictures draw (the sides of the shown faces with the edges the
// user selected).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/linelist.h"
#include "graphics/hiddenline/partdisp.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// The words of range pairs before the pieces: 14 (faces, edges, nodes) a
// reduced node in the physical window, 8 (edges, nodes) in the
// computational one.
hxint partwinranges(bool physical);

// s: the reduced nodes (computational, p.n the reduced counts) or the full
// nodes (physical) in picture coordinates and depth, the part's maps and
// the depth mapping.
void hlcompfill(Visraster& r, const Partscene& s, Hlsink& out);
// The passes into the list (count reset by the first of a window's pair,
// kept by the second) and the range words (resized to partwinranges);
// each returns at once when the list is full (list.full 1).
void hlcompedges(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                 const Vpmap& vp);
void hlcomplines(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                 const Vpmap& vp);
void hlphysmesh(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                const Vpmap& vp);
void hlphyslines(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                 const Vpmap& vp);

}  // namespace hx::hl
