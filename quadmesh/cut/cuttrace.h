// The trace of the cutting polyline over one polygon surface: segment by
// segment, where it enters the surface, crosses element edges, runs inside
// elements, meets or follows the boundary and leaves, recorded as the
// surface's cut list (newest first, so running against the polyline); with
// the element-to-element walk that lays a segment across the mesh and the
// element queries only the trace uses.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/cut/cutlocate.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The cut list of s (its first point, the one reached last) from its row
// of placements of the n polyline points; cutflag of s set when a point on
// or in the surface remains. False, its cause recorded (qmfault: the
// walk's and the trace's bounds included), the list then meaningless.
[[nodiscard]] bool cuttrace(Qmpsurf& s, Cutarena& arena, const Cutrow& row, double tol, Cutpt*& first);

// The walk from a (in element e0, entered by the edge ea-eb) towards b
// (inside target, or target < 0): the cut points it makes, newest first
// (null for none). False, its cause recorded, after a walk that turns back or one longer than
// the surface's elements.
[[nodiscard]] bool cutwalk(const Qmpsurf& s, Cutarena& arena, hxint e0, hxint ea, hxint eb, hxint target, Vec3 a,
                           Vec3 b, double tol, Cutpt*& list);

// The edge a-b that e1 and e2 share, as e1 runs it (e2 running it b-a).
bool psurfsharededge(const Qmpsurf& s, hxint e1, hxint e2, hxint& a, hxint& b);
// The unit vector in the surface square to edge a-b of element e at p,
// into e when a-b runs in e's corner order.
Vec3 psurfedgenormal(const Qmpsurf& s, hxint e, hxint a, Vec3 p, hxint b);
// r moved onto the boundary edge of e where the line from q through p
// leaves e (the crossing nearest p); true when moved.
bool elembndhit(const Qmpsurf& s, hxint e, Vec3& r, Vec3 q, Vec3 p);

}  // namespace hx
