c Beams along the edges of a block of two bricks as a NASTRAN deck: the
c beam section's PBEAM, the bar's PBAR and the rod's PROD for material 2,
c then their elements first, from 101: CBEAM with its orientation vector
c from its first end, CBAR with its orientation node, CROD, and then the
c two CHEXA cards. The same mesh as a keyword deck beside it, for the
c readers' check (material 2 of the LS-DYNA command is not one of this
c deck's materials: its property cards name it by its number). The
c element set of the part holds its beams and its bricks: the case
c control's set lists them by the numbers their cards carry.
nastran
mof mesh.bdf
offset nodes 1000 bricks 100 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
bsd 1 bna1 spcsd 0 area 2 iyy 1 izz 3 ixx 4 ; spcsd 1 area 2 iyy 1 izz 3 ixx 4 ; ; ;
bsd 2 bna5 area 3 iyy 1 izz 2 ixx 4 ; ;
bsd 3 bna6 area 1 ixx 2 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 v 0 0 1 csarea 0.01 1
ibm 1 2 1 2 2 1 1 1 2 k csarea 0.01 2
ibm 1 1 2 2 1 2 1 1 2 none csarea 0.01 3
eset 1 1 1 2 2 2 or withbeams
endpart
merge
write
lsdyna keyword
mof mesh.k
write
end
