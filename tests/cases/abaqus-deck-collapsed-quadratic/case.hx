c Four 20-node bricks, three of them collapsed (a wedge, its top edge
c drawn down onto the bottom; a pyramid, its top face drawn into one point;
c a tetrahedron, that and one bottom edge into one point), written by the
c ABAQUS deck: C3D15 and C3D10 beside a C3D20, the pyramid left out, and
c with it its nodes that no other element holds, said in one warning. The
c tests read the deck: no node that no element holds.
quadratic
abaqus
mof q.inp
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
block 1 2; 1 2; 1 2; 9 10; 0 1; 0 1
endpart
merge
stp 0.0001
write
end
