case.hx
hsave
hxhist
region.inp
