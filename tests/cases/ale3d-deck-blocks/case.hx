c An ALE3D deck of two merged blocks: a row of two bricks of material 1
c fixed in x on its lower i face (translation code 1) and a brick of
c material 2 collapsed to a wedge (written as P6 P2 P1 P5 P3 P3 P4 P4 of
c its reoriented corners). The solids are sorted by material in memory:
c no temporary element file stays behind. The coordinates take 20 columns
c whatever the digit count. The same mesh's ABAQUS deck follows; the test
c ale3d.ale3d-deck-blocks reads both back.
ale3d
title ale3d blocks
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
b 1 1 1 1 2 2 dx 1 ;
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
