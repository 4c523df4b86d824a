// Saved comments and built command text: see comments.h.
#include "main/comments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/runmode.h"
#include "core/textfmt.h"
#include "geometry/surfaces/surftable.h"
#include "gui/dialogues/menudata.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "input/cmdline.h"
#include "input/comments.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formula.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr std::array<std::string_view, 36> kinds = {
    "mt", "np", "he", "be", "se", "ts", "sp", "nh", "hh", "bh", "sh", "th",
    "br", "lc", "nl", "pr", "ve", "sw", "nc", "in", "si", "ti", "ex", "jt",
    "xa", "ya", "za", "xv", "yv", "zv", "dt", "sd", "nr", "no", "md", "1d"};

// A value as the comment shows it: an integral one as an integer, any other
// in general notation with 7 significant digits; blanks removed.
std::string valuetext(double v, hxint i) {
  const std::string t = v == static_cast<double>(i) ? fmti(i, 14) : fmtg(v, 14, 7);
  std::string out;
  for (const char c : t)
    if (c != ' ') out += c;
  return out;
}

// The item at column col (1-based) of the line: a bracketed expression or a
// "%" parameter, evaluated; next the column after it. False when the item
// is neither or fails (then nothing is set).
bool evalitem(hxint col, double& v, hxint& i, hxint& next) {
  const char c = cmdline.line[col - 1];
  if (c == '[') {
    Cmdtokens tok;
    hxint err = 0, end = col;
    cmdexprscan(tok, err, col, end);
    if (err == 0) cmdexpreval(tok, i, v, err);
    if (err != 0) {
      putmsgtext(std::string(exprerrtext(err)));
      return false;
    }
    next = end + 1;
    return true;
  }
  if (c != '%') return false;
  hxint e = col + 1;
  while (e <= linelen && cmdline.line[e - 1] != ' ' && e - col <= 16) ++e;
  char name[16];
  putfield(name, 16, std::string_view(cmdline.line + col, static_cast<std::size_t>(e - col - 1)));
  hxint code = 0;
  v = 0.0;
  i = 0;
  paramlookup(name, v, i, code);
  next = e;
  return true;
}

void consume() {
  char sink[1];
  restofline(sink, 1, 0);
}

hxint firstnonblank(hxint from) {
  while (from <= linelen && cmdline.line[from - 1] == ' ') ++from;
  return from;
}

}  // namespace

hxint commentkind(std::string_view word) {
  for (std::size_t k = 0; k < kinds.size(); ++k)
    if (word == kinds[k]) return static_cast<hxint>(k) + 1;
  return 0;
}

bool commentkeyed(hxint kind) {
  return kind == 1 || kind == 7 || kind == 14 || kind == 18 || kind == 21 || kind == 24 ||
         kind == 31;
}

void commentcmd() {
  if (firstnonblank(std::max<hxint>(cmdline.pos, 1)) > linelen) return;
  char w[8];
  if (readword(" comment type:", w) != Status::ok) return;
  const hxint kind = commentkind(trimmed(w, 8));
  if (kind == 0) {
    putmsgtext(" error - " + std::string(w, 8) + " - illegal saved comment type");
    inputerr(1);
    return;
  }
  // The stored text starts at the last column of the word or key before
  // it: the store's readers skip its first two columns.
  hxint col = firstnonblank(std::max<hxint>(cmdline.pos, 1));
  hxint start = std::max<hxint>(cmdline.pos - 1, 1);
  hxint key = 0;
  if (commentkeyed(kind) && col <= linelen) {
    double v = 0.0;
    hxint i = 0, next = col;
    if (evalitem(col, v, i, next)) {
      key = i;
    } else {
      hxint e = col;
      while (e <= linelen && cmdline.line[e - 1] != ' ') ++e;
      char t[24];
      putfield(t, 24, std::string_view(cmdline.line + col - 1, static_cast<std::size_t>(std::min<hxint>(e - col, 24))));
      hxint st = 0;
      textnum(t, i, st);
      key = st == 0 ? i : 0;
      next = e;
    }
    start = std::max<hxint>(next - 1, 1);
  }
  // The text from the case-kept line, expressions and parameters replaced.
  std::string text;
  for (hxint k = start; k <= linelen && text.size() < linelen;) {
    double v = 0.0;
    hxint i = 0, next = k;
    if ((cmdline.line[k - 1] == '[' || cmdline.line[k - 1] == '%') && evalitem(k, v, i, next)) {
      text += valuetext(v, i);
      k = next;
      continue;
    }
    text += cmdline.rawline[k - 1];
    ++k;
  }
  text.resize(linelen, ' ');
  char line80[80];
  putfield(line80, 80, text);
  commentput(kind, key, line80);
  consume();
}

void restline80(char* text80, hxint& length) {
  // The read position is the column that ended the word before the text:
  // the text starts after it.
  const hxint from = std::max<hxint>(cmdline.pos, 1) + 1;
  for (hxint k = 0; k < 80; ++k) {
    const hxint c = from + k;
    text80[k] = c <= linelen ? cmdline.rawline[c - 1] : ' ';
  }
  consume();
  length = static_cast<hxint>(trimlen(text80, 80));
}

void cosurfcmd(hxint n) {
  std::vector<hxint> active;
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) >= 1 && srftype(s) != stype::composite && srfentryword(s, srfword::display) == 1)
      active.push_back(s);
  if (active.empty()) {
    putmsgtext(" warning - no surfaces are active and no action was taken.");
    return;
  }
  // "sd n sds" and the numbers, a new line once a line reaches 60.
  std::vector<std::string> lines;
  std::string line = "sd " + std::to_string(n) + " sds ";
  hxint run = 7 + 4;
  for (const hxint s : active) {
    const std::string t = std::to_string(s);
    run += static_cast<hxint>(t.size());
    line += t + " ";
    if (run >= 60) {
      lines.push_back(line);
      line.clear();
      run = 0;
    }
  }
  lines.push_back(line + "; ");
  // Typed at the interface's prompt, the command is handed back by the
  // interface as built command text, shown in the transcript with the view
  // code of the window choice; a Dialogue window that closes once its
  // lines are used up (or the first prompt) waits for it. Read from a
  // command file, without the interface, too long for the built text or
  // while built text waits (a command of it), it is the next line read,
  // before the rest of the file or of the built text.
  std::size_t size = 3 + 1;  // the view code and the last line end
  for (const std::string& l : lines) size += l.size() + 1;
  if (runmode.guiflag != 0 && !gnogui() && primaryinput() && size <= builtmax && !builtwaiting()) {
    const hxint was = guiresume();
    for (std::size_t k = 0; k < lines.size(); ++k) (void)cmdappend(lines[k], k == 0, k + 1 < lines.size(), false);
    (void)cmdviewcode(0, 0, false, true, false);
    builtclosesdialogue(was);
    return;
  }
  for (const std::string& l : lines) queueinput(l);
}

}  // namespace hx
