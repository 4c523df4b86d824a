c "bm" strings along a 3D curve and along a block-boundary interface on a
c 2 x 2 x 2 block (0 to 2 in each direction). The curve bends from node 1
c at the origin through (1, 0.5, 0) to node 19 at (2, 0, 0), and runs on
c to (3, 0, 0): two beams put their inner node (28) at the bend; four
c beams from node 19 back to node 1 follow the curve the other way, their
c inner nodes (29 to 31) at the middle of the second leg, at the bend and
c at the middle of the first leg. The block's edge from (0, 2, 0) to
c (2, 2, 0) is the master side of interface 1 (3 nodes): two beams over it
c make their ends new nodes at the interface's ends (32, 33) and their
c inner node (34) at its middle node; three beams do not fit it.
lsdyna keyword
mof curves.k
curd 1 lp3 0 0 0 1 0.5 0 2 0 0 3 0 0 ; ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
bb 1 3 1 3 3 1 1 ;
endpart
merge
bm n1 1 n2 19 nbms 2 cur 1 mate 2 ;
bm n1 19 n2 1 nbms 4 cur 1 mate 2 ;
bm bb 1 nbms 2 mate 2 ;
nodcor 28
nodcor 29
nodcor 30
nodcor 31
nodcor 32
nodcor 33
nodcor 34
write
bm bb 1 nbms 3 mate 2 ;
end
