c A template of a cylindrical part placed on a cylindrical part. Part 1,
c 3 x 3 x 2 nodes in (r, theta, z), saves its face z = 0 as template 1:
c r = 1, 1.2, 2 and theta = 0, 10, 45 degrees, held as Cartesian points.
c Part 2, r from 1 to 2, theta from 0 to 45, z from 2 to 3 (one cell of
c 2 x 2 x 2 elements), places it along z: every node goes to the vertical
c line through its template node, so the deck's nodes 19-45 lie at r = 1,
c 1.2, 2 and theta = 0, 10, 45 (node 31, r 1.2 theta 10 z 2, at (1.181769,
c 0.2083778, 2)), z = 2, 2.5, 3 unchanged. 18 + 27 = 45 nodes, 4 + 8 = 12 bricks.
lsdyna keyword
mof c.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 2 3 ; 1 2 3 ; 1 2 ; 1 1.2 2 ; 0 10 45 ; 0 1 ;
tmplt 1 1 1 3 3 1 1
endpart
cylinder 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 45 ; 2 3 ;
spp 1 1 1 2 2 2 kd 0 0 1 1
endpart
merge
write
end
