// The check of a dialogue and the command it stands for: see dlgcheck.h.
#include "gui/dialogues/dlgcheck.h"

#include <cstdlib>

namespace hx {

namespace {
constexpr hxint listids = 800;  // list identifiers: kind x 800 + list number

bool needschoice(hxint kind) { return kind == dlistkind::exclone || kind == dlistkind::nonexclone; }
bool nonexclusive(hxint kind) { return kind == dlistkind::nonexclnone || kind == dlistkind::nonexclone; }
}  // namespace

bool dlggiven(hxint code) { return (std::abs(code) / dvalue::intext) % 2 == 1; }

bool dlgcheck(Dialogue& g, hxint& field, hxint& group) {
  const hxint nf = static_cast<hxint>(g.fields.size());
  for (hxint k = 1; k <= static_cast<hxint>(g.groups.size()); ++k) {
    const Dgroup& gr = g.groups[static_cast<std::size_t>(k - 1)];
    hxint prevlist = 0;
    for (hxint f = gr.first; f >= 1 && f <= gr.last && f <= nf; ++f) {
      const Dfield& d = g.field(f);
      if (d.kind != 0) {
        const bool first = d.list != prevlist;
        prevlist = d.list;
        if (!first || !needschoice(d.kind)) continue;
        // The list's items from its first on: a chosen one ends the look.
        for (hxint i = f;; ++i) {
          if (g.field(i).len >= 1) break;
          if (i == nf || g.field(i + 1).list != d.list || g.field(i + 1).kind == 0) {
            g.marklist = d.kind * listids + d.list;
            field = f;
            group = k;
            return true;
          }
        }
        continue;
      }
      prevlist = 0;
      if (d.value != 0 && !dlggiven(d.value)) {
        g.markfld = f;
        field = f;
        group = k;
        return true;
      }
    }
  }
  return false;
}

std::string dlgcmdtext(const Dialogue& g, hxint editfield, std::string_view edittext, std::string_view redraw) {
  std::string out = g.cmdpos.empty() ? g.cmd : g.cmd.substr(0, static_cast<std::size_t>(g.cmdpos[0] - 1));
  bool nonexcl = false;
  const hxint nf = static_cast<hxint>(g.fields.size());
  for (const Dgroup& gr : g.groups) {
    if (gr.first < 1 || gr.first > nf) continue;
    if (gr.last == gr.first - 1) {  // a literal's: its text, nothing after it
      const Dfield& d = g.field(gr.first);
      out += g.at(d.start, d.end);
      continue;
    }
    for (hxint f = gr.first; f <= gr.last && f <= nf; ++f) {
      const Dfield& d = g.field(f);
      if (d.kind != 0) {
        if (nonexclusive(d.kind)) nonexcl = true;
        if (d.len != 1) continue;
        // The name between the item's brackets, a leading "$" skipped.
        std::string name = g.at(d.start + 1, d.end);
        name = name.substr(0, name.find(g.close));
        if (!name.empty() && name[0] == '$') name.erase(0, 1);
        if (!name.empty() && name[0] == ' ') continue;
        out += name;
        out += ' ';
      } else if (d.value > 0) {
        out += f == editfield ? std::string(edittext) : dlgvalue(g, f);
        out += ' ';
      } else if (d.value < 0) {
        if (dlgfirstrec(d.value) < 1) continue;
        out += dlgvalue(g, f);
        // A string, or a number in brackets, ends with a blank; a list of
        // numbers with ";", or a blank before the "}" that closes it.
        const bool closed = d.end + 1 <= static_cast<hxint>(g.text.size()) && g.at(d.end + 1, d.end + 1) == "}";
        out += d.value <= -2 * dvalue::intext || closed ? ' ' : ';';
      }
    }
  }
  if (nonexcl) out += ';';
  if (!redraw.empty()) {
    out += '\n';
    out += redraw;
  }
  for (std::size_t k = 0; k + 1 < out.size(); ++k)
    if (out[k] == '\x1b' && (out[k + 1] == 'n' || out[k + 1] == 'N')) out[k] = ' ', out[k + 1] = '\n';
  return out;
}

std::string dlgredrawword(hxint picture, bool fast) {
  switch (picture) {
    case 7: return fast ? "zzzz" : "poor";
    case 8: return fast ? "zzz" : "disp";
    case 9: return fast ? "zzz" : "tvv";
    default: return {};
  }
}

}  // namespace hx
