// The output codes: the number that names the simulation code a deck is
// written for (settings parm::outcode), and the sets of codes that the
// dispatchers and the deck set-up treat alike. The table of the command
// words that choose a code is merge/outcodes.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/types.h"

namespace hx {

enum class Outcode : hxint {
  none = 0,
  autodyn = 2,
  lsnike3d = 3,
  nike3d = 4,
  dyna3d = 5,
  onike3d = 6,
  nastran = 7,
  lsdyna_fixed = 8,
  lsdyna_keyword = 9,
  enike3d = 10,
  topaz3d = 12,
  exodus = 13,
  es3d = 14,
  sami = 15,
  nenastran = 16,
  ale3d = 17,
  poly3d = 23,
  tascflow = 24,
  universal = 25,
  abaqus = 27,
  ansys = 28,
  cfx4 = 29,        // also FLOW3D
  fluentopts = 30,  // the FLUENT options: a definition code that names no deck
  neutral = 31,
  marc = 32,
  nekton3d = 33,
  nekton2d = 34,
  gridgen = 35,
  fluent = 36,
  gemini = 37,
  plot3d = 38,
  refleqs = 39,
  cfdace = 40,
  starcd = 41,
  fidap = 42,
  iri = 43,
  viewpoint = 44,
  gila = 45,
  crc = 46,
  cf3d = 47,
  otopaz3d = 48,
  topaz3d2 = 49,
  dynain = 50,
  kiva = 51,
  cfx5 = 52,
  cfx5b = 53,
  icfep = 54,
  sap2000 = 55,
  mpacta = 56,
  kiva3v = 57,
  mpact = 58,
  cosim = 59,
  nek5000 = 60,
  stl1 = 61,  // the STL modes 1 to 4
  stl2 = 62,
  stl3 = 63,
  stl4 = 64,
};

inline constexpr hxint outcodemax = 64;

// The number of a code, as messages print it.
constexpr hxint codenum(Outcode c) { return static_cast<hxint>(c); }

// The STL code of mode m (1 to 4), and the mode of an STL code.
constexpr Outcode stlcode(hxint m) { return static_cast<Outcode>(codenum(Outcode::stl1) + m - 1); }
constexpr hxint stlmode(Outcode c) { return codenum(c) - codenum(Outcode::stl1) + 1; }

// A set of output codes.
class Outcodeset {
 public:
  constexpr Outcodeset(std::initializer_list<Outcode> codes) {
    for (Outcode c : codes) {
      const auto n = static_cast<std::uint64_t>(c);
      (n < 64 ? lo_ : hi_) |= std::uint64_t{1} << (n % 64);
    }
  }
  constexpr bool has(Outcode c) const {
    const hxint n = codenum(c);
    if (n < 0 || n > outcodemax) return false;
    return (((n < 64 ? lo_ : hi_) >> (n % 64)) & 1u) != 0;
  }

 private:
  std::uint64_t lo_ = 0;
  std::uint64_t hi_ = 0;
};

namespace outcodes {
// Codes whose writers take each structured block of a block part as a part of
// its own: the part table gets one record per block.
inline constexpr Outcodeset blockrecords{Outcode::autodyn, Outcode::tascflow, Outcode::cfx4,
                                         Outcode::plot3d,  Outcode::cfdace,   Outcode::iri,
                                         Outcode::crc,     Outcode::kiva3v};
// Codes that write block-structured files (setting parm::blockfiles, fixed
// when the first part is made); the part outlines of their parts take twice
// the room.
inline constexpr Outcodeset blockfiles{Outcode::tascflow, Outcode::cfx4,    Outcode::gridgen,
                                       Outcode::plot3d,   Outcode::refleqs, Outcode::cfdace,
                                       Outcode::iri,      Outcode::crc,     Outcode::kiva3v};
// Codes that write the bricks of a thick-shell material as thick shells.
inline constexpr Outcodeset thickshells{Outcode::dyna3d, Outcode::lsdyna_fixed,
                                        Outcode::lsdyna_keyword};
// Codes whose brick nodes that touch no beam or shell get their rotations fixed.
inline constexpr Outcodeset brickrotfixed{Outcode::nike3d, Outcode::onike3d, Outcode::gemini};
// The STL modes, whose writer opens its own file.
inline constexpr Outcodeset stl{Outcode::stl1, Outcode::stl2, Outcode::stl3, Outcode::stl4};
// Codes whose writers number the nodes of a block part themselves: the
// end-of-part build does not number its index blocks one by one.
inline constexpr Outcodeset ownnumbering{Outcode::tascflow, Outcode::gridgen, Outcode::cfx4,
                                         Outcode::plot3d,   Outcode::refleqs, Outcode::cfdace,
                                         Outcode::iri};
// Codes whose flat blocks of linear parts give no shells: their writers take
// the block faces from the blocks.
inline constexpr Outcodeset noblockshells{Outcode::autodyn, Outcode::tascflow, Outcode::cfx4,
                                          Outcode::plot3d,  Outcode::cfdace,   Outcode::iri};
// Codes whose quadratic parts are made triquadratic.
inline constexpr Outcodeset triquadratic{Outcode::mpacta, Outcode::mpact, Outcode::cosim};
}  // namespace outcodes

}  // namespace hx
