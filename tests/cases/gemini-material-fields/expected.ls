case.hx
hsave
hxhist
wide.gem
