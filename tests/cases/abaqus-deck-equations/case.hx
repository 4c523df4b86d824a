c A block of 2 x 1 x 1 bricks written as an ABAQUS deck with constraint
c equations: the six nodes of its top tied in x and in z (an equation
c each, a line of four terms, then one of two), a set of one node too few
c (warned of), an equation of the top's nodes in y on a new node at
c (0, 0, 0), one naming a set that does not exist (warned of, left out),
c and one on a new node at (2, 0, 0) of two listed nodes of weight 0.5.
c A shared-constraint joint in x and z on the nodes at (2, 0, 0), (0, 0, 0)
c and (0, 0, 0) again: each node once, the first first, an equation in z,
c then one in x. CalculiX reads the deck (the test abaqus.equations).
abaqus
mof eq.inp
jd 1 dx dz ;
abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
nset 1 1 2 3 2 2 or top
nset 1 1 1 1 1 1 or one
jt 1 1 n 3 1 1 ;
jt 1 2 n 1 1 1 ;
jt 1 3 n 1 1 1 ;
endpart
merge
mpc top dx dz ;
mpc one dx ;
mpce 1 rt 0 0 0 ; dy nsets top dy ; ;
mpce 2 rt 0 0 0 ; dz nsets none dz ; ;
mpce 3 rt 2 0 0 ; dz nlists 1 3 ; dz 0.5 ; ;
write
end
