c A NEK5000 deck of two quadratic blocks merged on a face, the top of the
c upper one on a cylinder: an edge declared an arc is "c" with its radius,
c the other curved edges are "m" at their mid-side node, an arc declared
c on a straight edge writes no line; the faces the elements share are E,
c an "il" face V, an "ol" face O, the rest W; the element letters run on
c and a material is written as its group less one; the ABAQUS deck of the
c same model is written for the test that reads the deck back
quadratic
nek5000
sd 1 cy 0 0 -2 0 1 0 3
block 1 2 3; 1 2; 1 2; -1 0 1; 0 1; 0 1
sf 1 1 2 3 2 2 sd 1
geop 1 1 1 3 1 1 i arc
geop 1 1 2 3 1 2 i arc
il 1 1 1 1 2 2
endpart
block 1 2 3; 1 2; 1 2; -1 0 1; 0 1; -1 0
ol 1 1 1 3 2 1
mate 3
endpart
merge
stp 0.01
write
abaqus
mof blocks.inp
write
end
