// "help" and "?" without the X interface: see helpcmd.h.
#include "main/helpcmd.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/textfmt.h"
#include "gui/dialogues/helptext.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/menuload.h"
#include "gui/windows/ifwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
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

// The directory of the data files, where the interface finds them; false
// when they are nowhere.
bool helpdir(std::string& dir) {
  char buf[linelen + 1];
  hxint len = 0;
  if (!seekdatadir(buf, len, linelen + 1, builtdatadirs(), true)) return false;
  dir.assign(buf, static_cast<std::size_t>(len));
  return true;
}

// The entry of word (upper case) in the help index of phase's menu data
// file: the word itself, or with exact false the first word it begins.
Helpentry entryof(const std::string& dir, hxint phase, std::string_view word, bool exact) {
  bool opened = false;
  return helpentryof(dir + "menu.data" + std::to_string(phase), word, exact, opened);
}

// The reference's place of the entry of topic (upper case, as the help
// index names it) in phase (1 control, 2 part, 3 merge).
std::string helpanchor(hxint phase, std::string_view topic) {
  return std::string(reference) + "#" + std::string(phasenames[phase - 1]) + "-" + cased(topic, false);
}

// The entry of topic in phase's menu data file as the Help window shows
// it, its menu item and its further help, in lines of the window's width,
// each printed after a blank; nothing when the file cannot be read.
void entrytext(const std::string& dir, hxint phase, std::string_view topic) {
  std::string text, first;
  if (!datafileread(dir + "menu.data" + std::to_string(phase), text)) return;
  Menumarks marks;
  if (datafileread(dir + "menu.data1", first)) marks = helpdelims(std::string_view(first).substr(0, first.find('\n')));
  for (const std::string& l : helptopic(text, topic, helpwidthmax, false, marks).lines) putmsgtext(" " + l);
}

// The phases of an entry (its digits) in words: "part phase", "control
// and part phases", "control, part and merge phases".
std::string phasewords(std::string_view digits) {
  std::string t;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0) t += k + 1 == digits.size() ? " and " : ", ";
    t += phasenames[digits[k] - '1'];
  }
  return t + (digits.size() > 1 ? " phases" : " phase");
}

// The words of a coordinate transformation are given by the entry of gct:
// within one, "help" names it for them, and for itself alone or before the
// ";" that ends the transformation, which it leaves to the reader.
bool transformhelp(const std::string& dir, hxint phase) {
  const std::string next = cased(peekrawword(), false);
  const bool own = isxformword(next);
  if (!next.empty() && next != ";" && !own) return false;
  if (own) (void)takerawword();
  const std::string what = own ? next + ": a word of the coordinate transformation" : "help: the words of the coordinate transformation";
  const Helpentry e = dir.empty() ? Helpentry{} : entryof(dir, phase, "GCT", true);
  if (e.topic.empty())
    putmsgtext(" " + what + ": see gct in " + std::string(reference) + " (the help's data files are not found)");
  else putmsgtext(" " + what + ": see " + helpanchor(phase, e.topic));
  return true;
}

void help() {
  const hxint phase = runstate.phase >= 2 && runstate.phase <= 3 ? runstate.phase : 1;
  std::string dir;
  const bool hasdir = helpdir(dir);
  if (xformreading() && transformhelp(hasdir ? dir : std::string(), phase)) return;
  // The word as the interface takes it from a typed line: the text up to
  // the next blank, whatever the reader would make of it ("if", "c" ...).
  std::string word = cased(takerawword(), true);
  const bool alone = word.empty();
  if (alone) word = "HELP";
  if (!hasdir) {
    putmsgtext(" " + cased(word, false) + ": the commands are in " + std::string(reference) +
               " (the help's data files are not found)");
    return;
  }
  // Each entry of the word once, the current phase's first: an entry of
  // several phases stands in each phase's index with the same phases. A
  // word that no phase holds as it stands is the first word it begins in
  // the current phase, as the interface's help finds it.
  struct Found {
    hxint phase;
    Helpentry entry;
  };
  std::vector<Found> found;
  auto add = [&](hxint p, Helpentry e) {
    if (e.topic.empty()) return;
    // A record without its entry's phases (or with others than these) is
    // taken as the entry of its own phase alone.
    if (e.phases.empty() || e.phases.find_first_not_of("123") != std::string::npos)
      e.phases = std::to_string(p);
    for (const Found& f : found)
      if (f.entry.topic == e.topic && f.entry.phases == e.phases) return;
    found.push_back({p, std::move(e)});
  };
  add(phase, entryof(dir, phase, word, true));
  for (hxint p = 1; p <= 3 && !alone; ++p) add(p, entryof(dir, p, word, true));
  if (found.empty()) add(phase, entryof(dir, phase, word, false));
  if (found.empty()) {
    putmsgtext(" * COMMAND/CATEGORY NOT FOUND: " + cased(word, false) + " (the commands are in " +
               std::string(reference) + ")");
    return;
  }
  if (found.size() == 1 && found[0].phase == phase) {
    putmsgtext(" " + cased(word, false) + ": see " + helpanchor(phase, found[0].entry.topic) +
               " (the X interface shows it in its Help window):");
    entrytext(dir, phase, found[0].entry.topic);
    return;
  }
  std::string text = " " + cased(word, false) + ": see ";
  for (std::size_t k = 0; k < found.size(); ++k) {
    const Found& f = found[k];
    if (k > 0) text += ", ";
    text += helpanchor(f.phase, f.entry.topic) + " (" + phasewords(f.entry.phases) + ")";
  }
  putmsgtext(text + ":");
  // Each entry's text after the anchor of its phase.
  for (const Found& f : found) {
    putmsgtext(" " + helpanchor(f.phase, f.entry.topic) + ":");
    entrytext(dir, f.phase, f.entry.topic);
  }
}

constexpr Gcmd commands[] = {{"help", taken<help>}, {"?", taken<help>}};

}  // namespace

Gtable helptable() { return commands; }

}  // namespace hx
