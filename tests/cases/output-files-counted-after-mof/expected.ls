case.hx
hsave
hxhist
one.k
three.bdf
two.inp
