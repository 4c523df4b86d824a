c The quadratic 2 by 2 face transition (trfg4d, no option) across j under
c a part of four blocks, split along i and along k at element corners, on a
c master twice as fine: each block builds its cells and the blocks share
c the transition's nodes, so the mesh is that of the single block (1549
c nodes, 288 20-node bricks).
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 9;1 3;1 9;0 4;0 1;0 4;
bb 1 2 1 2 2 2 1;
endpart
block 1 3 5;1 5;1 3 5;0 2 4;1 5;0 2 4;
trbb 1 1 1 3 1 3 1;
endpart
merge
stp 0.001
write
end
