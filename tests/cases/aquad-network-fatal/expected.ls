case.hx
hsave
hxhist
