c TOPAZ3D materials of every type at the control prompt: the end words
c ";", "endm", "endmat" and "mat" taken with their blocks, a title by
c "head" (a material past 400 warned of), the generation curve looked up
c among the load curves (curve 3 not defined, a number past 1000 not looked
c up); a word that no type-1 material knows then ends the run, reported once
topaz3d
lcd 1 0 0 1 1 ;
tz3dmats 1 1 ro 2.7 k 200 cp 900 tgc 1 ;
tz3dmats 2 2 xp 1 a1 3 k1 1 k2 2 k3 3 aopt 2 d1 4 d2 5 d3 6 endm
otz3dmat 3 3 temp 1 2 3 4 5 ; temp 7 8 9 ; cp 1 ; k 5 6 ; tgc -3 endmat
otz3dmat 4 4 temp 20 ; k1 1 ; k2 2 ; k3 3 ; tgc 2000 head  Copper block
mat
tz3dmats 401 1 ro 1 head dropped title
;
tz3dmats 5 1 ro 3 xx ;
