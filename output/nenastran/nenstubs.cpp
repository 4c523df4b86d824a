// The card writers of the NE/NASTRAN deck not built yet: each writes
// nothing and, where the mesh holds data for it, says once that it is left
// out.
#include "input/message.h"
#include "output/nenastran/nensections.h"

namespace hx {

namespace {

void notyet(bool has, const char* what) {
  if (has) putmsgtext(std::string(" warning - the ") + what + " of the NE/NASTRAN deck are not built yet: left out");
}

}  // namespace

void nensets(Nendeck&) {}
void nencasectl(Nendeck&) {}
void nencord(Nendeck&) {}
void nenmats(Nendeck& d) { notyet(d.m().mats.count > 0 && d.m().mats.owner(1) == Outcode::nenastran, "material cards"); }
Nenbeamlists nenbeamprop(Nendeck&) { return {}; }
void nenbeams(Nendeck& d, const Nenbeamlists&) { notyet(d.m().counts.nbeam2 > 0, "beam elements"); }
void nensolids(Nendeck& d) { notyet(d.m().counts.brick8recs + d.m().counts.brick20recs > 0, "solid elements"); }
void nenshells(Nendeck& d) { notyet(d.m().counts.nshell4 + d.m().counts.nshell8 > 0, "shell elements"); }
void nenmasses(Nendeck&) {}
void nensprings(Nendeck&) {}
void nenrigid(Nendeck&) {}
void nenspc1(Nendeck&, hxint&) {}
void nentic(Nendeck&) {}
void nenforce(Nendeck&) {}
void nendeform(Nendeck&) {}
void nenmoment(Nendeck&) {}
void nennodecons(Nendeck&) {}
void nensymmwarn(const hxint*, hxint, hxint&) {}
void nentemps(Nendeck&) {}
void nenpload(Nendeck&) {}
void nenspcd(Nendeck&) {}
void nentables(Nendeck&) {}
void nenparams(Nendeck&) {}

}  // namespace hx
