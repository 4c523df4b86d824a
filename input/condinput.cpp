// Conditional input: see condinput.h.
#include "input/condinput.h"

#include <cstring>
#include <string>
#include <string_view>

#include "input/cmdline.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formula.h"
#include "input/message.h"

namespace hx {

namespace {

// Decides word by word whether input is carried out or skipped. Each open block has an entry in
// ifstate, and ifactive follows from the innermost entry and the one around it. Block keywords are
// tracked even in skipped text, so that nested blocks pair up, while other words there are claimed
// so that the reader drops them.
bool wordat(const char* word, std::string_view kw, bool open) {
  if (std::memcmp(word, kw.data(), kw.size()) != 0) return false;
  // The next character must end the keyword: "if(" and "if " match, "ifx" does not.
  const char next = word[kw.size()];
  return next == ' ' || (open && next == '(');
}

void conderror(std::string_view text, Status& status) {
  inputerrtext(text);
  status = Status::failed;
}

// The state of the level now current executes.
bool enclosingruns(hxint level) { return level <= 1 || input::condstate.ifstate[level - 2] == 0; }

// The condition of the current line, its failure reported.
bool condition(bool wide, Status& status) {
  std::string failure;
  const bool v = linecondition(wide, false, status, failure);
  if (status != Status::ok) {
    if (!failure.empty()) putmsgtext(failure);
    inputerr(1);
  }
  return v;
}

}  // namespace

bool linecondition(bool wide, bool whilemsg, Status& status, std::string& failure) {
  const Cmdline& c = input::cmdline;
  hxint first = 0;
  hxint last = 0;
  for (hxint k = 1; k <= linelen && first == 0; ++k)
    if (c.line[k - 1] == '(') first = k;
  for (hxint k = linelen; k >= 1 && last == 0; --k)
    if (c.line[k - 1] == ')') last = k;
  static Cmdtokens tok;
  hxint err = 0;
  if (first == 0 || last <= first) {
    // A missing or reversed pair of parentheses gets the code of the unbalanced parenthesis
    // message.
    err = 5;
  } else if (wide) {
    condscan16(tok, err, first + 1, last - 1);
  } else {
    condscan(tok, err, first + 1, last - 1);
  }
  if (err != 0) {
    static const char* const whiletexts[8] = {
        "",
        " error - illegal operation in WHILE expression",
        " error - wrong number of arguments in function in WHILE",
        " error - illegal symbol in expression in WHILE",
        " error - illegal result operand in expression in WHILE",
        " error - unbalanced parenthesis in expression in WHILE",
        " error - missing an operator in expression in WHILE",
        " error - missing an operand in expression in WHILE"};
    failure = whilemsg && err >= 1 && err <= 7 ? std::string_view(whiletexts[err]) : exprerrtext(err);
    status = Status::failed;
    return false;
  }
  const bool value = wide ? condeval16(tok, err) : condeval(tok, err);
  if (err != 0) {
    // The evaluator has printed its failure; a condition that cannot be
    // evaluated must not choose a branch.
    failure.clear();
    status = Status::failed;
    return false;
  }
  return value;
}

bool condinput(const char* word, bool wide, Status& status) {
  Condstate& s = input::condstate;
  status = Status::ok;
  const bool running = s.ifactive == -1;
  if (wordat(word, "if", true)) {
    if (s.ifdepth >= maxiflevels) {
      conderror(" error - too many nested IF statements (at most 20)", status);
      return true;
    }
    hxint& st = s.ifstate[s.ifdepth++];
    if (!running) {
      // State 1 keeps every later branch of this block from running, and its conditions are never
      // evaluated.
      st = 1;
      return true;
    }
    const bool v = condition(wide, status);
    if (status != Status::ok) {
      // A failed condition gives the new level back, so the depth is as it was before this line.
      --s.ifdepth;
      return true;
    }
    st = v ? 0 : -1;
    if (!v) s.ifactive = 0;
    return true;
  }
  if (wordat(word, "elseif", true)) {
    if (s.ifdepth < 1) {
      conderror(" error - ELSEIF has no matching IF statement", status);
      return true;
    }
    hxint& st = s.ifstate[s.ifdepth - 1];
    // Only a block without a taken branch evaluates the condition; if that fails, the state stays
    // -1 and a later branch can still be chosen.
    if (st == -1) {
      const bool v = condition(wide, status);
      if (status != Status::ok) return true;
      if (v) {
        st = 0;
        s.ifactive = enclosingruns(s.ifdepth) ? -1 : 0;
      }
    } else if (st == 0) {
      // The branch that ran ends here; state 1 stops the remaining ones.
      st = 1;
      s.ifactive = 0;
    }
    return true;
  }
  if (wordat(word, "else", false)) {
    if (s.ifdepth < 1) {
      conderror(" error - ELSE has no matching IF statement", status);
      return true;
    }
    hxint& st = s.ifstate[s.ifdepth - 1];
    if (st == -1) {
      st = 0;
      s.ifactive = enclosingruns(s.ifdepth) ? -1 : 0;
    } else if (st == 0) {
      st = 1;
      s.ifactive = 0;
    }
    return true;
  }
  if (wordat(word, "endif", false)) {
    if (s.ifdepth < 1) {
      conderror(" error - ENDIF has no matching IF statement", status);
      return true;
    }
    --s.ifdepth;
    // After the level is dropped, the enclosing one decides: closing an inner block inside a
    // skipped branch leaves ifactive at 0.
    s.ifactive = (s.ifdepth == 0 || s.ifstate[s.ifdepth - 1] == 0) ? -1 : 0;
    return true;
  }
  return !running;
}

void condinputreset() {
  input::condstate = Condstate{};
}

}  // namespace hx
