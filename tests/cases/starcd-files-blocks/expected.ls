case.hx
hsave
hxhist
out/blocks.inp
out/star.bnd
out/star.cel
out/star.vrt
