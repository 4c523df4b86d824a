VOLGRID
case.hx
hsave
hxhist
out/grid.iri
