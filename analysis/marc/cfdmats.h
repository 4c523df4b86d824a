// The Fluent and ICFEP material commands (matfluent, maticfep,
// analysis/materials/matcmds.h): "fluemats" gives a material a Fluent cell
// type (header word fluentcell), clears its record and may name its zone
// (record words 1 to 10, 8 characters a word); "icfepmat" gives an ICFEP
// material its element type (header word icfepeltype) and leaves the
// highest material number alone.
#pragma once

namespace hx {

// The commands after their words.
void fluemats();
void icfepmat();

}  // namespace hx
