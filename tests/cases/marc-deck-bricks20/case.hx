c Quadratic bricks in a MARC deck: type 21 with its twenty nodes, sixteen
c and " c" on the first line; a brick of reversed z written 1, 4, 3, 2,
c 5, 8, 7, 6 with its mid-side nodes turned alike; a pyramid (one degenerate
c warning); a tetrahedron (type 127 with its ten nodes, the mid-side nodes
c from the brick's edges). ELEMENTS lists the types in the order met.
marc
mof q.dat
quadratic
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 3.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 6.5 0.5 1
pb 1 2 1 2 2 1 x 6.5
endpart
block 1 2; 1 2; 1 2; 9 10; 0 1; 1 0
endpart
merge
stp 0.0001
write
end
