// The last tests of the control-phase interpreter: see ctlfiles.h.
#include "main/ctlfiles.h"

#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"

namespace hx {

namespace {

void changedir() {
  char path[linelen + 1];
  hxint len = 0;
  if (readpath(" change directory to:", path, len) != Status::ok) return;
  hxint ok = 0;
  char buf[268];
  hxint blen = 0;
  chdirf(path, len, ok, buf, blen);
  if (ok == 1) {
    showcwd();
    return;
  }
  const std::string shown(path, static_cast<std::size_t>(std::min<hxint>(len, 80)));
  putmsgtext(" error - \"cd\" was failed. The directory not exists: " + shown);
  inputerr(1);
}

}  // namespace

bool ctlfiles(Wordview word) {
  if (wordis(word, "mof")) {
    // An abandoned name leaves the old one.
    (void)readoutname(" Mesh Output File-name:");
  } else if (wordis(word, "cd")) {
    changedir();
  } else if (wordis(word, "pwd")) {
    showcwd();
  } else if (wordis(word, "glinfo")) {
    putmsgtext(" warning - GLINFO is not available in the X only version");
  } else if (wordis(word, "stop")) {
    endrun(1);
  } else {
    return false;
  }
  return true;
}

}  // namespace hx
