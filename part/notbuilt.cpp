// Steps not built yet: see notbuilt.h.
#include "part/notbuilt.h"

#include <set>
#include <string>
#include <utility>

#include "input/message.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The lists (and sub-types) reported in this build.
std::set<std::pair<hxint, hxint>> reported;
std::set<std::string> reportedtexts;

}  // namespace

void stepnotbuilt(Plist list, const char* what, Iword word, hxint value) {
  const std::pair<hxint, hxint> key{static_cast<hxint>(list), word.n == 0 ? 0 : value};
  if (reported.count(key) != 0) return;
  bool found = false;
  for ([[maybe_unused]] const Precitem r : precwalk(list))
    if (word.n == 0 || pb(word) == value) {
      found = true;
      break;
    }
  if (!found) return;
  reported.insert(key);
  putmsgtext(std::string(" error - ") + what + " of a part are not built yet: their commands are not applied");
}

void partnotbuilt(const char* text) {
  if (firstinbuild(text)) putmsgtext(text);
}

bool firstinbuild(const std::string& key) { return reportedtexts.insert(key).second; }

void stepsreset() {
  reported.clear();
  reportedtexts.clear();
}

void notbuiltreset() {
  reported.clear();
  reportedtexts.clear();
}

}  // namespace hx
