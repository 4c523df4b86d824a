case.hx
hsave
hxhist
out
