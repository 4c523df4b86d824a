// The analysis-option words whose commands are not built yet, one table per
// option handler in the order the handler tries its words. While the active
// code selects a handler, each of its words not built says so (" error -
// DYNA3D option stat is not built yet") and takes its operands, so that
// they are never read as commands; the handlers' built words are their own.
#pragma once

#include <cstdint>
#include <span>

#include "input/cmdwords.h"

namespace hx {

enum class Optfamily : std::uint8_t {
  lsdyna, dyna3d, nike, lsnike, nastran, nenastran, topaz, otopaz, tascflow, abaqus, ansys, marc,
  nekton
};
inline constexpr int optfamilies = 13;

std::span<const Cmdword> optwordsnotbuilt(Optfamily f);
// True when the word is one of the family's words not built: it has said
// so and taken its operands.
bool optnotbuilt(Optfamily f, const char* word);

}  // namespace hx
