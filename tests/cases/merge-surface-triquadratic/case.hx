c Two parts of 2 x 2 x 1 27-node bricks, one on the other, joined by the
c surface merge: the 25 nodes of their shared plane merge, the centres of
c its four faces with the corners and mid-sides, leaving the 5 x 5 x 5
c nodes of one 2 x 2 x 2 block (the tests' own reader checks the deck,
c the test merge.surface-triquadratic: every face inside shared by two
c bricks, no two nodes at one place).
abaqus
triquadr
mof two.inp
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 3; 1 3; 1 2; 0 2; 0 2; 0 1
endpart
block 1 3; 1 3; 1 2; 0 2; 0 2; 1 2
endpart
merge
stp 0.001
write
end
