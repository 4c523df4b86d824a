c Rigid body merges and joints of a block of 2 x 2 x 2 bricks, written as
c a DYNA3D deck and as a fixed-format LS-DYNA deck: the merges 2-3 and 4-5
c of "rigbm" (their materials defined: a merge of a material the model
c does not define is left out, and said) in the order given, a spherical
c joint with penalty 2.5 between the nodes 1 and 27, a revolute joint of
c four nodes, the unused node words 0. The merges are counted on control
c card #4 field 5 (DYNA3D) and #5 field 2 (LS-DYNA), the joints on #7
c field 1 and #5 field 3
dyna3d
mof rigid.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 2 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 3 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 4 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 5 1 e 2.1e11 pr 0.3 rho 7800 ;
jd 1 sj pnlt 2.5 ;
jd 2 rj ;
rigbm 2 3
rigbm 4 5
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
jt 1 1 n 1 ;
jt 1 2 n 27 ;
jt 2 1 n 3 ;
jt 2 2 n 25 ;
jt 2 3 n 7 ;
jt 2 4 n 9 ;
write
lsdyna fixed
mof rigid.dyn
write
end
