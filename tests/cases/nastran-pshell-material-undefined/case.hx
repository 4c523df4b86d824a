c A shell property whose bending material (MID2) and coupling material
c (MID4) no material command defines: the NASTRAN deck's PSHELL of
c "nastmats" and the NE/NASTRAN deck's of "nensmats" leave those fields
c blank and name each, where the build before wrote material ids of no MAT
c card. MID1 and MID3 name the material 7 both commands define.
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
mate 7
endpart
merge
nastran
nastmats 7 1 e 2.1e11 nu 0.3 ;
nastmats 7 pshell mid1 7 t 0.01 mid2 8 mid3 7 z1 -0.005 z2 0.005 mid4 9 ;
mof n.bdf
write
ne/nastran
nensmats 7 1 e 2.1e11 nu 0.3 pshell mid1 7 t 0.01 mid2 8 mid3 7 z1 -0.005 z2 0.005 mid4 9 ;
mof nen.bdf
write
end
