c The quadratic 2 by 2 face transition (trfg4d, no option) of 27-node
c bricks on the high j face of a part twice as fine along i and k as its
c master: the part's face keeps the nodes on the master's grid, the plane
c behind it is made anew. CalculiX and meshio read no C3D27: the deck is
c read by the tests' own reader (the test
c trbb.facej-triquadratic-high-bricks).
abaqus
triquadr
mof trans.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 5;1 3;1 5;0 4;4 5;0 4;
bb 1 1 1 2 1 2 1;
endpart
block 1 9;1 5;1 9;0 4;0 4;0 4;
trbb 1 2 1 2 2 2 1;
endpart
merge
stp 0.001
write
end
