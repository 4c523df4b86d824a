// Program start-up: the order of the start-up steps and the option words.
#include "main/startup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"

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
  std::printf("%s\n", line.c_str());
  std::printf(" COPYRIGHT %.4s\n", versionrec.year);
}

void printhelp() {
  std::printf("\n");
  std::printf(" %s [option(s)] \n", argword(0).c_str());
  std::printf("       where [options]      may be zero or more of:\n");
  std::printf("         i=<hx input>  Input file name (default: no file)\n");
  std::printf("         o=<hx output> Output file name (default: hexmkro)\n");
  std::printf("         s=<hx save>   Save file name (default: hsave)\n");
  std::printf("         -nogui        Disable graphical user interface\n");
  std::printf("       or [option]          may be one of:\n");
  std::printf("         -v            Print version and quit\n");
  std::printf("         -h            Print this help and quit\n");
  std::printf("\n");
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
  std::printf(" Hexmaker : Error : this build stops after the option words;"
              " the rest of the start-up is not built yet\n");
  progexit(1);
}

}  // namespace hx
