// The materials that a writer's elements name, each given a slot in the
// order it is first met: the writers that group their elements by material
// size their tables by the materials present, never by the highest number,
// which a region may take up to the largest integer.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace hx {

class Matslots {
 public:
  // The slot (from 1) of material m, a new one after the others for a
  // material not met before.
  hxint add(hxint m);
  // The slot of material m; 0 for one never added.
  hxint find(hxint m) const;
  // The count of slots.
  hxint size() const { return static_cast<hxint>(mats_.size()); }
  // The material of slot s (from 1).
  hxint material(hxint s) const { return mats_[static_cast<std::size_t>(s - 1)]; }

 private:
  std::unordered_map<hxint, hxint> slots_;
  std::vector<hxint> mats_;  // by slot
  // The last material added and its slot: the elements of a part mostly
  // follow one another with one material.
  hxint last_ = 0, lastslot_ = 0;
};

}  // namespace hx
