// The state of the NASTRAN reader and the discipline of its sweeps: see
// nasstate.h.
#include "readers/nastran/nasstate.h"

#include "input/message.h"

namespace hx {

bool Nassweep::next() {
  for (;;) {
    const int st = readers::nasstate.bulk.next(e);
    if (st < 0) return false;
    if (st == 1) return true;
    putmsgtext(" warning - during disassembly of NASTRAN file");
  }
}

bool Nassweep::is(std::string_view name) const {
  // The whole 8-character name: "CHEXA" is not "CHEXA27".
  const std::string_view n = e.str(1);
  return n.substr(0, name.size()) == name && n.find_first_not_of(' ', name.size()) == std::string_view::npos;
}

bool nasrule(const Nasentry& e, int from, int to, std::string_view rule) {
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
