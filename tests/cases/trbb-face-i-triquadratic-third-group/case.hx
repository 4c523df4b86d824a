c The third group's quadratic 2 by 3 (trfg3c) and 2 by 2 (trfg3d)
c transitions ("sw") of 27-node bricks on constant-i faces, the master
c finer and the part finer. CalculiX and meshio read no C3D27: the deck is
c read by the tests' own reader.
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 9;1 7;0 1;0 4;0 3;
bb 2 1 1 2 2 2 1;
endpart
block 1 3;1 9;1 9;0 1;10 14;0 4;
bb 2 1 1 2 2 2 2;
endpart
block 1 3;1 5;1 3;3 4;20 24;0 3;
bb 1 1 1 1 2 2 3;
endpart
block 1 3;1 5;1 5;3 4;30 34;0 4;
bb 1 1 1 1 2 2 4;
endpart
block 1 3;1 5;1 3;1 2;0 4;0 3;
trbb 1 1 1 1 2 2 1 sw;
endpart
block 1 3;1 5;1 5;1 2;10 14;0 4;
trbb 1 1 1 1 2 2 2 sw;
endpart
block 1 3;1 9;1 7;2 3;20 24;0 3;
trbb 2 1 1 2 2 2 3 sw;
endpart
block 1 3;1 9;1 9;2 3;30 34;0 4;
trbb 2 1 1 2 2 2 4 sw;
endpart
merge
stp 0.001
write
end
