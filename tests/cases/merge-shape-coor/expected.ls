case.hx
hsave
hxhist
shape.coor
target.txt
