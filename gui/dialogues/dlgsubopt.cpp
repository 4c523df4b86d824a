// The suboptions of a chosen list item: see dlgsubopt.h. The entities are
// parsed and built by the dialogue's own parser and builder under a header
// of their own, and the result is moved into the dialogue.
#include "gui/dialogues/dlgsubopt.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/dialogues/dlgparse.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/fieldkeys.h"

namespace hx {

namespace {

constexpr std::size_t descrecord = 52;      // characters of a record of a dialogue data file
constexpr const char* subheader = "\x01SUB";  // a header no data file holds

// A value code of the built entities as an empty one of its class.
hxint emptycode(hxint v) {
  if (v > dvalue::intext) return dvalue::emptynumber;
  if (v >= 0 || dlgfirstrec(v) <= 0) return v;
  if (v <= -500000) return dvalue::emptystring;
  return dlgoneitem(v) ? -250001 : dvalue::emptylist;
}

}  // namespace

bool dlgsubopts(Dialogue& g, std::string_view filetext, hxint k, hxint e) {
  const hxint at = dlgsubref(g, k);
  const hxint ng = static_cast<hxint>(g.groups.size());
  if (at == 0 || e < 1 || e > ng) return false;
  // The names, up to the reference's closing "@".
  hxint end = at;
  while (end < g.textend && g.at(end, end) != "@") ++end;
  const std::string names = g.at(at, end - 1);
  if (names.find_first_not_of(' ') == std::string::npos) return false;
  std::vector<std::string> lines = dlgsection(filetext, descrecord);
  lines.insert(lines.begin(), std::string(subheader) + " " + names);
  const Ddesc d = dlgparse(lines, subheader);
  if (d.status != dparse::complete) return false;
  Dialogue sub;
  if (dlgbuild(d, std::max<hxint>(g.cols, 1), sub) != dbuild::built) return false;
  const hxint len = sub.textend - 1;
  // The room: the text may not reach the number slots (nor its end).
  if (g.textend + len > std::min<hxint>(g.nextslot, dlgtextlast + 1)) return false;
  if (static_cast<hxint>(g.fields.size() + sub.fields.size()) > dlgmaxfields) return false;
  const hxint off = g.textend - 1;
  g.text.replace(static_cast<std::size_t>(off), static_cast<std::size_t>(len), sub.text.substr(0, static_cast<std::size_t>(len)));
  g.textend += len;
  const hxint nf = static_cast<hxint>(g.fields.size());
  for (Dfield f : sub.fields) {
    f.start += off;
    f.end += off;
    if (f.kind != 0) f.list += g.nlist;
    f.value = emptycode(f.value);
    g.fields.push_back(f);
  }
  g.nlist += sub.nlist;
  // The index fields that the brought-in entities hold ("1", "2", "2a"),
  // when the dialogue has none yet.
  if (g.fld1 == 0 && sub.fld1 != 0) g.fld1 = sub.fld1 + nf;
  if (g.fld2 == 0 && sub.fld2 != 0) {
    g.fld2 = sub.fld2 + nf;
    g.fld2a = sub.fld2a;
    g.fldmode = sub.fldmode;
    for (int v = 0; v < 2; ++v) g.vtxplace[v] = sub.vtxplace[v] == 0 ? 0 : sub.vtxplace[v] + nf;
    g.vtxword = sub.vtxword == 0 ? 0 : sub.vtxword + nf;
  } else if (sub.fldmode == 3 && g.fld2 != 0 && g.fld2 == g.vtxword) {
    // A further vertex: its fields the second vertex place.
    g.fld2 = g.vtxword = g.vtxplace[1] = sub.vtxplace[0] + nf;
    g.fldmode = 3;
  }
  const hxint depth = g.groups[static_cast<std::size_t>(e - 1)].depth + 1;
  std::vector<Dgroup> add;
  for (Dgroup gr : sub.groups) {
    const bool literal = gr.last == gr.first - 1;
    const bool hidden = gr.last < 0;
    gr.first += nf;
    gr.last = literal ? gr.first - 1 : hidden ? -(std::abs(gr.last) + nf) : gr.last + nf;
    gr.depth += depth;
    add.push_back(gr);
  }
  g.groups.insert(g.groups.begin() + e, add.begin(), add.end());
  if (g.firstgrp > e && g.firstgrp != dlgmaxfields) g.firstgrp += static_cast<hxint>(add.size());
  return true;
}

}  // namespace hx
