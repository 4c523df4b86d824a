// IGES geometry: the counts, keys and numbering of the objects of the four
// kinds (1 NURBS surfaces, 2 other IGES surfaces, 3 IGES planes, 4 IGES
// curves) that the pointer tables of igesdir.h number; and the binary cache
// file of processed IGES entities, whose format, writing and
// registration are built.
//
// The cache file is a sequential file of length-framed records: each record
// is a 4-byte little-endian length L, L bytes, and L again. Its banner (72
// characters, version 2.2.0 when written; 1.0.2, 1.0.3, 2.1.0 and 2.2.0
// are read), then per entity a position record (8 bytes), a key (24 bytes:
// three integers; 8 in the 1.0.x versions), the 80-character name of the
// IGES file the entity came from (absent in 1.0.2) and its data words, and
// an end record of one integer 0. Integers are 64-bit and reals IEEE
// doubles, little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint igeskinds = 4;
inline constexpr hxint igesnurbs = 1, igessurf = 2, igesplane = 3, igescurve = 4;

// The entity identity of a table entry: its type and its number within its
// file (directory word 11 = type x 52801 + number), and the base name of its
// file; the cache key of the file format (the entity key, then the first 8
// characters of the base name packed in one word, then 0: directory words
// 11, 17 and 18) is made from it.
struct Igeskey {
  hxint type = 0;
  hxint number = 0;
  std::string base;
};

// One pointer-table entry: the entity (its directory entry) and its
// placement number (1 for its first placement).
struct Igesentry {
  hxint dirptr = 0;
  hxint placement = 1;
};
// The numbering of the definitions made from the tables; the entities and
// their pointer tables are in the work space (igesdir.h).
struct Igestables {
  // The kind counters at the last igesmark.
  hxint marknurbs = 0, markcurves = 0, marksurfs = 0, markplanes = 0, markgroups = 0;
  // The number the next reservation of surface (curve) numbers continues
  // from; 0 or -1 none pending.
  hxint nextsrf = 0, nextcrv = 0;
  hxint srfstart = 0;  // the first surface and 3D curve definition numbers given (0 none)
  hxint crvstart = 0;
};
namespace geometry {
inline Igestables igestables;  // the mutable instance: geometry/ only
}
inline const Igestables& igestables = geometry::igestables;
void igestablesreset();
// The entity tables emptied, the cache files kept ("purge").
void igesreaderreset();

hxint igescount(hxint kind);
// The kind counters noted for later differences (igesnewcnt); the pending
// surface-number reservation dropped, the curve one kept.
void igesmark();
// The entities loaded since the mark: NURBS surfaces, other surfaces,
// curves, planes, groups, and the surface-like ones (NURBS, other, planes).
std::array<hxint, 6> igesnewcnt();
// The first surface (curve) definition number, 0 for one not above 0; a
// pending reservation is dropped.
void igessrfnumset(hxint n);
void igescrvnumset(hxint n);
// The first of p numbers for the placements of an entity placed p > 1
// times: after the last reservation, or else after the definitions of the
// entities loaded since the mark counted from the start number; the next
// reservation continues after these p.
hxint igesnumres(hxint p);
hxint igescrvnumres(hxint p);
// first - 1 plus the number D of distinct directory pointers among entries
// first..last of a kind, which are left in work array 25, words 1..D, in
// the order they first appear (first - 1 and nothing written for an empty
// range).
hxint igesdistinct(hxint kind, hxint first, hxint last);
// For the reader: the next kind number of a new other surface (plane),
// the transformation xf (R11 R12 R13 T1 R21 ... T3) the identity.
hxint igesnewsrf(double xf[12]);
hxint igesnewpln(double xf[12]);
void igesidentity(double xf[12]);
// The further placements (all but the first) of the entities of a kind's
// entries first..last, as the placement lister gives them.
hxint igesinstcount(hxint kind, hxint first, hxint last);
// The placements of the entity of an entry: 12 words each (origin and 3 by
// 3 matrix by rows), one a chain of subfigures (igesinstances) composed
// with the given one (each chain inside the given placement); the given one
// alone when no subfigure places it. Returns their number.
hxint igesxfchain(hxint entry, hxint kind, const double origin[3], const double matrix[9],
                  std::vector<double>& placements);
// The identity of the entity of a table entry (none: type and number 0, a
// blank base name), and the cache key made from it.
Igeskey igesentkey(hxint kind, hxint entry);
std::array<std::int64_t, 3> igesfilekey(const Igeskey& k);
// The numeric key of an identity, which cache files older than 2.1.0 keep
// as their only key word: 100 S + (w - 47520 (w div 52801)), w = type x
// 52801 + number, S the character codes of the base name weighted 80, 79,
// ... from its first; 0 (no key) for a blank base name.
std::int64_t igeskey(const Igeskey& k);
// The number of members of IGES group g (0 or less: no such group).
hxint igesgroup(hxint g);
// Its members' kind numbers and classes (1 NURBS, 2 curve, 3 other
// surface, 4 plane, 5 point; 0 another type).
void igesgrpmem(hxint g, std::vector<hxint>& members, std::vector<hxint>& classes);

// The cache file being written (unit 58, replaced when complete) and the
// registered ones (read through unit 56's file).
struct Igescache {
  std::string outname;   // blank while none is open
  hxint outpos = 0;
  bool outfailed = false;
  std::vector<std::string> names;  // registered, at most 1024
  hxint version = 0;     // 0 none yet, 2 = 1.0.2, 3 = 1.0.3, 4 = 2.1.0, 5 = 2.2.0
  struct Entity {
    std::array<std::int64_t, 3> key{};
    hxint file = 0;  // index in names, from 1
    hxint pos = 0, size = 0;
    std::string name;  // the name record (empty for a 1.0.2 file)
  };
  std::vector<Entity> entities;
};
namespace geometry {
inline Igescache igescache;  // the mutable instance: geometry/ only
}
inline const Igescache& igescache = geometry::igescache;

inline constexpr hxint igescacheout = 58, igescachein = 56;
// Creates the cache file and writes its banner; failed after " error -
// cannot create IGES binary file" and the input-error report.
Status igesbopen(std::string_view name);
// Appends one entity; failed when no file is open or a write failed.
Status igesbput(const std::array<std::int64_t, 3>& key, std::string_view name80,
                const std::vector<double>& data);
// Writes the end record and closes the file, which then replaces any file
// of its name; after a failure (remove) the partial file is removed instead.
Status igesbclose(bool remove = false);
// Registers a cache file: its banner checked, its entities listed.
Status igesbuse(std::string_view name);
// The registered entity (an index of igescache.entities) that holds copy
// copy (from 1) of the entity under key, in registration order; -1 none.
hxint igesbfind(const std::array<std::int64_t, 3>& key, hxint copy);
// The data words of a registered entity, read again from its file; failed
// (nothing said) when the file cannot be read or no longer holds the
// entity's key and size at its position.
Status igesbload(hxint index, std::vector<double>& data);
// The banner of a version ("2.2.0").
std::string igesbanner(std::string_view version);

}  // namespace hx
