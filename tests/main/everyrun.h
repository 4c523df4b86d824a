// Test helpers for the commands of every phase: one command typed at the
// terminal through the interpreter, and what it printed.
#pragma once

#include <string>

#include "main/globalcmds.h"
#include "tests/support/session.h"

namespace hxtest {

// The first word of the text through the interpreter at the terminal: its
// handled answer (no when the input ended first); the rest of the text is
// what the command reads.
inline hx::Handled everyone(Session& s, const std::string& text) {
  hx::Handled h = hx::Handled::no;
  s.run(text + "\n", [&] {
    char w[8];
    if (hx::readword(" control>", w) == hx::Status::ok) h = hx::globalcmds(w).handled;
  });
  return h;
}

inline bool said(const Session& s, const std::string& text) {
  return s.out.find(text) != std::string::npos;
}

}  // namespace hxtest
