// The menu item descriptions and the title: see menudesc.h.
#include "gui/dialogues/menudesc.h"

#include <algorithm>

namespace hx {

// Splits a description file into top items with their submenu lines, looks descriptions up in that
// table, and decides which title the main window shows. A line starting with a blank goes under
// the last unindented line before it and is dropped when there is none; just one blank is removed,
// so deeper indentation stays in the text. Descriptions keep their bars, which titletext takes
// out.
Menudesc menudescread(std::string_view filetext) {
  Menudesc t;
  for (std::size_t at = 0; at < filetext.size();) {
    std::size_t end = filetext.find('\n', at);
    if (end == std::string_view::npos) end = filetext.size();
    std::string r(filetext.substr(at, std::min(end - at, menudescrec)));
    at = end + 1;
    std::replace(r.begin(), r.end(), '\r', ' ');
    const std::size_t last = r.find_last_not_of(' ');
    if (last == std::string::npos) continue;  // blank lines are dropped
    r.resize(last + 1);
    if (r[0] == ' ') {
      if (!t.empty()) t.back().lines.push_back(r.substr(1));
    } else {
      t.push_back(Menudescentry{r, {}});
    }
  }
  return t;
}

namespace {

// The text after "label:" when line starts with it.
std::optional<std::string> after(std::string_view line, std::string_view label) {
  // The colon must follow the label directly, so "LINE" does not match "LINES:". The length test
  // comes first and keeps the index in range.
  if (line.size() <= label.size() || line.substr(0, label.size()) != label || line[label.size()] != ':')
    return std::nullopt;
  return std::string(line.substr(label.size() + 1));
}

}  // namespace

// The fixed texts win over the file, yet an empty table yields nothing even for them. The first
// entry named top decides: a submenu item missing there is not sought in a later entry.
std::string menudesctext(const Menudesc& table, std::string_view top, std::string_view sub, bool& found) {
  found = false;
  if (table.empty()) return {};
  std::string text;
  if (sub == "MAIN MENU") text = "Removes This Menu and Restores the |MAIN MENU|";
  else if (sub == "HELP") text = "Activates and Deactivates the |HELP| Feature";
  else if (sub.empty() && top == "EXIT") text = "|EXIT| Hexmaker without Confirmation";
  else if (sub.empty() && top == "HELP") text = "Activates and Deactivates the |HELP| Feature";
  if (text.empty()) {
    for (const Menudescentry& e : table) {
      const std::optional<std::string> d = after(e.name, top);
      if (!d) continue;
      if (sub.empty()) {
        text = *d;
      } else {
        for (const std::string& l : e.lines)
          if (const std::optional<std::string> s = after(l, sub)) {
            text = *s;
            break;
          }
        if (text.empty()) return {};
      }
      break;
    }
    if (text.empty()) return {};
  }
  found = true;
  return text.substr(0, std::min(text.size(), menudescmax));
}

std::string titletext(std::string_view text) {
  std::string t;
  for (const char c : text)
    if (c != '|') t += c;
  return t.substr(0, std::min(t.size(), titlemax));
}

// An empty text counts as ordinary and blanks the title. Once a title was set, code 0 gives the
// banner only from state 1, so a repeated request changes nothing until another ordinary text is
// shown.
std::optional<std::string> settitle(Titlestate& t, std::string_view text) {
  const char c = text.empty() ? '\x03' : text[0];
  if (c == 2) return std::nullopt;
  if (t.state == 0) {
    t.state = 1;
    return titletext(text);
  }
  if (c == 0) {
    if (t.state == 1) {
      t.state = -1;
      return std::string(titlebanner);
    }
    return std::nullopt;
  }
  if (c == 1) return std::nullopt;
  t.state = 1;
  return titletext(text);
}

}  // namespace hx
