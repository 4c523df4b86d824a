case.hx
empty.bnd
empty.cel
empty.vrt
hsave
hxhist
