// The token scanner and the operand readers: see tokens.h.
#include "input/tokens.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/runmode.h"
#include "core/textfmt.h"
#include "input/blocks.h"
#include "input/cmdline.h"
#include "input/condinput.h"
#include "input/dispfilter.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formula.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/numform.h"
#include "input/params.h"
#include "input/setnames.h"

namespace hx {

namespace {

// Column of the closing quote of the last quoted token, 0 when it has none.
hxint quoteclose = 0;

char col(hxint c) { return c >= 1 && c <= linelen ? input::cmdline.line[c - 1] : ' '; }

// Set while a name is read (readcaseword): a "c" after another token of its
// line is the name c, not a comment, so that a set named c or C is read as
// any other (a comment line, and a "c" that begins its line, stay comments).
bool namewanted = false;

bool commentword(hxint pos) {
  const Cmdline& c = input::cmdline;
  const char ch = c.line[pos - 1];
  if (!((ch == 'c' || (ch == '$' && !c.verbatim)) && col(pos + 1) == ' ')) return false;
  if (ch != 'c' || !namewanted) return true;
  for (hxint p = 1; p < pos; ++p)
    if (c.line[p - 1] != ' ') return false;
  return true;
}

bool endstoken(char ch) { return std::strchr(" (,:;=[", ch) != nullptr || ch == escchar; }

bool tokenis(std::string_view word) {
  const Cmdline& c = input::cmdline;
  const hxint n = c.tokend - c.tokstart + 1;
  return n == static_cast<hxint>(word.size()) &&
         std::memcmp(c.line + c.tokstart - 1, word.data(), word.size()) == 0;
}

void putword(char* word, hxint width, const char* src, hxint n) {
  n = std::clamp<hxint>(n, 0, width);
  std::memcpy(word, src, static_cast<std::size_t>(n));
  std::memset(word + n, ' ', static_cast<std::size_t>(width - n));
}

// The token in columns ts..te is taken: its text is the operand's, and
// the scan goes on after it.
void taketoken(hxint ts, hxint te) {
  Cmdline& c = input::cmdline;
  c.txtstart = ts;
  c.txtend = te;
  c.pos = te + 1;
}

// A quoted token at column ts: its text, as typed and without the quotes,
// into the quote buffer; the word itself is a lone '"'.
void takequoted(hxint ts, char* word, hxint width) {
  Cmdline& c = input::cmdline;
  const hxint last = quoteclose > 0 ? quoteclose - 1 : linelen;
  c.quotelen = std::max<hxint>(last - ts, 0);
  putword(c.quotetext, linelen, c.rawline + ts, c.quotelen);
  putword(word, width, "\"", 1);
}

// The last operand's text, as typed, added to text after a blank.
void appendtoken(std::string& text) {
  const Cmdline& c = input::cmdline;
  if (!text.empty()) text += ' ';
  text.append(c.rawline + c.txtstart - 1, static_cast<std::size_t>(c.txtend - c.txtstart + 1));
}

}  // namespace

std::string operandfield(hxint v, int width) {
  std::string f = fmti(v, width);
  if (f.find('*') == std::string::npos) return f;
  std::string typed;
  appendtoken(typed);
  if (typed.size() < static_cast<std::size_t>(width)) typed.insert(0, static_cast<std::size_t>(width) - typed.size(), ' ');
  return typed;
}

namespace {

// Reports an operand error with its message and the input-error report.
Status operanderror(std::string_view message) {
  inputerrtext(message);
  return Status::failed;
}

// A brace comment from column pos: to the matching "}", nested, over lines.
void bracecomment(std::string_view prompt) {
  Cmdline& c = input::cmdline;
  c.bracecount = 0;
  for (;;) {
    for (; c.pos <= linelen; ++c.pos) {
      const char ch = c.line[c.pos - 1];
      if (ch == '{') {
        ++c.bracecount;
      } else if (ch == '}' && --c.bracecount == 0) {
        ++c.pos;
        return;
      }
    }
    nextline(prompt);
  }
}

// Skips blanks and (for readname and readfilename) comments, taking new
// lines when pos reaches newlineat, and sets the token start for escapetoken.
void namestart(std::string_view prompt, bool comments, hxint newlineat) {
  Cmdline& c = input::cmdline;
  for (;;) {
    if (c.pos >= newlineat) nextline(prompt);
    while (c.line[c.pos - 1] == ' ') {
      if (++c.pos >= newlineat) nextline(prompt);
    }
    const char ch = c.line[c.pos - 1];
    if (comments && (ch == 'c' || ch == '$') && col(c.pos + 1) == ' ') {
      c.pos = lineend;
      continue;
    }
    if (comments && ch == '{') {
      // Without nesting: to the first "}".
      for (;;) {
        while (c.pos <= linelen && c.line[c.pos - 1] != '}') ++c.pos;
        if (c.pos <= linelen) break;
        nextline(prompt);
      }
      ++c.pos;
      continue;
    }
    break;
  }
  c.tokstart = c.tokend = c.pos;
}

// The columns of a name token from pos: quoted (text between the quotes) or
// up to an ender; lastcol bounds an unquoted token. first/last are the text
// columns, after the column after the token.
void nametoken(bool blanksend, hxint lastcol, bool quoteupto_esc, hxint& first, hxint& last,
               hxint& after, bool& quoted) {
  Cmdline& c = input::cmdline;
  const hxint b = c.pos;
  quoted = c.line[b - 1] == '"';
  if (quoted) {
    hxint e = b + 1;
    while (e <= linelen && c.line[e - 1] != '"' && !(quoteupto_esc && c.line[e - 1] == escchar)) ++e;
    first = b + 1;
    last = e - 1;
    after = (e <= linelen && c.line[e - 1] == '"') ? e + 1 : e;
    c.tokend = std::min<hxint>(e, linelen);
    return;
  }
  hxint e = b;
  while (e <= lastcol) {
    const char ch = c.line[e - 1];
    if (ch == ';' || ch == escchar || (blanksend && ch == ' ')) break;
    ++e;
  }
  first = b;
  last = e - 1;
  after = e;
  c.tokend = last;  // before tokstart for an empty name
}

// The columns first..last of the case-kept line into a field, and back into
// the line so that the journal keeps their case. Returns the text length.
hxint takename(hxint first, hxint last, char* field, hxint width) {
  Cmdline& c = input::cmdline;
  const hxint n = std::max<hxint>(last - first + 1, 0);
  for (hxint k = first; k <= last; ++k) c.line[k - 1] = c.rawline[k - 1];
  putword(field, width, c.rawline + first - 1, n);
  return n;
}

// The integer of a real read by the operand readers.
hxint readerint(double x) {
  bool fits = false;
  return realtoint(x, fits);
}

// The value of a "%" parameter token: the name is the next up to 16
// characters. Failed when an error was reported.
Status percentvalue(std::string_view tok, Wordspan word, double& r, hxint& i) {
  char name[16];
  putfield(name, 16, tok.substr(1, 16));
  putword(word.data(), 8, name, 8);
  hxint code = 0;
  paramlookup(name, r, i, code);
  if (code == 0) {
    // A built-in word's integer is that of its real, wherever it fits.
    if (paramfind(name) == 0) {
      bool fits = false;
      i = realtoint(r, fits);
    }
    return Status::ok;
  }
  // A parameter array: its element is named by the index list that follows.
  hxint acode = 0;
  hxint nidx = 0;
  builtinarr(name, acode, nidx);
  double values[maxarraydims];
  hxint count = 0;
  hxint st = 0;
  readarglist(values, maxarraydims, count, st);
  if (st == 2) {
    inputerr(1);
    return Status::failed;
  }
  if (st != 0) return operanderror(" error - illegal indices for array");
  if (count != nidx) return operanderror(" error - wrong number of indices for array");
  hxint idx[maxarraydims];
  for (hxint k = 0; k < count; ++k) {
    bool fits = false;
    idx[k] = realtoint(values[k], fits);
  }
  arrget(acode, idx, r, i, st);
  if (st == 1) return operanderror(" error - illegal indices for array");
  if (st != 0) return operanderror(" error - parameter array not available");
  input::cmdline.txtend = input::cmdline.pos - 1;
  bool fits = false;
  i = realtoint(r, fits);
  return Status::ok;
}

// A bracketed expression from the token's "[": its value. Failed when an
// error was reported.
Status bracketvalue(hxint ts, double& r, hxint& i) {
  Cmdline& c = input::cmdline;
  static Cmdtokens tok;
  hxint err = 0;
  hxint endcol = -1;
  cmdexprscan(tok, err, ts, endcol);
  if (err != 0) {
    // The caret goes to the token at which the expression failed; the
    // line is cut where the expression began.
    if (endcol >= 1) c.tokstart = endcol;
    c.cutcol = ts;
    return operanderror(exprerrtext(err));
  }
  c.tokend = c.txtend = endcol;
  c.pos = endcol + 1;
  hxint iv = 0;
  cmdexpreval(tok, iv, r, err);
  if (err != 0) {
    // The evaluator has printed its failure; its value is not used.
    inputerr(1);
    return Status::failed;
  }
  bool fits = false;
  i = realtoint(r, fits);
  return Status::ok;
}

// The reader's message for an operand that is no number of its kind.
std::string_view numbererror(hxint kind) {
  if (kind == kindint) return " error - expecting an integer";
  return kind == kindreal ? " error - expecting a floating point number" : " error - decode";
}

// The message of a real beyond the doubles (1e400, an expression that
// overflows, a parameter that holds an infinity).
constexpr std::string_view outofrange = " error - floating point number out of range";

// whole: false when the operand's integer lies beyond 64 bits (ivalue then
// saturated) or it has none (NaN).
Status readvalueas(std::string_view prompt, Wordspan word, hxint& ivalue, double& rvalue,
                   hxint& kind, bool& whole) {
  Cmdline& c = input::cmdline;
  hxint ts = 0;
  hxint te = 0;
  if (nexttoken(prompt, ts, te, false) != Status::ok) return Status::failed;
  if (kind == kindpeek) {
    const char ch = c.line[ts - 1];
    if (ts == te && (ch == ';' || ch == ':')) kind = kindterm;
    return Status::ok;
  }
  taketoken(ts, te);
  const std::string_view tok(c.line + ts - 1, static_cast<std::size_t>(te - ts + 1));
  if (tok[0] == '%' || tok[0] == '[') {
    double r = 0.0;
    hxint i = 0;
    if (tok[0] == '[') {
      putword(word.data(), 8, tok.data(), static_cast<hxint>(tok.size()));
      if (bracketvalue(ts, r, i) != Status::ok) return Status::failed;
      if (kind == kindint) {
        bool fits = false;
        (void)realtoint(r, fits);
        if (!fits) return operanderror(numbererror(kind));
      }
    } else if (percentvalue(tok, word, r, i) != Status::ok) {
      return Status::failed;
    }
    // A value beyond the reals (an expression that overflows, a parameter
    // that holds one) is refused as the literal would be: no operand is ever
    // infinite or NaN.
    if (kind != kindword && !std::isfinite(r)) return operanderror(std::isinf(r) ? outofrange : numbererror(kind));
    (void)realtoint(r, whole);
    rvalue = r;
    ivalue = i;
    return Status::ok;
  }
  if (kind == kindword) {
    putword(word.data(), 8, tok.data(), static_cast<hxint>(tok.size()));
    return Status::ok;
  }
  if (kind == kindint) {
    hxint v = 0;
    if (!numtoint(tok, v)) return operanderror(numbererror(kind));
    ivalue = v;
    rvalue = static_cast<double>(v);
    return Status::ok;
  }
  double x = 0.0;
  // A number's form whose value lies beyond the doubles is said so.
  if (!numtoreal(tok, x)) return operanderror(numclass(tok) != numnone ? outofrange : numbererror(kind));
  rvalue = x;
  // An integer written out keeps its exact value, also where a double has
  // no room for every digit (beyond 2^53).
  hxint exact = 0;
  if (numclass(tok) == numint && numtoint(tok, exact)) {
    ivalue = exact;
  } else {
    ivalue = realtoint(x, whole);
  }
  return Status::ok;
}

}  // namespace

Status escapetoken(bool atphase) {
  Cmdline& c = input::cmdline;
  const hxint t = c.tokstart;
  const char ch = col(t);
  if (ch == escchar && t == 1 && std::memcmp(c.line + 2, "end", 3) == 0) {
    input::dispfilter.pending = 0;
    c.pos = 1;
    c.line[0] = ' ';
    return Status::failed;
  }
  if (ch == escchar && atphase) {
    // Where the next command word is read no command is under way: the
    // escape and what follows it are dropped, and the journal, which
    // repeats the run, gets no word for them.
    blankcols(c.line, t, linelen);
    c.pos = lineend;
    input::dispfilter.pending = 0;
    return Status::failed;
  }
  if (ch == escchar) {
    c.line[t - 1] = ' ';
    hxint after = 0;
    if (t > linelen - 6) {
      // No room for the word after it: what came before goes to the journal now.
      journalecho(c.line, t - 1,
                  c.curunit == termin ? Echofilter::display : Echofilter::include);
      std::memcpy(c.line, "escape", 6);
      after = 7;
    } else {
      std::memcpy(c.line + t, "escape", 6);
      after = t + 7;
    }
    blankcols(c.line, after, linelen);
    c.pos = lineend;
    input::dispfilter.pending = 0;
    return Status::failed;
  }
  if (t <= linelen - 5 && std::memcmp(c.line + t - 1, "escape", 6) == 0 &&
      endstoken(col(t + 6))) {
    input::dispfilter.pending = 0;
    c.pos = lineend;
    return Status::failed;
  }
  return Status::ok;
}

Status nexttoken(std::string_view prompt, hxint& tstart, hxint& tend, bool nosource) {
  Cmdline& c = input::cmdline;
  for (;;) {
    if (c.pos >= lineend) nextline(prompt);
    if (!c.verbatim) {
      while (c.line[c.pos - 1] == ' ') {
        if (++c.pos >= lineend) nextline(prompt);
      }
    }
    c.tokstart = c.tokend = c.pos;
    tstart = tend = c.pos;
    const char ch = c.line[c.pos - 1];
    if (std::strchr(";:[,=", ch) != nullptr) return Status::ok;
    if (escapetoken(phaseprompt(prompt)) != Status::ok) return Status::failed;
    if (commentword(c.pos)) {
      c.pos = lineend;
      continue;
    }
    if (ch == '{') {
      bracecomment(prompt);
      continue;
    }
    if (ch == '"') {
      hxint e = c.pos + 1;
      while (e <= linelen && c.line[e - 1] != '"') ++e;
      quoteclose = e <= linelen ? e : 0;
      c.tokend = std::min<hxint>(e + 1, lineend);
    } else {
      hxint e = c.pos;
      while (e + 1 <= linelen && !endstoken(c.line[e])) ++e;
      c.tokend = e;
    }
    tend = c.tokend;
    if (tokenis("for") || tokenis("while") || tokenis("when")) {
      if (input::storedblock.linecount > 0) {
        // Inside a block the statements begin their lines: one met later
        // in a line would start a block that replays itself without end.
        const std::string word(c.line + c.tokstart - 1, static_cast<std::size_t>(c.tokend - c.tokstart + 1));
        blockfree();
        input::storedblock.linecount = 0;
        input::storedblock.loopcount = 0;
        return operanderror(" error - illegal " + word + " statement");
      }
      blockcollect();
      continue;
    }
    if (!nosource && input::condstate.ifactive == -1) {
      if (tokenis("interrupt") && c.curunit != termin) {
        cmdinterrupt();
        continue;
      }
      if (tokenis("resume") && c.curunit == termin && c.resumepos >= 0) {
        cmdresume();
        continue;
      }
      if (tokenis("include")) {
        cmdinclude();
        continue;
      }
    }
    return Status::ok;
  }
}

Status readvalue(std::string_view prompt, Wordspan word, hxint& ivalue, double& rvalue,
                 hxint& kind) {
  bool whole = true;
  return readvalueas(prompt, word, ivalue, rvalue, kind, whole);
}

Status readvalue2(std::string_view prompt, Wordspan word, hxint& ivalue, double& rvalue,
                  hxint& kind) {
  // The second real conversion reads every real form as a "d" field, which
  // accepts the same texts and gives the same correctly rounded values.
  bool whole = true;
  return readvalueas(prompt, word, ivalue, rvalue, kind, whole);
}

Status readreal(std::string_view prompt, double& rvalue, hxint& ivalue) {
  char word[8];
  hxint kind = kindreal;
  return readvalue(prompt, word, ivalue, rvalue, kind);
}

Status readreal2(std::string_view prompt, double& rvalue, hxint& ivalue) {
  char word[8];
  hxint kind = kindreal;
  return readvalue2(prompt, word, ivalue, rvalue, kind);
}

bool readrealval(std::string_view prompt, double& v) {
  double r = 0.0;
  hxint i = 0;
  if (readreal(prompt, r, i) != Status::ok) return false;
  v = r;
  return true;
}

namespace {

// The integer of one operand; whole false when it lies beyond 64 bits.
bool readinteger(std::string_view prompt, hxint& v, bool& whole) {
  char word[8];
  double r = 0.0;
  hxint kind = kindreal;
  return readvalueas(prompt, word, v, r, kind, whole) == Status::ok;
}

}  // namespace

bool readintval(std::string_view prompt, hxint& v) {
  hxint i = 0;
  bool whole = true;
  if (!readinteger(prompt, i, whole)) return false;
  // Saturated, the number would pass every range test as the end of the
  // integers: refused here, whatever wrote it (a literal, a parameter, an
  // expression).
  if (!whole) return operanderror(integertoolarge) == Status::ok;
  v = i;
  return true;
}

bool fitseight(hxint v) {
  if (v > -10000000 && v < 100000000) return true;
  inputerrtext(int8toolarge);
  return false;
}

bool readintin(std::string_view prompt, hxint& v, hxint lo, hxint hi, std::string_view error) {
  return readintin(prompt, v, lo, hi, error, error);
}

bool readintin(std::string_view prompt, hxint& v, hxint lo, hxint hi, std::string_view below,
               std::string_view above) {
  hxint i = 0;
  bool whole = true;
  if (!readinteger(prompt, i, whole)) return false;
  // A number beyond 64 bits lies beyond the range, saturated, unless the
  // range runs to the end of the integers.
  if (!within(i, lo, hi) || !whole) {
    inputerrtext(within(i, lo, hi) ? integertoolarge : i < lo ? below : above);
    return false;
  }
  v = i;
  return true;
}

bool readrealvals(std::initializer_list<std::string_view> prompts, double* v) {
  for (std::string_view p : prompts)
    if (!readrealval(p, *v++)) return false;
  return true;
}

bool readreal2vals(std::initializer_list<std::string_view> prompts, double* v) {
  for (std::string_view p : prompts) {
    hxint i = 0;
    if (readreal2(p, *v++, i) != Status::ok) return false;
  }
  return true;
}

Status readrealtxt(std::string_view prompt, double& rvalue, hxint& ivalue, std::string& text) {
  if (readreal(prompt, rvalue, ivalue) != Status::ok) return Status::failed;
  appendtoken(text);
  return Status::ok;
}

bool peekterm(std::string_view prompt, Status& status) {
  char w[8];
  hxint iv = 0;
  double rv = 0.0;
  hxint kind = kindpeek;
  status = readvalue(prompt, w, iv, rv, kind);
  return status == Status::ok && kind == kindterm;
}

Status peekword(std::string_view prompt, Wordspan word, hxint& kind) {
  char text[24];
  hxint iv = 0;
  double rv = 0.0;
  if (readnumword(prompt, iv, rv, text, kind) != Status::ok) return Status::failed;
  std::memcpy(word.data(), text, 8);
  return Status::ok;
}

bool lineused() {
  const Cmdline& c = input::cmdline;
  hxint p = c.pos;
  if (c.verbatim) return p >= lineend;
  for (;;) {
    while (p <= linelen && c.line[p - 1] == ' ') ++p;
    if (p > linelen) return true;
    const char ch = c.line[p - 1];
    // A comment to the end of the line, or a closed brace comment.
    if ((ch == 'c' || ch == '$') && col(p + 1) == ' ') return true;
    if (ch != '{') return false;
    hxint depth = 0;
    for (; p <= linelen; ++p) {
      if (c.line[p - 1] == '{') ++depth;
      else if (c.line[p - 1] == '}' && --depth == 0) break;
    }
    if (p > linelen) return false;  // the comment goes on: its lines are the reader's
    ++p;
  }
}

bool linerestsemis() {
  const Cmdline& c = input::cmdline;
  bool semi = false;
  for (hxint p = c.pos; p <= linelen; ++p) {
    const char ch = c.line[p - 1];
    if (ch == ';') semi = true;
    else if (ch != ' ') return false;
  }
  return semi;
}

void skiptosemi() {
  char w[8];
  while (!lineused())
    if (readword(" ", w) != Status::ok || wordis(w, ";")) return;
}

Status readword(std::string_view prompt, Wordspan word) {
  Cmdline& c = input::cmdline;
  hxint ts = 0;
  hxint te = 0;
  for (;;) {
    if (nexttoken(prompt, ts, te, false) != Status::ok) return Status::failed;
    taketoken(ts, te);
    putword(word.data(), 8, c.line + ts - 1, te - ts + 1);
    Status st = Status::ok;
    if (!condinput(word.data(), false, st)) break;
    if (st != Status::ok) return st;
    c.pos = lineend;
  }
  if (c.line[ts - 1] == '"') {
    takequoted(ts, word.data(), 8);
    return Status::ok;
  }
  if (c.line[ts - 1] == '%') {
    // The parameter's integer value as the word, left-justified.
    double r = 0.0;
    hxint i = 0;
    char name8[8];
    const std::string_view tok(c.line + ts - 1, static_cast<std::size_t>(te - ts + 1));
    if (percentvalue(tok, name8, r, i) != Status::ok) return Status::failed;
    const std::string digits = std::to_string(i);
    if (digits.size() > 8) return operanderror(" error - parameter value too long for a word");
    putword(word.data(), 8, digits.data(), static_cast<hxint>(digits.size()));
  }
  return Status::ok;
}

Status readwordtxt(std::string_view prompt, Wordspan word, std::string& text) {
  if (readword(prompt, word) != Status::ok) return Status::failed;
  appendtoken(text);
  return Status::ok;
}

Status readcaseword(std::string_view prompt, Wordspan word) {
  struct Wanted {
    Wanted() { namewanted = true; }
    ~Wanted() { namewanted = false; }
    Wanted(const Wanted&) = delete;
    Wanted& operator=(const Wanted&) = delete;
  };
  {
    const Wanted wanted;
    if (readword(prompt, word) != Status::ok) return Status::failed;
  }
  const Cmdline& c = input::cmdline;
  const char first = c.line[c.txtstart - 1];
  if (first != '"' && first != '%') {
    // A name of more than a word is held as a word of its own, the same
    // one at every reading (setnames).
    const hxint n = takename(c.txtstart, c.txtend, word.data(), 8);
    if (n > 8) {
      const std::string held = heldsetname(std::string_view(c.rawline + c.txtstart - 1, static_cast<std::size_t>(n)));
      std::copy(held.begin(), held.begin() + 8, word.begin());
    }
  }
  return Status::ok;
}

Status readword16(std::string_view prompt, std::span<char, 16> word) {
  Cmdline& c = input::cmdline;
  hxint ts = 0;
  hxint te = 0;
  for (;;) {
    if (nexttoken(prompt, ts, te, false) != Status::ok) return Status::failed;
    taketoken(ts, te);
    putword(word.data(), 16, c.line + ts - 1, te - ts + 1);
    // A quoted text is a word even while a branch is skipped.
    if (c.line[ts - 1] == '"') {
      takequoted(ts, word.data(), 16);
      return Status::ok;
    }
    Status st = Status::ok;
    if (!condinput(word.data(), true, st)) return Status::ok;
    if (st != Status::ok) return st;
    c.pos = lineend;
  }
}

Status readnumword(std::string_view prompt, hxint& ivalue, double& rvalue, std::span<char, 24> text,
                   hxint& kind) {
  Cmdline& c = input::cmdline;
  char* text24 = text.data();
  kind = 3;
  std::memset(text24, ' ', 24);
  hxint ts = 0;
  hxint te = 0;
  if (nexttoken(prompt, ts, te, true) != Status::ok) return Status::failed;
  const char first = c.line[ts - 1];
  if (first == '[' || first == '%') {
    kind = 2;
    ivalue = 0;
    rvalue = 0.0;
    text24[0] = first;
    return Status::ok;
  }
  const hxint n = te - ts + 1;
  putword(text24, 24, c.line + ts - 1, n);
  // A letter makes it a word; a single "e" after the first character and
  // before any other letter is an exponent.
  bool seene = false;
  for (hxint k = 0; k < n; ++k) {
    const char ch = c.line[ts - 1 + k];
    if (ch < 'a' || ch > 'z') continue;
    if (ch == 'e' && k > 0 && !seene) {
      seene = true;
      continue;
    }
    return Status::ok;
  }
  hxint iv = 0;
  hxint st = 0;
  textnum(text24, iv, st);
  if (st == 0) {
    kind = 2;
    ivalue = iv;
    rvalue = static_cast<double>(iv);
    return Status::ok;
  }
  double x = 0.0;
  textreal(text24, x, st);
  if (st == 0) {
    kind = 2;
    rvalue = x;
    ivalue = readerint(x);
  }
  return Status::ok;
}

Status readname(std::string_view prompt, std::span<char, 80> name) {
  namestart(prompt, true, linelen + 1);
  if (escapetoken() != Status::ok) return Status::failed;
  hxint first = 0;
  hxint last = 0;
  hxint after = 0;
  bool quoted = false;
  nametoken(true, linelen, false, first, last, after, quoted);
  takename(first, std::min(last, first + 79), name.data(), 80);
  input::cmdline.pos = after;
  return Status::ok;
}

void readfilename(std::string_view prompt, char* name, hxint namelen, hxint& status) {
  status = 0;
  namestart(prompt, true, linelen + 1);
  if (escapetoken() != Status::ok) {
    status = 1;
    return;
  }
  hxint first = 0;
  hxint last = 0;
  hxint after = 0;
  bool quoted = false;
  nametoken(true, linelen, false, first, last, after, quoted);
  if (last - first + 1 > namelen) {
    std::memset(name, ' ', static_cast<std::size_t>(namelen));
    input::cmdline.pos = after;
    status = -1;
    return;
  }
  takename(first, last, name, namelen);
  input::cmdline.pos = after;
}

namespace {

// A name that the bound of its columns cut: its token goes on in column
// 256, which would be read as the next command. The rest of the line is
// dropped with the report.
bool namecut(bool quoted, hxint after) {
  if (quoted || after != linelen) return false;
  const char ch = input::cmdline.line[linelen - 1];
  if (ch == ';' || ch == escchar || ch == ' ') return false;
  input::cmdline.pos = lineend;
  inputerrtext(" error - filename too long (max of 255 characters)");
  return true;
}

}  // namespace

Status readoutname(std::string_view prompt) {
  namestart(prompt, false, linelen);
  if (escapetoken() != Status::ok) return Status::failed;
  hxint first = 0;
  hxint last = 0;
  hxint after = 0;
  bool quoted = false;
  nametoken(false, linelen - 1, false, first, last, after, quoted);
  if (namecut(quoted, after)) return Status::failed;
  char name[linelen + 1];
  takename(first, last, name, linelen + 1);
  setoutname(std::string_view(name, trimlen(name, linelen + 1)));
  input::cmdline.pos = after;
  return Status::ok;
}

Status readpath(std::string_view prompt, std::span<char, linelen + 1> path, hxint& len) {
  namestart(prompt, false, linelen);
  if (escapetoken() != Status::ok) return Status::failed;
  hxint first = 0;
  hxint last = 0;
  hxint after = 0;
  bool quoted = false;
  nametoken(true, linelen - 1, true, first, last, after, quoted);
  if (namecut(quoted, after)) return Status::failed;
  len = takename(first, last, path.data(), linelen);
  path[linelen] = '\0';
  input::cmdline.pos = after;
  return Status::ok;
}

namespace {

// The columns b..e-1 of the next raw text; false at the line's end.
bool rawword(hxint& b, hxint& e) {
  const Cmdline& c = input::cmdline;
  b = std::max<hxint>(c.pos, 1);
  while (b <= linelen && c.rawline[b - 1] == ' ') ++b;
  if (b > linelen) return false;
  e = b;
  while (e <= linelen && c.rawline[e - 1] != ' ') ++e;
  return true;
}

}  // namespace

std::string takerawword() {
  Cmdline& c = input::cmdline;
  hxint b = 0, e = 0;
  if (!rawword(b, e)) return {};
  c.tokstart = b;
  c.tokend = e - 1;
  c.pos = e;
  return std::string(c.rawline + b - 1, static_cast<std::size_t>(e - b));
}

std::string peekrawword() {
  hxint b = 0, e = 0;
  if (!rawword(b, e)) return {};
  return std::string(input::cmdline.rawline + b - 1, static_cast<std::size_t>(e - b));
}

void restofline(char* field, hxint start, hxint n) {
  Cmdline& c = input::cmdline;
  const hxint old = c.pos;
  c.pos = lineend;
  std::memset(field + start - 1, ' ', static_cast<std::size_t>(n));
  hxint b = std::max<hxint>(old, 1);
  // The rest as typed goes back into the line too, so that its echo into
  // the journal keeps the case that a replay reads again.
  for (hxint k = b; k <= linelen; ++k) c.line[k - 1] = c.rawline[k - 1];
  while (b <= linelen && c.rawline[b - 1] == ' ') ++b;
  for (hxint k = 0; k < n && b + k <= linelen; ++k) field[start - 1 + k] = c.rawline[b - 1 + k];
}

void droptoken(const char* text, hxint n) {
  Cmdline& c = input::cmdline;
  ++c.lineserial;
  auto squeeze = [](const char* src, hxint from, hxint to, std::string& out) {
    bool inblank = false;
    for (hxint k = from; k <= to; ++k) {
      const char ch = src[k - 1];
      if (ch == ' ') {
        if (inblank) continue;
        inblank = true;
      } else {
        inblank = false;
      }
      out += ch;
    }
  };
  auto rebuild = [&](char* buf, bool insert) {
    std::string pre;
    std::string post;
    squeeze(buf, 1, c.tokstart - 1, pre);
    squeeze(buf, c.tokend + 1, linelen, post);
    while (!post.empty() && post.front() == ' ') post.erase(0, 1);
    if (!pre.empty() && pre.back() != ' ') pre += ' ';
    std::string out = pre;
    const hxint at = static_cast<hxint>(pre.size()) + 1;
    if (insert) {
      out.append(text, static_cast<std::size_t>(n));
      out += ' ';
    }
    out += post;
    out.resize(linelen, ' ');
    std::memcpy(buf, out.data(), linelen);
    return at;
  };
  // The text goes in only when it fits into the squeezed line.
  std::string probe;
  {
    std::string pre;
    std::string post;
    squeeze(c.line, 1, c.tokstart - 1, pre);
    squeeze(c.line, c.tokend + 1, linelen, post);
    while (!post.empty() && post.back() == ' ') post.pop_back();
    while (!post.empty() && post.front() == ' ') post.erase(0, 1);
    probe = pre + ' ' + post;
  }
  const bool fits = static_cast<hxint>(probe.size()) + n + 1 <= linelen;
  const hxint at = rebuild(c.line, fits);
  rebuild(c.rawline, fits);
  if (fits) {
    c.tokstart = at;
    c.tokend = at + n - 1;
    c.pos = c.tokend + 1;
  } else {
    c.tokstart = c.tokend = at;
    c.pos = at;
  }
}

void uptoken() {
  Cmdline& c = input::cmdline;
  for (hxint k = c.pos - 1; k >= 1 && c.line[k - 1] != ' '; --k) {
    char& ch = c.line[k - 1];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
}

void lineinsert(std::string_view text) {
  Cmdline& c = input::cmdline;
  const hxint p = std::clamp<hxint>(c.pos - 1, 0, linelen);
  const hxint n = static_cast<hxint>(text.size());
  for (char* l : {c.line, c.rawline}) {
    for (hxint k = linelen; k > p + n; --k) l[k - 1] = l[k - 1 - n];
    for (hxint k = 0; k < n && p + k < linelen; ++k) l[p + k] = text[static_cast<std::size_t>(k)];
  }
  c.pos = std::min<hxint>(c.pos + n, lineend);
}

void takenextline(std::span<char, 80> text) {
  Cmdline& c = input::cmdline;
  const hxint from = std::clamp<hxint>(c.pos, 1, lineend);
  char restl[linelen], restr[linelen];
  std::memcpy(restl, c.line, linelen);
  std::memcpy(restr, c.rawline, linelen);
  bool rest = false;
  for (hxint k = from; k <= linelen && !rest; ++k) rest = c.line[k - 1] != ' ';
  // The echo that nextline gives the line stops at the keyword.
  blankcols(c.line, from, linelen);
  blankcols(c.rawline, from, linelen);
  c.pos = lineend;
  const bool was = c.verbatim;
  c.verbatim = true;
  nextline("");
  c.verbatim = was;
  std::memcpy(text.data(), c.rawline, 80);
  if (!rest) {
    // The taken line stays the current one, used up, and is echoed with the
    // next line.
    c.pos = lineend;
    return;
  }
  if (!c.replayed) journalecho(c.rawline, linelen, Echofilter::none);
  // The keyword's line is read on where it was left, and echoed from there.
  ++c.lineserial;
  std::memset(c.line, ' ', linelen);
  std::memset(c.rawline, ' ', linelen);
  std::memcpy(c.line + from - 1, restl + from - 1, static_cast<std::size_t>(linelen - from + 1));
  std::memcpy(c.rawline + from - 1, restr + from - 1, static_cast<std::size_t>(linelen - from + 1));
  c.pos = from;
}

void readfromcol(hxint col) {
  Cmdline& c = input::cmdline;
  c.pos = std::clamp<hxint>(std::max(c.pos, col), 1, lineend);
}

void setverbatim(bool on) { input::cmdline.verbatim = on; }

void consumeline() { input::cmdline.pos = lineend; }

void lowerline() {
  Cmdline& c = input::cmdline;
  for (char& ch : c.line)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
}

void tokenrestore(hxint first, hxint last, const char* text, hxint n) {
  Cmdline& c = input::cmdline;
  ++c.lineserial;
  if (first < 1 || last < first || last > linelen) return;
  const hxint width = last - first + 1, shift = n - width;
  for (char* buf : {c.line, c.rawline}) {
    std::string out(buf, static_cast<std::size_t>(first - 1));
    out.append(text, static_cast<std::size_t>(n));
    out.append(buf + last, static_cast<std::size_t>(linelen - last));
    out.resize(linelen, ' ');
    std::memcpy(buf, out.data(), linelen);
  }
  if (c.pos > last) c.pos = std::clamp<hxint>(c.pos + shift, 1, lineend);
  c.tokstart = first;
  c.tokend = first + n - 1;
}

void keeprestofline() {
  Cmdline& c = input::cmdline;
  ++c.lineserial;
  if (c.pos >= lineend) {
    for (char* buf : {c.line, c.rawline}) std::memset(buf, ' ', linelen);
    return;
  }
  const hxint from = c.pos;
  for (char* buf : {c.line, c.rawline}) {
    std::memmove(buf, buf + from - 1, static_cast<std::size_t>(linelen - from + 1));
    std::memset(buf + linelen - from + 1, ' ', static_cast<std::size_t>(from - 1));
  }
  c.pos = 1;
  c.tokstart = c.tokend = 0;
}

void tokensreset() {
  quoteclose = 0;
}

}  // namespace hx
