c The quadratic face transitions of 20-node bricks on faces of constant
c height of cylindrical parts, one pair a generator, ten apart along z: r
c 1..2.5 over 45 degrees, each master 2 high, its part 3, at the part's
c low or high k face, the ratios and options those of
c trbb-face-i-cylinder-quadratic-groups (trfg3a-trfg3d with "sw",
c trfg4a-trfg4d with none). Every node of the layer's faces on the
c cylinders lies on them.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
cylinder 1 7;1 7;1 3;1 2.5;0 45;-2 0;
bb 1 1 2 2 2 2 1;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;0 3;
trbb 1 1 1 2 2 1 1 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;13 15;
bb 1 1 1 2 2 1 2;
endpart
cylinder 1 7;1 5;1 3;1 2.5;0 45;10 13;
trbb 1 1 2 2 2 2 2 sw;
endpart
cylinder 1 5;1 7;1 3;1 2.5;0 45;23 25;
bb 1 1 1 2 2 1 3;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;20 23;
trbb 1 1 2 2 2 2 3 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;28 30;
bb 1 1 2 2 2 2 4;
endpart
cylinder 1 5;1 5;1 3;1 2.5;0 45;30 33;
trbb 1 1 1 2 2 1 4 sw;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;43 45;
bb 1 1 1 2 2 1 5;
endpart
cylinder 1 7;1 7;1 3;1 2.5;0 45;40 43;
trbb 1 1 2 2 2 2 5;
endpart
cylinder 1 7;1 5;1 3;1 2.5;0 45;48 50;
bb 1 1 2 2 2 2 6;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;50 53;
trbb 1 1 1 2 2 1 6;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;63 65;
bb 1 1 1 2 2 1 7;
endpart
cylinder 1 5;1 7;1 3;1 2.5;0 45;60 63;
trbb 1 1 2 2 2 2 7;
endpart
cylinder 1 5;1 5;1 3;1 2.5;0 45;68 70;
bb 1 1 2 2 2 2 8;
endpart
cylinder 1 3;1 3;1 3;1 2.5;0 45;70 73;
trbb 1 1 1 2 2 1 8;
endpart
merge
stp 0.001
write
end
