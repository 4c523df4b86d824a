case.hx
hsave
hxhist
kiva4grid
out/blocks.inp
