c Collapsed bricks of each shape in one ANSYS deck: a wedge (the top edge
c drawn down onto the bottom), a pyramid (the top face drawn into one
c point) and a tetrahedron (the top face into one point and one bottom
c edge into one point), each written in the node pattern that the deck
c reads as that shape, and a brick whose layers are the wrong way round
c (its bottom above its top) written with them exchanged. The test
c ansys.collapsed compares the deck with the same model's ABAQUS deck,
c which leaves the pyramid out.
ansys
mof coll.ans
ansymats 1 stif45 ex 1e9 ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 3.5 0.5 1
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 6.5 0.5 1
pb 1 2 1 2 2 1 x 6.5
endpart
block 1 2; 1 2; 1 2; 9 10; 0 1; 1 0
endpart
merge
stp 0.0001
write
abaqus
mof coll.inp
write
end
