// The DYNA3D material command (matdyna3d, analysis/materials/matcmds.h):
// "dynamats" defines a material of a DYNA3D material type, "dynaeos" gives
// a material an equation of state; after a material "dynaeos" goes on with
// an equation of state, after one "mat" with a material. Each type's reader is a descriptor of
// the one reader engine (analysis/materials/lsdyreader.h) under the DYNA3D
// rules (dynafamily); a word that a type does not know goes to
// dynacommon, the keywords every DYNA3D material shares. The words they
// store are the layout the DYNA3D deck writer reads.
#pragma once

#include <array>
#include <span>

#include "analysis/materials/lsdyreader.h"
#include "core/types.h"

namespace hx {

// The DYNA3D rules: " parameter or ; :" into matcmdword; a failed check is
// reported and the loop reads on; lists leave no count; dynacommon.
extern const Matfamily dynafamily;

// The rules of the equation-of-state readers: those of dynafamily with the
// equation-of-state titles.
extern const Matfamily dynaeosfamily;

// The keywords every DYNA3D material shares (viscosities, density, element
// kind, beam and shell section, gravity flag, title), for the word in
// matcmdword; status 1 only for ";".
void dynacommon(const Lsdymodel& m, Lsdyctx& c, hxint& status);
// One common keyword of a family, the word in matcmdword: the first row of
// rows that names it, run as a keyword of the model common (whose hook takes
// the title keywords), is returned; ";" gives status 1, "c" and a blank word
// nothing, any other word " error - keyword ... not a recognized material
// option" and the input error (null for all of these).
const Lsdyopt* dynacommonword(std::span<const Lsdyopt> rows, const Lsdymodel& common, Lsdyctx& c,
                              hxint& status);
// The rows of dynacommon, in the order they are compared.
std::span<const Lsdyopt> dynacommonrows();

// The title keywords of a reader's family: "mhead" takes columns 7 to 80
// of the line as typed and reads on at column 81 (never back), "head",
// "heading", "titl" the next input line; a material past the family's title
// table hears " warning - ignored material header past" with its last line.
Lsdystep dynatitlehook(const Lsdymodel& m, const char* word, Lsdyctx& c);

// The 48 card fields of the experimental type: "pIJ" (I 3..8, J 1..8),
// prompted " pIJ:", word 21 + 8(I - 3) + (J - 1).
std::span<const Lsdyopt> dynacardrows();

// The descriptor of a DYNA3D material type, null for a type without a
// reader (29, 47 to 49 ...); dynatypes0 the types 0 to 9, dynatypes1 10 to 19, dynatypes2 21,
// 22 and 24 to 27, dynatypes3 20 and 23, dynatypes4 28 and 30 to 36,
// dynatypes5 37 to 43, dynatypes6 44 to 70.
const Lsdymodel* dynamodel(hxint type);
std::span<const Lsdymodel> dynatypes0();
std::span<const Lsdymodel> dynatypes1();
std::span<const Lsdymodel> dynatypes2();
std::span<const Lsdymodel> dynatypes3();
std::span<const Lsdymodel> dynatypes4();
std::span<const Lsdymodel> dynatypes5();
std::span<const Lsdymodel> dynatypes6();

// The material angles of types 22, 23 and 41 ("beta"): up to 400 angles
// appended at once to the side lists as one record (also none), word 179
// its position; a list that fails appends nothing and ends the reader.
Lsdystep dynaangles(const Lsdymodel& m, const char* word, Lsdyctx& c);

// The material axes of types 21, 22, 40, 41 and 46: the point or first vector
// ("xp", "ax", "vx" ..., each its own prompt, the three of a component one
// word) and the second vector.
inline constexpr auto dynaaxisrows = std::to_array<Lsdyopt>({
    {"xp", " xp:", 53}, {"ax", " ax:", 53}, {"vx", " vx:", 53}, {"yp", " yp:", 54}, {"ay", " ay:", 54},
    {"vy", " vy:", 54}, {"zp", " zp:", 55}, {"az", " az:", 55}, {"vz", " vz:", 55}, {"dx", " dx:", 61},
    {"dy", " dy:", 62}, {"dz", " dz:", 63},
});

// The rows of the thermal orthotropic laminate (its 13 property tables,
// the axes and the angles "beta") and their hook, for the codes whose
// laminate reads alike.
std::span<const Lsdyopt> dynalamrows();
Lsdystep dynalaminate(const Lsdymodel& m, const char* word, Lsdyctx& c);

// The orthotropic constants that DYNA3D type 2 and LS-NIKE type 2 read
// alike: the moduli, Poisson's ratios and shear moduli and the axes option.
inline constexpr auto dynaorthorows = std::to_array<Lsdyopt>({
    {"ea", " ea:", 21},
    {"eb", " eb:", 22},
    {"ec", " ec:", 23},
    {"prba", " prba:", 29},
    {"prca", " prca:", 30},
    {"prcb", " prcb:", 31},
    {"gab", " Gab:", 37},
    {"gbc", " Gbc:", 38},
    {"gca", " Gca:", 39},
    {"aopt", " material axis option:", 45},
});

// The vector v (" v1:" ..., in the words of the point) and the angle list
// "beta" (a hook) after the shared axes of the laminates.
inline constexpr auto dynavanglerows = std::to_array<Lsdyopt>({
    {"v1/vx", " v1:", 53},
    {"v2/vy", " v2:", 54},
    {"v3/vz", " v3:", 55},
    lsdyrow::hook("beta"),
});

// The section words that the DYNA3D and LS-NIKE common keywords share:
// quadrature, shear factor and the thicknesses at the nodes.
inline constexpr auto dynasectionrows = std::to_array<Lsdyopt>({
    {"quad/quadratu", " quadrature rule:", 16},
    {"shear", " shear factor:", 17},
    lsdyrow::copies("sthi", " beam thickness in s-direction:", 10, {11, 0, 0}),
    lsdyrow::copies("shth", " shell thickness:", 10, {11, 12, 13}),
    {"sthi1/shth1", " thickness:", 10},
    {"sthi2/shth2", " thickness:", 11},
    lsdyrow::copies("tthi", " thickness:", 12, {13, 0, 0}),
    {"tthi1/shth3", " thickness:", 12},
    {"tthi2/shth4", " thickness:", 13},
});
// The shell section keywords that the DYNA3D and NIKE3D materials share
// after those: the offsets, the one thickness of every node, the shell
// integrations (the integer value) and the print-out option.
inline constexpr auto dynashellrows = std::to_array<Lsdyopt>({
    {"sloc/shloc", " reference in s-direction:", 14},
    {"tloc", " reference in t-direction:", 15},
    lsdyrow::copies("thic/thick", " thickness:", 10, {11, 12, 13}),
    lsdyrow::integer("tsti", " # through shell integrations:", 18, -9.0e18, 9.0e18, ""),
    {"propt", " print out option:", 19},
});

// The words of the lamination block of a type-23 material in work array
// matlamin: 13 tables of 48 values.
inline constexpr hxint dynalamwords = 624;

// The descriptor of an equation-of-state form (1 to 9, 11, 13, 14), null
// for any other; dynaeosforms all of them.
const Lsdymodel* dynaeosmodel(hxint type);
std::span<const Lsdymodel> dynaeosforms();

}  // namespace hx
