// What the draw pictures of the merge phase show and how: the display list
// of condition and label entries (each kind with its fixed number of
// parameter words), the token scale factor of markers and arrows, the cone
// angle, the switches of the surface and block-boundary interiors, of the
// particles and of the element classes, the explode factor, the picture
// state the redraw repeats. The merge-phase commands set them through the
// setters; the pictures read them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint displistkinds = 2000;  // room for entries
inline constexpr hxint displistwords = 4000;  // room for parameter words
// The kind of the exploded display: the list's first entry while it is on.
inline constexpr hxint displistexplode = 36;

struct Drawset {
  // The display list: the kind of each entry, the parameter words of all
  // entries one after another.
  std::vector<hxint> kinds;
  std::vector<std::int64_t> words;
  double tokenscale = 1.0;
  double coneangle = 0.0;
  hxint sdintoff = 0;  // "sdint": 0 on, 1 off (outlines only)
  hxint bbintoff = 0;  // "bbint" likewise
  hxint sph = 1, dem = 1;                 // the particles shown
  hxint sphpresent = 0, dempresent = 0;   // particles made by the part build
  // The element classes shown: 1D, 2D, 3D linear, then quadratic ("1dl",
  // "2dl", "3dl", "1dq", "2dq", "3dq").
  hxint classes[6] = {1, 1, 1, 1, 1, 1};
  double explode = 0.0;  // the explode factor of the exploded display
  // The ends of the three groups of the element display lists (faces of
  // solids, shells, beams): first order in work array 17 (6 words a
  // record), second order in work array 93 (11 words).
  hxint e1 = 0, e2 = 0, e3 = 0;
  hxint f1 = 0, f2 = 0, f3 = 0;
  // The index-label switches of the "display" picture ("ijk1", "ijk2",
  // "ijk4" set them).
  hxint idxlabels[3] = {0, 0, 0};
  // The colours of the materials, red, green, blue from material 1 on (-1:
  // the default colour); a material the list does not reach has the default.
  std::vector<double> matcolours;
};
namespace graphics {
inline Drawset drawset;  // the mutable instance: graphics/ only
}
inline const Drawset& drawset = graphics::drawset;

// The number of parameter words of an entry of a kind (0, 1, 2 or 4).
hxint displistwordsof(hxint kind);
// The entries of the list in order, f(kind, words, count) with the words
// of each entry's kind; an entry whose words the list does not hold ends
// the walk.
template <class F>
void forentries(const Drawset& d, F&& f) {
  std::size_t at = 0;
  for (const hxint kind : d.kinds) {
    const auto n = static_cast<std::size_t>(displistwordsof(kind));
    if (at + n > d.words.size()) return;
    f(kind, d.words.data() + at, static_cast<hxint>(n));
    at += n;
  }
}
// Appends an entry with its words (as many as the kind takes, the rest 0);
// false when the list is full.
bool displistadd(hxint kind, const std::int64_t* words);
// Word k (from 0) of the list's words set to v, as a picture puts an
// entry's words in order (a k outside the words changes nothing).
void displistsetword(hxint k, std::int64_t v);
// Empties the list ("expoff").
void displistclear();
// The settings other than the list.
void settokenscale(double s);
void setconeangle(double a);
void setinteriors(hxint sdintoff, hxint bbintoff);
void setparticles(hxint sph, hxint dem);
void setparticlespresent(hxint sph, hxint dem);
void setelemclass(int k, hxint on);
void setexplode(double f);
void setidxlabels(hxint a, hxint b, hxint c);
// Material m's colour (m from 1; the list grows to hold it).
void setmatcolour(hxint m, const double rgb[3]);
void setdrawpolys(hxint e1, hxint e2, hxint e3, hxint f1, hxint f2, hxint f3);

// The per-run reset (registered at start-up by graphics/hooks).
void drawsetreset();

}  // namespace hx
