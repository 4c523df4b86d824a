case.hx
hsave
hxhist
out/blocks.inp
out/kiva4grid
