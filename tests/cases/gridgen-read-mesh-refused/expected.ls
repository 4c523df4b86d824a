case.hx
hsave
hxhist
r.k
