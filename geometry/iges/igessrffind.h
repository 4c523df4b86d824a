// IGES surface and plane lookups: a number of the other-surface, plane or
// NURBS table made current in its cache and resolved to the record that the
// evaluators read (a trimmed surface to the surface it trims), with the
// entity's transformation, identity and label, a plane's coefficients and
// bounding curve, an offset surface's distance and base, the parameter range
// of a base surface and the trimming data of a trimmed surface.
//
// A number's entry in its pointer table names the entity (a kind number is
// its table index, a further placement a later entry of the same entity),
// so a lookup takes the entry and never searches the directory.
#pragma once

#include <span>

#include "core/status.h"
#include "core/types.h"
#include "geometry/iges/igesviews.h"

namespace hx {

// Entry n of the other-surface and plane tables made current in its
// cache: number n, directory offset, record offset (-1 when the entry
// names no entity with a record), the shared type and label words.
void igessetsrf(hxint n);
void igessetpln(hxint n);
// The surface cache forgotten: the next lookup makes its number current.
void igessrfinv();
// Directory words 15 and 16 of the entity made current last.
void igeslabel(hxint& l1, hxint& l2);

// Surface n: the record the evaluators read and its type (a trimmed
// surface's base surface and base type, an offset surface itself with
// type 140) and the directory offset of the entity of the entry. A number
// that names no entity is reported as not found and gives failed.
[[nodiscard]] Status igessrffind(hxint n, hxint& pos, hxint& type, hxint& dir);
// Plane n the same way (a trimmed plane's base plane).
[[nodiscard]] Status igesplnfind(hxint n, hxint& pos, hxint& dir);
// Directory words 11, 17, 18 and 12 of surface n and its type (a trimmed
// surface's base type); the cache is left to search again.
void igessrfid(hxint n, std::span<hxint, 3> ident, hxint& level, hxint& type);

// The translation T1 T2 T3 and the rotation of a record's matrix P[2..13]:
// by rows when byrows (the "igesfx" option 1), else by columns.
void igesxfget(hxint pos, std::span<double, 3> origin, std::span<double, 9> matrix, bool byrows);
// The same for surface n and plane n, made current and found first.
void igessrfxf(hxint n, std::span<double, 3> origin, std::span<double, 9> matrix, bool byrows);
void igesplnxf(hxint n, std::span<double, 3> origin, std::span<double, 9> matrix, bool byrows);

// Plane n: a x + b y + c z = d, a sixth word (0), the bound flag (1 a
// bounding curve, 0 none, -1 a negative pointer) and the bounding curve's
// entity.
void igesplnget(hxint n, std::span<double, 4> abcd, hxint& sixth, hxint& flag, hxint& curve);
// Plane n's form (directory word 9) and, for a bounded plane, the curve
// number of its bounding curve (-1 for form 0).
void igesplnbnd(hxint n, hxint& form, hxint& curve);

// The offset distance of entry n of the other-surface or NURBS table when
// it is an offset surface (through a trimmed surface to its base), else 0.
double igessrfoffs(hxint n);
double igesnrboffs(hxint n);
// P[19], the base type, of the record that surface n resolves to.
hxint igessrfofftype(hxint n);
// For the offset surface whose record is at pos: the shared type word
// becomes its base's type; the base's record offset is returned (-1 none).
hxint igesfollowoff(hxint pos);
// For the offset record at pos, the surface cache switched to its base under
// the same number; its orientation sign P[20] and distance P[17], and while
// the sign is 0 the middle of the base's parameter range and the offset
// indicator NX NY NZ.
void nrbmidparam(hxint pos, double& sign, double& dist, double& midu, double& midv, std::span<double, 3> nvec);

// The parameter range U0 U1 V0 V1 of base entity e by its type: a 114's
// first and last break points, the curves' own ends for 118, 120 (with SA,
// TA) and 122 (with 0, 1), a 128's range P[28..31]; false, nothing written,
// for any other type.
bool igesbaserange(hxint e, std::span<double, 4> range);

// The trimming data of surface n (through an offset surface to the surface
// it offsets) or plane n: -1 with the curves as curve numbers (0 none), the
// base surface's number and the domain, or 0 (nothing set) when it is not
// trimmed. igestrimdata reads a trimmed record at pos.
hxint igessrftrim(hxint n, Igestrim& trim, hxint& base);
hxint igesplntrim(hxint n, Igestrim& trim, hxint& base);
void igestrimdata(hxint pos, Igestrim& trim, hxint& base);

}  // namespace hx
