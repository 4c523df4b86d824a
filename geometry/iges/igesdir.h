// The IGES entity tables in the work space: the directory (18 words an
// entity, array 64), the parameter store (one record an entity, array 65)
// and the four pointer tables that number the objects other commands use
// (arrays 107 NURBS surfaces, 108 other surfaces, 109 planes, 112 curves;
// entry j = the entity and its placement number), with the state record of
// the reader, the staging of one file (a failed file leaves everything as
// it was) and the small look-ups every IGES routine uses.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "geometry/iges/igestables.h"

namespace hx {

// Words of a directory entry.
namespace igesdw {
inline constexpr hxint words = 18;
inline constexpr hxint type = 1;        // 0: a null or ignored entity
inline constexpr hxint paroff = 2;      // the P pointer while read, then the record's offset
inline constexpr hxint structure = 3;   // 422 only; -1 for the others
inline constexpr hxint xform = 4;       // the transformation entity (0 none)
inline constexpr hxint subord = 5;
inline constexpr hxint use = 6;
inline constexpr hxint seq = 7;         // sequence number of the first D line
inline constexpr hxint plines = 8;      // parameter line count
inline constexpr hxint form = 9;
inline constexpr hxint pptr = 10;       // the P pointer as read
inline constexpr hxint key = 11;        // 52801 x type + k; 0 for an unkeyed type
inline constexpr hxint level = 12;
inline constexpr hxint referenced = 13;
inline constexpr hxint label = 15;      // two words
inline constexpr hxint filekey = 17;    // two words: the first 8 characters of the base name, then 0
}  // namespace igesdw

// Words of a parameter record, P[k] for k >= -1 (the record starts with
// P[-1], its length counted from there).
namespace igespw {
inline constexpr hxint length = -1;
inline constexpr hxint type = 0;
inline constexpr hxint kindnum = 1;  // the entity's number within its kind
inline constexpr hxint matrix = 2;   // 3 x 4 by rows: R11 R12 R13 T1, R21 ...
inline constexpr hxint params = 14;  // parameter j at P[13 + j]
}  // namespace igespw

inline constexpr hxint igeskeyfactor = 52801;
inline constexpr hxint igeslevels = 64000;
inline constexpr hxint igeschainbits = 1600;  // the members a chain reversal list holds

// The kind counters of the state record, by their index.
enum class Igeskind : int { curve, nurbs, surf, plane, point, cos, group, count };

// The files whose entities the directory holds, in load order.
struct Igesfilerec {
  std::string base;  // the file's base name
  hxint first = 0, last = 0;  // its entities
  std::string name;  // its name as given, trailing blanks cut
};

// The state record of the IGES tables. Positions in the arrays are not
// kept: every access takes the array's base anew.
struct Igesdirstate {
  hxint initdone = 0;
  hxint unit = 86;
  hxint dirwords = 0;  // 18 x entities
  hxint parwords = 0;  // words of array 65 in use after element 1
  hxint kindcnt[static_cast<int>(Igeskind::count)] = {};  // igescrvcnt, igesnrbcnt ...
  hxint tablen[igeskinds] = {};  // the pointer tables' lengths, by kind code - 1
  hxint keyserial = 0;
  hxint readfail = 0;
  hxint labelson = 0;  // "igeslbls"
  hxint scropen = 0, page82 = 0, page84 = 0;
  hxint fecount[11] = {};
  hxint instances = 0;
  // The current-entity caches: -1 = none current.
  hxint crvpos = 0, crvtype = 0, crvnum = -1;
  hxint crvdir = 0;                   // 18 (e - 1) of the current curve
  hxint crvmembers = 0, crvlenpos = 0;  // a composite selected: its members, the store word of its first length
  // The chain reversal list: while chainvalid is 1, bit i - 1 set runs
  // member i of a composite backwards.
  hxint chainvalid = 0;
  std::bitset<igeschainbits> chainrev;
  hxint crv2pos = 0, crv2num = -1;
  // The surface and plane caches: number, directory offset and record
  // offset each; srftype and label are shared, of whichever entity was made
  // current last. The NURBS cache (geometry/iges/igesnrbfind): number,
  // entry type, parameter pointer and directory offset.
  hxint srfpos = 0, srftype = 0, srfnum = -1, srfdir = 0;
  hxint plnpos = 0, plnnum = -1, plndir = 0;
  hxint nrbnum = -1, nrbspan[2] = {-1, -1};
  hxint nrbtype = 0, nrbpar = 0, nrbdoff = 0;  // the current NURBS surface's entry
  hxint label[2] = {};
  hxint curgroup = 0;
  std::vector<Igesfilerec> files;
  // The file being read.
  std::string curbase;
  std::string curname;
  std::int64_t curfilekey = 0;
};
namespace geometry {
inline Igesdirstate igesdirstate;  // the mutable instance: geometry/ only
}
inline const Igesdirstate& igesdirstate = geometry::igesdirstate;

hxint igesdircount();  // entities in the directory
hxint igesdirget(hxint e, hxint w);
void igesdirset(hxint e, hxint w, hxint v);
// P[k] of the record at offset paroff.
hxint igesparint(hxint paroff, hxint k);
double igesparreal(hxint paroff, hxint k);
void igesparsetint(hxint paroff, hxint k, hxint v);
void igesparsetreal(hxint paroff, hxint k, double v);
// The types counted in the curve table (a copious data entity by its
// form) and in the table of other surfaces.
bool igescurvetype(hxint t, hxint form);
bool igesothertype(hxint t);
// The record offset of entity e; -1 while it has none.
hxint igesrecof(hxint e);

// Room for need more words of the store or the directory; failed (nothing
// grown, readfail set) when need is negative or the total would pass what
// any work space can hold.
[[nodiscard]] Status igespargrow(hxint need);
[[nodiscard]] Status igesdirgrow(hxint need);

// Starts a file: its base name keys the entities; the counts are kept for
// a failure; each table kind's counter becomes its table's length.
void igesfilebegin(std::string_view name);
// A new directory entry (zero but word 3 = -1); -1 when no room.
hxint igesdirnew();
// A record of len words (len >= 2) for entity e: P[-1] = len, P[0] = the
// entity's type, the rest zero; its offset (directory word 2), -1 when len
// is out of range or there is no room.
hxint igesrecnew(hxint e, hxint len);
// Directory words 11 and 17-18 of entity e, from its type and the file.
void igeskeyassign(hxint e);
// The level word of a level field L (0 for a blank field).
constexpr hxint igeslevelof(hxint l) { return l > 0 ? (l - 1) % igeslevels + 1 : l; }
// The next kind number of a kind.
hxint igeskindnext(Igeskind k);
// The file failed: counts, counters and the directory as before it.
void igesfilefail();
// The file succeeded: the pointer tables get its objects, first its
// entities and then their further placements; related[k] counts those of
// kind k + 1. The new entries of kind k + 1 are first[k] .. last[k].
void igesfilecommit(hxint first[igeskinds], hxint last[igeskinds], hxint related[igeskinds]);

// Entry j of a kind's pointer table ({0, 0} when there is none).
Igesentry igesentry(hxint kind, hxint j);
// Appends an entry to a kind's pointer table.
void igestabpush(hxint kind, hxint e, hxint placement);

// For a 140 or 144 the surface it is built on (one level further when that
// is a 140 or 144 itself); any other type unchanged.
void igesfollowbase(hxint& type, hxint& e);
// The file name key: the first 8 characters of the base name (after the
// last '/', '\' or blank), the first character in the lowest byte.
std::int64_t basenamepack(std::string_view name);
// The NURBS surface of the evaluators' cache reloaded at the next use.
void igesnrbinv();
// " Could not find object number nnn of type name", then the input-error
// report.
void igesnotfound(hxint n, std::string_view name);
// "igeslbls": 1 the entity labels are read into directory words 15-16.
void igeslabelsset(hxint on);
// The groups loaded.
hxint igesgroupcount();

// The per-run reset of the tables (with igestablesreset).
void igesdirreset();

}  // namespace hx
