// The ANSYS tractions: see anstract.h.
#include "output/ansys/anstract.h"

#include <bit>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "output/cardtext.h"
#include "output/faceconds.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint traction = -9;  // face condition: a traction on a named face set

std::string real16(hxint w) {
  char f[16];
  realfmt16(f, std::bit_cast<double>(w));
  return ansfree(f, 16, std::bit_cast<double>(w));
}

void packed(std::string_view lead, std::string line) {
  commapack(line);
  deckput(std::string(lead) + line);
}

}  // namespace

void anstract(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  std::vector<hxint> records;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] == traction) records.push_back(r);
  }
  if (records.empty()) return;
  deckput("C***     Traction     ***");
  // The node step: mid-side nodes in a quadratic mesh.
  const hxint keyopt4 = mesh.counts.brick20recs > 0 || mesh.counts.nshell8 > 0 ? 0 : 1;
  bool first = true;
  for (const hxint r : records) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    const hxint n = d.nexttype();
    const std::string name = unpackname8(&rec[11], 1);
    std::vector<char> marks(static_cast<std::size_t>(d.ndeck) + 1, 0);
    bool any = false;
    if (fsetlookup(name) > 0) {
      std::vector<hxint> nodes, sizes;
      fsetnodelist(name, nodes, sizes);
      for (const hxint i : nodes) {
        const hxint k = i != 0 ? d.index(i) : 0;
        if (k < 1) continue;
        marks[static_cast<std::size_t>(k)] = 1;
        any = true;
      }
    }
    if (!any) {
      tractionleft(name, "holds no node of the deck");
      continue;
    }
    const std::string num = ansfield(n, 4, "the ITYPE field", "the ET commands");
    packed("  ", "ET," + num + ", 154");
    packed("   ", "KEYOPT," + num + ", 4," + ansfield(keyopt4, 1, "the VALUE field", "the KEYOPT commands"));
    packed("   ", "KEYOPT," + num + ",11,1");
    packed("   ", "R," + num);
    packed("   ", "MP,dens," + num + ",0.0,0.0");
    packed("   ", "REAL," + num);
    // The surface elements take the type of their own: ESURF lays them
    // with the attributes active.
    packed("   ", "TYPE," + num);
    packed("   ", "MAT," + num);
    d.lastmat = n;
    d.lasttype = n;
    ansselect("NSEL", "NODE", marks, idoffsets.nodes, true);
    // The surface elements of a traction before are selected now: the
    // overlay is laid on all elements.
    if (!first) packed("   ", "ESEL,ALL");
    first = false;
    packed("   ", "ESURF,all");
    ansselect("NSEL", "NODE", marks, idoffsets.nodes, true);
    packed("   ", "ESLN,s,1");
    packed("   ", "SFE,all,5,PRES,| " + real16(rec[6]) + " " + real16(rec[7]) + " " + real16(rec[8]) + " " + real16(rec[9]));
  }
}

}  // namespace hx
