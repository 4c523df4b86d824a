// The temperature field of the ABAQUS deck that no load case holds: the
// nodal temperatures of "te" (kind 30, of no set id, not a part's own) and
// the temperature profiles of "tepro" (kind 48), written in every stress
// step as "*TEMPERATURE" cards; a profile's temperature, a base plus a
// scale times its load curve, by an "*AMPLITUDE" of its own whose values
// are the temperatures at the curve's points.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "output/abaqus/abqdeck.h"

namespace hx {

struct Abqfield {
  // The nodal temperatures: deck index and value, in record order (a later
  // record of a node after the earlier one, so that it holds).
  std::vector<std::pair<hxint, double>> temps;
  // The distinct profiles (scale, base, load curve) and their deck
  // indices; profile n is the amplitude TPRO and n.
  struct Profile {
    double scale = 0.0, base = 0.0;
    hxint curve = 0;
    std::vector<hxint> nodes;
  };
  std::vector<Profile> profiles;
  // The profiles of no curve, the last of temps.
  std::size_t steady = 0;
  bool empty() const { return temps.empty() && profiles.empty(); }
};

// The field of the model's records; read only when "te" or "tepro" was
// given. A profile of no curve (0) holds at every time: its node's
// temperature is its base plus its scale, a nodal temperature after the
// others; one on a curve of no points is left out, counted in one warning.
Abqfield abqfield(const Abqdeck& d);

// The name of profile n's amplitude.
std::string abqprofilename(std::size_t n);
// "*AMPLITUDE,NAME=TPRO" and the number for every profile, before the
// steps; a warning naming the field when no step of the deck is a stress
// step (abqstressstep).
void abqfieldamplitudes(const Abqdeck& d, const Abqfield& f);
// The field's "*TEMPERATURE" cards, in a stress step.
void abqfieldtemps(const Abqfield& f);

}  // namespace hx
