case.hx
full.grd -> /dev/full
hsave
hxhist
