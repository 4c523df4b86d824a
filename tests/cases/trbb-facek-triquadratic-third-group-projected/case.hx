c The third group's quadratic face transitions of 27-node bricks ("sw")
c on faces of constant k of blocks whose side x = 4 is attached to the
c cylinder of radius 5 about the z axis ("sd 1 cy", "sf"): the block's
c corners (4, -3) and (4, 3) lie on it, its side's nodes are moved onto
c it. One pair a generator, ten apart along z: 3 by 3 (trfg3a) and 2 by 3
c (trfg3c) the master finer, 3 by 2 (trfg3b) and 2 by 2 (trfg3d) the part
c finer. The transition's new nodes on that side are moved onto the
c cylinder too ("prtrnd" is on): every node of the curved faces, their
c centres too, lies on it.
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 0 1 5
block 1 7;1 7;1 3;0 4;-3 3;-2 0;
sf 2 1 1 2 2 2 sd 1
bb 1 1 2 2 2 2 1;
endpart
block 1 3;1 3;1 3;0 4;-3 3;0 3;
sf 2 1 1 2 2 2 sd 1
trbb 1 1 1 2 2 1 1 sw;
endpart
block 1 3;1 3;1 3;0 4;-3 3;13 15;
sf 2 1 1 2 2 2 sd 1
bb 1 1 1 2 2 1 2;
endpart
block 1 7;1 5;1 3;0 4;-3 3;10 13;
sf 2 1 1 2 2 2 sd 1
trbb 1 1 2 2 2 2 2 sw;
endpart
block 1 5;1 7;1 3;0 4;-3 3;23 25;
sf 2 1 1 2 2 2 sd 1
bb 1 1 1 2 2 1 3;
endpart
block 1 3;1 3;1 3;0 4;-3 3;20 23;
sf 2 1 1 2 2 2 sd 1
trbb 1 1 2 2 2 2 3 sw;
endpart
block 1 3;1 3;1 3;0 4;-3 3;28 30;
sf 2 1 1 2 2 2 sd 1
bb 1 1 2 2 2 2 4;
endpart
block 1 5;1 5;1 3;0 4;-3 3;30 33;
sf 2 1 1 2 2 2 sd 1
trbb 1 1 1 2 2 1 4 sw;
endpart
merge
stp 0.001
write
end
