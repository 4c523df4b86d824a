blocks.inp
case.hx
hexmkro
hsave
hxhist
