case.hx
full.geo -> /dev/full
hsave
hxhist
