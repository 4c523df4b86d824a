case.hx
hsave
hxhist
myrun
