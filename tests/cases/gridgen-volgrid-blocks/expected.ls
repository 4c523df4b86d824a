case.hx
hsave
hxhist
out/VOLGRID
out/grid.iri
