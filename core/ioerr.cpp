// Reports of failed file operations: see ioerr.h.
#include "core/ioerr.h"

#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/msghook.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/units.h"

namespace hx {

namespace {

// Builds the message lines for a failed file operation and, when asked, ends the run after the
// last of them. The public functions only supply the verb and, for files reached by name, the
// file; report does the work. It takes the system's error text first, then asks for the unit's
// state, and chooses its lines from what is known.
std::string padded(const std::string& s, std::size_t w) {
  // substr cuts a long string to w characters and resize fills a short one with blanks, so the
  // columns after it stay aligned.
  std::string r = s.substr(0, w);
  r.resize(w, ' ');
  return r;
}

void report(const char* verb, hxint unit, hxint code, bool stop, const std::string* file = nullptr) {
  // The system's text first, before anything else can change it. The text
  // ends at its zero byte; the rest of the 80 columns stays blank.
  char errtext[80];
  syserrtext(errtext, sizeof errtext);
  // Blanking from the zero byte on lets trimlen and the fixed 77-character copy below work on the
  // whole buffer.
  if (const void* z = std::memchr(errtext, '\0', sizeof errtext)) {
    const auto at = static_cast<std::size_t>(static_cast<const char*>(z) - errtext);
    std::memset(errtext + at, ' ', sizeof errtext - at);
  }

  const Unitinfo info = unitinquire(unit);
  const std::string v = verb;
  // A named file takes precedence over the unit's own state, because the unit is then only nominal
  // and may not exist or be open.
  if (file != nullptr) {
    coremsg(" Error : " + v + " error on unit number " + fmti(unit, 3) + " (iostat=" +
               fmti(code, 8) + ")");
    coremsg("   file=" + padded(*file, 72));
  } else if (!info.exists) {
    coremsg(" Error : " + v + " error : bad unit number (" + fmti(unit, 8) + ") (iostat=" +
               fmti(code, 8) + ")");
  } else {
    coremsg(" Error : " + v + " error on unit number " + fmti(unit, 3) + " (iostat=" +
               fmti(code, 8) + ")");
    if (info.opened) {
      coremsg("   file=" + padded(info.name, 72));
      std::string line = "   access=" + padded(info.access, 10) + ", form=" + padded(info.form, 11);
      if (info.access == "DIRECT")
        line += ", recl=" + fmti(info.recl, 4) + ", nextrec=" + fmti(info.nextrec, 8);
      coremsg(line);
    } else {
      coremsg("   Unopened file");
    }
  }
  // The three leading blanks and 77 characters fill 80 columns; a wholly blank text prints no
  // line.
  if (trimlen(errtext, sizeof errtext) > 0) coremsg("   " + std::string(errtext, 77));
  if (stop) endrun(2);
}

}  // namespace

void ioerrwrite(hxint unit, hxint code, bool stop) { report("Write", unit, code, stop); }
void ioerrread(hxint unit, hxint code, bool stop) { report("Read", unit, code, stop); }
void ioerrrewind(hxint unit, hxint code, bool stop) { report("Rewind", unit, code, stop); }
void ioerrclose(hxint unit, hxint code, bool stop) { report("Close", unit, code, stop); }

void ioerrreadfile(hxint unit, hxint code, std::string_view name, bool stop) {
  // report takes a pointer to a std::string, so the name is copied into one that lives until the
  // call returns.
  const std::string file(name);
  report("Read", unit, code, stop, &file);
}
void ioerrwritefile(hxint unit, hxint code, std::string_view name, bool stop) {
  const std::string file(name);
  report("Write", unit, code, stop, &file);
}
void ioerrclosefile(hxint unit, hxint code, std::string_view name, bool stop) {
  const std::string file(name);
  report("Close", unit, code, stop, &file);
}

}  // namespace hx
