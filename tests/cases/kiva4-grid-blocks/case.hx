c A KIVA-4 grid file of two merged blocks: a row of two bricks of
c material 1 (class 1, region 10) with an inflow on its lower i face and
c an outflow on its upper i face, and a brick of material 2 (class 0,
c region 0) collapsed to a wedge, merged to that face. The face shared by
c the two bricks of class 1 is fluid (flag 40); the outflow on the face
c shared with the wedge is cleared with a warning naming cell 2, and both
c sides take 1 (flag 10). No file takes the output name; "kiva4grid"
c stands in the current directory, not in the output file's folder. The
c same mesh's ABAQUS deck follows;
c the test kiva4.kiva4-grid-blocks reads both back.
kiva
title kiva block
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
kivabc 1 1 1 1 2 2 inflow
kivabc 3 1 1 3 2 2 outflow
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
write
abaqus
mof out/blocks.inp
write
end
