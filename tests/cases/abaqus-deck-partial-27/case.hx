c Two 27-node bricks side by side in an ABAQUS deck: the first of a
c material whose element type (c3dt) has no 27-node form, written as a
c C3D20T, the second a C3D27. The first brick's centre nodes that the
c second does not hold (all but the centre of the face between them) are
c left out, and said. The tests read the deck: no node that no element
c holds.
triquadr
abaqus
mof p.inp
abaqmats 1 aqeltyp c3dt aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
abaqmats 2 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
mate 2
endpart
merge
stp 0.0001
write
end
