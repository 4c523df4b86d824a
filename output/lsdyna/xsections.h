// The cross sections for force output of the keyword deck: for each
// defined cross section, a node set of its nodes, a shell set of its
// elements and the *DATABASE_CROSS_SECTION_SET card that names them.
#pragma once

namespace hx {

void xsectioncards();

}  // namespace hx
