// The TOPAZ3D and ES3D material command: see topazmats.h.
#include "analysis/topaz/topazmats.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/materials/mattable.h"
#include "analysis/options/optcmds.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The readers a keyword belongs to: bit t for the TOPAZ3D type t, bit 0 for
// the ES3D type 1.
constexpr unsigned es = 1u, t1 = 1u << 1, t2 = 1u << 2, t3 = 1u << 3, t4 = 1u << 4;
constexpr unsigned tall = t1 | t2 | t3 | t4;

enum class Kind : std::uint8_t {
  value,  // one real at the prompt into the record word
  list,   // at most 8 reals, item named by the prompt, from the record word on
  curve,  // the thermal generation curve, header word Matint::tzcurve
  title,  // the rest of the line as the material's title
};

struct Tzkey {
  const char* key;
  Kind kind;
  const char* prompt;
  hxint word;
  unsigned readers;
};

constexpr Tzkey keys[] = {
    {"ro", Kind::value, " density:", tzw::density, tall},
    {"tlha", Kind::value, " temperature at latent heat:", tzw::latenttemp, tall},
    {"lh", Kind::value, " latent heat:", tzw::latentheat, tall},
    {"tgm", Kind::value, " thermal generation multiplier:", tzw::genmult, tall},
    {"tgc", Kind::curve, " thermal generation curve:", 0, tall},
    {"cp", Kind::value, " capacity:", tzw::capacity, t1 | t2},
    {"k", Kind::value, " thermal conductivity:", tzw::conduct, t1},
    {"k1", Kind::value, " thermal conductivity in direction 1:", tzw::conduct, t2},
    {"k2", Kind::value, " thermal conductivity in direction 2:", tzw::conduct + 1, t2},
    {"k3", Kind::value, " thermal conductivity in direction 3:", tzw::conduct + 2, t2},
    {"temp", Kind::list, "temperature", tzw::temps, t3 | t4},
    {"cp", Kind::list, "capacity", tzw::capacities, t3 | t4},
    {"k", Kind::list, "thermal conductivity", tzw::conducts, t3},
    {"k1", Kind::list, "thermal conductivity in direction 1", tzw::conducts, t4},
    {"k2", Kind::list, "thermal conductivity in direction 2", tzw::conducts + tzw::listlen, t4},
    {"k3", Kind::list, "thermal conductivity in direction 3", tzw::conducts + 2 * tzw::listlen, t4},
    {"aopt", Kind::value, " material axis option:", tzw::axisopt, t2 | t4},
    {"xp", Kind::value, " xp:", tzw::axisp, t2 | t4},
    {"yp", Kind::value, " yp:", tzw::axisp + 1, t2 | t4},
    {"zp", Kind::value, " zp:", tzw::axisp + 2, t2 | t4},
    {"a1", Kind::value, " a1:", tzw::axisp, t2 | t4},
    {"a2", Kind::value, " a2:", tzw::axisp + 1, t2 | t4},
    {"a3", Kind::value, " a3:", tzw::axisp + 2, t2 | t4},
    {"d1", Kind::value, " d1:", tzw::axisd, t2 | t4},
    {"d2", Kind::value, " d2:", tzw::axisd + 1, t2 | t4},
    {"d3", Kind::value, " d3:", tzw::axisd + 2, t2 | t4},
    {"head", Kind::title, "", 0, tall},
    {"heading", Kind::title, "", 0, tall},
    {"titl", Kind::title, "", 0, tall},
    {"ro", Kind::value, " Volume charge density:", tzw::density, es},
    {"e", Kind::value, " Electric permitivity:", tzw::latenttemp, es},
};

// The type names the TOPAZ3D readers give their materials' titles.
constexpr std::string_view typetitles[] = {
    "Material Type 1 - Isotropic", "Material Type 2 - Orthotropic",
    "Material Type 3 - Isotropic Tempperature Dependent",
    "Material Type 4 - Orthotropic Temperature Dependent"};

void setword(hxint m, hxint k, double v) { setmatreal(m, static_cast<Matreal>(k), v); }

// The thermal generation curve: a curve number of magnitude 1 to 1000 is
// looked up among the load curves (a warning when it is not defined); the
// number is stored, sign included, in every case.
void generationcurve(hxint m, hxint c) {
  if (c != 0 && c >= -1000 && c <= 1000) lccheck(c < 0 ? -c : c);
  setmatint(m, Matint::tzcurve, c);
}

// One keyword's value(s); false at end of input.
bool keyvalue(const Tzkey& k, hxint m) {
  double rv = 0.0;
  hxint iv = 0;
  switch (k.kind) {
    case Kind::value:
      if (readreal(k.prompt, rv, iv) != Status::ok) return false;
      setword(m, k.word, rv);
      return true;
    case Kind::list: {
      // The words after the last value read keep what they held; the
      // count is not kept.
      double v[tzw::listlen];
      hxint n = 0, status = 0;
      readlist(k.prompt, v, tzw::listlen, n, status);
      for (hxint j = 0; j < n && j < tzw::listlen; ++j) setword(m, k.word + j, v[j]);
      return status != 1;
    }
    case Kind::curve:
      if (readreal(k.prompt, rv, iv) != Status::ok) return false;
      generationcurve(m, iv);
      return true;
    case Kind::title: {
      char t[80];
      restofline(t, 1, 80);
      if (m > mattitlemax) putmsgtext(" warning - ignored material header past " + fmti(mattitlemax, 8));
      else mattitleset(m, std::string_view(t, 80));
      return true;
    }
  }
  return true;
}

// The keyword loop of the reader of one type (its bit), on material m: it
// ends at end of input, at an end word (consumed with the block), or at any
// other word, reported with the reader's message. That report is the only
// one of the word: the command adds none of its own.
void tzreader(unsigned reader, hxint m, const char* illegal) {
  for (;;) {
    char buf[8];
    if (readword(" parameter or ; :", buf) != Status::ok) return;
    const Tzkey* key = nullptr;
    for (const Tzkey& k : keys)
      if ((k.readers & reader) != 0 && wordis(buf, k.key)) {
        key = &k;
        break;
      }
    if (key == nullptr) {
      if (!wordin(buf, {"mat", "endm", "endmat", ";"})) inputerrtext(illegal);
      return;
    }
    if (!keyvalue(*key, m)) return;
  }
}

constexpr const char* illegaltopaz = " error - illegal TOPAZ material option";
constexpr const char* illegalmat = " error - illegal material option";

// A TOPAZ3D type 1 to 4: the title named after the type, then the loop.
void tzmat(hxint type, hxint m) {
  if (m <= mattitlemax) mattitleset(m, typetitles[type - 1]);
  tzreader(1u << type, m, type <= 2 ? illegaltopaz : illegalmat);
}

}  // namespace

void mattopaz(const char* word, hxint& found, hxint) {
  found = 0;
  if (!wordin(word, {"mat", "tz3dmats", "otz3dmat"})) return;
  // The word is this command's from here on, whatever befalls the block,
  // so that its operands are never offered as commands.
  found = 1;
  const Outcode code = parmget(parm::defcode);
  hxint m = 0;
  if (!matreadnumber(" material number:", m)) return;
  setcurmatno(m);
  raisemaxmatno(m);  // matreadnumber bounded it
  double rv = 0.0;
  hxint type = 0;
  if (readreal(" material type:", rv, type) != Status::ok) return;
  matclaim(m);
  setmatint(m, Matint::model, type);
  if (code == Outcode::topaz3d || code == Outcode::otopaz3d) {
    if (type < 1 || type > 4) {
      inputerrtext(" error - illegal TOPAZ3D material type");
      return;
    }
    tzmat(type, m);
  } else {
    if (type != 1) {
      inputerrtext(" error - illegal Electrostatic TOPAZ3D material type");
      return;
    }
    tzreader(es, m, illegaltopaz);
  }
}

}  // namespace hx
