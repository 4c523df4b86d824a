c The nodes of a block of 2 x 2 x 2 bricks constrained as in the fixed
c LS-DYNA deck's constraint tables, written as a DYNA3D deck: the top face
c slides on the plane normal to z, the face x = 0 along its normal (the
c later condition for the nodes on both), the face y = 0 is fixed in x of
c a local vector system. Two sliding boundary plane cards (a plane, a
c line) after the node and element cards, the nodes coded 8 and 9 for
c them; nine single point constraints in system 1, the system given by its
c x vector and the cross product; control card #2 counts them.
dyna3d
mof s.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
sfb 1 1 3 3 3 3 m n n
sfb 1 1 1 1 3 3 m n t
sfb 1 1 1 3 1 3 m i dx 1 ;
endpart
merge
write
end
