case.hx
hsave
hxhist
quad.bnd
quad.cel
quad.vrt
