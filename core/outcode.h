// The output codes: the number that names the simulation code a deck is
// written for (settings parm::outcode). What each code is, does and asks for
// is its descriptor in the code table (core/codetable.h); no code outside
// the table tests a code by name or number.
#pragma once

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

}  // namespace hx
