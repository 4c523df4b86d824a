VOLGRID
case.hx
hsave
hxhist
kiva4grid
