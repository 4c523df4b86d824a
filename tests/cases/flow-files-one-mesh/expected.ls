block.inp
case.hx
hexmkro
hexmkro.0001.stl
hexmkro.0003
hsave
hxhist
kiva4grid
