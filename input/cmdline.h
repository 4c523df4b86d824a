// The current command line and the state of its source; the line reader
// (nextline) and the journal echo.
//
// Lines come from the first source that has one: the stored block of a
// loop while it has lines, then the current command file ("include" files
// above the input file), then the terminal. Each line used is echoed into
// the journal (unit 44) when the next line is requested, so that the journal
// can be run again as a command file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "core/units.h"

namespace hx {

inline constexpr char escchar = 27;

// The read position of a used-up line.
inline constexpr hxint lineend = linelen + 1;

struct Cmdline {
  char line[linelen];     // the line as the readers see it: lower case unless verbatim
  char rawline[linelen];  // the same columns with their case kept (names, file names)
  hxint pos = lineend;    // next column to read, 1..lineend (lineend: used up)
  hxint curunit = termin;
  hxint linecount = 0;  // lines taken from the current source
  bool verbatim = false;
  hxint tokstart = 0;  // columns of the last token taken
  hxint tokend = 0;
  // Changes whenever the line may change under the read position: columns
  // taken under one value lie on one and the same line.
  hxint lineserial = 0;
  hxint txtstart = 0;  // columns of the last operand as typed
  hxint txtend = 0;
  char quotetext[linelen];  // text of the last quoted word, case kept
  hxint quotelen = 0;
  hxint bracecount = 0;  // open "{" comments
  // A command file interrupted by "interrupt" (or suspended after an input
  // error): where its line continues, its unit and line count, the rest of
  // the line (both copies).
  hxint resumepos = -1;  // -1: no command file is interrupted
  hxint resumeunit = 0;
  hxint resumelinecount = 0;
  char resttext[linelen];
  char restraw[linelen];
  hxint keepblockcount = 0;  // the stored block's line count, parked
  // The line came from a stored block, which is in the journal as typed:
  // the line itself is never echoed, not even cut by an input error.
  bool replayed = false;
  // Where an input error cuts the line (0: at tokstart). A bracketed
  // expression is cut at its "[" although the caret shows the bad token
  // inside it, so that the journal keeps no half expression.
  hxint cutcol = 0;
  hxint resumed = 0;         // 1 after "resume" until the command file ends
  // Set at "resume": the next rebuild of the history table resets the
  // window's view and the history region, and clears it (histreset).
  hxint histreset = 0;
  // Lines queued to be read next, as if typed (the built command text of
  // "cosurf"), in order.
  std::vector<std::string> queued;
  // The buffer is lent to a reader of another file's lines (Cmdlineloan):
  // the command line as it was, which the end of the run echoes meanwhile.
  bool lent = false;
  char lentline[linelen];
  Cmdline() {
    for (int i = 0; i < linelen; ++i)
      line[i] = rawline[i] = resttext[i] = restraw[i] = quotetext[i] = lentline[i] = ' ';
  }
};
namespace input {
inline Cmdline cmdline;  // the mutable instance: input/ only
}
inline const Cmdline& cmdline = input::cmdline;

// Where a token was taken: its first column, on the line of that serial.
struct Tokenplace {
  hxint col = 0;
  hxint line = -1;
};
// The place of the token taken last.
inline Tokenplace tokenplace() { return {cmdline.tokstart, cmdline.lineserial}; }

// Commands come from the primary input while the terminal is read: not from
// the input file, an include file or a journal being replayed. Commands that
// would wait for the mouse read typed operands otherwise.
inline bool primaryinput() { return cmdline.curunit == termin; }

// The command-line buffer lent to a reader of another file's lines (the
// IGES reader), so that an input-error report shows the line being read
// with its caret: the buffer, its read position and token columns are
// saved when the loan starts and put back when it ends, whatever the
// outcome. A lent line is never echoed into the journal; the end of the
// run echoes the command line instead.
class Cmdlineloan {
 public:
  Cmdlineloan();
  ~Cmdlineloan();
  Cmdlineloan(const Cmdlineloan&) = delete;
  Cmdlineloan& operator=(const Cmdlineloan&) = delete;

 private:
  char line_[linelen], raw_[linelen];
  hxint pos_, tokstart_, tokend_, cutcol_, lineserial_;
  bool replayed_, lent_;
};

// While the buffer is lent: the line (its first linelen columns, the rest
// blank) in the buffer, used up, the caret column 1; and the column under
// which an input-error report puts its caret. Nothing when not lent.
void cmdlineshow(std::string_view text);
void cmdlinecaret(hxint col);

// The prompt of a phase's command loop, which reads the next command word:
// nothing is under way there, so an escape abandons no command.
bool phaseprompt(std::string_view prompt);

// Fills the line from the next source; the prompt is shown only when the
// line comes from the terminal or the interface.
void nextline(std::string_view prompt);
// After an input error: cuts the line at the bad token, echoes what is left
// and replaces the line by "escape".
void saveline();

// Filters for the journal echo.
enum class Echofilter { none, include, display };
// Echoes columns 1..n of text into the journal (cut after the last non-blank,
// at least 2 columns) through the filter; nothing when the filter empties it.
void journalecho(const char* text, hxint n, Echofilter filter);
// The reader's steps of the end of the run (registered in core/endrun.h):
// the last line into the journal, a typed one without its display commands,
// and with the interface on the include files closed; and for the signal
// path the line to echo, copied into buf, with its length (0: none).
void journalend();
// The reader's word on the end of the terminal input (registered in
// core/endrun.h): a command of a command file still waiting there for an
// operand was left incomplete, an error.
void cmdinputend();
// Clears cmdline.histreset.
void clearhistreset();
// Queues a line to be read before any other source, as if typed.
void queueinput(std::string_view line);
// The reader takes its next lines from unit (the input file once it is
// open), counting them from 0.
void setinputunit(hxint unit);
std::size_t journallastline(char* buf, std::size_t cap);
// The echo filter of lines from a command file: blanks every upper-case
// "INCLUDE" with the file name after it; empty is 1 when something was
// blanked and only blanks are left in columns first..last.
void inclfilter(char* text, hxint first, hxint last, hxint& empty);
// Each carriage return among n characters becomes a blank.
void crtoblank(char* text, hxint n);

// The line-level words, carried out by the token scanner.
void cmdinterrupt();
void cmdresume();
void cmdinclude();

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void cmdlinereset();

}  // namespace hx
