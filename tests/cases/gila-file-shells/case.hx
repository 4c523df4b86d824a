c A GILA mesh file of shells only: two dimensions, four nodes an element,
c two coordinates a node; a shell whose corner 2 is moved onto corner 3
c is written with its repeated corner last; the face set "edge" writes no
c side set in two dimensions, the node set "bottom" its members.
gila
block 1 2 3; 1 2; 1; 0 1 2; 0 1; 0
nset 1 1 1 3 1 1 or bottom
fset 1 1 1 3 2 1 or edge
pb 3 1 1 3 1 1 y 1
endpart
merge
stp 0.0001
write
end
