// Program start-up: option words, version record, work-space size, and the
// order of the start-up steps.
#pragma once

#include "core/types.h"

namespace hx {

// Version text, version date and year, blank-filled.
struct Versionrec {
  char version[8];
  char date[8];
  char year[4];
};
inline Versionrec versionrec{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                             {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                             {' ', ' ', ' ', ' '}};

// Words of one megabyte of work space, and the size without "len=".
inline constexpr hxint wordspermb = 125000;
inline constexpr hxint defaultworklen = 5000000;

// Fills the version record; a length of 0 or less leaves that field alone.
void setversion(const char* version, hxint vlen, const char* date, hxint dlen,
                const char* year, hxint ylen);

// Reads "-nogui", "-v" and "-h"; "-v" and "-h" print their text and end the program.
void cmdopts();

// The work-space size in words from the "len=" option; an invalid option
// warns and gives the default.
hxint worklen();

// Start-up, then the phase loop; every run ends by throwing RunEnd.
void mainprog();
// The start-up steps alone, up to the phase loop (tests run the phases
// after it in their own process).
void runstart();

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void startupreset();

}  // namespace hx
