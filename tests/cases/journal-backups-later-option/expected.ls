case.hx
hsave
hsave#
hxhist
myrun
