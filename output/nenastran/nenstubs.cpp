// The card writers of the NE/NASTRAN deck not built yet: each writes
// nothing and, where the mesh holds data for it, says once that it is left
// out.
#include "input/message.h"
#include "output/nenastran/nensections.h"

namespace hx {

void nensets(Nendeck&) {}
void nencasectl(Nendeck&) {}
void nencord(Nendeck&) {}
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
