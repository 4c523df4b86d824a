// The readers not built yet, and what every END gives back: see meshreaders.h.
#include "readers/frame/meshreaders.h"

#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The reader is not built: it says so, and its operands on the line (the
// file name) are taken, so that they are never read as commands.
void notbuilt(const char* kind, hxint& status) {
  putmsgtext(std::string(" error - the ") + kind + " mesh reader is not built yet");
  skiptosemi();
  status = 1;
}

}  // namespace

void rddynainopen(hxint& status) { notbuilt("DYNAIN", status); }
void rddynain(hxint& status) { status = 1; }
void rddynainend() {}

void rdendarrays() {
  for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum, wa::nodecons, wa::command, wa::piccoord,
                        wa::temparr, wa::edgeratio, wa::work71, wa::interwork, wa::delflags})
    waensure(a, 0);
  waensure(wa::histtable, 1);
}

}  // namespace hx
