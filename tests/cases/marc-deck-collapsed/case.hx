c Collapsed bricks in a MARC deck: a wedge (no warning, type 7 with its
c eight corners), a pyramid (one degenerate warning), a tetrahedron (type
c 134 with four nodes; ELEMENTS lists 7 then 134, in the order met) and a
c brick of reversed z (its corners written 1, 4, 3, 2, 5, 8, 7, 6). The same
c model's ABAQUS deck follows; the test marc.collapsed reads both back.
marc
mof coll.dat
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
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
abaqus
mof coll.inp
write
end
