case.hx
hsave
hxhist
one.bcf
one.grd
