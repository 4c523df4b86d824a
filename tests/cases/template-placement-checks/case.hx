c Template placements by a centre and by a direction, and their warnings.
c Part 1 places a template before any exists (" warning - no templates have
c been defined", the record is not kept) and saves its bottom face as
c template 1: 4 x 3 nodes, x = -1, -0.8, 0.5, 1 and y = -1, 0.2, 1 at z = 1.
c Part 2 saves a face of even spacing as template 1 again (the first stored
c stays template 1) and as template 2.
c Part 3, 4 x 3 x 3 nodes over [-2, 2] x [-2, 2] x [2, 3], first names a
c template that does not exist (" warning - template number     9 not
c found", not kept), then places template 1 seen from the origin, its top
c face on the sphere of radius 3 about the origin. Every node goes onto
c the line from the origin through its template node t = (x, y, 1): the
c bottom corners (+-2, +-2, 2) lie on theirs and stay; each top node is
c where its line meets the sphere, 3 t / |t|: the corner at
c (-1.732051, -1.732051, 1.732051), the node of t = (-0.8, 0.2, 1) at
c (-1.851640, 0.4629100, 2.314550), of t = (0.5, 1, 1) at (1, 2, 2); the
c nodes between lie on the same lines (node 50 at half way, (-1.866025,
c -1.866025, 1.866025)); a bottom node goes to the nearest point of its
c line, the edge node (-2/3, -2, 2) of t = (-0.8, -1, 1) to 1.717172 t =
c (-1.373737, -1.717172, 1.717172). The top nodes inside the face are
c placed to the projection's tolerance (node 63 at 2.314555, not 2.314550).
c Part 4, a 3 x 3 face, places template 2 (4 x 3): at "endpart" the region
c topology warning with the number right-justified in 10 columns, and the
c part keeps its even spacing (-1, 0, 1).
c The deck: 24 + 24 + 36 + 18 = 102 nodes, 6 + 6 + 12 + 4 = 28 bricks.
lsdyna keyword
mof d.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sp 0 0 0 3
block 1 2 3 4 ; 1 2 3 ; 1 2 ; -1 -0.8 0.5 1 ; -1 0.2 1 ; 1 1.5 ;
spp 1 1 1 4 3 2 k 0 0 0 1
tmplt 1 1 1 4 3 1 1
endpart
block 1 4 ; 1 3 ; 1 2 ; -1 1 ; -1 1 ; 0 0.5 ;
tmplt 1 1 1 2 2 1 1
tmplt 1 1 1 2 2 1 2
endpart
block 1 4 ; 1 3 ; 1 3 ; -2 2 ; -2 2 ; 2 3 ;
spp 1 1 1 2 2 2 k 0 0 0 9
spp 1 1 1 2 2 2 k 0 0 0 1
sf 1 1 2 2 2 2 sd 1
endpart
block 1 3 ; 1 3 ; 1 2 ; -1 1 ; -1 1 ; -6 -5 ;
spp 1 1 1 2 2 2 kd 0 0 1 2
endpart
merge
write
end
