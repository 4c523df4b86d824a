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

void stepnotbuilt(hxint list, const char* what, hxint subtype) {
  if (list < 1 || list > 65 || reported.count({list, subtype}) != 0) return;
  precrewind(list);
  hxint end = 0;
  for (precnext(list, end); end == 0; precnext(list, end))
    if (subtype == 0 || pbi(7) == subtype) break;
  if (end == 1) return;
  reported.insert({list, subtype});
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
