// The DYNA3D material types 20 and 23: the rigid material with its
// prescribed motions, and the thermal orthotropic laminate with its
// property tables in work array matlamin.
#include <array>
#include <cmath>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The prescribed motions of the rigid material: their count in word 70,
// entry k (1 to 6) in words 65 + 6k to 70 + 6k: motion code, load curve,
// amplitude, x, y, z.
constexpr hxint motions = 70;
constexpr hxint maxmotions = 6;
constexpr hxint entryword(hxint k, hxint i) { return 65 + 6 * k + (i - 1); }

// The next entry, or 0 after the error of a seventh.
hxint nextmotion(const Lsdyctx& c) {
  const hxint k = std::lround(lsdyget(c, motions)) + 1;
  if (k <= maxmotions) return k;
  inputerrtext(" error - too many boundary conditions");
  return 0;
}

// A load curve into its entry word, then checked: one of 0 or less stays
// written, is reported and ends the reader.
bool motioncurve(const Lsdyctx& c, hxint k) {
  double v = 0.0;
  if (!readrealval(" load curve number:", v)) return false;
  lsdyset(c, entryword(k, 2), v);
  if (v > 0.0) return true;
  inputerrtext(" error - load curve number must be positive");
  return false;
}

bool readinto(const Lsdyctx& c, std::initializer_list<const char*> prompts, hxint k, hxint first) {
  for (const char* p : prompts) {
    double v = 0.0;
    if (!readrealval(p, v)) return false;
    lsdyset(c, entryword(k, first++), v);
  }
  return true;
}

// "rbv": a velocity with motion code 4; "bpm": an entry from its own
// keywords to ";". The count grows only with a whole entry.
Lsdystep motion(const Lsdymodel&, const char* word, Lsdyctx& c) {
  const hxint k = nextmotion(c);
  if (k == 0) return Lsdystep::ended;
  for (hxint i = 1; i <= 6; ++i) lsdyset(c, entryword(k, i), 0.0);
  if (wordis(word, "rbv")) {
    lsdyset(c, entryword(k, 1), 4.0);
    if (!motioncurve(c, k) ||
        !readinto(c, {" amplitude:", " x-component of velocity:", " y-component of velocity:", " z-component of velocity:"},
                  k, 3))
      return Lsdystep::ended;
    lsdyset(c, motions, static_cast<double>(k));
    return Lsdystep::next;
  }
  for (;;) {
    char sub[8];
    if (readword(" Boundary Prescribed Motion option or ; :", sub) != Status::ok) return Lsdystep::ended;
    setmatcmdword(sub);
    bool ok = true;
    if (wordis(sub, ";")) {
      lsdyset(c, motions, static_cast<double>(k));
      return Lsdystep::next;
    }
    if (wordis(sub, "dof")) ok = readinto(c, {" Degrees of Freedom:"}, k, 1);
    else if (wordis(sub, "lcid")) ok = motioncurve(c, k);
    else if (wordis(sub, "sf")) ok = readinto(c, {" amplitude:"}, k, 3);
    else if (wordis(sub, "v"))
      ok = readinto(c, {" x-component of vector:", " y-component of vector:", " z-component of vector:"}, k, 4);
    else {
      inputerrtext(" error - illegal boundary condition option");
      return Lsdystep::ended;
    }
    if (!ok) return Lsdystep::ended;
  }
}

constexpr Lsdyopt rigid[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    R::hook("rbv"),
    R::hook("bpm"),
};
constexpr Lsdystart rigidstart[] = {{motions, 0.0}};

// The 13 property tables of the laminate, 48 values each, in the order of
// the material's block of work array matlamin; the largest count given in
// one table is word 21.
constexpr hxint tablewords = 48;
constexpr hxint largest = 21;
struct Table {
  const char* key;
  const char* name;
};
constexpr Table tables[] = {{"ea", "ea"},   {"eb", "eb"}, {"ec", "ec"}, {"vba", "vba"}, {"vca", "vca"},
                            {"vcb", "vcb"}, {"aa", "aa"}, {"ab", "ab"}, {"ac", "ac"},   {"gab", "gab"},
                            {"gbc", "gbc"}, {"gca", "gca"}, {"t", "temperature:"}};

// A table read into its 48 words of the block; a list that fails keeps
// what it read, changes no count and ends the reader.
Lsdystep table(const Lsdyctx& c, hxint t) {
  std::array<double, tablewords> vals{};
  hxint k = 0, status = 0;
  readlist(tables[t].name, vals.data(), tablewords, k, status);
  const hxint first = c.lamstart + tablewords * t;
  for (hxint i = 0; i < k; ++i) wasetreal(wa::matlamin, first + 1 + i, vals[static_cast<std::size_t>(i)]);
  if (status != 0) return Lsdystep::ended;
  if (static_cast<double>(k) > lsdyget(c, largest)) lsdyset(c, largest, static_cast<double>(k));
  return Lsdystep::next;
}

constexpr auto tablerows = [] {
  std::array<Lsdyopt, std::size(tables)> rows{};
  for (std::size_t k = 0; k < std::size(tables); ++k) rows[k] = R::hook(tables[k].key);
  return rows;
}();
// The material axes as the LS-DYNA models read them, with the vector v in
// the words of the point.
constexpr auto laminaterows = lsdyjoin(tablerows, std::to_array<Lsdyopt>({{"aopt", " material axes option:", 45}}),
                                       lsdyaxisrows, dynavanglerows);

// The block's place (the length of matlamin before it) and no angle list
// yet; the handler lengthens the array first.
void laminatereader(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  lsdyset(c, 100, static_cast<double>(c.lamstart));
  lsdyset(c, 101, -1.0);
  (void)lsdyloop(m, m.opts, c);
}

const Lsdymodel types[] = {
    {.type = 20,
     .title = "material type # 20 (Rigid)",
     .start = rigidstart,
     .opts = rigid,
     .hook = motion,
     .family = &dynafamily},
    {.type = 23,
     .title = "material type # 23 (Thermal Orthotropic Elastic Laminate)",
     .opts = laminaterows,
     .hook = dynalaminate,
     .reader = laminatereader,
     .family = &dynafamily},
};

}  // namespace

std::span<const Lsdymodel> dynatypes3() { return types; }

Lsdystep dynalaminate(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  for (hxint t = 0; t < static_cast<hxint>(std::size(tables)); ++t)
    if (wordis(word, tables[t].key)) return table(c, t);
  return dynaangles(m, word, c);
}

std::span<const Lsdyopt> dynalamrows() { return laminaterows; }

}  // namespace hx
