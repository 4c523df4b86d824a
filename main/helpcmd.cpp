// "help" and "?" without the X interface: see helpcmd.h.
#include "main/helpcmd.h"

#include <string>

#include "core/textfmt.h"
#include "gui/windows/ifwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/guistart.h"
#include "main/runstate.h"

namespace hx {

namespace {

constexpr std::string_view reference = "docs/commands.md";
constexpr std::string_view phasenames[] = {"control", "part", "merge"};

std::string cased(std::string_view s, bool up) {
  std::string t(s);
  for (char& c : t) {
    if (up && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!up && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return t;
}

// The topic of word (upper case) in the help index of the phase's menu data
// file, found where the interface finds its data files; "" when the index
// has none, and found false when the files are nowhere.
std::string topicof(hxint phase, std::string_view word, bool& found) {
  char dir[linelen + 1];
  hxint len = 0;
  found = seekdatadir(dir, len, linelen + 1, builtdatadirs(), true);
  if (!found) return {};
  bool opened = false;
  const std::string path =
      std::string(dir, static_cast<std::size_t>(len)) + "menu.data" + std::to_string(phase);
  return helpindex(path, word, opened);
}

// The reference's place of the entry of topic (upper case, as the help
// index names it) in phase (1 control, 2 part, 3 merge).
std::string helpanchor(hxint phase, std::string_view topic) {
  const std::string_view p = phasenames[phase >= 2 && phase <= 3 ? phase - 1 : 0];
  return std::string(reference) + "#" + std::string(p) + "-" + cased(topic, false);
}

void help() {
  // The word as the interface takes it from a typed line: the text up to
  // the next blank, whatever the reader would make of it ("if", "c" ...).
  std::string word = cased(takerawword(), true);
  if (word.empty()) word = "HELP";
  const hxint phase = runstate.phase;
  bool found = false;
  const std::string topic = topicof(phase, word, found);
  if (!found) {
    putmsgtext(" " + cased(word, false) + ": the commands are in " + std::string(reference) +
               " (the help's data files are not found)");
    return;
  }
  if (topic.empty()) {
    putmsgtext(" * COMMAND/CATEGORY NOT FOUND: " + cased(word, false) + " (the commands are in " +
               std::string(reference) + ")");
    return;
  }
  putmsgtext(" " + cased(word, false) + ": see " + helpanchor(phase, topic) +
             " (the X interface shows it in its Help window)");
}

constexpr Gcmd commands[] = {{"help", taken<help>}, {"?", taken<help>}};

}  // namespace

Gtable helptable() { return commands; }

}  // namespace hx
