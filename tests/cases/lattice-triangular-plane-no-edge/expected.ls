case.hx
dome.hx
hsave
hxhist
