// The user-defined integration rules of the keyword deck: the beam rules
// and the standard beam sections as *INTEGRATION_BEAM, the shell rules as
// *INTEGRATION_SHELL, numbered as the user numbered them.
#pragma once

namespace hx {

// After the materials and the verbatim lines, before the nodes.
void integrationcards();

}  // namespace hx
