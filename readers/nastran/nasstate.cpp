// The state of the NASTRAN reader and the discipline of its sweeps: see
// nasstate.h.
#include "readers/nastran/nasstate.h"

#include <algorithm>
#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"

namespace hx {

// Every sweep reads through the one cursor of nasstate.bulk, and starting one rewinds it: a sweep
// begun inside the loop of another moves the outer one's place too. The names are packed once
// here, so that next compares integers.
Nassweep::Nassweep(std::initializer_list<std::string_view> names) {
  readers::nasstate.bulk.rewind();
  for (const std::string_view n : names) names_.push_back(nasname(n));
}

bool Nassweep::next() {
  Nasbulk& b = readers::nasstate.bulk;
  for (;;) {
    const int st = b.peek();
    if (st < 0) return false;
    if (st == 0) {
      // A continuation that the handler of its entry left: the entry is
      // the one this sweep delivered last.
      nasdisasmwarn(e, b.peekline());
      b.skip();
      continue;
    }
    // skip must take the unwanted entry's continuations along: left behind, they would come up
    // with peek at 0 and be warned of under e, which still holds an earlier entry.
    if (!names_.empty() && std::find(names_.begin(), names_.end(), b.peekname()) == names_.end()) {
      b.skip();
      continue;
    }
    (void)b.next(e);
    return true;
  }
}

void nasdisasmwarn(const Nasentry& e, hxint line) {
  Nasstate& n = readers::nasstate;
  // Past those printed a warning is counted for the end of the run alone.
  if (n.disasm++ >= naswarnshown) return countmsg(Msgcount::warning);
  const std::string_view name = e.str(1);
  // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so card comes
  // out empty.
  std::string card(name.substr(0, name.find_last_not_of(' ') + 1));
  if (e.is(2, naskind::integer)) card += " " + std::to_string(e.ival[1]);
  putmsgtext(" warning - during disassembly of NASTRAN file " + n.name + ", line" + nasline(line, 10) +
             ": a continuation of " + card + " that is not read");
}

void nasdisasmcount() {
  const Nasstate& n = readers::nasstate;
  // With naswarnshown at 11, a count of 11 ends without this line, each of them having been
  // printed, and a count of 15 gives it.
  if (n.disasm > naswarnshown)
    putmsgtext(" There were " + fmti(n.disasm, 8) + " warnings during disassembly of NASTRAN file " + n.name +
               notprinted(n.disasm, naswarnshown));
}

std::string nasline(hxint l, int width) {
  const Nasplace p = readers::nasstate.bulk.place(l);
  std::string s = width > 0 ? fmti(p.line, width) : std::to_string(p.line);
  if (p.file != 0) s += " of " + std::string(p.name);
  return s;
}

void Nasleft::add(std::vector<Nascount>& v, std::int64_t name, hxint items) { rdcount(v, name, items); }

bool nasrule(const Nasentry& e, int from, int to, std::string_view rule) {
  // "IR-" splits into the letters IR and the leave to be blank. "-" alone takes nothing but
  // blanks, and an empty rule fails on any field.
  const bool blank = !rule.empty() && rule.back() == '-';
  const std::string_view kinds = blank ? rule.substr(0, rule.size() - 1) : rule;
  for (int k = from; k <= to; ++k) {
    const std::int8_t kd = e.kind[k - 1];
    bool ok = blank && kd == naskind::blank;
    for (const char c : kinds) {
      ok = ok || (c == 'I' && kd == naskind::integer) || (c == 'R' && kd == naskind::real) ||
           (c == 'T' && kd == naskind::text) ||
           (c == 'N' && (kd == naskind::integer || kd == naskind::text || kd == naskind::blank));
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace hx
