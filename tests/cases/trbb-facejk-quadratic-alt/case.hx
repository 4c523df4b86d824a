c Quadratic faces of constant j and of constant k whose cells alternate
c the third group's transition with the fourth's ("alt" starts each face
c from the fourth, "sw alt" from the third), 20-node bricks, four cells
c along each face direction: the pairs of trbb-face-i-quadratic-alt turned
c so that their faces are of constant j (interfaces 1-4, thirty apart
c along x) and of constant k (interfaces 5-8, a hundred along y from
c them). Each a master and a part of 6 x 1 x 6 (6 x 6 x 1): 3 by 3 the
c master finer at the part's low face; 3 by 2 the part finer at its high
c face; 2 by 3 the master finer at its high face; 2 by 2 the part finer
c at its low face. Each face meets its master node for node and the cells
c of the two groups meet each other node for node.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 13;1 3;1 13;0 6;0 1;0 6;
bb 1 2 1 2 2 2 1;
endpart
block 1 5;1 3;1 5;0 6;1 2;0 6;
trbb 1 1 1 2 1 2 1 alt;
endpart
block 1 5;1 3;1 9;30 36;1 2;0 6;
bb 1 1 1 2 1 2 2;
endpart
block 1 13;1 3;1 17;30 36;0 1;0 6;
trbb 1 2 1 2 2 2 2 sw alt;
endpart
block 1 17;1 3;1 13;60 66;1 2;0 6;
bb 1 1 1 2 1 2 3;
endpart
block 1 9;1 3;1 5;60 66;0 1;0 6;
trbb 1 2 1 2 2 2 3 alt;
endpart
block 1 9;1 3;1 9;90 96;0 1;0 6;
bb 1 2 1 2 2 2 4;
endpart
block 1 17;1 3;1 17;90 96;1 2;0 6;
trbb 1 1 1 2 1 2 4 sw alt;
endpart
block 1 13;1 13;1 3;0 6;100 106;0 1;
bb 1 1 2 2 2 2 5;
endpart
block 1 5;1 5;1 3;0 6;100 106;1 2;
trbb 1 1 1 2 2 1 5 alt;
endpart
block 1 5;1 9;1 3;30 36;100 106;1 2;
bb 1 1 1 2 2 1 6;
endpart
block 1 13;1 17;1 3;30 36;100 106;0 1;
trbb 1 1 2 2 2 2 6 sw alt;
endpart
block 1 17;1 13;1 3;60 66;100 106;1 2;
bb 1 1 1 2 2 1 7;
endpart
block 1 9;1 5;1 3;60 66;100 106;0 1;
trbb 1 1 2 2 2 2 7 alt;
endpart
block 1 9;1 9;1 3;90 96;100 106;0 1;
bb 1 1 2 2 2 2 8;
endpart
block 1 17;1 17;1 3;90 96;100 106;1 2;
trbb 1 1 1 2 2 1 8 sw alt;
endpart
merge
stp 0.001
write
end
