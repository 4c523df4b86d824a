case.hx
hsave
hxhist
sh.bdf
