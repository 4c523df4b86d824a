c Resultant beams ("elfom bs") along two edges of a block in the DYNA3D
c and fixed-format LS-DYNA decks: the first line gives its own area 0.01,
c shear area 0.004 and inertias Iss 2e-6 and Itt 3e-6, the second takes
c Iss 2 and Itt 3 from beam section definition 1. The DYNA3D card holds
c the area, the shear area, Iss, Itt and Irr, the LS-DYNA card the area,
c Iss, Itt, Irr and the shear area; neither beam has an orientation node
c (each warned of). The third takes a section of a NASTRAN kind: its iyy
c 2.345678e-5 is NASTRAN's I1 (about the beam's t axis, Itt) and its izz
c 7.654321e-5 I2 (about s, Iss), as the keyword deck holds them: Iss
c 7.654321e-5 and Itt 2.345678e-5 on both cards (the build before wrote
c them the other way round).
dyna3d
mof beams.d3
bsd 1 iss 2 itt 3 ;
bsd 2 bna5 area 0.0123457 iyy 2.345678e-5 izz 7.654321e-5 ixx 4.5e-5 ; ;
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 2 1 beam elfom bs e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 sharea 0.004 inertia 2e-6 3e-6 0 1
ibm 1 2 2 2 2 2 1 1 2 none 1
ibm 1 1 2 2 1 2 1 1 2 none 2
endpart
merge
write
lsdyna fixed
mof beams.dyn
write
end
