c The widest numbers that the fields of the deck-int-fields case hold: a
c block of material 99999 (its FLUENT cell zone MAT99999), a quadrilateral
c region of material 999999 (six digits of a VIEWPOINT tag, eight columns of
c a POLY3D polygon header, the property field -999999 of its NEUTRAL element
c packets): each deck is written, and the FLUENT file read back. The
c FLUENT material's cell type of 99999999 is no PATRAN material type: the
c NEUTRAL deck writes no material packet of it.
fluent
mof model.msh
mate 99999
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
sd 1 plan 0 0 2 0 0 1
aquad 1 999999 0 0 1 1 4
0
0 0 2
1 0 2
1 1 2
0 1 2
fluemats 1 99999999 ;
merge
write
poly3d
mof model.p3
write
viewpoint
mof model.vp
write
neutral
mof model.neu
write
end
