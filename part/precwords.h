// The lists of the recorded part commands and the words of their records:
// the one place that knows a list by its number and a record's words by
// their positions. Everything else names a list (Plist::spacing) and a word
// (Spacingw::dir), read and written through the typed accessors of the
// record buffer (part/precstore.h).
//
// Every record begins with its region in reduced indices (Regionw, words
// 1-6; a few lists hold other words there, as their layouts say); the
// command's own data follow from word 7. A word is an integer or a real, as
// its type says (Iword, Rword); a run of words is named by its first, the
// others reached as word + k. "words" is the record's length, the n of
// precadd. Words a layout does not name are not set by the commands that
// make its records.
#pragma once

#include "core/types.h"

namespace hx {

// The lists. The numbers are the store's (and the part data file's, which
// keeps the raw store): lists 1 and 63 to 65 receive no records.
enum class Plist : hxint {
  blocks = 2,      // index blocks of the reduced index space
  cons = 3,        // "b", "bi", "lb", "lbi" without a set identifier
  deletes = 4,     // "de", "dei"
  nodepos = 5,     // node positions: "pa", "pb", "ma", "mb", "mbi", "q", "tr", "tri", "ilin"
  loads = 6,       // "ll"
  props = 7,       // "mt", "th", "tn", "shoff", "vhg", "demp"; "kiva3bc" option "f"
  surfproj = 8,    // "sf", "sfi", "ms", "patch", "ssf", "ssfi"
  nodeconds = 9,   // nodal conditions; "spdp"; "kiva3bc" "idface", "fv"
  relax = 10,      // "relax", "esm", "unifm", "tf", "tme"
  lin = 11,        // "lin", "lini", "hyr"
  spacing = 12,    // "cpl", "res", "as", "das", "hyr"
  mdep = 13,       // "mdep"
  measure = 14,    // "measure", "mea", "meai" and the display regions "rg", "arg" ...
  normals = 15,    // "n"
  bcs = 16,        // boundary conditions; "kiva3bc" "bc"
  beams = 17,      // "ibm", "jbm", "kbm"
  exprs = 18,      // "x", "y", "z", "t1", "t2", "t3", "pramp"
  shellproj = 19,  // "ssf", "ssfi"
  joints = 20,     // "jt"
  orient = 21,     // "or"
  dists = 22,      // "drs", "nds"
  mtv = 23,        // "mtv"
  bb = 24,         // "bb"
  sdfaces = 25,    // faces of a surface given by "sd" in the part phase
  trbb = 26,       // "trbb"
  supblk = 27,     // "supblk"
  npb = 28,        // "npb"
  epb = 29,        // "epb"
  sc = 30,         // "sc"
  ndl = 31,        // "ndl", "ndli"
  curves = 32,     // "cur", "curs", "curf", "cure", "edge", "patch", "splint"
  flowregs = 33,   // "reg", "por"
  inizone = 34,    // "setsor", "inizone"
  pmass = 35,      // "pm", "npm"
  nsets = 36,      // "nset"
  springs = 37,    // "spring"
  namregs = 38,    // "namreg"; "flowint", "cfxbc"
  csf = 39,        // "csf"
  sfb = 40,        // "sfb", "sfbi"
  tepro = 41,      // "tepro"
  fvv = 42,        // "fvv", "fvvc", "fvvs", "vacc", "vaccc", "vaccs"
  fsets = 43,      // "fset"
  esets = 44,      // "eset"
  vvhg = 45,       // "vvhg"
  vft = 46,        // "vft", "vtm"
  vfl = 47,        // "vfl", "vrb", "vcv"
  cfc = 48,        // "cfc"
  bbpairs = 49,    // the slave-to-master links of "bb" and "trbb"
  esmp = 50,       // "esmp"
  tmplt = 51,      // "tmplt"
  spp = 52,        // "spp"
  setcons = 53,    // "b", "bi", "lb", "lbi" with a set identifier
  neu = 54,        // "neu"
  shtoso = 55,     // "shtoso"
  bludebb = 56,    // "bludebb"
  chz = 57,        // "chz"
  esh = 58,        // "esh"
  holes = 59,      // "hole"
  matsegs = 60,    // material-boundary segments, made at the end of the part
  geop = 61,       // "geop"
  vorur = 62,      // "vorur"
};

// The number of list numbers (1 to 65).
inline constexpr int preckinds = 65;
// The store's index of a list (0 to 64), and the list of an index.
constexpr int plistindex(Plist k) { return static_cast<int>(k) - 1; }
constexpr Plist plistat(int index) { return static_cast<Plist>(index + 1); }

// Word n of a record (from 1), of type T: hxint or double.
template <class T>
struct Precword {
  hxint n;
  constexpr Precword operator+(hxint k) const { return {n + k}; }
};
using Iword = Precword<hxint>;
using Rword = Precword<double>;

// Words 1-6: the region, minimum i, j, k and maximum i, j, k; lo + d and
// hi + d for direction d (0 i, 1 j, 2 k).
struct Regionw {
  static constexpr Iword i1{1}, j1{2}, k1{3}, i2{4}, j2{5}, k2{6};
  static constexpr Iword lo{1}, hi{4};
  static constexpr Iword data{7};  // the first data word
};

// List 2: an index block (rebuilt with the index lists).
struct Blockw : Regionw {
  static constexpr Iword keep{7};  // 1: the block is kept whatever the deletions
  static constexpr hxint words = 8;
};

// Lists 3 and 53: nodal constraints.
struct Consw : Regionw {
  static constexpr Iword flags{7};  // 7-12: dx dy dz rx ry rz: 0 free, 1 fixed, 3 not given
  static constexpr Iword form{13};  // 1 "b", 2 "lb"
  static constexpr Iword lsys{14};  // "lb": the local coordinate system
  static constexpr Iword setid{15};  // the set identifier, 0 none (list 53: given)
  static constexpr hxint words = 15;
};

// List 4: a deleted face or volume. List 14: a measured or displayed region.
// Lists 27, 28, 29: "supblk", "npb", "epb". The region alone.
struct Deletew : Regionw {
  static constexpr hxint words = 7;
};
struct Measurew : Regionw {
  static constexpr hxint words = 7;
};
struct Printblockw : Regionw {
  static constexpr hxint words = 7;
};

// List 5: a node position. "q": the target node in words 1-3, the source
// in 4-6; "mbi", "tri": word 1 the progression's kind (1 nodes, 2 edges, 3
// other), words 2-6 0.
struct Nodeposw : Regionw {
  static constexpr Iword target{1}, source{4};
  static constexpr Iword progkind{1};
  static constexpr Iword kind{7};     // nodepos:: below
  static constexpr Iword unset{8};    // unset + 2d: 0 when coordinate d (0 x) is given, 1 not
  static constexpr Rword value{9};    // value + 2d: the position or offset of coordinate d
  static constexpr Rword matrix{14};  // 14-22: the transformation's matrix by rows
  static constexpr Rword shift{23};   // 23-25: its translation
  static constexpr Iword textpos{26};  // the transformation's text in array 43, or -1
  static constexpr hxint words = 27;
};
namespace nodepos {
inline constexpr hxint set = 0;       // "pa", "pb": coordinates given
inline constexpr hxint move = 1;      // "ma", "mb": offsets given
inline constexpr hxint copy = 2;      // "q": target takes the source's position
inline constexpr hxint xform = 3;     // "tr": transformation of a region
inline constexpr hxint moveprog = 4;  // "mbi": offsets over a progression
inline constexpr hxint xformprog = 5;  // "tri": transformation over a progression
inline constexpr hxint interp = 6;    // "ilin": interpolation of the interior partition nodes
}  // namespace nodepos

// List 6: "ll", a load with a load curve.
struct Loadw : Regionw {
  static constexpr Iword curve{7};   // the load curve or set identifier
  static constexpr Rword load{8};    // 8-10: x, y, z of the load
  static constexpr Rword mult1{11}, mult2{12};
  static constexpr Iword zero{13};
  static constexpr hxint words = 14;
};

// List 7: element properties, by kind.
struct Propw : Regionw {
  static constexpr Iword kind{7};      // propkind:: below
  static constexpr Iword mat{8};       // "mt": the material; "vhg": the load curve
  static constexpr Iword kivavalue{8};  // "kiva3bc" "f": its value
  static constexpr Iword tn{9};        // "tn": its integer
  static constexpr Rword thick{10};    // "th": the thickness; "vhg": the multiplier
  static constexpr Rword offset{12};   // "shoff": the shell offset
  static constexpr Rword inertia{13};  // "demp": the inertia, negated with a volume option
  static constexpr hxint words = 14;
  static constexpr hxint kivawords = 11;  // "kiva3bc" records (stored at the full length)
};
namespace propkind {
inline constexpr hxint mt = 1, th = 2, tn = 3, vhg = 4, kiva = 5, shoff = 6, demp = 7;
}

// Lists 8 ("sf", "patch") and 19 ("ssf", words 1-29 only): a surface
// attachment, the surface in the layout of a defined surface.
struct Sfw : Regionw {
  static constexpr Iword type{7};    // the surface type code
  static constexpr Rword desc{8};    // 8-27: the surface's 20 parameters
  static constexpr Iword sd{28};     // the number of a surface given by "sd", else 0
  static constexpr Iword patch{29};  // 1 for "patch", 0 for "sf", "ssf"
  static constexpr Iword spare{30};
  static constexpr hxint words = 30;
  static constexpr hxint shellwords = 29;  // the records of list 19
};

// List 9: nodal conditions.
struct Condw : Regionw {
  // The load curve, set id, stone wall, spring-damper, flux kind or material.
  static constexpr Iword curve{7};
  static constexpr Rword value{8};    // the amplitude or value
  static constexpr Rword dir{9};      // 9-11: direction or components
  static constexpr Iword dof{9};      // "spdp": the packed degrees of freedom
  static constexpr Iword kind{12};    // the condition's kind code
  static constexpr Iword option{13};  // "exclude", the e-forms; "spdp": orientation + 16 print flag
  static constexpr Rword death{14};   // the death time ("spdp": the x component)
  static constexpr Rword birth{15};   // the birth time ("spdp": the offset)
  static constexpr Rword offset{16};  // 16-17: "frb" offsets
  static constexpr hxint words = 18;
  static constexpr hxint kivawords = 12;  // "kiva3bc" records (stored at the full length)
};

// List 10: relaxation and interpolation.
struct Relaxw : Regionw {
  static constexpr Iword subtype{7};   // relaxsub:: below
  static constexpr Iword sweeps{8};    // the number of iterations (> 0)
  static constexpr Rword tol{9};       // the largest displacement at which the sweeps stop
  static constexpr Rword weight{10};   // w: new = w computed + (1 - w) old
  static constexpr Iword joined{11};   // -1, or the joined regions' box list in array 161
  static constexpr Rword alpha{12}, beta{13};  // "esm" only
  static constexpr Iword livebits{14};  // 14-33: the bits of the live list-54 records
  static constexpr hxint livewords = 20;
  static constexpr Iword spare{34};
  static constexpr hxint words = 34;
};
namespace relaxsub {
inline constexpr hxint equipot = 1;  // "relax", "relaxi"
inline constexpr hxint tfface = 2;   // "tf" on a face
inline constexpr hxint tfvol = 3;    // "tf" on a volume
inline constexpr hxint tme = 4;      // "tme", "tmei"
inline constexpr hxint esm = 5;      // "esm"
inline constexpr hxint unifm = 6;    // "unifm", "unifmi"
}  // namespace relaxsub

// List 11: linear interpolation.
struct Linw : Regionw {
  static constexpr Rword hyr{7};  // 1.0 in the records of "hyr"
  static constexpr hxint words = 7;
};

// List 12: edge spacing along one index line.
struct Spacingw : Regionw {
  // The ratio; "as", "das": the first thickness ("as" of the last: negated).
  static constexpr Rword value{7};
  static constexpr Iword dir{8};    // 1 i, 2 j, 3 k
  static constexpr Iword kind{9};   // spacing:: below
  static constexpr Rword last{10};  // "das": the last thickness
  static constexpr hxint words = 10;
};
namespace spacing {
inline constexpr hxint ratio = 1;  // "cpl", "res", "hyr"
inline constexpr hxint as = 2;     // "as"
inline constexpr hxint das = 3;    // "das"
}  // namespace spacing

// List 13: "mdep".
struct Mdepw : Regionw {
  static constexpr Rword momentum{7};  // 7-9
  static constexpr Rword time{10};
  static constexpr hxint words = 11;
};

// List 15: "n", shell normals.
struct Normalw : Regionw {
  // The "orpt" mode in force: 1.0 "+", -1.0 "-", 2.0 "flip", 0.0 "off".
  static constexpr Rword mode{7};
  static constexpr Rword point{8};  // 8-10: its orientation point
  static constexpr hxint words = 12;
};

// List 16: boundary conditions (operands by condition).
struct Bcw : Regionw {
  static constexpr Iword curve{7};    // load curve, table number or type code
  static constexpr Rword value{8};    // magnitude
  static constexpr Iword number{8};   // or a second number (a load curve, a zone)
  static constexpr Rword operand{9};  // 9-11: further operands
  static constexpr Iword curve9{9};   // "cv", "rb": the T-infinity load curve
  static constexpr Rword facemode{12};  // "fl", "cv", "cvt", "rb", "bf": the face orientation
  static constexpr Iword kind{13};    // the condition's kind code (negative), bckind:: below
  static constexpr Rword orptmode{14};  // the "orpt" mode
  static constexpr Rword orptpoint{15};  // 15-17: its point, when the mode is not 0.0
  static constexpr Rword friction{18};  // 18-19: "si" friction factors
  // "si": the exponents, the interface, 1 master or 0 slave, the failure values.
  static constexpr Rword siexponent{7};  // 7-8: shear, normal
  static constexpr Iword siface{9}, simaster{10};
  static constexpr Rword sifailure{11};  // 11-12: normal, shear
  static constexpr Iword zonename{10};  // "fbc": 8 characters of the zone name
  static constexpr Iword patch{9};      // "starbc": the radiation patch
  static constexpr hxint words = 22;
};
// Kind codes of list-16 records that other steps read.
namespace bckind {
inline constexpr hxint outflow = -19;  // "ol", "oli"
inline constexpr hxint inflow = -20;   // "il", "ili"
}  // namespace bckind

// List 17: beams.
struct Beamw : Regionw {
  static constexpr Iword dir{7};       // 1 "ibm", 2 "jbm", 3 "kbm"; negated by "reverse"
  static constexpr Iword nbeams{8};    // 8-9: beams in the two other directions
  static constexpr Iword mat{10};
  static constexpr Iword orient{11};   // 1-3 along i, j, k, 4 a vector, 5 a surface, 6 none
  static constexpr Iword section{12};
  static constexpr Iword si{13};       // the first sliding interface
  static constexpr Rword props{14};    // 14-18: areas and inertias, or the cable values
  static constexpr Rword vector{19};   // 19-21: the orientation vector
  static constexpr Iword surface{22};  // the orientation surface
  static constexpr Rword orptmode{23};  // 23, and 24-26 its point
  static constexpr Rword orptpoint{24};
  static constexpr Rword thick{27};    // 27-30: thicknesses (-3.16e18 unset)
  static constexpr Rword offsets{31};  // 31-36: end offsets (-3.16e18 unset)
  static constexpr Rword theta{37};
  static constexpr Iword geom{38};
  static constexpr Iword release{39};  // the end-release bits; 524288 none
  static constexpr Iword warpage{40};  // 40-41
  static constexpr hxint words = 41;
};

// List 18: expressions over the part's working region.
struct Exprw : Regionw {
  static constexpr Iword what{7};  // 1 "x", 2 "y", 3 "z", 4-6 "t1"-"t3", 7 "pramp"
  static constexpr Iword expr{8};  // 8-9: the expression's item count and position in array 43
  static constexpr Iword zero{10};
  static constexpr hxint words = 11;
};

// List 20: "jt", a joint node (no region).
struct Jointw {
  static constexpr Iword joint{1}, local{2};
  static constexpr Iword pointgiven{3};
  static constexpr Rword point{4};  // 4-6
  static constexpr Iword mat{7};
  static constexpr Iword nodegiven{8};
  static constexpr Iword node{9};   // 9-11: the node's reduced i, j, k
  static constexpr Iword inc{12}, minc{13}, dof{14}, llinc{15}, glinc{16};
  static constexpr hxint words = 17;
};

// List 21: "or".
struct Orientw : Regionw {
  static constexpr Iword raxis{7}, saxis{8};  // 1 i, 2 j, 3 k
  static constexpr hxint words = 10;
};

// List 22: two-ratio or density distributions along one index line.
struct Distw : Regionw {
  static constexpr Rword ratio1{7}, ratio2{8};  // "drs"; 0.0 for "nds"
  static constexpr Iword kind{9};  // distkind:: below
  static constexpr Iword ndf{10};  // "nds": the nodal density function; 0 for "drs"
  static constexpr Iword dir{11};  // 1 i, 2 j, 3 k
  static constexpr hxint words = 12;
};
namespace distkind {
inline constexpr hxint drs = 1, nds = 2;
}

// List 23: "mtv".
struct Mtvw : Regionw {
  static constexpr Iword voldef{7}, mode{8}, mat{9};
  static constexpr Iword firstpair{10}, lastpair{11};  // the remap pairs in array 97, 0 none
  static constexpr hxint words = 12;
};

// List 24: "bb", one side of a block-boundary interface.
struct Bbw : Regionw {
  static constexpr Iword iface{7};
  static constexpr Iword side{8};      // 1 master, 2 slave
  static constexpr Rword shift{9};     // 9-11: the transformation's translation
  static constexpr Rword matrix{12};   // 12-20: its matrix by rows
  static constexpr Rword normal{21};   // 21-25: its normal-offset words (21 0.0: none)
  static constexpr Iword samepart{26};  // 1: the master is a "bb" of the same part
  static constexpr Iword textpos{27};  // the transformation's text, or -1
  static constexpr Iword mapflag{28};  // the slave-to-master mapping, 0-8
  static constexpr Iword periodic{29};  // 0, 1 "periodf", 2 "periodd"
  static constexpr Iword samepart2{30};  // 1 with word 26
  static constexpr hxint words = 31;
};

// List 49: a slave-to-master link, words 1-28 as list 24 but word 8.
struct Bbpairw : Bbw {
  static constexpr Iword masterseq{8};  // the command number of the master's "bb"
  static constexpr Iword fromtrbb{29};  // 0 made by "bb", 1 by "trbb"
  static constexpr hxint words = 29;
};

// List 25: a face of a surface given by "sd".
struct Sdfacew : Regionw {
  static constexpr Iword surface{7};
  static constexpr hxint words = 8;
};

// List 26: "trbb".
struct Trbbw : Regionw {
  static constexpr Iword iface{7};
  static constexpr Rword shift{8};    // 8-10
  static constexpr Rword matrix{11};  // 11-19
  static constexpr Iword textpos{20};
  static constexpr Iword options{21};  // 1 "sw", 2 "alt", 3 both
  static constexpr Iword mapflag{22};
  static constexpr Iword periodic{23};
  static constexpr Iword samepart{24};
  static constexpr hxint words = 25;
};

// List 30: "sc".
struct Scw : Regionw {
  static constexpr Iword orient{7};  // 1 i, 2 j, 3 k
  static constexpr Iword form{8};    // 2 a face, 3 a volume
  static constexpr hxint words = 9;
};

// List 31: "ndl".
struct Ndlw : Regionw {
  static constexpr Iword curve{7};
  static constexpr Rword amp{8};
  static constexpr Iword zero{9};
  static constexpr Rword orptpoint{10};  // 10-12, when the mode is not 0.0
  static constexpr Rword orptmode{13};
  static constexpr hxint words = 14;
};

// List 32: edges on curves and surfaces; "splint" splines.
struct Curvew : Regionw {
  static constexpr Iword curve{7};    // the 3D curve
  static constexpr Iword kind{8};     // attkind:: below
  static constexpr Iword surface{9};  // "edge", "patch"
  static constexpr Iword edge{10};    // "edge": the surface's edge
  static constexpr Iword given{9};    // "splint": 9-10, 1 when the tangent at end 1, 2 is given
  static constexpr Rword tangent{11};  // "splint": 11-13 and 14-16, 1.0e30 when not given
  static constexpr Iword dir{17};     // "splint": the direction; 0 for the others
  static constexpr hxint words = 18;
};
namespace attkind {
inline constexpr hxint cur = 0, curs = 1, curf = 2, cure = 3, edge = 4, patch = 5, splint = 6;
}

// List 33: "reg", "por".
struct Flowregw : Regionw {
  static constexpr Iword kind{7};     // 1 "reg", 2 "por"
  static constexpr Iword face{8};     // "reg": the face; "por": the porosity type
  static constexpr Iword bctype{9};   // "reg"
  static constexpr Rword porosity{10};  // "por"
  static constexpr Rword temp{11};
  static constexpr Rword porosities{12};  // 12-14
  static constexpr Iword comment{15};  // the saved comment line, or 0
  static constexpr hxint words = 16;
};

// List 34: "setsor", "inizone".
struct Inizonew : Regionw {
  static constexpr Iword var{7};
  static constexpr Rword coef{8}, source{9};
  static constexpr Iword kind{10};  // 1 "setsor", 2 "inizone"
  static constexpr Iword array{11};
  static constexpr hxint words = 12;
};

// List 35: "pm" (form 1) and "npm" (form 2).
struct Pmassw : Regionw {
  static constexpr Iword node{1};    // "npm": the mass point's node
  static constexpr Rword point{7};   // "npm": 7-9
  static constexpr Iword dof{10};    // "npm": the packed flags
  static constexpr Iword inc{11};    // "npm"
  static constexpr Iword form{12};
  static constexpr Rword mass{13};
  static constexpr Rword inertia{14};  // 14-16
  static constexpr Rword pdamp{17}, cdamp{18};
  static constexpr Iword mflags{19};
  static constexpr hxint words = 20;
};

// Lists 36 ("nset") and 44 ("eset").
struct Setw : Regionw {
  static constexpr Iword set{7}, setcopy{8};
  static constexpr Iword op{9};  // 1 "-", 2 "^", 3 "U", 4 "=", 5 "+"
  static constexpr hxint words = 10;
};

// List 37: "spring".
struct Springw {
  // 1-3, 4-6: a node's i, j, k, or a point mass in word 1, 4.
  static constexpr Iword end1{1}, end2{4};
  static constexpr Iword number{7}, sinc{8};
  static constexpr Iword kind1{9}, pminc1{10}, dof1{11};
  static constexpr Iword kind2{12}, pminc2{13}, dof2{14};
  static constexpr Iword sddn{15}, sminc{16};
  static constexpr Rword amp{17};
  static constexpr Iword orop{18}, prflg{19};
  static constexpr Rword ofsi{20};
  static constexpr Rword comp{21};  // 21-23
  static constexpr hxint words = 24;
};

// List 38: "namreg" (15 words) and "flowint", "cfxbc" (18 words).
struct Namregw : Regionw {
  static constexpr Iword name{7};   // "namreg": 7-14, the name packed
  static constexpr Iword text{7};   // "flowint", "cfxbc": 7-16, the packed text
  static constexpr Iword entry{17};  // its entry in the region-name table
  static constexpr hxint words = 15;
  static constexpr hxint flowwords = 18;  // the length every record of the list is stored at
};

// List 39: "csf".
struct Csfw : Regionw {
  static constexpr Iword section{7}, side{8};
  static constexpr hxint words = 9;
};

// List 40: "sfb".
struct Sfbw : Regionw {
  static constexpr Iword flags{7};    // 7-12, in the face's directions
  static constexpr Iword normal{13};  // 1 the mesh normal, 2 the surface normal
  static constexpr Iword flowdir{14}, flowface{15};
  static constexpr Rword flowvec{16};  // 16-18
  static constexpr Rword orptmode{19};
  static constexpr Rword orptpoint{20};  // 20-22
  static constexpr hxint words = 23;
};

// Lists 41, 42, 45, 46, 47: expression-valued conditions; an expression is
// the pair of its item count and its position in array 43.
struct Teprow : Regionw {
  static constexpr Iword curve{7};
  static constexpr Iword expr1{8}, expr2{10};
  static constexpr hxint words = 12;
};
struct Fvvw : Regionw {
  static constexpr Iword curve{7};
  static constexpr Iword expr{8};   // 8-15: four expressions
  static constexpr Iword kind{16};  // 2, 102, 202, 20, 120, 220
  static constexpr hxint words = 17;
};
struct Vvhgw : Regionw {
  static constexpr Iword curve{7};
  static constexpr Iword expr{8};
  static constexpr hxint words = 10;
};
struct Vftw : Regionw {
  static constexpr Iword kind{7};  // 3 "vft", 4 "vtm"
  static constexpr Iword curve{8};
  static constexpr Iword expr{9};
  static constexpr hxint words = 11;
};
struct Vflw : Regionw {
  static constexpr Iword kind{7};  // -23 "vfl", -5 "vrb", -4 "vcv"
  static constexpr Iword curve1{8}, curve2{9};
  static constexpr Iword expr{10};  // 10-15: three expressions
  static constexpr Rword orptmode{16};
  static constexpr Rword orptpoint{17};  // 17-19
  static constexpr hxint words = 20;
};

// List 43: "fset".
struct Fsetw : Regionw {
  static constexpr Iword set{7}, setcopy{8}, op{9};
  static constexpr Rword orptmode{10};
  static constexpr Rword orptpoint{11};  // 11-13
  static constexpr Iword answer{14};    // 0, 1, or -1 when none
  static constexpr hxint words = 14;
};

// List 48: "cfc".
struct Cfcw : Regionw {
  static constexpr Iword ident{7};  // 8 characters packed
  static constexpr Iword zero{8};
  static constexpr Iword option{9};
  static constexpr Rword values{10};  // 10-12
  static constexpr hxint words = 13;
};

// List 50: "esmp".
struct Esmpw : Regionw {
  static constexpr Iword end{7}, type{8};
  static constexpr Rword amp{9}, decay{10};
  static constexpr hxint words = 11;
};

// List 51: "tmplt".
struct Tmpltw : Regionw {
  static constexpr Iword id{7};
  static constexpr hxint words = 8;
};

// List 52: "spp".
struct Sppw : Regionw {
  static constexpr Iword dir{7};     // 1-3 "i", "j", "k"; 4-6 "id", "jd", "kd"
  static constexpr Rword point{8};   // 8-10: a point, or a vector
  static constexpr Iword id{11};
  static constexpr hxint words = 12;
};

// List 54: "neu".
struct Neuw : Regionw {
  static constexpr Iword on{7};
  static constexpr hxint words = 8;
};

// List 55: "shtoso".
struct Shtosow : Regionw {
  static constexpr Iword id{7};
  static constexpr Iword where{8};  // 1 on a shell, 2 inside a solid
  static constexpr Iword fibre{9};  // 0 "edge", 1-3
  static constexpr Iword before{10}, after{11};
  static constexpr hxint words = 12;
};

// List 56: "bludebb".
struct Bludebbw : Regionw {
  static constexpr Iword iface{7}, corner1{8}, corner2{9}, dir{10};
  static constexpr hxint words = 11;
};

// List 57: "chz".
struct Chzw : Regionw {
  static constexpr Iword mat{7};
  static constexpr hxint words = 8;
};

// List 58: "esh".
struct Eshw : Regionw {
  static constexpr Rword orptmode{7};
  static constexpr Rword orptpoint{8};  // 8-10
  static constexpr Iword mat{11};
  static constexpr Rword thick{12};
  static constexpr Iword form{13};      // 1 constant, 2 "vth"
  static constexpr Iword surfaces{14};  // 14-15
  static constexpr hxint words = 16;
};

// List 59: "hole".
struct Holew : Regionw {
  static constexpr Rword point{7};   // 7-9
  static constexpr Rword axis{10};   // 10-12
  static constexpr Rword radius{13}, inner{14};
  static constexpr Rword fn{15};     // 15-17
  static constexpr Iword net{18};
  static constexpr Rword angle{19};
  static constexpr Iword facedir{20};
  static constexpr hxint words = 21;
};

// List 60: a material-boundary segment.
struct Matsegw : Regionw {
  static constexpr Iword segment{7}, mat{8}, part{9};
  static constexpr Iword side{11};   // +-d
  static constexpr Iword code{13};   // fc4topopatch
  static constexpr Rword orptmode{14};
  static constexpr Rword orptpoint{15};  // 15-17
  static constexpr hxint words = 22;
};

// List 61: "geop".
struct Geopw : Regionw {
  static constexpr Iword dir{7};
  static constexpr Iword prop{8};  // 1 "arc", 2 "fsp"
  static constexpr hxint words = 9;
};

// List 62: "vorur".
struct Vorurw : Regionw {
  static constexpr Iword mat{7};
  static constexpr Iword ncurves{8};
  static constexpr Iword curves{9};  // 9-28
  static constexpr hxint maxcurves = 20;
  static constexpr Iword table{29};  // the box list of its regions in array 161
  static constexpr hxint words = 29;
};

// The data words a record of list k takes in the store: the longest of the
// list's records (lists 7, 9 and 38 receive records of two lengths, stored
// at the longer); 0 for the lists that receive no records.
constexpr hxint plistwords(hxint k) {
  switch (static_cast<Plist>(k)) {
    case Plist::blocks: return Blockw::words;
    case Plist::cons: return Consw::words;
    case Plist::deletes: return Deletew::words;
    case Plist::nodepos: return Nodeposw::words;
    case Plist::loads: return Loadw::words;
    case Plist::props: return Propw::words;
    case Plist::surfproj: return Sfw::words;
    case Plist::nodeconds: return Condw::words;
    case Plist::relax: return Relaxw::words;
    case Plist::lin: return Linw::words;
    case Plist::spacing: return Spacingw::words;
    case Plist::mdep: return Mdepw::words;
    case Plist::measure: return Measurew::words;
    case Plist::normals: return Normalw::words;
    case Plist::bcs: return Bcw::words;
    case Plist::beams: return Beamw::words;
    case Plist::exprs: return Exprw::words;
    case Plist::shellproj: return Sfw::shellwords;
    case Plist::joints: return Jointw::words;
    case Plist::orient: return Orientw::words;
    case Plist::dists: return Distw::words;
    case Plist::mtv: return Mtvw::words;
    case Plist::bb: return Bbw::words;
    case Plist::sdfaces: return Sdfacew::words;
    case Plist::trbb: return Trbbw::words;
    case Plist::supblk:
    case Plist::npb:
    case Plist::epb: return Printblockw::words;
    case Plist::sc: return Scw::words;
    case Plist::ndl: return Ndlw::words;
    case Plist::curves: return Curvew::words;
    case Plist::flowregs: return Flowregw::words;
    case Plist::inizone: return Inizonew::words;
    case Plist::pmass: return Pmassw::words;
    case Plist::nsets:
    case Plist::esets: return Setw::words;
    case Plist::springs: return Springw::words;
    case Plist::namregs: return Namregw::flowwords;
    case Plist::csf: return Csfw::words;
    case Plist::sfb: return Sfbw::words;
    case Plist::tepro: return Teprow::words;
    case Plist::fvv: return Fvvw::words;
    case Plist::fsets: return Fsetw::words;
    case Plist::vvhg: return Vvhgw::words;
    case Plist::vft: return Vftw::words;
    case Plist::vfl: return Vflw::words;
    case Plist::cfc: return Cfcw::words;
    case Plist::bbpairs: return Bbpairw::words;
    case Plist::esmp: return Esmpw::words;
    case Plist::tmplt: return Tmpltw::words;
    case Plist::spp: return Sppw::words;
    case Plist::setcons: return Consw::words;
    case Plist::neu: return Neuw::words;
    case Plist::shtoso: return Shtosow::words;
    case Plist::bludebb: return Bludebbw::words;
    case Plist::chz: return Chzw::words;
    case Plist::esh: return Eshw::words;
    case Plist::holes: return Holew::words;
    case Plist::matsegs: return Matsegw::words;
    case Plist::geop: return Geopw::words;
    case Plist::vorur: return Vorurw::words;
  }
  return 0;
}
// True for the lists whose records come in two lengths.
constexpr bool plisttwolengths(Plist k) {
  return k == Plist::props || k == Plist::nodeconds || k == Plist::namregs;
}

}  // namespace hx
