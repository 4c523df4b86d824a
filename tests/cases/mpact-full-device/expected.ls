case.hx
full.dat -> /dev/full
hsave
hxhist
