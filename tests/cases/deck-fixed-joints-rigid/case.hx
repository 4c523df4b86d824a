c Joints and rigid bodies of a block of 2 x 2 x 2 bricks of material 1,
c materials 2 and 3 rigid, written as a DYNA3D deck and as a fixed-format
c LS-DYNA deck. Joint 1 is cylindrical with penalty 1.5 (the merged node
c 1 and the new node 28 of a point of rigid material 2), joint 5
c translational (the new node 29 of a point of material 1, then node 27);
c both are rigid body joint cards, their unused node words 0. Joint 3, a
c shared constraint of dx and dy, is a nodal constraint card of nodes 7
c and 8 (code 4). Joint 2, a spot weld of nodes 2 and 5, which the
c keyword deck writes, is left out of both decks with a warning that says
c so; joint 4, a spot weld without nodes, is nothing to leave out. The
c merge 2-3 of "rigbm" is a rigid body merge card; node 28 is the extra
c node of rigid material 2 and node 29, of material 1, no extra node of
c any (as the keyword deck has them). The rigid body on the node set of
c the top face is the LS-DYNA deck's nodal rigid body of nine nodes; the
c DYNA3D deck has no card for it and says so. DYNA3D announces the joints
c and the body of extra nodes on control card #7, the merge on card #4
c and the nodal constraint on card #5; LS-DYNA the bodies, the merge, the
c joints and the body of extra nodes on card #5, the nodal constraint on
c card #4.
dyna3d
mof rigid.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 2 20 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 3 20 e 2.1e11 pr 0.3 rho 7800 ;
jd 1 cj pnlt 1.5 ;
jd 2 sw ;
jd 3 dx dy ;
jd 4 sw ;
jd 5 tj ;
rigbm 2 3
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
jt 1 2 p 3 3 3 2 ;
jt 5 1 p 4 4 4 1 ;
endpart
merge
jt 1 1 n 1 ;
jt 2 1 n 2 ;
jt 2 2 n 5 ;
jt 3 1 n 7 ;
jt 3 2 n 8 ;
jt 5 2 n 27 ;
rigid top ;
write
lsdyna fixed
mof rigid.dyn
write
end
