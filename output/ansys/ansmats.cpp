// The ANSYS element-type numbers and material cards: see ansmats.h.
//
// Record words (reals) of the ANSYS material command: 1 the material
// number, 2 the element type, property j in 5j-2 to 5j+2 (C0 to C4; a
// table: C0 unset, 5j-1 its position in the tables, 5j its count), 213
// REFT, 214 to 224 KEYOPT(1) to KEYOPT(11), 225 the element-type number
// asked for (1 to 20 kept, 0 none, anything else a new one), 228 MUZERO,
// 231 the plasticity model, 232 to 235 its data, 236 and 237 the rate
// table. Materials of the IGES finite-element reader (header word 9 100)
// keep their elastic constants in words 21 to 33.
#include "output/ansys/ansmats.h"

#include <algorithm>
#include <span>
#include <string>

#include "analysis/materials/ansymat.h"
#include "analysis/materials/mattable.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"

namespace hx {

namespace {

constexpr hxint typemax = 20;
constexpr hxint wnumber = 1, wtype = 2, wreft = 213, wkeyopt = 214, witype = 225, wmuzero = 228, wplastic = 231,
                wrate = 236;
constexpr hxint hdrfamily = 3, hdrkind = 7, hdrorigin = 9, hdrnomap = 10;
constexpr hxint igesorigin = 100, maplabelkind = 4;
constexpr hxint wmatid = 67;  // the material id of a "maplabel" material

constexpr const char* labels[42] = {"EX,   ", "EY,   ", "EZ,   ", "ALPX, ", "ALPY, ", "ALPZ, ", "NUXY, ",
                                    "NUYZ, ", "NUXZ, ", "PRXY, ", "PRYZ, ", "PRXZ, ", "GXY,  ", "GYZ,  ",
                                    "GXZ,  ", "DENS, ", "MU,   ", "DAMP, ", "KXX,  ", "KYY,  ", "KZZ,  ",
                                    "C,    ", "EMIS, ", "HF,   ", "VISC, ", "RSVX, ", "RSVY, ", "RSVZ, ",
                                    "QRATE,", "VISC, ", "SONC, ", "PERX, ", "PERY, ", "PERZ, ", "MURX, ",
                                    "MURY, ", "MURZ, ", "MGXX, ", "MGYY, ", "MGZZ, ", "LSST, ", "ENTH, "};

double word(const Ansdeck& d, hxint m, hxint k) { return d.mesh.mats.paramword(m, k); }
hxint hdr(const Ansdeck& d, hxint m, hxint k) { return d.mesh.mats.headerword(m, k); }

// The reference number a slot asks for: 1 to 20 kept, 0 none, -1 a new one.
hxint asked(Ansdeck& d, hxint m) {
  const double w = word(d, m, witype);
  if (w > 0.0 && w <= typemax) return d.integer(w);
  return w == 0.0 ? 0 : -1;
}

bool sametype(const Ansdeck& d, hxint a, hxint b) {
  for (hxint k = wkeyopt; k <= wkeyopt + 8; ++k)
    if (word(d, a, k) != word(d, b, k)) return false;
  return word(d, a, wtype) == word(d, b, wtype);
}

// A card built as text: every blank removed, behind its lead of blanks.
void squeezed(std::string_view lead, const std::string& text) {
  std::string t;
  for (const char ch : text)
    if (ch != ' ') t += ch;
  deckput(std::string(lead) + t);
}

// "   MP," the label, the material in three columns and the values.
void mpcard(std::string_view label, hxint mat, const double* v, int count) {
  std::string line = "   MP," + std::string(label) + ansfield(mat, 3, "the MAT field", "the MP commands");
  for (int k = 0; k < count; ++k) line += "," + ansreal(v[k], 12, 5);
  deckput(line);
}

bool igesslot(const Ansdeck& d, hxint k) { return hdr(d, k, hdrorigin) == igesorigin; }

// The element type of the ET card of material k of the IGES finite-element
// reader, by its family: 0 for none (a "maplabel" material that shares
// another's).
hxint igeselement(const Ansdeck& d, hxint k) {
  const hxint family = hdr(d, k, hdrfamily);
  if (family == 0) return 64;
  if (family == 3) return 63;
  if (family == 2 && hdr(d, k, hdrkind) != maplabelkind) return 44;
  if (family == 2 && hdr(d, k, hdrnomap) == 0) return 188;
  return 0;
}

// The materials of the IGES finite-element reader, by their family.
void igesmaterial(Ansdeck& d, hxint k) {
  struct Prop {
    const char* label;
    hxint w;
  };
  static constexpr Prop solid[] = {{"EX,   ", 21}, {"EY,   ", 22}, {"EZ,   ", 23}, {"ALPX, ", 31}, {"ALPY, ", 32},
                                   {"ALPZ, ", 33}, {"NUXY, ", 24}, {"NUYZ, ", 25}, {"NUXZ, ", 26}, {"GXY,  ", 28},
                                   {"GYZ,  ", 29}, {"GXZ,  ", 30}, {"DENS, ", 27}};
  static constexpr Prop shell[] = {{"EX,   ", 21}, {"EY,   ", 22}, {"ALPX, ", 31}, {"ALPY, ", 32},
                                   {"NUXY, ", 24}, {"NUYZ, ", 25}, {"GXY,  ", 28}, {"DENS, ", 27}};
  static constexpr Prop beam[] = {{"EX,   ", 21}, {"NUXY, ", 24}, {"ALPX, ", 31}, {"GXY,  ", 28}, {"DENS, ", 27}};
  const hxint type = igeselement(d, k);
  if (type == 0) return;
  const std::span<const Prop> props = type == 64 ? std::span<const Prop>(solid)
                                      : type == 63 ? std::span<const Prop>(shell)
                                                   : std::span<const Prop>(beam);
  if (type == 188) deckput("/COM Material " + ansmattext(d.mesh, k, wmatid));
  deckput("  ET," + ansfield(d.igestype(k), 4, "the ITYPE field", "the ET commands") + "," +
          ansfield(type, type == 188 ? 3 : 2, "the Ename field", "the ET commands"));
  for (const Prop& p : props) {
    const double v = word(d, k, p.w);
    if (!ansunset(v)) mpcard(p.label, k, &v, 1);
  }
}

void tbcard(std::string_view kind, hxint mat, const double* v, int count) {
  deckput("   TB," + std::string(kind) + "," + ansfield(mat, 3, "the MAT field", "the TB commands") + ",1," + ansfield(count, 2, "the NTEMP field", "the TB commands") + ",");
  deckput("   TBTEMP,0");
  std::string line = "   TBDATA,,";
  for (int k = 0; k < count; ++k) line += (k > 0 ? "," : "") + ansreal(v[k], 13, 6);
  deckput(line);
}

void generalmaterial(Ansdeck& d, hxint k) {
  const double w1 = word(d, k, wnumber), w2 = word(d, k, wtype);
  if (ansunset(w1) || ansunset(w2)) return;
  const hxint mat = d.integer(w1), type = d.integer(w2);
  if (type == 0) return;
  const std::size_t s = static_cast<std::size_t>(k - 1);
  if (d.carries[s] != 0) {
    const hxint et = d.itype[s];
    std::string text = "ET," + ansfield(et, 8, "the ITYPE field", "the ET commands") + "," + ansfield(type, 8, "the Ename field", "the ET commands");
    std::string opts;
    std::string pending;
    for (hxint i = 0; i < 6; ++i) {
      pending += ",";
      const double v = word(d, k, wkeyopt + i);
      if (ansunset(v)) continue;
      opts += pending + ansfield(d.integer(v), 2, "the KOP field", "the ET commands");
      pending.clear();
    }
    squeezed("  ", text + opts);
    for (hxint i = 7; i <= 11; ++i) {
      const double v = word(d, k, wkeyopt + i - 1);
      if (!ansunset(v)) squeezed("   ", "KEYOPT," + ansfield(et, 8, "the ITYPE field", "the KEYOPT commands") + "," + ansfield(i, 2, "the KNUM field", "the KEYOPT commands") + "," + ansfield(d.integer(v), 10, "the VALUE field", "the KEYOPT commands"));
    }
  }
  for (hxint j = 1; j <= 42; ++j) {
    double c[5];
    int count = 0;
    while (count < 5 && !ansunset(c[count] = word(d, k, 5 * j - 2 + count))) ++count;
    if (count > 0) {
      mpcard(labels[j - 1], mat, c, count);
      continue;
    }
    const double at = word(d, k, 5 * j - 1), n = word(d, k, 5 * j);
    if (ansunset(at) || ansunset(n)) continue;
    const hxint first = d.integer(at), values = std::clamp<hxint>(d.integer(n), 0, ansylistmax);
    std::string label(labels[j - 1]);
    label.insert(0, 8 - label.size(), ' ');
    for (hxint l = 0; l * 6 < values; ++l) {
      std::string text = "MPDATA," + label + ansfield(mat, 3, "the MAT field", "the MPDATA commands") + "," + ansfield(6 * l + 1, 3, "the STLOC field", "the MPDATA commands");
      for (hxint q = 6 * l + 1; q <= std::min(values, 6 * l + 6); ++q) text += "," + ansreal(d.mesh.ansytable(first + q), 12, 5);
      squeezed("   ", text);
    }
  }
  if (const double v = word(d, k, wreft); !ansunset(v)) mpcard("REFT, ", mat, &v, 1);
  if (const double v = word(d, k, wmuzero); !ansunset(v)) mpcard("MUZERO, ", mat, &v, 1);
  static constexpr hxint plastictypes[] = {186, 185, 189, 188, 95, 45, 43, 24, 20};
  if (std::find(std::begin(plastictypes), std::end(plastictypes), type) == std::end(plastictypes)) return;
  double p[4];
  for (int q = 0; q < 4; ++q) p[q] = word(d, k, wplastic + 1 + q);
  const double model = word(d, k, wplastic);
  if (!ansunset(model) && !ansunset(p[0]) && !ansunset(p[1])) {
    if (model == 1.0) tbcard("BKIN", mat, p, 2);
    else if (model == 6.0) tbcard("BISO", mat, p, 2);
    else if (model == 7.0 && type != 43 && type != 24 && type != 20) tbcard("NLISO", mat, p, 4);
  }
  const double r[2] = {word(d, k, wrate), word(d, k, wrate + 1)};
  if (!ansunset(r[0]) && !ansunset(r[1])) tbcard("RATE", mat, r, 2);
}

}  // namespace

std::string ansmattext(const Mergedmesh& mesh, hxint m, hxint w) {
  const std::size_t at = static_cast<std::size_t>(matparamwords) * static_cast<std::size_t>(m - 1);
  hxint words[4];
  for (int q = 0; q < 4; ++q) {
    const std::size_t k = at + static_cast<std::size_t>(w + q - 1);
    words[q] = m >= 1 && k < mesh.mats.params.size() ? mesh.mats.params[k] : 0;
  }
  char t[32];
  hxint len = 32;
  unpacktext(words, 4, t, len);
  std::string s(t, static_cast<std::size_t>(std::max<hxint>(len, 0)));
  s.resize(32, ' ');
  return s;
}

void ansetnum(Ansdeck& d) {
  const hxint m = d.mesh.mats.count;
  d.itype.assign(static_cast<std::size_t>(std::max<hxint>(m, 0)), 0);
  d.carries.assign(d.itype.size(), 0);
  d.asked.assign(d.itype.size(), 0);
  d.igesitype.assign(d.itype.size(), 0);
  bool used[typemax + 1] = {};
  auto take = [&](hxint n) {
    if (n <= typemax) used[n] = true;
    d.hold(n);
  };
  for (hxint k = 1; k <= m; ++k) {
    if (igesslot(d, k)) continue;
    const hxint a = asked(d, k);
    d.itype[static_cast<std::size_t>(k - 1)] = std::max<hxint>(a, 0);
    if (a > 0) take(a);
  }
  // A material of the IGES reader numbers its ET card by its slot, unless a
  // material asked for that number: then it takes one above the slots. The
  // materials asking for a new number pass over them, so that no number is
  // defined twice.
  for (hxint k = 1; k <= m; ++k) {
    if (!igesslot(d, k) || igeselement(d, k) == 0) continue;
    const hxint n = k <= typemax && used[k] ? d.nexttype() : k;
    d.igesitype[static_cast<std::size_t>(k - 1)] = n;
    take(n);
  }
  bool full = false;
  for (hxint i = 1; i <= m; ++i) {
    if (igesslot(d, i) || asked(d, i) >= 0) continue;
    d.asked[static_cast<std::size_t>(i - 1)] = 1;
    hxint got = 0;
    for (hxint l = 1; l <= m && got == 0; ++l)
      if (l != i && d.itype[static_cast<std::size_t>(l - 1)] > 0 && sametype(d, i, l)) got = d.itype[static_cast<std::size_t>(l - 1)];
    for (hxint t = 1; t <= typemax && got == 0; ++t)
      if (!used[t]) {
        take(t);
        got = t;
      }
    if (got == 0 && !full) {
      // Said once; the deck is still written, and the run ends as an error.
      putmsgtext(" error - too many element types");
      full = true;
    }
    d.itype[static_cast<std::size_t>(i - 1)] = got;
  }
  bool carried[typemax + 1] = {};
  hxint total = 0;
  for (hxint k = 1; k <= m; ++k) {
    const hxint t = d.itype[static_cast<std::size_t>(k - 1)];
    if (igesslot(d, k)) {
      ++total;
    } else if (t >= 1 && t <= typemax) {
      d.carries[static_cast<std::size_t>(k - 1)] = carried[t] ? 0 : 1;
      if (!carried[t]) ++total;
      carried[t] = true;
    }
  }
  if (total == 0) putmsgtext(" warning - no materials or element types defined");
  const hxint own = ansysadds.active ? std::min(ansysadds.before, m) : m;
  d.fallback = 0;
  for (hxint k = 1; k <= own && d.fallback == 0; ++k) d.fallback = std::max<hxint>(d.itype[static_cast<std::size_t>(k - 1)], 0);
  bool added = false;
  for (hxint k = own + 1; k <= m; ++k) added = added || d.itype[static_cast<std::size_t>(k - 1)] == 1;
  if (d.fallback == 0 && !added) d.fallback = 1;
}

void ansmatwrite(Ansdeck& d) {
  for (hxint k = 1; k <= d.mesh.mats.count; ++k) {
    if (hdr(d, k, hdrorigin) == igesorigin) igesmaterial(d, k);
    else generalmaterial(d, k);
  }
}

}  // namespace hx
