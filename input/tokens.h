// The token scanner and the operand readers.
//
// A reader takes the next token from the current line; only when the line is
// used up does it ask nextline for a new one, showing its prompt. So a whole
// command may stand on one line with no prompt, or each operand may be
// prompted for. ";" is a token of its own. Every reader returns its Status:
// ok read, failed the command is abandoned (escape, or an error already
// reported through inputerr).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/status.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Kind codes of readvalue (in and out).
inline constexpr hxint kindpeek = 0;  // look whether the next token is ";" or ":"
inline constexpr hxint kindword = 1;
inline constexpr hxint kindint = 2;
inline constexpr hxint kindreal = 3;
inline constexpr hxint kindterm = 4;  // the next token is ";" or ":" (not taken)

// The next token's columns; nosource forbids "interrupt", "resume" and
// "include". Comments, escapes and the words that change the line source or
// start a stored block are carried out here. The token is not taken: pos
// stays at its first column.
Status nexttoken(std::string_view prompt, hxint& tstart, hxint& tend, bool nosource);
// The escape at the token start: the escape character or the word "escape"
// abandons the command (failed). At a phase's prompt (atphase) the escape
// character abandons nothing: it and the rest of its line are dropped, and
// no word of it is left for the journal.
Status escapetoken(bool atphase = false);

// The core reader: a word (kind 1), an integer (2), a real (3), or a look
// at the next token (0). A "%" parameter or a bracketed expression stands
// for a number.
Status readvalue(std::string_view prompt, Wordspan word, hxint& ivalue, double& rvalue,
                 hxint& kind);
// The same with the second real conversion.
Status readvalue2(std::string_view prompt, Wordspan word, hxint& ivalue, double& rvalue,
                  hxint& kind);
// A real; ivalue is its integer (the value truncated, when it fits in 64 bits).
Status readreal(std::string_view prompt, double& rvalue, hxint& ivalue);
Status readreal2(std::string_view prompt, double& rvalue, hxint& ivalue);
// One real, or the integer of one real, alone: v is set only when it was
// read; false when the command is abandoned. An integer beyond 64 bits (a
// literal, a "%" value or an expression alike) is refused with
// integertoolarge rather than saturated.
bool readrealval(std::string_view prompt, double& v);
bool readintval(std::string_view prompt, hxint& v);
inline constexpr std::string_view integertoolarge = " error - integer value too large";
// A number that names something the decks write in eight columns (a load
// curve, a set identifier): false, with int8toolarge and the input-error
// report at the operand, from 100,000,000 on and from -10,000,000 down (its
// sign takes a column), where a field would show asterisks or grow.
[[nodiscard]] bool fitseight(hxint v);
inline constexpr std::string_view int8toolarge = " error - integer value too large (100000000 or more)";
// An integer that counts, numbers or indexes something, read as readintval
// reads it (a real by its integer part, one beyond 64 bits refused) and
// held to lo..hi before anything uses it: outside, the error text and the
// input-error report at the operand, and false (the command is abandoned);
// v is set only when it lies within.
[[nodiscard]] bool readintin(std::string_view prompt, hxint& v, hxint lo, hxint hi,
                             std::string_view error);
// The same with a text for a number below lo and another for one above hi.
[[nodiscard]] bool readintin(std::string_view prompt, hxint& v, hxint lo, hxint hi,
                             std::string_view below, std::string_view above);
// One real for each prompt into v, in order; false at the first that fails.
[[nodiscard]] bool readrealvals(std::initializer_list<std::string_view> prompts, double* v);
// The same through readreal2.
[[nodiscard]] bool readreal2vals(std::initializer_list<std::string_view> prompts, double* v);
// The integer v in a field of width columns for a message; a number the
// field cannot hold is shown as the last operand was typed (right-justified
// in the field when shorter), never as the field's asterisks.
std::string operandfield(hxint v, int width);
// readreal, then the operand as typed appended to text after one blank (no
// blank before the first).
Status readrealtxt(std::string_view prompt, double& rvalue, hxint& ivalue, std::string& text);
// The next word (8 characters), with conditional input, quoted texts (the
// word is a double quote; the text goes to quotetext) and "%" values.
Status readword(std::string_view prompt, Wordspan word);
Status readwordtxt(std::string_view prompt, Wordspan word, std::string& text);
// As readword, with the word's letters as typed (a set's name keeps its
// case, in the line too, so that the journal keeps it); a quoted text or a
// "%" value is as readword gives it. A "c" after another token of its line
// is the name c here, not a comment.
Status readcaseword(std::string_view prompt, Wordspan word);
// As readword with 16 characters and without "%" values.
Status readword16(std::string_view prompt, std::span<char, 16> word);
// Looks at the next token without taking it: true when it is ";" or ":"
// (status ok).
bool peekterm(std::string_view prompt, Status& status);
// Looks at the next token without taking it: kind 2 a number (or "[", "%"),
// 3 a word; text gets at most 24 characters of it.
Status readnumword(std::string_view prompt, hxint& ivalue, double& rvalue, std::span<char, 24> text,
                   hxint& kind);

// Looks at the next token without taking it, as readnumword: kind 2 a
// number (or "[", "%"), 3 a word, whose first 8 characters go into word
// (";" and ":" are words). The token is then taken with readword or
// readreal, or left for the next command.
Status peekword(std::string_view prompt, Wordspan word, hxint& kind);
// True when the current line holds no further token (blanks, or a comment
// to its end): a reader would fetch a new line.
bool lineused();
// True when the rest of the current line, from the read position, holds
// only blanks and at least one ";".
bool linerestsemis();
// Takes the tokens of the current line up to the next ";" (taken too) or
// the end of the line, fetching no new line: the operands of a command
// that is not carried out.
void skiptosemi();

// Names with their case, from the case-kept line.
Status readname(std::string_view prompt, std::span<char, 80> name);
// status 0 read, 1 abandoned, -1 the name does not fit in namelen
// characters (its callers report that each in their own words).
void readfilename(std::string_view prompt, char* name, hxint namelen, hxint& status);
// The name of the mesh output file: a quoted text, or the token up to ";" or
// the escape character (blanks belong to it), case kept. It replaces the
// "o=" name of the run and the count of output files written becomes 0.
Status readoutname(std::string_view prompt);
// path: linelen characters and a terminating zero; len its length.
Status readpath(std::string_view prompt, std::span<char, linelen + 1> path, hxint& len);
// The next blank-delimited text of the line as typed, taken without the
// rules of the tokens (no comment, conditional, block or include word is
// carried out): "" at the line's end. The words the interface reads from a
// typed line ("help WORD") are read so where no interface reads it.
std::string takerawword();
// That text without taking it.
std::string peekrawword();
// The rest of the line (case kept) into n columns of field from column start;
// the line keeps it as typed for the journal.
void restofline(char* field, hxint start, hxint n);
// Replaces the last token in the line by text (n characters).
void droptoken(const char* text, hxint n);
// Marks the word just read as an executed display command (upper case).
void uptoken();
// Puts text (n characters) over columns first..last of the line and of its
// case-kept copy, the rest of the line moved by n - (last - first + 1)
// columns and the read position with it; the token's columns become the
// text's.
void tokenrestore(hxint first, hxint last, const char* text, hxint n);
// The rest of the line from the read position moved to its start: the line
// then holds (and will echo into the journal as) what is still to be read.
void keeprestofline();
// Puts text into the line after the read position (both copies), moving
// the rest of the line right (cut at its end), and reads on after it.
void lineinsert(std::string_view text);
// The next input line as typed (its first 80 columns, blank-padded) for a
// keyword whose operand is the line after it: the line holding the keyword
// goes into the journal up to the read position first, then the taken line,
// and the rest of the keyword's line, which is read next. A replay of the
// journal therefore reads the same line at the same place.
void takenextline(std::span<char, 80> text);
// The read position moves on to column col (never back).
void readfromcol(hxint col);
// The verbatim switch of the reader: lines are handed over as typed.
void setverbatim(bool on);
// The current line as used up, and turned into lower case.
void consumeline();
void lowerline();

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void tokensreset();

}  // namespace hx
