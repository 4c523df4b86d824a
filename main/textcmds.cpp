// The journal and text commands of every phase: see textcmds.h.
#include "main/textcmds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/pictures/pictext.h"
#include "gui/windows/textwin.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"
#include "main/comments.h"
#include "main/runfiles.h"

namespace hx {

namespace {

// "save", "saveas": the journal is closed, so that all of it is on disk, and
// opened again at its end, in the directory where the run began. The word
// goes into the journal in upper case.
void save() {
  uptoken();
  const std::string name(trimmed(runmode.names.name[2], linelen));
  dirpush();
  if (unitclose(journalunit) != 0) {
    dirpop();
    putmsgtext(" Hexmaker : Error : cannot close the save file " + name);
    endrun(2);
  }
  if (unitopen(journalunit, name,
               {.status = Fstatus::old, .action = Faction::write, .append = true,
                .nofollow = journalnofollow(name), .writethrough = true, .nowait = true}) != 0) {
    dirpop();
    putmsgtext(" Hexmaker : Error : cannot open the save file " + name);
    endrun(2);
  }
  dirpop();
}

// "echo", "becho": the rest of the line (80 characters, case kept) as a
// line of the command text window; "becho" rings the bell after it.
void echo(bool bell) {
  char text[81];
  std::memset(text, ' ', sizeof text);
  restofline(text, 1, 80);
  hxint n = static_cast<hxint>(trimlen(text, 80));
  if (n == 1 && text[0] == '\0') text[0] = ' ';
  if (n > 0) textwinputv(std::string_view(text, static_cast<std::size_t>(n)), 1, 1);
  if (bell) beep();
}
void echocmd() { echo(false); }
void bechocmd() { echo(true); }

// A stored line: its length, then its characters 8 to a word.
void verbstore(const std::string& line) {
  const hxint len = std::max<hxint>(1, static_cast<hxint>(trimlen(line.data(), line.size())));
  const hxint nw = (len - 1) / 8 + 1;
  if (verbused + nw + 1 > walen(wa::kwverbatim)) waensure(wa::kwverbatim, walen(wa::kwverbatim) + 1000);
  std::vector<hxint> packed(static_cast<std::size_t>(nw), 0);
  packtext(line.data(), len, packed.data(), nw);
  wasetint(wa::kwverbatim, verbused + 1, len);
  for (hxint k = 0; k < nw; ++k) wasetint(wa::kwverbatim, verbused + 2 + k, packed[static_cast<std::size_t>(k)]);
  verbused += nw + 1;
}

// "verbatim": the rest of its own line is ignored; every following line up
// to "endverbatim" (in any case) is stored as typed.
void verbatim() {
  setverbatim(true);
  consumeline();
  for (;;) {
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    char text[24];
    const Status st = readnumword(" next line or endverbatim:", iv, rv, text, kind);
    if (st != Status::ok) {
      setverbatim(false);
      lowerline();
      return;
    }
    std::string tok(text, trimlen(text, sizeof text));
    for (char& ch : tok) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (kind == 3 && tok == "endverbatim") {
      setverbatim(false);
      lowerline();
      char w[8];
      (void)readword(" next line or endverbatim:", w);
      return;
    }
    verbstore(verbline(std::string_view(cmdline.line, linelen)));
    consumeline();
  }
}

constexpr Gcmd commands[] = {
    {"save", taken<save>},       {"saveas", taken<save>},       {"comment", taken<commentcmd>},
    {"echo", taken<echocmd>},    {"becho", taken<bechocmd>},    {"verbatim", taken<verbatim>},
};

}  // namespace

std::string verbline(std::string_view typed) {
  std::string out;
  const std::size_t n = std::min<std::size_t>(typed.size(), linelen);
  for (std::size_t k = 0; k < n; ++k) {
    const char ch = typed[k];
    if (ch == '%') {
      std::size_t e = k + 1;
      while (e < n && typed[e] != ' ' && typed[e] != '\0' && typed[e] != ',') ++e;
      char name[16];
      putfield(name, sizeof name, typed.substr(k + 1, std::min<std::size_t>(e - k - 1, 16)));
      double r = 0.0;
      hxint i = 0, code = 0;
      paramlookup(name, r, i, code);
      char v[32];
      if (r == static_cast<double>(i)) {
        std::snprintf(v, sizeof v, "%14lld", static_cast<long long>(i));
      } else {
        std::snprintf(v, sizeof v, "%14.7g", r);
      }
      for (const char* p = v; *p != '\0'; ++p)
        if (*p != ' ') out += *p;
      k = e - 1;
      continue;
    }
    if (ch == '\\' && k + 1 < n && (typed[k + 1] == '{' || typed[k + 1] == '}')) continue;
    out += ch;
  }
  if (out.size() > static_cast<std::size_t>(linelen)) out.resize(static_cast<std::size_t>(linelen));
  return out;
}

Gtable texttable() { return commands; }

void textcmdsreset() { verbused = 0; }

}  // namespace hx
