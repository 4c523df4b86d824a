case.hx
hsave
hxhist
wide.dat
wide.fe
wide.geo
