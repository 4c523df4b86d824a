c Quadratic faces of constant i whose cells alternate the third group's
c transition with the fourth's ("alt" starts each face from the fourth,
c "sw alt" from the third), 20-node bricks, four cells along each face
c direction. Each pair is a master and a part of 1 x 6 x 6, thirty apart
c along y: 3 by 3 (trfg4a, trfg3a) the master finer at the part's low i
c face; 3 by 2 (trfg3b, trfg4b) the part finer at its high i face; 2 by 3
c (trfg4c, trfg3c) the master finer at its high i face; 2 by 2 (trfg3d,
c trfg4d) the part finer at its low i face. Each face meets its master node
c for node and the cells of the two groups meet each other node for node.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 13;1 13;0 1;0 6;0 6;
bb 2 1 1 2 2 2 1;
endpart
block 1 3;1 5;1 5;1 2;0 6;0 6;
trbb 1 1 1 1 2 2 1 alt;
endpart
block 1 3;1 5;1 9;1 2;30 36;0 6;
bb 1 1 1 1 2 2 2;
endpart
block 1 3;1 13;1 17;0 1;30 36;0 6;
trbb 2 1 1 2 2 2 2 sw alt;
endpart
block 1 3;1 17;1 13;1 2;60 66;0 6;
bb 1 1 1 1 2 2 3;
endpart
block 1 3;1 9;1 5;0 1;60 66;0 6;
trbb 2 1 1 2 2 2 3 alt;
endpart
block 1 3;1 9;1 9;0 1;90 96;0 6;
bb 2 1 1 2 2 2 4;
endpart
block 1 3;1 17;1 17;1 2;90 96;0 6;
trbb 1 1 1 1 2 2 4 sw alt;
endpart
merge
stp 0.001
write
end
