// Program start-up: the order of the start-up steps and the option words.
#include "main/startup.h"

#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/units.h"

namespace hx {

namespace {

// Copies at most n characters of src into a blank-filled field, stopping at a NUL.
void setfield(char* field, std::size_t width, const char* src, hxint len) {
  if (len <= 0) return;
  std::memset(field, ' ', width);
  for (std::size_t i = 0; i < width && i < static_cast<std::size_t>(len) && src[i] != '\0'; ++i)
    field[i] = src[i];
}

// An argument word with its trailing blanks cut.
std::string argword(hxint n) {
  char buf[80];
  progarg(n, buf, sizeof buf);
  std::size_t k = sizeof buf;
  while (k > 0 && buf[k - 1] == ' ') --k;
  return std::string(buf, k);
}

void printversion() {
  std::string line = " HEXMAKER VERSION";
  line.append(versionrec.version, 8);
  line += " (64 bit,";
  line += " X-windows graphics)";
  line += "  DATE ";
  line.append(versionrec.date, 8);
  (void)unitwriteline(termout, line);
  (void)unitwriteline(termout, " COPYRIGHT " + std::string(versionrec.year, 4));
}

void printhelp() {
  (void)unitwriteline(termout, "");
  (void)unitwriteline(termout, " " + argword(0) + " [option(s)] ");
  (void)unitwriteline(termout, "       where [options]      may be zero or more of:");
  (void)unitwriteline(termout, "         i=<hx input>  Input file name (default: no file)");
  (void)unitwriteline(termout, "         o=<hx output> Output file name (default: hexmkro)");
  (void)unitwriteline(termout, "         s=<hx save>   Save file name (default: hsave)");
  (void)unitwriteline(termout, "         -nogui        Disable graphical user interface");
  (void)unitwriteline(termout, "       or [option]          may be one of:");
  (void)unitwriteline(termout, "         -v            Print version and quit");
  (void)unitwriteline(termout, "         -h            Print this help and quit");
  (void)unitwriteline(termout, "");
}

}  // namespace

void setversion(const char* version, hxint vlen, const char* date, hxint dlen,
                const char* year, hxint ylen) {
  setfield(versionrec.version, sizeof versionrec.version, version, vlen);
  setfield(versionrec.date, sizeof versionrec.date, date, dlen);
  setfield(versionrec.year, sizeof versionrec.year, year, ylen);
}

void cmdopts() {
  guiflag = 1;
  bool wantversion = false;
  bool wanthelp = false;
  for (hxint n = 1; n <= progargc(); ++n) {
    const std::string w = argword(n);
    if (w == "-nogui") guiflag = 0;
    else if (w == "-v") wantversion = true;
    else if (w == "-h") wanthelp = true;
  }
  if (wantversion) {
    printversion();
    progexit(0);
  }
  if (wanthelp) {
    printhelp();
    progexit(0);
  }
}

void mainprog() {
  verstrings();
  cmdopts();
  (void)unitwriteline(termout,
                      " Hexmaker : Error : this build stops after the option words;"
                      " the rest of the start-up is not built yet");
  progexit(1);
}

}  // namespace hx
