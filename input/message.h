// The message printer and the input-error report.
//
// A caller fills msgbuf (blank-padded) and calls putmsg with the number of
// characters to print. Without the interface the line goes to the standard
// output only; with it, to the command text window (or the terminal under
// the graphics value "nogui") and, as a "c " comment line, to the journal.
// Errors and warnings are counted while commands come from a command file.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

struct Tokenplace;

namespace input {
inline char msgbuf[512];  // the mutable instance: input/ only
}
inline const char (&msgbuf)[512] = input::msgbuf;

// The command text window's ring of text, which the message printer fills
// and the text window shows: character p (counted from 0 over the run) lies
// in slot p mod 80,000; line k starts at linestart[k mod 500].
struct Textring {
  static constexpr hxint ringsize = 80000;
  static constexpr hxint maxlines = 500;
  char ring[ringsize];
  hxint charpos = 0;    // characters written so far
  hxint linecount = 0;  // lines started so far
  hxint linestart[maxlines] = {};
  hxint linechars[maxlines] = {};  // per-line count beside the line starts
};
namespace input {
inline Textring textring;  // the mutable instance: input/ only
}
inline const Textring& textring = input::textring;

// The text window's writes into the ring (gui/windows/textwin): the open line is
// the text from the end of the last closed line to charpos, its prompt
// length in linechars. ringappend adds characters to the open line,
// ringnewline closes it (a fresh open line with prompt length 0 follows),
// ringunwrite takes up to n characters off its end (never into its prompt,
// the count taken returned), ringsetprompt sets its prompt length.
void ringappend(std::string_view text);
void ringnewline();
hxint ringunwrite(hxint n);
void ringsetprompt(hxint len);
// The start of the open line; the character at position p (counted from 0
// over the run).
hxint ringopenstart();
inline char ringchar(hxint p) { return textring.ring[p % Textring::ringsize]; }
// The start of line k (0-based; line linecount is the open line) and its
// prompt length.
hxint ringlinestart(hxint k);
inline hxint ringprompt(hxint k) { return textring.linechars[k % Textring::maxlines]; }

// The errors and warnings counted are core's (runcounts, core/endrun.h),
// which the end of the run prints.
struct Msgstate {
  hxint errmode = 0;    // 0..3: bit 1 hides warnings, bit 2 suspends a command file on errors
  hxint msgquiet = 0;   // 1: putmsg prints and counts nothing
  hxint countedline = -1;  // the line (Cmdline::lineserial) of the last error or warning counted
  // The terminal's errors and warnings are counted as a command file's:
  // its lines come from a pipe or a file on the standard input, which no
  // user watches, and a run must not report success after an error there.
  bool termcounted = false;
};
namespace input {
inline Msgstate msgstate;  // the mutable instance: input/ only
}
inline const Msgstate& msgstate = input::msgstate;

// The error mode of "errmod" (0 to 3); the silence of putmsg (1 while a
// search of the projection must not report, 0 again after it).
void seterrmode(hxint mode);
void setmsgquiet(hxint quiet);
// Whether the terminal's errors and warnings are counted (the start of a
// run sets it when the standard input is no terminal and no interface
// reads the lines).
void settermcounted(bool counted);

// Prints characters 1..n of msgbuf.
void putmsg(hxint n);
// Fills msgbuf with text (blank-padded) and prints it with its length.
void putmsgtext(std::string_view text);
// A warning longer than a line of the terminal (linelen characters): cut
// after a comma before the line's end, the rest on lines that continue it
// (" warning   ", counted and kept quiet with it).
void putwarnlong(std::string_view text);
// Prints text as putmsgtext does and counts it as an error as a " error"
// line is counted (the quad mesher's "ERROR" lines).
void putmsgcounted(std::string_view text);
// Prints text as putmsgtext does and counts nothing: a line of a message
// its caller counts itself (countmsg), or a count of messages counted
// already.
void putmsgnotcounted(std::string_view text);
// Counts n messages for the end of the run as a printed " warning -" or
// " error" line is counted, without a line: warnings whose lines are not
// printed, of many alike.
enum class Msgcount : hxint { none, warning, error };
void countmsg(Msgcount kind, hxint n = 1);
// Prints the current input line and a caret under column col.
void showcaret(hxint col);
// Reports an input error at the current token. In a command file the report
// names the file and the line, and counts an error unless a message of the
// line being read was counted already as one or as a warning (one whose
// text lacks " error" is not); then, in error modes 2 and 3, the file is
// suspended and input goes to the terminal; otherwise a non-zero stop ends
// the run; at the terminal (or with stop 0) the line is reset to "escape".
// The caller abandons its command.
void inputerr(hxint stop);
// putmsgtext, then inputerr(stop): a message and the input-error report.
void inputerrtext(std::string_view text, hxint stop = 1);
// inputerr for an operand taken before the current token (one of several
// checked together): the caret stands under it and the line is cut there,
// while it is still on the current line; else as inputerr.
void inputerrat(const Tokenplace& place, hxint stop = 1);
// Prints the first n characters of text (511 at most) and ends the run with
// the error code.
[[noreturn]] void fatalmsg(const char* text, hxint n);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void messagereset();

}  // namespace hx
