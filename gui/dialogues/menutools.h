// The tool items of the menus: the eight submenu items that open an
// interactive tool or the history table instead of a dialogue, each
// refused in some phases.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// A tool item: its name, the phases that refuse it (0 for none) with the
// message they give, and the window it opens.
struct Menutool {
  std::string_view word;
  hxint refuse1 = 0, refuse2 = 0;
  std::string_view refusal;
  std::string_view window;
};
// The tool item of an item name (compared upper-cased, in the order of the
// items), null for a name of no tool item.
const Menutool* menutool(std::string_view name);
// What a tool item answers in a phase: its refusal, or that its window is
// not built yet; empty when it runs (the history table in a part phase).
std::string menutoolanswer(const Menutool& t, hxint phase);
// The tools' opener of a tool item's window (registered by the tools at
// start-up): true when it opened the item's window.
using Menutoolopen = bool (*)(std::string_view word);
void setmenutoolopen(Menutoolopen f);

// Runs the item when it is a tool item: its answer in the command text
// window, or the history table shown. False for any other name.
bool menutoolrun(std::string_view name, hxint phase);

}  // namespace hx
