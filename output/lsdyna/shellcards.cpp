// The shell, SPH and discrete-sphere element cards: see shellcards.h.
#include "output/lsdyna/shellcards.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/cohesive.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/kwmats.h"
#include "output/nosection.h"

namespace hx {

namespace {

// The variants of the shell card, in the order of their keyword lines.
enum class Shellform { none, plain, beta, thick, thickoffset, offset };

const char* formkeyword(Shellform f) {
  switch (f) {
    case Shellform::plain: return "*ELEMENT_SHELL";
    case Shellform::beta: return "*ELEMENT_SHELL_BETA";
    case Shellform::thick: return "*ELEMENT_SHELL_THICKNESS";
    case Shellform::thickoffset: return "*ELEMENT_SHELL_THICKNESS_OFFSET";
    case Shellform::offset: return "*ELEMENT_SHELL_OFFSET";
    case Shellform::none: break;
  }
  return "";
}

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

// A real of a packed shell card of the keyword card: its 12-column text,
// every figure kept, without its blanks; the unset real is an empty field.
char* put12(char* q, double v, std::string_view card) {
  if (v == unsetreal) return q;
  char f[12];
  realfmt12(f, v);
  kwkeep(f, 12, v, card);
  const char* a = f;
  const char* b = f + 12;
  while (a < b && *a == ' ') ++a;
  while (b > a && b[-1] == ' ') --b;
  std::memcpy(q, a, static_cast<std::size_t>(b - a));
  return q + (b - a);
}

constexpr std::size_t flushsize = std::size_t{1} << 20;

}  // namespace

int shelldistinct(const hxint nodes[4]) {
  int d = 0;
  hxint seen[4];
  for (int c = 0; c < 4; ++c)
    if (std::find(seen, seen + d, nodes[c]) == seen + d) seen[d++] = nodes[c];
  return d;
}

bool shelltriangle(hxint nd[4], double t[4]) {
  int shift = 0;  // the old corner (from 0) that becomes corner 1
  if (nd[0] == nd[1]) shift = 2;
  else if (nd[1] == nd[2]) shift = 3;
  else if (nd[3] == nd[0]) shift = 1;
  else if (nd[2] == nd[3]) shift = 0;
  else return false;
  hxint n2[4];
  double t2[4];
  for (int c = 0; c < 4; ++c) {
    n2[c] = nd[(c + shift) % 4];
    t2[c] = t[(c + shift) % 4];
  }
  std::copy(n2, n2 + 4, nd);
  std::copy(t2, t2 + 4, t);
  return true;
}

void shellcards() {
  const Mergedmesh& mesh = deckmesh();
  if (mesh.counts.nshell4 <= 0) return;
  Textbuf text;
  hxint ordinal = 0, p = 1, lostoffsets = 0;
  // A triangle of a repeated diagonal is warned of apart: the conditions
  // counted are those of fewer corners.
  Warnlimit bad, diagonal;
  Nosection thickless = Nosection::shells("their *SECTION_SHELL and element cards give a thickness of 0.0");
  Shellform open = Shellform::none;
  const bool chz = kwstate.chz.conditions > 0;
  const hxint parts = mesh.nparts();
  auto flush = [&] {
    if (text.len > 0) decktextput(text.text());
    text.clear();
  };
  auto say = [&](hxint e, const char* what) {
    flush();
    bad.say(" warning - shell element " + msgi(e, 8) + what);
  };
  auto warn = [&](hxint e) { say(e, " is degenerate"); };
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    const hxint mat = rec[Fc4w::mat];
    if (mat <= 0 || rec[Fc4w::kind] == -1) continue;
    ++ordinal;
    while (p < parts && ordinal > mesh.part(p).lastshell4) ++p;
    if (p <= parts && mesh.part(p).excluded) continue;
    const hxint e = deckid(Idkind::shell, ordinal);
    hxint nd[4];
    double t[4];
    for (int c = 0; c < 4; ++c) {
      nd[c] = mesh.nodes.merged(rec[Fc4w::nodes + c]);
      t[c] = real(rec, Fc4w::thick + c);
    }
    // A triangle kept with no fourth node repeats its third.
    if (rec[Fc4w::nodes + 3] == 0) nd[3] = nd[2];
    // A shell at failure nodes names its own duplicates of them.
    mesh.fail.facenodesub(nd);
    // A face of a cohesive zone names the copies of its corners.
    if (chz) chzsegcopy(kwstate.chz, ordinal, nd);
    const int d = shelldistinct(nd);
    if (d == 3) {
      if (!shelltriangle(nd, t) && diagonal.take()) warn(e);
    } else if (d < 3) {
      if (bad.take()) warn(e);
    }
    // Its part's section is that of its material's class.
    if (mesh.mats.elclass(mat) != matclass::shell && bad.take()) say(e, " has incorrect material");
    const double beta = real(rec, Fc4w::beta), offset = real(rec, Fc4w::offset);
    const bool isbeta = beta != 0.0 && beta != unsetreal;
    const bool isthick = isbeta || t[0] != 0.0 || t[1] != 0.0 || t[2] != 0.0 || t[3] != 0.0;
    const bool isoffset = offset != 0.0;
    // Neither the element nor its part's section (zeros for an IGES-read
    // material) gives a thickness (a shell's angle, of the beta form, is
    // none); a material of no *PART, or of another class, is said apart.
    if (nothickness(t) && kwmatmodel(mat) >= 1 && mesh.mats.elclass(mat) == matclass::shell &&
        (mesh.mats.header(mat, Matint::origin) == 100 || !sectionthick(mesh.mats, mat)))
      thickless.add(mat);
    const Shellform form = isbeta                ? Shellform::beta
                           : isthick && isoffset ? Shellform::thickoffset
                           : isthick             ? Shellform::thick
                           : isoffset            ? Shellform::offset
                                                 : Shellform::plain;
    if (open == Shellform::none) {
      flush();
      kwheading("ELEMENT CARDS FOR SHELL ELEMENTS");
      kwcomment(5, -1);
    }
    char* q = text.room(8 * introom + 8 * 16);
    if (form != open) {
      const char* k = formkeyword(form);
      const std::size_t n = std::strlen(k);
      std::memcpy(q, k, n);
      q += n;
      *q++ = '\n';
      open = form;
    }
    q = putint(q, e);
    *q++ = ',';
    q = putint(q, mat);
    for (const hxint n : nd) {
      *q++ = ',';
      q = putint(q, deckid(Idkind::node, n));
    }
    *q++ = '\n';
    if (isthick) {
      for (int c = 0; c < 4; ++c) {
        if (c > 0) *q++ = ',';
        q = put12(q, t[c], formkeyword(form));
      }
      if (isbeta) {
        *q++ = ',';
        q = put12(q, beta, formkeyword(form));
      }
      *q++ = '\n';
    }
    if (isoffset && !isbeta) {
      q = put12(q, offset, formkeyword(form));
      *q++ = '\n';
    }
    // The beta card has no room for the offset.
    if (isoffset && isbeta) ++lostoffsets;
    text.done(q);
    kwmatused(mat);
    if (text.len >= flushsize) flush();
  }
  flush();
  if (chz) chzshellcards(ordinal);
  diagonal.close(" there are " + msgi(diagonal.count(), 8) + " shell elements degenerate across a diagonal");
  bad.close(" there are " + msgi(bad.count(), 8) + " bad shell element conditions");
  thickless.close();
  if (lostoffsets > 0)
    putmsgtext(" warning - the offsets of " + msgi(lostoffsets, 8) +
               " shells with a beta angle are not written");
}

namespace {

// The mass density of material m, 1 when it has none.
double density(hxint m) {
  const double rho = deckmesh().mats.param(m, Matreal::density);
  return rho > 0.0 ? rho : 1.0;
}

hxint nodeof(const hxint* rec) {
  const hxint m = deckmesh().nodes.merged(rec[Ncw::node]);
  return deckid(Idkind::node, m);
}

}  // namespace

void sphcards() {
  const Mergedmesh& mesh = deckmesh();
  bool first = true;
  Warnlimit bad;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    // A periodic face of a quadratic part shares the particle's kind.
    if (rec[Ncw::kind] != nckind::sph || isperiodicrec(rec)) continue;
    if (first) deckput("*ELEMENT_SPH");
    first = false;
    const hxint mat = rec[Ncw::mat];
    const hxint id = nodeof(rec);
    // Its part's section is that of its material's class.
    if (mesh.mats.elclass(mat) != matclass::sph && bad.take())
      bad.say(" warning - SPH element " + msgi(id, 8) + " has incorrect material");
    Cardline c;
    c.i(id).i(mat).r(real(rec, Ncsphw::volume) * density(mat)).put();
    kwmatused(mat);
  }
  bad.close(" there are " + msgi(bad.count(), 8) + " bad SPH element conditions");
}

void spherecards() {
  const Mergedmesh& mesh = deckmesh();
  int open = 0;  // 1 the mass form, -1 the volume form
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::sphere) continue;
    const double v = real(rec, Ncsphw::volume);
    if (v == 0.0) continue;
    const int form = v > 0.0 ? 1 : -1;
    if (form != open) deckput(form > 0 ? "*ELEMENT_DISCRETE_SPHERE" : "*ELEMENT_DISCRETE_SPHERE_VOLUME");
    open = form;
    const hxint mat = rec[Ncw::mat];
    const double rho = density(mat);
    const double inertia = real(rec, Ncsphw::inertia), radius = real(rec, Ncsphw::radius);
    Cardline c;
    c.i(nodeof(rec)).i(mat);
    if (form > 0) c.r(v * rho).r(inertia * rho).r(radius);
    else c.r(-v).r(inertia).r(radius);
    c.put();
    kwmatused(mat);
  }
}

}  // namespace hx
