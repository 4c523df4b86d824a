c Pressure loads of an ANSYS deck as SFE cards on the faces of the elements
c the deck writes: a brick's top and side faces (the uniform value at the
c four corners), the same faces of a brick whose layers are the wrong way
c round (faces 1 and 6 exchanged, as its element card exchanges its
c layers), the faces of a wedge and of a tetrahedron collapsed from bricks
c (the face numbers of the collapsed shapes: never 4), a square shell and
c a triangular one (the third corner's value repeated). A face on the wedge's collapsed
c edge has fewer than three corners and no card.
ansys
mof pres.ans
ansymats 1 stif45 ex 1e9 ; ;
ansymats 2 stif181 ex 1e9 ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pr 1 1 2 2 2 2 1 1.0
pr 1 1 1 1 2 2 1 2.0
endpart
block 1 2; 1 2; 1 2; 0 1; 0 1; 1 0
pr 1 1 1 2 2 1 1 3.0
pr 1 1 1 1 2 2 1 4.0
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
pr 1 1 1 2 2 1 1 5.0
pr 1 1 1 1 2 2 1 6.0
pr 1 2 1 2 2 2 1 7.0
pr 1 1 1 2 1 2 1 7.5
endpart
block 1 2; 1 2; 1 2; 6 7; 0 1; 0 1
pb 1 1 2 2 2 2 xyz 6.5 0.5 1
pb 1 2 1 2 2 1 x 6.5
pr 1 1 1 2 2 1 1 8.0
pr 2 1 1 2 2 2 1 9.0
endpart
block 1 2 3; 1 2; 1; 12 13 14; 0 1; 0
mate 2
th 1 1 1 3 2 1 0.1
pb 3 2 1 3 2 1 y 0
pr 1 1 1 3 2 1 1 11.0
endpart
merge
stp 0.0001
write
end
