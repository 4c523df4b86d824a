c 20-node bricks as an EXODUS II file: a plain one (HEX20, its property
c "Material 1 (2) HEX") and one whose top face falls into a point, written
c as a 20-node hexahedron whose top is its apex; a block of 8-node shells
c (SHELL8) of material 2; the face set of the first brick's top (side 6).
exodusii
quadratic
mof quad.exo
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
fset 1 1 2 2 2 2 or tops
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 2.5 0.5 1
endpart
block 1 2 ; 1 2 ; 1 ; 4 5 ; 0 1 ; 0 ;
mate 2
endpart
merge
stp 0.0001
write
end
