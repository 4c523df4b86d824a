case.hx
hsave
hxhist
out/cfx
out/cfx.0001
