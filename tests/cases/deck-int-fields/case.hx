c Numbers too wide for the fixed fields of the decks that write them: each
c deck is refused, naming the number, its field and its card, and none is
c written. A block of material 100000, whose FLUENT cell zone would be
c named by five digits of it (MAT00000); a quadrilateral region of material
c 2147483647 (268435455 as the polygons keep it), past the eight columns of
c a POLY3D polygon header, the six digits of a VIEWPOINT tag and the eight
c columns of the property field of a NEUTRAL element packet (-2147483647).
c The FLUENT material's header word of nineteen digits is no PATRAN material
c type: the NEUTRAL deck writes no material packet of it.
fluent
mof model.msh
mate 100000
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
sd 1 plan 0 0 2 0 0 1
aquad 1 2147483647 0 0 1 1 4
0
0 0 2
1 0 2
1 1 2
0 1 2
fluemats 1 4611686018427387904 ;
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
