// A material number defined by the material commands of two codes (abaqmats
// 1 ... then ansymats 1 ..., and the decks of both written in one run) keeps
// each code's definition for that code's decks. When a numbered material
// command takes a number that another code's command defined last, the
// definition there is kept aside and the number starts afresh, as a number
// no command defined (so that no word of the other code is read as one of
// its own); a later command of the first code brings its definition back.
// A deck's view of the materials takes, for a number that none of its own
// codes defined last, the definition one of them left aside.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// Before the command of code next defines material m (matreadnumber): the
// definition of another code kept aside and the slot emptied (its display
// flag, colour stamp and explode offset kept, which the pictures own, and
// the thermal decks' brick edge, which TOPAZ3D takes from DYNA3D), or
// next's own definition kept earlier brought back.
void matkeepswitch(hxint m, Outcode next);

// The materials of the deck of code deck, whose writer reads the commands
// of the codes own too: each number defined last by another code takes the
// definition deck's own command left aside, else, where that code is not
// one of own, the latest one of own left; its header and record are copied
// into headers and params and its code into codes, which mats then reads.
// Nothing is copied, and false returned, where no number has one.
// The title of each number so taken is the title kept with its
// definition while titles lives (the writers read the titles' table): the
// slot's own comes back when it ends.
class Keptitles {
 public:
  Keptitles() = default;
  Keptitles(const Keptitles&) = delete;
  Keptitles& operator=(const Keptitles&) = delete;
  ~Keptitles();
  void put(hxint m, const std::array<char, 80>& title);

 private:
  std::vector<std::pair<hxint, std::array<char, 80>>> saved_;
};
bool matkeptview(Mergedmats& mats, Outcode deck, std::span<const Outcode> own, std::vector<hxint>& headers,
                 std::vector<std::int64_t>& params, std::vector<Outcode>& codes, Keptitles* titles = nullptr);

// The per-run reset (registered at start-up by analysis/hooks).
void matkeepreset();

}  // namespace hx
