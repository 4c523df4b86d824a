c The third group's quadratic face transitions ("sw") on a curved
c interface: blocks x 0..4, y -3..3, whose side x = 4 is attached to the
c cylinder of radius 5 about the z axis (its corners (4, -3) and (4, 3)
c on it), against cylindrical masters r 5..6 over the same angle. 3 by 3
c (trfg3a) with the master finer, 3 by 2 (trfg3b) with the part finer;
c each curved face meets its master node for node.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sd 1 cy 0 0 0 0 0 1 5
cylinder 1 2;1 7;1 7;5 6;-36.869897645844 36.869897645844;0 3;
bb 1 1 1 1 2 2 1;
endpart
block 1 3;1 3;1 3;0 4;-3 3;0 3;
sf 2 1 1 2 2 2 sd 1
trbb 2 1 1 2 2 2 1 sw;
endpart
cylinder 1 2;1 3;1 3;5 6;-36.869897645844 36.869897645844;10 13;
bb 1 1 1 1 2 2 2;
endpart
block 1 3;1 7;1 5;0 4;-3 3;10 13;
sf 2 1 1 2 2 2 sd 1
trbb 2 1 1 2 2 2 2 sw;
endpart
merge
stp 0.001
write
end
