case.hx
hexmkro
hsave
hxhist
