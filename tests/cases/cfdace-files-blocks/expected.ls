case.hx
grid.000
grid.001
grid.002
hexmkro
hexmkro.0001
hsave
hxhist
