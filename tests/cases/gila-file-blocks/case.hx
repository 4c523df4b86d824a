c A GILA mesh file of two merged blocks: two bricks of material 1 with
c the node set "left" (x = 0) and the side set "top" (z = 1, GILA side 6),
c a set whose name begins with a blank left out; a brick of material 2
c collapsed to a wedge along its top, written with its corners repeated in
c pairs. The same mesh's ABAQUS deck follows.
gila
title gila blocks
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
nset 1 1 1 1 2 2 or left
fset 1 1 2 3 2 2 or top
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
write
abaqus
mof blocks.inp
write
end
