c A NEKTON 3-D deck of two blocks merged on a face: the faces inside a
c block and those the blocks share are E with the neighbour's element and
c face, a "bv" face is V with its velocity, an "ol" face on the shared
c face stays E, one on the outside is O, the rest are W; the ABAQUS deck
c of the same model is written for the test that reads the deck back
nekton3d
block 1 2 3 4; 1 2 3; 1 2; 0 1 2 3; 0 1 2; 0 1
bv 1 1 1 1 3 2 1.5 2.5 3.5
ol 4 1 1 4 3 2
endpart
block 1 2; 1 2 3; 1 2; 3 4; 0 1 2; 0 1
ol 2 1 1 2 3 2
endpart
merge
stp 0.01
write
abaqus
mof blocks.inp
write
end
