case.hx
hsave
hxhist
out/f.ot
