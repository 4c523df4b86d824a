case.hx
hexmkro.0001.stl
hexmkro.0002.stl
hexmkro.stl
hsave
hxhist
