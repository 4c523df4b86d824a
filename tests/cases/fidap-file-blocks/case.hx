c A FIDAP neutral file of two merged blocks: a part of two bricks of
c material 1 and a brick of material 2 collapsed to a wedge, in one group
c of each part, material and shape (P1M1E8 geometry 3, P2M2E6 geometry
c 4); the count record gives the bricks written. The same mesh's ABAQUS
c deck follows.
fidap
title fidap blocks
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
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
