// The table of analysis codes: see codetable.h.
#include "core/codetable.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace hx {

namespace {

using C = Cap;
using D = Cond;

// The conditions of the decks that carry none of them: the grid, flow and
// surface files (whose boundary conditions are commands of their own) and
// the decks of the mesh alone.
constexpr Condset noconds = {D::pressures, D::nodalloads, D::velocities, D::temperatures, D::fixed,
                             D::nodesets,  D::facesets,   D::elemsets,   D::interfaces};
// The thermal decks and ES3D's: their own conditions alone (the initial
// temperatures of "tm" and of the parts, not those of "te"), and the
// interfaces they take, whose other types their writers name.
constexpr Condset thermalconds = {D::pressures, D::nodalloads, D::velocities, D::temperatures,
                                  D::fixed,     D::nodesets,   D::facesets,   D::elemsets};
// The DYNA3D and fixed-format LS-DYNA decks: no named sets.
constexpr Condset nosets = {D::nodesets, D::facesets, D::elemsets};
// The NIKE3D decks: no named sets, no nodal temperatures and no follower
// loads.
constexpr Condset nikeconds = {D::temperatures, D::nodesets, D::facesets, D::elemsets, D::followforces,
                               D::followmoments};

// In the order of the code numbers. Titles as the messages of the writers
// name the codes.
constexpr Codedesc table[] = {
    {.code = Outcode::autodyn,
     .title = "AUTODYN",
     .names = "autodyn autodyne",
     .caps = {C::taskblocks, C::noblockshells, C::noblocktrans, C::trbbtasks, C::material2kind},
     .leaves = noconds},
    {.code = Outcode::lsnike3d,
     .title = "LS-NIKE3D",
     .names = "lsnike3d",
     .caps = {C::totalmass, C::linearsolids, C::linearshells},
     .matwords = "lsnkmats",
     .optwords = "lsnkopts",
     .densityword = 4,
     .leaves = nikeconds},
    {.code = Outcode::nike3d,
     .title = "NIKE3D",
     .names = "nike3d fnike3d",
     .caps = {C::brickrotfixed, C::totalmass, C::loadcurves, C::sectthick, C::shellrefword, C::linearshells, C::brick20form},
     .matwords = "nikemats",
     .optwords = "nikeopts",
     .densityword = 4,
     .leaves = nikeconds},
    {.code = Outcode::dyna3d,
     .title = "DYNA3D",
     .names = "dyna3d",
     .caps = {C::thickshells, C::totalmass, C::sectthick, C::shellrefword, C::linearsolids, C::linearshells},
     .matwords = "dynamats dynaeos",
     .optwords = "dynaopts",
     .densityword = 4,
     .leaves = nosets},
    {.code = Outcode::onike3d,
     .title = "ONIKE3D",
     .names = "onike3d nnike3d",
     .caps = {C::brickrotfixed, C::totalmass, C::loadcurves, C::sectthick, C::shellrefword, C::linearshells, C::brick20form},
     .densityword = 4,
     .leaves = nikeconds},
    {.code = Outcode::nastran,
     .title = "NASTRAN",
     .names = "nastran",
     .caps = {C::totalmass, C::hex27form, C::beams3, C::spwcards},
     .matwords = "nastmats",
     .optwords = "nastopts",
     .densityword = 24,
     .leaves = {D::temperatures, D::facesets, D::followforces, D::followmoments}},
    {.code = Outcode::lsdyna_fixed,
     .title = "LS-DYNA fixed format",
     .names = "lsdyna lsdyna3d",
     .ask = Codeask::fixedkeyword,
     .answer = "fixed",
     .caps = {C::thickshells, C::totalmass, C::loadcurves, C::tablesectthick, C::linearsolids, C::linearshells},
     .matwords = "lsdymats lsdyeos lsdythmt",
     .optwords = "lsdyopts",
     .densityword = 4,
     .settings = "LS-DYNA control and database settings",
     .leaves = nosets},
    {.code = Outcode::lsdyna_keyword,
     .title = "LS-DYNA keyword",
     .names = "lsdyna lsdyna3d",
     .ask = Codeask::fixedkeyword,
     .answer = "keyword",
     .caps = {C::thickshells, C::symmsplit, C::totalmass, C::loadcurves, C::tablesectthick, C::failsolids, C::tet10form,
              C::linearshells, C::spotwelds, C::spwcards},
     .densityword = 4,
     .settings = "LS-DYNA control and database settings"},
    {.code = Outcode::enike3d,
     .title = "ENIKE3D",
     .names = "enike3d",
     .caps = {C::totalmass, C::linearsolids, C::linearshells},
     .densityword = 4,
     .leaves = nikeconds},
    {.code = Outcode::topaz3d,
     .title = "TOPAZ3D",
     .names = "topaz3d",
     .caps = {C::totalmass, C::sectthick, C::linearsolids, C::linearshells, C::nobeams},
     .matwords = "tz3dmats",
     .optwords = "tz3dopts",
     .densityword = 4,
     .leaves = thermalconds},
    {.code = Outcode::exodus,
     .title = "EXODUS II",
     .names = "exodusii",
     .caps = {C::hex27form, C::shell9form},
     .ownfiles = 1,
     .leaves = {D::nodalloads, D::velocities, D::temperatures, D::fixed, D::elemsets, D::interfaces}},
    {.code = Outcode::es3d, .title = "ES3D", .names = "es3d", .caps = {C::totalmass, C::sectthick, C::linearsolids, C::linearshells, C::nobeams}, .densityword = 4,
     .leaves = thermalconds},
    {.code = Outcode::sami, .title = "SAMI", .names = "sami", .caps = {C::linearsolids, C::solidsonly}, .ownfiles = 1,
     .leaves = {D::pressures, D::nodalloads, D::temperatures, D::facesets, D::elemsets, D::unlabelled}},
    {.code = Outcode::nenastran,
     .title = "NE/NASTRAN",
     .names = "ne/nastr",
     .caps = {C::brick20form, C::nopyramids, C::voltestshapes},
     .matwords = "nensmats",
     .optwords = "nenstopt",
     .leaves = {D::facesets, D::interfaces, D::followforces, D::followmoments}},
    {.code = Outcode::ale3d, .title = "ALE3D", .names = "ale3d", .caps = {C::totalmass, C::sectthick, C::linearsolids, C::linearshells}, .densityword = 4,
     .leaves = {D::temperatures, D::unlabelled, D::followforces, D::followmoments}},
    {.code = Outcode::poly3d, .title = "POLY3D", .names = "poly3d", .caps = {C::picboxonwrite, C::displaylists, C::linearsolids, C::linearshells, C::nonodelist},
     .leaves = noconds},
    {.code = Outcode::tascflow,
     .title = "TASCflow",
     .names = "tascflow",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells},
     .ownfiles = 2,
     .said = Namesaid::never,
     .leaves = noconds},
    {.code = Outcode::universal, .title = "UNIVERSAL", .names = "universa", .caps = {C::linearsolids, C::solidsonly}, .leaves = noconds},
    {.code = Outcode::abaqus,
     .title = "ABAQUS",
     .names = "abaqus",
     .caps = {C::totalmass, C::hex27form, C::tri6shells, C::nopyramids, C::beams3},
     .matwords = "abaqmats",
     .optwords = "abaqstep",
     .densityword = 1,
     .leaves = {D::temperatures, D::followforces, D::followmoments}},
    {.code = Outcode::ansys,
     .title = "ANSYS",
     .names = "ansys",
     .caps = {C::symmsplit, C::totalmass, C::brick20form, C::beams3},
     .matwords = "ansymats",
     .optwords = "ansyopts",
     .densityword = 78,
     .leaves = {D::velocities, D::facesets, D::followforces, D::followmoments}},
    {.code = Outcode::cfx4,
     .title = "CFX-4",
     .names = "cfx4 flow3d",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells, C::tbkeepempty},
     .matwords = "flowmats",
     .matselectonly = true,
     .optwords = "flowopts",
     .leaves = noconds},
    {.code = Outcode::fluentopts,
     .title = "FLUENT options",
     .caps = {C::nodeck},
     .optwords = "flueopts"},
    {.code = Outcode::neutral,
     .title = "NEUTRAL",
     .names = "neutral",
     .caps = {C::totalmass, C::brick20form},
     .matwordsctl = "patmats",
     .densityword = 2,
     .leaves = {D::velocities, D::nodesets, D::facesets, D::elemsets, D::interfaces, D::followforces,
                D::followmoments}},
    {.code = Outcode::marc,
     .title = "MARC",
     .names = "marc",
     .caps = {C::totalmass, C::brick20form},
     .matwords = "marcmats",
     .optwords = "marcopts",
     .densityword = -1,
     .leaves = {D::pressures, D::nodalloads, D::velocities, D::temperatures, D::facesets, D::interfaces}},
    {.code = Outcode::nekton3d,
     .title = "NEKTON 3-D",
     .names = "nekton3d",
     .caps = {C::linearsolids, C::solidsonly, C::nonodelist},
     .matwordsmrg = "nekmats",
     .optwordsctl = "nekopts",
     .leaves = noconds},
    {.code = Outcode::nekton2d, .title = "NEKTON 2-D", .names = "nekton2d", .caps = {C::shellsonly, C::nonodelist}, .leaves = noconds},
    {.code = Outcode::gridgen,
     .title = "GRIDGEN3",
     .names = "gridgen3",
     .caps = {C::supblktasks, C::blockfiles, C::ownnumbering},
     .ownfiles = 1,
     .leaves = noconds},
    {.code = Outcode::fluent, .title = "FLUENT", .names = "fluent", .caps = {C::linearsolids, C::solidsonly}, .matwords = "fluemats",
     .leaves = {D::pressures, D::nodalloads, D::velocities, D::temperatures, D::fixed, D::facesets, D::elemsets,
                D::interfaces}},
    {.code = Outcode::gemini, .title = "GEMINI", .names = "gemini", .caps = {C::brickrotfixed, C::linearsolids, C::linearshells},
     .leaves = {D::pressures, D::velocities, D::temperatures, D::nodesets, D::facesets, D::elemsets, D::interfaces,
                D::followforces, D::followmoments}},
    {.code = Outcode::plot3d,
     .title = "PLOT3D",
     .names = "plot3d",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells},
     .leaves = noconds},
    {.code = Outcode::refleqs,
     .title = "REFLEQS",
     .names = "refleqs",
     .caps = {C::wholepartnodes, C::blockfiles, C::ownnumbering, C::linearsolids, C::solidsonly},
     .leaves = noconds},
    {.code = Outcode::cfdace,
     .title = "CFD-ACE",
     .names = "cfd_ace cfd-ace",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells, C::bbregister},
     .leaves = noconds},
    {.code = Outcode::starcd, .title = "STAR-CD", .names = "starcd", .caps = {C::linearsolids, C::solidsonly}, .matwords = "starmats", .ownfiles = 1,
     .leaves = noconds},
    {.code = Outcode::fidap, .title = "FIDAP", .names = "fidap", .caps = {C::linearsolids, C::solidsonly, C::nopyramids}, .leaves = noconds},
    {.code = Outcode::iri,
     .title = "IRI",
     .names = "iri",
     .caps = {C::taskblocks, C::blockfiles, C::ownnumbering, C::noblockshells, C::solidsonly},
     .leaves = noconds},
    {.code = Outcode::viewpoint, .title = "ViewPoint", .names = "viewpoin", .caps = {C::displaylists, C::nonodelist}, .leaves = noconds},
    {.code = Outcode::gila, .title = "GILA", .names = "gila", .caps = {C::linearsolids, C::linearshells, C::shellsbutsolids, C::nobeams},
     .leaves = {D::pressures, D::nodalloads, D::velocities, D::temperatures, D::fixed, D::elemsets, D::interfaces,
                D::shellfacesets}},
    {.code = Outcode::crc,
     .title = "CRC",
     .names = "crc",
     .caps = {C::taskblocks, C::blockfiles, C::nosolids},
     .leaves = noconds},
    {.code = Outcode::cf3d, .title = "CF3D", .names = "cf3d", .caps = {C::linearsolids, C::solidsonly, C::nopyramids}, .leaves = noconds},
    {.code = Outcode::otopaz3d,
     .title = "OTOPAZ3D",
     .names = "otopaz3d",
     .caps = {C::totalmass, C::linearsolids, C::linearshells, C::nobeams},
     .matwords = "otz3dmat",
     .optwords = "otz3dops",
     .leaves = thermalconds},
    {.code = Outcode::topaz3d2, .title = "TOPAZ3D2", .names = "topaz3d2", .caps = {C::totalmass, C::linearsolids, C::linearshells, C::nobeams},
     .leaves = thermalconds},
    {.code = Outcode::dynain, .title = "DYNAIN", .names = "dynain", .caps = {C::linearsolids, C::linearshells, C::nobeams},
     .leaves = {D::pressures, D::nodalloads, D::velocities, D::temperatures, D::nodesets, D::facesets, D::elemsets,
                D::interfaces}},
    {.code = Outcode::kiva, .title = "KIVA", .names = "kiva kiva5", .caps = {C::linearsolids, C::solidsonly}, .ownfiles = 1, .said = Namesaid::notfirst,
     .leaves = noconds},
    {.code = Outcode::cfx5, .title = "CFX-5", .names = "cfx5 cfx5a", .caps = {C::linearsolids, C::solidsonly}, .leaves = noconds},
    {.code = Outcode::cfx5b, .title = "CFX-5 (second form)", .names = "cfx5b", .caps = {C::linearsolids, C::solidsonly}, .ownfiles = 1, .leaves = noconds},
    {.code = Outcode::icfep,
     .title = "ICFEP",
     .names = "icfep",
     .caps = {C::quadratic, C::brick20form, C::beams3},
     .matwords = "icfepmat",
     .leaves = noconds},
    {.code = Outcode::sap2000, .title = "SAP2000", .names = "sap2000", .caps = {C::linearsolids, C::linearshells}, .ownfiles = 1,
     .leaves = {D::pressures, D::nodalloads, D::velocities, D::temperatures, D::nodesets, D::facesets, D::elemsets,
                D::interfaces}},
    {.code = Outcode::mpacta,
     .title = "MPACTA",
     .names = "mpacta",
     .caps = {C::triquadratic, C::beamlinesects, C::remerge, C::displaylists, C::linegroups, C::shell9form, C::beams3},
     .ownfiles = 2,
     .filesunnamed = true,
     .leaves = noconds},
    {.code = Outcode::kiva3v,
     .title = "KIVA-3V",
     .names = "kiva3v",
     .caps = {C::taskblocks, C::blockfiles, C::noblocktrans, C::kivaconds},
     .leaves = noconds},
    {.code = Outcode::mpact,
     .title = "MPACT",
     .names = "mpact",
     .caps = {C::triquadratic, C::beamlinesects, C::remerge, C::patchtopology, C::tet10form, C::shell9form, C::beams3},
     .ownfiles = 3,
     .filesunnamed = true,
     .leaves = {D::shellpressures, D::velocities, D::temperatures, D::nodesets, D::facesets, D::elemsets,
                D::interfaces, D::moments, D::followforces, D::followmoments}},
    {.code = Outcode::cosim,
     .title = "COSIM",
     .names = "cosim",
     .caps = {C::triquadratic, C::beamlinesects, C::remerge, C::displaylists, C::patchtopology, C::tet10form, C::shell9form, C::beams3},
     .ownfiles = 3,
     .leaves = noconds},
    {.code = Outcode::nek5000, .title = "NEK5000", .names = "nek5000", .caps = {C::nonodelist}, .leaves = noconds},
    {.code = Outcode::stl1, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "1", .caps = {C::displaylists, C::nonodelist}, .ownfiles = 1,
     .leaves = noconds},
    {.code = Outcode::stl2, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "2", .caps = {C::displaylists, C::nonodelist}, .ownfiles = 1,
     .leaves = noconds},
    {.code = Outcode::stl3, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "3", .caps = {C::displaylists, C::nonodelist}, .ownfiles = 1,
     .leaves = noconds},
    {.code = Outcode::stl4, .title = "STL", .names = "stl", .ask = Codeask::stlmode, .answer = "4", .caps = {C::displaylists, C::nonodelist}, .ownfiles = 1,
     .leaves = noconds},
};

constexpr bool ordered() {
  for (std::size_t i = 1; i < std::size(table); ++i)
    if (codenum(table[i - 1].code) >= codenum(table[i].code)) return false;
  return codenum(table[std::size(table) - 1].code) <= outcodemax;
}
static_assert(ordered(), "the code table goes by code number, within 1 to outcodemax");

// The descriptor of each number, and what is attached to it.
constexpr std::array<const Codedesc*, outcodemax + 1> bynumber = [] {
  std::array<const Codedesc*, outcodemax + 1> a{};
  for (const Codedesc& d : table) a[static_cast<std::size_t>(codenum(d.code))] = &d;
  return a;
}();

struct Attached {
  Writefn writer = nullptr;
  Codecmds cmds;
};
std::array<Attached, outcodemax + 1> attached;

// True when the 8-character word is one of the blank-separated words.
bool inwords(const char* word8, std::string_view words) {
  while (!words.empty()) {
    const std::size_t b = words.find(' ');
    if (wordis(word8, words.substr(0, b))) return true;
    if (b == std::string_view::npos) break;
    words.remove_prefix(b + 1);
  }
  return false;
}

std::size_t slot(Outcode c) {
  const hxint n = codenum(c);
  return n >= 1 && n <= outcodemax ? static_cast<std::size_t>(n) : 0;
}

}  // namespace

const Codedesc* codedesc(Outcode c) { return bynumber[slot(c)]; }

std::span<const Codedesc> codetable() { return table; }

const Codedesc* codenamed(Wordview word) {
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.names)) return &d;
  return nullptr;
}

const Codedesc* codenamed(Wordview word, std::string_view answer) {
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.names) && d.answer == answer) return &d;
  return nullptr;
}

Outcode matfamily(Wordview word, bool control) {
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.matwords) || inwords(word.data(), control ? d.matwordsctl : d.matwordsmrg))
      return d.code;
  return Outcode::none;
}

Outcode optfamily(Wordview word, bool control) {
  for (const Codedesc& d : table)
    if (inwords(word.data(), d.optwords) || (control && inwords(word.data(), d.optwordsctl))) return d.code;
  return Outcode::none;
}

hxint densitybymodel(hxint model) {
  switch (model) {
    case 1: case 7: case 8: case 11: return 3;
    case 3: case 6: case 9: return 2;
    case 16: case 19: case 21: return 5;
    case 5: case 70: return 4;
    case 2: case 17: return 7;
    case 4: return 11;
    case 18: return 8;
    case 20: return 6;
    default: return 0;
  }
}

void attachwriter(Outcode c, Writefn w) {
  if (const std::size_t s = slot(c); s > 0 && bynumber[s] != nullptr) attached[s].writer = w;
}

void attachcommands(Outcode c, const Codecmds& cmds) {
  if (const std::size_t s = slot(c); s > 0 && bynumber[s] != nullptr) attached[s].cmds = cmds;
}

Writefn codewriter(Outcode c) { return attached[slot(c)].writer; }

const Codecmds& codecmds(Outcode c) { return attached[slot(c)].cmds; }

void codesettingsreset() {
  std::array<void (*)(), outcodemax + 1> done{};
  std::size_t k = 0;
  for (const Attached& a : attached) {
    void (*r)() = a.cmds.settingsreset;
    if (r == nullptr || std::find(done.begin(), done.begin() + k, r) != done.begin() + k) continue;
    done[k++] = r;
    r();
  }
}

}  // namespace hx
