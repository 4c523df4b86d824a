// The tool items of the menus: the eight submenu items that open an
// interactive tool or the history table instead of a dialogue, each
// refused in some phases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// A tool item: its name, the phases that refuse it (0 for none) with the
// message they give, and the window it opens.
struct Menutool {
  std::string_view word;
  hxint refuse1 = 0, refuse2 = 0;
  std::string_view refusal;
  std::string_view window;
  hxint list = 0;  // the list tool (listtool::) whose window it opens, 0 none
};
// The tool item of an item name (compared upper-cased, in the order of the
// items), null for a name of no tool item.
const Menutool* menutool(std::string_view name);
// What a tool item answers in a phase: its refusal, or that its window
// could not be opened (the tools' opener did not open it); empty when it
// runs (the history table in a part phase).
std::string menutoolanswer(const Menutool& t, hxint phase);
// The tools' opener of a tool item's window (registered by the tools at
// start-up): true when it opened the item's window.
using Menutoolopen = bool (*)(std::string_view word);
void setmenutoolopen(Menutoolopen f);

// The busy message of list tool n (listtool::, 1 to 4): " Close current
// "Point List" window first" and so on; empty for another number.
std::string toolbusytext(hxint n);
// The message printed, the text window's input line cleared and the bell.
void toolbusymsg(hxint n);
// The list tools whose busy messages an item of list tool t gives before
// it opens: every other list tool whose window is open, in the order of
// their numbers (the item then opens nothing), else t itself when its own
// window is open (the item opens it all the same). Empty for no list tool.
std::vector<hxint> menutoolbusy(hxint t);
// Runs the item when it is a tool item: its answer in the command text
// window, or the history table shown. False for any other name.
bool menutoolrun(std::string_view name, hxint phase);

}  // namespace hx
