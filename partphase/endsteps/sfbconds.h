// The surface boundary constraints of a part ("sfb", "sfbi": part list 40):
// each command gives the nodes of its regions a unit normal, from the part's
// own faces round each node (the mesh form) or from the surfaces the region
// is projected onto ("sf" and the other records of list 8: the surface
// form), and, when it asks for one, a flow direction tangent to the surface;
// then one nodal-condition record a node with the command's six constraint
// flags: kind 46 the normal, kind 47 the normal and the flow direction, both
// moved by the part's transformations.
#pragma once

namespace hx {

// The records of every command of the part, command by command.
void sfbconds();

}  // namespace hx
