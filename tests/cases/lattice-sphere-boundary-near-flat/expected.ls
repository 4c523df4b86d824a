case.hx
dome.hx
hsave
hxhist
lat.inp
