c A UNIVERSAL file of two merged blocks: a row of two bricks and, merged
c to its end, a brick collapsed to a wedge (written with its repeated
c labels as eight corners). The merged nodes are written once; a
c coordinate within the zero tolerance of "ztol" is written as 0. The same
c mesh's ABAQUS deck follows; the test universal.blocks reads both back.
universal
title universal blocks
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
pb 1 1 1 1 1 1 x 5e-13
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
ztol 1e-12
write
abaqus
mof blocks.inp
write
end
