// The shell-to-solid fibre ties of the keyword deck: each shell node that a
// part's shell-to-solid command ties to a fibre of solid nodes becomes a
// node set of the fibre (fibres of one group that share an end joined into
// one) and a *CONSTRAINED_SHELL_TO_SOLID card.
#pragma once

namespace hx {

// The ties of every fibre group, after the discrete elements.
void fibreties();

}  // namespace hx
