// The messages a part build gives once: see notbuilt.h.
#include "part/notbuilt.h"

#include <set>
#include <string>

#include "input/message.h"

namespace hx {

namespace {

// The messages given in this build.
std::set<std::string> reportedtexts;

}  // namespace

void partnotbuilt(const char* text) {
  if (firstinbuild(text)) putmsgtext(text);
}

bool firstinbuild(const std::string& key) { return reportedtexts.insert(key).second; }

void stepsreset() { reportedtexts.clear(); }

void notbuiltreset() { reportedtexts.clear(); }

}  // namespace hx
