// Helpers of the expression tests: a command line set from a text, formulas
// compiled from a text and programs rendered as text.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "input/cmdline.h"
#include "input/formula.h"
#include "input/params.h"
#include "tests/support/session.h"

namespace hxtest {

// Makes text the current command line, to be read from column pos.
inline void setline(std::string_view text, hx::hxint pos = 1) {
  hx::Cmdline& c = hx::input::cmdline;
  std::memset(c.line, ' ', 256);
  std::memcpy(c.line, text.data(), text.size() < 256 ? text.size() : 256);
  std::memcpy(c.rawline, c.line, 256);
  c.pos = pos;
}

// Defines a data array by the text that follows the word "array"
// (e.g. "b(2,3) 1 2 3 4 5 6 ;").
inline void definearray(std::string_view text) {
  setline("array " + std::string(text), 7);
  hx::arraydef();
}

struct Formula {
  hx::Exprcode code;
  hx::hxint err = -1;
  hx::hxint lasttok = -1;
};

// The variable words as the compiler takes them: 8 characters each.
inline std::string varwords(const std::vector<std::string>& vars) {
  std::string w;
  for (const std::string& v : vars) {
    std::string f = v;
    f.resize(8, ' ');
    w += f;
  }
  return w;
}

// Compiles the formula that starts at column pos of the line text.
inline Formula compile(std::string_view text, const std::vector<std::string>& vars,
                       hx::hxint pos = 1) {
  setline(text, pos);
  Formula f;
  const std::string w = varwords(vars);
  hx::exprparse(w.data(), static_cast<hx::hxint>(vars.size()), f.code.ops, f.code.consts,
                f.code.nops, f.err, f.lasttok);
  return f;
}

// The codes as text: numbers as their constant in parentheses after the
// code 1, other codes with a constant as code/constant.
inline std::string render(const hx::Exprcode& c) {
  std::ostringstream o;
  for (hx::hxint n = 0; n < c.nops; ++n) {
    if (n > 0) o << ' ';
    o << c.ops[n];
    if (c.ops[n] == 1)
      o << '(' << c.consts[n] << ')';
    else if (c.consts[n] != 0.0)
      o << '/' << c.consts[n];
  }
  return o.str();
}

// Runs body in the session s with text as the command file (or as the
// terminal input), after any earlier command file of the session.
inline void feed(Session& s, const std::string& text, bool terminal,
                 const std::function<void()>& body) {
  if (hx::unitisopen(12)) (void)hx::unitclose(12);
  hx::input::cmdline.curunit = hx::termin;
  hx::input::cmdline.pos = 257;
  if (!terminal) s.input("in.hx", text);
  s.run(terminal ? text : "", body);
}

}  // namespace hxtest
