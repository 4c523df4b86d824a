c A sliding interface of a NIKE3D deck between the face x = 1 of a block
c of 20-node bricks (its slave side) and a part of 8-node shells in the
c plane x = 1.5 (its master side): the 8-node segments of the shells are
c in both the interface card's counts and the master list, four of each,
c as those of the bricks are on the slave side.
quadratic
nike3d
mof q.n
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
nikemats 2 1 shell e 2.1e11 pr 0.3 rho 7800 thick 0.01 ;
sid 1 sl ;
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1
si 2 1 1 2 2 2 1 s ;
endpart
block 1 ; 1 3; 1 3; 1.5 ; 0 1; 0 1
mate 2
si 1 1 1 1 2 2 1 m ;
endpart
merge
write
end
