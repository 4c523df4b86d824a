c Two blocks of 2 x 2 x 2 bricks sharing the face x = 1 (9 places). A
c sliding interface keeps its lower rows apart (y 0 and 0.5: 6 places), a
c spherical joint ties the nodes of the two blocks at (1, 1, 0) and a
c node-set constraint those at (1, 1, 0.5): each pair stays apart as well,
c and only the nodes at (1, 1, 1) are joined, 53 nodes of 54. The deck
c writes the contact, the joint between the pair and the constraint on
c the set of the two nodes.
lsdyna keyword
mof tied.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sid 1 sl ;
jd 1 sj ;
mpc tie dx dy dz ;
block 1 2 3; 1 2 3; 1 2 3; 0 0.5 1; 0 0.5 1; 0 0.5 1
si 3 1 1 3 2 3 1 s ;
jt 1 1 n 3 3 1 ;
nset 3 3 2 3 3 2 or tie
endpart
block 1 2 3; 1 2 3; 1 2 3; 1 1.5 2; 0 0.5 1; 0 0.5 1
si 1 1 1 1 2 3 1 m ;
jt 1 2 n 1 3 1 ;
nset 1 3 2 1 3 2 or tie
endpart
merge
stp 1e-6
jtinfo
mpcinfo
siinfo
write
end
