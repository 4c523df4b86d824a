// The transition files of the part being built, as the end-of-part steps
// re-read them: one record per element (unit 87), per face (unit 88, its
// layout by the node step), per node (unit 89) and per edge (unit 90) that
// the transition generators made (layouts in transition/cells/trrecords).
// The driver rewinds them and counts their
// records when a part starts; a step that reads one rewinds it first (a
// failed rewind reported, the reading going on) and reads the count it is
// given (a failed read ends the run). Index tests against the fractional
// positions of the files allow 0.01.
#pragma once

#include "core/types.h"
#include "partphase/build/buildstate.h"
#include "transition/cells/trrecords.h"

namespace hx {

// Reads n records of bytes each from unit into rec, calling f after each;
// false once a read failed (the failure reported, the run ending).
bool trrecords(hxint unit, hxint n, void* rec, hxint bytes, void (*f)(void*), void* ctx);

template <class R, class F>
void trread(hxint unit, hxint n, F f) {
  struct Ctx {
    R rec;
    F* f;
  } c{R{}, &f};
  trrecords(
      unit, n, &c.rec, sizeof(R), [](void* p) { (*static_cast<Ctx*>(p)->f)(static_cast<Ctx*>(p)->rec); }, &c);
}

template <class F>
void trnodes(hxint n, F f) {
  trread<Trnode>(trnodeunit, n, f);
}
// The element records, a 27-point element's (Trel27) given as a Trelem of
// its centres and its corners' index positions.
bool trelemsread(hxint n, void (*f)(const Trelem&, void*), void* ctx);
template <class F>
void trelems(hxint n, F f) {
  trelemsread(
      n, [](const Trelem& t, void* c) { (*static_cast<F*>(c))(t); }, &f);
}
template <class F>
void tredges(hxint n, F f) {
  trread<Tredge>(tredgeunit, n, f);
}
// The faces in the layout of node step s.
bool trfacesread(hxint n, hxint s, void (*f)(const Trface&, void*), void* ctx);
template <class F>
void trfaces(hxint n, hxint s, F f) {
  trfacesread(
      n, s, [](const Trface& t, void* c) { (*static_cast<F*>(c))(t); }, &f);
}

// The face box t lies in the region r: in its plane where r is constant,
// overlapping it with positive length where r runs (full indices, each
// pair ascending).
bool trfacein(const hxint r[6], const hxint t[6]);

// How far a fractional index may lie outside a region's bound and still
// count as in it.
inline constexpr double trtol = 0.01;
// The fractional index f lies within 0.01 of the bounds lo..hi.
inline bool trfracin(double f, hxint lo, hxint hi) {
  return static_cast<double>(lo) - trtol <= f && f <= static_cast<double>(hi) + trtol;
}

// The node lies in the box (full indices): within 0.01 of its bounds in
// every direction, the fractional index compared with each bound.
bool trnodein(const Trnode& t, const hxint box[6]);

// The transition nodes of the n records that lie in the box and carry a
// node number.
template <class F>
void trnodesin(hxint n, const hxint box[6], F f) {
  trnodes(n, [&](const Trnode& t) {
    if (trnodein(t, box) && isnode(t.node)) f(t);
  });
}

// The record is one of the part's own grid nodes: its index position whole
// and inside g, where g holds the same node number. The transition output
// lists the grid nodes on a transitional face beside the new nodes, so a
// step that walks the grid over a region meets these there already.
bool trgridnode(const Trnode& t, const Nodegrid& g);

// The transition nodes of the n records in the box that a walk over the
// box of the grid g does not meet: those of trnodesin less g's own nodes.
// A step that walks the grid and then takes the file's nodes of the same
// region reads them so, and gives each node its condition once.
template <class F>
void trnewnodesin(hxint n, const hxint box[6], const Nodegrid& g, F f) {
  trnodesin(n, box, [&](const Trnode& t) {
    if (!trgridnode(t, g)) f(t);
  });
}

}  // namespace hx
