1
case.hx
hxhist
