c The element commands at the merge prompt on a block of 2 x 2 x 2 bricks,
c a plate of 2 x 1 shells beside it and two beams along the block's edge.
c "ajnp" finds the corner node of the block near (2, 2, 2), which "jt"
c puts in slot 1 of the spherical joint 1; slot 2 takes a new node at
c (0, 0, 3) constrained in x. "ajel" finds the far corner brick 8, which
c "mt" gives material 4, "epb" a time-history block and "vvhg" its
c centroid's x + y + z (4.5); the shell nearest to (3.4, 0.6, 0) joins the
c set and its print block. "cfxsd" makes the set's brick a subdomain;
c "cfc" warns of the brick numbers 0, -2 to 0 and 9 and passes them over;
c "bm" with "lbm" gives beam 1 its thicknesses and names an undefined
c cross section for beam 2 (warned of); a set without beams is warned of.
c "spel" cuts brick 1 along the diagonal of its bottom face from node 1
c to the node "ajnp" finds at (1, 1, 0), and the brick above it with it:
c the deck holds ten solids. A beam number past the beams ends the run.
lsdyna keyword
jd 1 sj ;
mof elems.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shell e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct e 7.0e10 pr 0.3 rho 2700 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3; 1 2; 1; 3 4 5; 0 1; 0
mate 2
endpart
merge
bm n1 1 n2 3 nbms 2 mate 3 ;
ajnp 2.1 2.2 1.9
dc %node
jt 1 1 n %node ;
jt 1 2 p 0 0 3 1 dx ;
ajel 3d 1.6 1.6 1.4
dc %element
eset near = lb %element ;
mt s near 4
epb s near
vvhg s near 0 x+y+z
ajel 2d 3.4 0.6 0
eset near u ls %element ;
epb s near
cfxsd near Duct
cfc w1 wall lb1 1 0 -2 : 2 9 ; lb6 3 ; ;
bm lbm 1 ; sthi 0.3 tthi 0.2 ;
bm lbm 2 ; cs 5 ;
eset none = lb 1 ;
bm s none sthi 0.1 ;
ajnp 1 1 0
spel b w 1 1 %node
write
bm lbm 3 ; ;
end
