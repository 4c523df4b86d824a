// Parameters of the command language and parameter arrays: see params.h.
#include "input/params.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/builtins.h"
#include "input/cmdline.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The index is keyed by all 16 characters, trailing blanks included, so a name must be
// blank-padded the same way when it is stored and when it is looked up.
std::string key(const char* name16) { return std::string(name16, 16); }

// Only a lone "a" followed by blanks marks an array; a longer kind that merely begins with "a"
// does not.
bool isarray(const Paramentry& e) { return e.kind[0] == 'a' && trimlen(e.kind, 8) == 1; }

// The text begins with " error", so putmsg, unless silenced, marks the line as counted and
// inputerr does not count the same error again.
void fullerror() {
  putmsgtext(" error - exceeded maximum number of " + std::to_string(maxparams) + " parameters");
  inputerr(1);
}

// Appends a new parameter; 0 when the table is full (reported).
hxint append(const char* name16) {
  // Parameter numbers are 1-based positions in the entry vector and the index stores them, so
  // entries must not be removed or reordered singly. Zero stays free to mean "no parameter".
  if (static_cast<hxint>(input::paramtab.entry.size()) >= maxparams) {
    fullerror();
    return 0;
  }
  Paramentry e{};
  std::memcpy(e.name, name16, 16);
  std::memset(e.kind, ' ', 8);
  input::paramtab.entry.push_back(e);
  const hxint p = static_cast<hxint>(input::paramtab.entry.size());
  input::paramtab.index[key(name16)] = p;
  return p;
}

// Word w (1-based) of descriptor a.
hxint descword(hxint a, hxint w) { return waint(wa::arrdesc, (a - 1) * arrdescwords + w); }

// The number of definitions is not stored; it follows from the length of the descriptor array,
// which must therefore grow by whole descriptors of arrdescwords words.
hxint definitions() { return walen(wa::arrdesc) / arrdescwords; }

// The latest definition of parameter p, 0 when it has none.
hxint latestdef(hxint p) {
  // Defining an array again appends a descriptor and leaves the earlier ones in place, so the
  // search runs backwards to let the newest one win.
  for (hxint a = definitions(); a >= 1; --a)
    if (descword(a, 1) == p) return a;
  return 0;
}

// The word offset in work array 215 of an element; -1 for illegal indices.
hxint elementpos(hxint a, const hxint* indices) {
  const hxint n = descword(a, 3);
  hxint lin = 0;
  // Horner's scheme from the last index to the first makes the first index vary fastest. With
  // extents 3 and 4 and indices 2 and 3, lin becomes 2, then 2 * 3 + 1 = 7, so the element lies at
  // the array's offset + 8. A bad index returns -1 before it can reach another array's words.
  for (hxint d = n; d >= 1; --d) {
    const hxint e = descword(a, 3 + d);
    const hxint i = indices[d - 1];
    if (i < 1 || i > e) return -1;
    lin = lin * e + (i - 1);
  }
  return descword(a, 2) + 1 + lin;
}

// Truncates towards zero after a nudge of about one rounding unit, so a result just under a whole
// number still counts as that number: 2.9999999999999996 gives 3, while 2.9 gives 2. The negated
// comparison also catches NaN, which like a magnitude above 2.147e9 gives 0.
hxint realint(double v) {
  if (!(std::fabs(v) <= 2.147e9)) return 0;
  return static_cast<hxint>(std::trunc(v + 1.110223e-16 * v));
}

// Reads the ";" that closes the values; false (reported) for ":", and when
// the command is abandoned.
bool takesemicolon() {
  char w[8];
  if (readword(";:", w) != Status::ok) return false;
  if (wordis(w, ";")) return true;
  inputerrtext(" error - missing closing ;");
  return false;
}

// Evaluates the text of one index argument as a bracketed expression in
// place of the command line, which is put back afterwards.
bool evalargument(const std::string& text, double& value) {
  Cmdline& c = input::cmdline;
  if (text.size() > linelen) return false;
  // The expression scanner reads from the shared command line, so the argument is written there
  // for the scan and the caller's line, position and token columns come back before any error text
  // is printed. Fields other than those five keep whatever the scan left in them.
  const Cmdline saved = c;
  std::memset(c.line, ' ', linelen);
  std::memcpy(c.line, text.data(), text.size());
  std::memcpy(c.rawline, c.line, linelen);
  c.pos = 1;
  static Cmdtokens tok;
  hxint err = 0;
  hxint endcol = -1;
  cmdexprscan(tok, err, 1, endcol);
  std::memcpy(c.line, saved.line, linelen);
  std::memcpy(c.rawline, saved.rawline, linelen);
  c.pos = saved.pos;
  c.tokstart = saved.tokstart;
  c.tokend = saved.tokend;
  if (err != 0) {
    putmsgtext(exprerrtext(err));
    return false;
  }
  hxint iv = 0;
  // The scanned tokens are evaluated only after the real command line is back. A failure here
  // returns false without a message of its own, unlike a scan error, and leaves the report to the
  // caller.
  cmdexpreval(tok, iv, value, err);
  return err == 0;
}

}  // namespace

// Reads from the column after c.pos up to the closing parenthesis and evaluates each argument
// through evalargument. Status is 0 for a complete list, 1 for a malformed or too long one and 2
// when an argument cannot be evaluated. For "b(2,3) 7" with c.pos at 2, the values are 2 and 3,
// count is 2 and c.pos ends at 7, just past the parenthesis.
void readarglist(double* values, hxint max, hxint& count, hxint& status) {
  Cmdline& c = input::cmdline;
  count = 0;
  // Starts as malformed, so the early returns need not set it; only a closing parenthesis turns it
  // into 0.
  status = 1;
  hxint col = c.pos + 1;
  for (;;) {
    std::string arg = "[";
    // Parentheses are counted so that a comma or ")" inside a nested pair belongs to the argument;
    // at depth 0 the same characters end it.
    hxint parens = 0;
    hxint brackets = 0;
    bool bracketed = false;
    char ended = 0;
    while (ended == 0) {
      if (col > linelen) {
        c.pos = lineend;
        return;
      }
      const char ch = c.line[col - 1];
      // The ampersand replaces the current line with the next one, so scanning restarts at column
      // 1 while the text collected so far stays in arg.
      if (ch == '&') {
        nextline("expression continued:");
        col = 1;
        continue;
      }
      ++col;
      if (brackets > 0) {
        if (ch == '[') {
          ++brackets;
        } else if (ch == ']') {
          if (--brackets == 0 && bracketed) ended = ']';
        } else {
          arg += ch;
        }
        continue;
      }
      if (ch == '[') {
        bracketed = arg.size() == 1;
        brackets = 1;
      } else if (ch == '(') {
        ++parens;
        arg += ch;
      } else if (ch == ')' && parens > 0) {
        --parens;
        arg += ch;
      } else if ((ch == ',' || ch == ')') && parens == 0) {
        ended = ch;
      } else {
        arg += ch;
      }
    }
    arg += ']';
    // The argument just collected has no room left in values; the return leaves status at 1 and
    // c.pos where it was.
    if (count >= max) return;
    double v = 0.0;
    if (!evalargument(arg, v)) {
      status = 2;
      return;
    }
    values[count++] = v;
    // After a bracketed argument the separator is still to come.
    if (ended == ']') {
      for (;;) {
        while (col <= linelen && c.line[col - 1] == ' ') ++col;
        if (col <= linelen && c.line[col - 1] == '&') {
          nextline("expression continued:");
          col = 1;
          continue;
        }
        break;
      }
      // At this point only a comma or ")" is a valid separator; another character, or the end of
      // the line, falls through with status still 1.
      ended = col <= linelen ? c.line[col - 1] : 0;
      ++col;
    }
    if (ended == ',') continue;
    c.pos = std::min<hxint>(col, linelen + 1);
    if (ended == ')') status = 0;
    return;
  }
}

// Returns the 1-based parameter number, or 0 for an unknown name; callers subtract 1 to reach the
// entry.
hxint paramfind(const char* name16) {
  const auto it = input::paramtab.index.find(key(name16));
  return it == input::paramtab.index.end() ? 0 : it->second;
}

void paramset(const char* name16, double real, hxint integer, const char* kind8) {
  hxint p = paramfind(name16);
  if (p == 0 && (p = append(name16)) == 0) return;
  // The reference is taken only after append has run, since push_back may move the entries.
  Paramentry& e = input::paramtab.entry[static_cast<std::size_t>(p - 1)];
  e.real = real;
  e.integer = integer;
  std::memcpy(e.kind, kind8, 8);
}

// The order decides which meaning wins: built-in arrays come before user parameters, and user
// parameters before built-in words. A user value can thus hide a built-in word but not a built-in
// array. An unknown name yields 0.0 and a warning, not an error.
void paramlookup(const char* name16, double& real, hxint& integer, hxint& arraycode) {
  real = 0.0;
  integer = 0;
  arraycode = builtinarrcode(name16);
  if (arraycode != 0) return;
  if (const hxint p = paramfind(name16)) {
    const Paramentry& e = input::paramtab.entry[static_cast<std::size_t>(p - 1)];
    if (isarray(e)) {
      arraycode = p + 11;
    } else {
      real = e.real;
      integer = e.integer;
    }
    return;
  }
  if (builtinword(name16, real, integer)) return;
  putmsgtext(" warning - parameter " + key(name16) + " not assigned a value - using 0.0");
}

// Translates a name into the code the arr functions take: 1 to 11 for built-in arrays, descriptor
// number + 11 for user arrays (descriptor 1 is code 12), 0 for a name without a usable array and
// -1 for an unknown one. With code 0 nidx is left untouched, so callers set it beforehand.
void builtinarr(const char* name16, hxint& code, hxint& nidx) {
  if (const hxint b = builtinarrcode(name16)) {
    code = b;
    nidx = builtinarrrank(b);
    return;
  }
  const hxint p = paramfind(name16);
  if (p == 0) {
    code = -1;
    nidx = 0;
    return;
  }
  const Paramentry& e = input::paramtab.entry[static_cast<std::size_t>(p - 1)];
  // The kind is tested first because a descriptor outlives a later paramset that turns the name
  // into a scalar. An entry marked as an array whose extents were never completed has no
  // descriptor and also ends up as code 0.
  const hxint a = isarray(e) ? latestdef(p) : 0;
  if (a == 0) {
    code = 0;
    return;
  }
  code = a + 11;
  nidx = descword(a, 3);
}

hxint percentarray(const char* word, hxint n) {
  char name[16];
  std::memset(name, ' ', sizeof name);
  // Skips the word's first character and copies the other n - 1, at most 16; for n = 4 three
  // characters are copied. The clamp keeps a short or overlong n within name.
  std::memcpy(name, word + 1, static_cast<std::size_t>(std::clamp<hxint>(n - 1, 0, 16)));
  hxint code = 0, nidx = 0;
  builtinarr(name, code, nidx);
  return code;
}

// Leaves nidx unchanged when the code fits neither range, so the caller's initial value stands.
void arrrank(hxint code, hxint& nidx) {
  if (code >= 1 && code <= 11) nidx = builtinarrrank(code);
  else if (code >= 12 && code - 11 <= definitions()) nidx = descword(code - 11, 3);
}

// Status is 0 on success, 1 for an index out of range and 2 for a code without an array; integer
// is written only on success. The number of indices is not checked here: the caller must supply as
// many as the array has dimensions.
void arrget(hxint code, const hxint* indices, double& real, hxint& integer, hxint& status) {
  status = 0;
  if (code >= 1 && code <= 11) {
    builtinarrget(code, indices, real, status);
  } else if (code >= 12 && code - 11 <= definitions()) {
    const hxint w = elementpos(code - 11, indices);
    if (w < 0) {
      status = 1;
      return;
    }
    real = wareal(wa::arrdata, w);
  } else {
    status = 2;
    return;
  }
  if (status == 0) integer = realint(real);
}

void arrgetreal(hxint code, const double* values, hxint m, double& real, hxint& status) {
  hxint nidx = 0;
  arrrank(code, nidx);
  // Checked before the copy because idx holds maxarraydims entries and elementpos reads as many
  // indices as the descriptor states.
  if (m != nidx || m > maxarraydims) {
    status = 3;
    return;
  }
  hxint idx[maxarraydims];
  for (hxint q = 0; q < m; ++q) {
    const double r = std::round(values[q]);
    // Indices are rounded to the nearest integer, so 2.6 selects 3. NaN and values too large to
    // convert become 0, which elementpos refuses, instead of reaching an undefined cast.
    idx[q] = std::fabs(r) < 9.0e18 ? static_cast<hxint>(r) : 0;
  }
  hxint integer = 0;
  arrget(code, idx, real, integer, status);
}

void arrparamset(hxint code, const hxint* indices, double value, hxint& status) {
  // Built-in arrays (codes up to 11) can be read through arrget but not set, so they get the same
  // status 2 as an unknown code.
  if (code <= 11 || code - 11 > definitions()) {
    status = 2;
    return;
  }
  const hxint w = elementpos(code - 11, indices);
  if (w < 0) {
    status = 1;
    return;
  }
  wasetreal(wa::arrdata, w, value);
  status = 0;
}

void paramlist() {
  if (input::paramtab.entry.empty()) {
    putmsgtext(" There Are No Defined Parameters");
    return;
  }
  putmsgtext(" PARAMETERS");
  for (const Paramentry& e : input::paramtab.entry) {
    const std::string name = "   " + std::string(e.name, 16);
    if (isarray(e)) putmsgtext(name + " array parameter values skipped");
    else
      putmsgtext(name + " has real value " + fmtpe(e.real, 12, 5) + " and integer value " +
                 fmti(e.integer, 10));
  }
}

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
  // The path is cut to 80 characters for the message only; chdirf was given the full length.
  const std::string shown(path, static_cast<std::size_t>(std::min<hxint>(len, 80)));
  putmsgtext(" error - \"cd\" was failed. The directory not exists: " + shown);
  inputerr(1);
}

void showcwd() {
  char buf[linelen + 1];
  hxint len = 0;
  getcwdf(buf, len);
  if (len > linelen) len = linelen;
  putmsgtext("Current directory is  " + std::string(buf, static_cast<std::size_t>(len)));
}

// Parses a name and its extents from the command line, appends storage and a descriptor, then
// reads initial values. The descriptor is written only once every extent has been accepted, so a
// rejected extent list leaves the work arrays as they were.
void arraydef() {
  Cmdline& c = input::cmdline;
  hxint b = c.pos;
  while (b <= linelen && c.line[b - 1] == ' ') ++b;
  if (b > linelen) return;
  hxint e = b;
  while (e <= linelen && c.line[e - 1] != ' ' && c.line[e - 1] != '(') ++e;
  if (e > linelen) return;
  hxint open = e;
  while (open <= linelen && c.line[open - 1] != '(') ++open;
  if (open > linelen) return;
  // The name as the "%" readers see it: its first 16 characters.
  char name[16];
  putfield(name, 16, std::string_view(c.line + b - 1, static_cast<std::size_t>(std::min<hxint>(e - b, 16))));
  c.pos = open + 1;

  hxint p = paramfind(name);
  if (p == 0) p = append(name);
  if (p != 0) {
    Paramentry& en = input::paramtab.entry[static_cast<std::size_t>(p - 1)];
    en.real = 0.0;
    en.integer = 0;
    putfield(en.kind, 8, "a");
  }

  // The extents. Each separator is blanked while its extent is read, so
  // that the extent's token ends there, and put back afterwards.
  hxint sepcol[maxarraydims];
  hxint extent[maxarraydims];
  hxint nd = 0;
  hxint total = 1;
  auto restore = [&] {
    for (hxint d = 0; d < nd; ++d) c.line[sepcol[d] - 1] = d + 1 < nd ? ',' : ')';
  };
  for (;;) {
    hxint s = c.pos;
    while (s <= linelen && c.line[s - 1] == ' ') ++s;
    if (s > linelen) return restore();
    if (c.line[s - 1] == '[') {
      // Commas and parentheses inside a bracketed extent are part of its expression, so the search
      // for the separator starts only after the matching bracket.
      int depth = 0;
      for (; s <= linelen; ++s) {
        if (c.line[s - 1] == '[') ++depth;
        else if (c.line[s - 1] == ']' && --depth == 0) break;
      }
      if (s > linelen) return restore();
    }
    // Steps over the extent's first character, or its closing bracket, before looking for the
    // separator.
    ++s;
    while (s <= linelen && c.line[s - 1] != ',' && c.line[s - 1] != ')') ++s;
    if (s > linelen) return restore();
    if (nd == maxarraydims) {
      restore();
      return inputerrtext(" error - too many array dimensions (at most 20)");
    }
    const char sep = c.line[s - 1];
    sepcol[nd] = s;
    c.line[s - 1] = ' ';
    double r = 0.0;
    hxint ext = 0;
    // A failed read has reset the line (an error report or an escape):
    // nothing of it is ours to put back.
    if (readreal(" next dimension:", r, ext) != Status::ok) return;
    extent[nd++] = ext;
    if (ext < 1) {
      restore();
      return inputerrtext(" error - an array dimension must be at least 1");
    }
    // The product is checked as it grows, and the bound of INT64_MAX / 8 keeps the count small
    // enough that its size in 8-byte words also fits 64 bits.
    if (__builtin_mul_overflow(total, ext, &total) || total > INT64_MAX / 8) {
      restore();
      return inputerrtext(" error - array too large");
    }
    c.pos = s + 1;
    if (sep != ',') break;
  }
  restore();
  c.pos = sepcol[nd - 1] + 1;

  // The new elements follow the existing data, so the old length is their offset and must be read
  // before the array grows. With 10 words in use, a 3 by 4 array gets offset 10 and words 11 to
  // 22, and its descriptor holds p, 10, 2, 3, 4.
  const hxint off = walen(wa::arrdata);
  wasetlen(wa::arrdesc, walen(wa::arrdesc) + arrdescwords);
  wasetlen(wa::arrdata, off + total);
  wacommit();
  const hxint a = definitions();
  wasetint(wa::arrdesc, (a - 1) * arrdescwords + 1, p);
  wasetint(wa::arrdesc, (a - 1) * arrdescwords + 2, off);
  wasetint(wa::arrdesc, (a - 1) * arrdescwords + 3, nd);
  for (hxint d = 0; d < nd; ++d) wasetint(wa::arrdesc, (a - 1) * arrdescwords + 4 + d, extent[d]);

  auto fill = [&](hxint from, double v) {
    for (hxint k = from; k <= total; ++k) wasetreal(wa::arrdata, off + k, v);
  };
  Status st = Status::ok;
  // A semicolon right after the extents leaves the array without given values, and each element is
  // set to undefinedelement.
  if (peekterm(" ; or value:", st)) {
    if (takesemicolon()) fill(1, undefinedelement);
    return;
  }
  if (st != Status::ok) return;
  double v = 0.0;
  hxint iv = 0;
  if (readreal(" first value:", v, iv) != Status::ok) return;
  // A single value followed by the semicolon fills the whole array.
  if (peekterm(" ; or value:", st)) {
    if (takesemicolon()) fill(1, v);
    return;
  }
  if (st != Status::ok) return;
  wasetreal(wa::arrdata, off + 1, v);
  // Values are stored in work-array order, the first index running fastest. A semicolon before the
  // end repeats the last value read: for six elements, "1 2 ;" stops at k = 3 and stores 1, 2, 2,
  // 2, 2, 2.
  for (hxint k = 2; k <= total; ++k) {
    if (peekterm(" ; or value:", st)) {
      if (takesemicolon()) fill(k, v);
      return;
    }
    if (st != Status::ok) return;
    if (readreal(" next value:", v, iv) != Status::ok) return;
    wasetreal(wa::arrdata, off + k, v);
  }
}

namespace {

// One element of a parameter array: its index list, then its value; false
// when the command ends.
bool arrayelement(hxint code, hxint nidx) {
  double values[maxarraydims];
  hxint count = 0;
  hxint st = 0;
  readarglist(values, maxarraydims, count, st);
  if (st != 0) {
    inputerrtext(" error - incorrct form for parameter array indices");
    return false;
  }
  // The counts must agree before arrparamset is called, because elementpos reads one index per
  // dimension and idx is filled only up to count.
  if (count != nidx) {
    inputerrtext(" error - incorrct number of indices for parameter array");
    return false;
  }
  hxint idx[maxarraydims];
  for (hxint k = 0; k < count; ++k) {
    const double v = values[k];
    // Truncates as realint does; NaN or a magnitude above 2.147e9 becomes 0 and is then reported
    // as an invalid index of a user array.
    idx[k] = std::fabs(v) <= 2.147e9 ? static_cast<hxint>(std::trunc(v + 1.110223e-16 * v)) : 0;
  }
  double v = 0.0;
  hxint iv = 0;
  if (readreal(" parameter value:", v, iv) != Status::ok) return false;
  hxint result = 0;
  arrparamset(code, idx, v, result);
  if (result == 1) {
    inputerrtext(" error - invalid indices for parameter array");
    return false;
  }
  if (result == 2) {
    inputerrtext(" error - parameter array cannot be set");
    return false;
  }
  return true;
}

}  // namespace

// Reads name and value pairs until a semicolon, a failed read or, if zeroends is set, the name
// "0". A name that builtinarr knows as an array takes an index list before its value; codes 0 and
// -1 both mean a scalar, which paramset creates when it is new.
void paramcmd(bool zeroends) {
  for (;;) {
    char name[16];
    if (readword16(" parameter name:", name) != Status::ok || trimmed(name, 16) == ";" ||
        (zeroends && trimmed(name, 16) == "0"))
      return;
    hxint code = 0;
    hxint nidx = 0;
    builtinarr(name, code, nidx);
    if (code > 0) {
      if (!arrayelement(code, nidx)) return;
      continue;
    }
    double v = 0.0;
    hxint iv = 0;
    if (readreal(" parameter value:", v, iv) != Status::ok) return;
    paramset(name, v, iv, "b       ");
  }
}

// The variant for names of up to 8 characters, where "0" always ends the list. It makes no array
// check, so every name is stored as a scalar.
void paramcmd8() {
  for (;;) {
    char word[8];
    if (readword(" parameter name:", word) != Status::ok) return;
    const std::string_view w = trimmed(word, 8);
    if (w == ";" || w == "0") return;
    double v = 0.0;
    hxint iv = 0;
    if (readreal(" parameter value:", v, iv) != Status::ok) return;
    char name[16];
    // Padding to 16 characters gives the same index key that paramcmd would use for the name.
    putfield(name, 16, w);
    paramset(name, v, iv, "b       ");
  }
}

void paramsreset() {
  // Entries and name index are replaced together, since the index holds positions in the entries.
  // Numbering then restarts at 1, while the work arrays, whose descriptors refer to parameters by
  // number, are not touched here.
  input::paramtab = Paramtab{};
}

}  // namespace hx
