c A plate of 2 x 2 shells of thickness 0.1 (element type 181) written as an
c ANSYS deck: one MAT and TYPE card, one R and REAL pair for the three
c shells of equal thickness, the first set numbered after the two material
c slots; the corner at (2, 2) drawn onto (2, 1) makes the last shell a
c triangle, written I, J, K, K. The edge at x = 0 is clamped: the shells'
c nodes have rotations, so each of its nodes gets six D cards; the force on
c the edge at x = 2 gives an F card at each of the two deck nodes left
c there, the merged corner twice. Material 2 is a solid material with no
c element of its own. The test ansys.shells reads the deck and the same
c model's ABAQUS deck back and compares them.
ansys
mof shells.ans
ansymats 1 stif181 ex 1e9 ; ;
ansymats 2 stif45 ex 1e9 ; ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
th 1 1 1 3 3 1 0.1
b 1 1 1 1 3 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
pb 3 3 1 3 3 1 y 1
fc 3 1 1 3 3 1 1 1.0 0 0 -1
endpart
merge
stp 0.0001
write
abaqus
mof shells.inp
write
end
