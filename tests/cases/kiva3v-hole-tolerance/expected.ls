case.hx
hsave
hxhist
joined.grd
