c A quadratic 2 by 3 face with "alt": its cells would alternate the third
c group's transition (trfg3c) with the fourth's (trfg4c), which do not share
c their kept sets yet: the face is refused and keeps its own elements.
abaqus
quadrati
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3;1 9;1 13;0 1;0 4;0 6;
bb 2 1 1 2 2 2 1;
endpart
block 1 3;1 5;1 5;1 2;0 4;0 6;
trbb 1 1 1 1 2 2 1 alt;
endpart
merge
stp 0.001
write
end
