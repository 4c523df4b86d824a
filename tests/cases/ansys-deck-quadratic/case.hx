c Quadratic bricks in an ANSYS deck (element type 95): a 20-node brick as
c an EN card and two EMORE cards in the stored node order, and a brick
c whose top edge is drawn down onto its bottom, a 15-node wedge, in the
c node pattern that the deck reads as a wedge. The test ansys.quadratic
c compares the deck with the same model's ABAQUS deck (C3D20, C3D15).
ansys
mof q.ans
quadratic
ansymats 1 stif95 ex 1e9 ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
endpart
merge
stp 0.0001
write
abaqus
mof q.inp
write
end
