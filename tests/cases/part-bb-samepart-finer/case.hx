c A same-part interface whose second side is finer: the face i = 1 (3 x 3
c nodes), projected onto the plane x + z = 0, is the first side; the face
c j = 5 over i = 3..7 (5 x 3 nodes), turned onto it by "rz 90 mx 2 my -1",
c the second. Its nodes at i = 3, 5, 7 take the images of the first side's
c (x = y + 1, y = 2 - x, z = z of the projected nodes: y 2, 2.25, 2.5 and
c z 0, 0.25, 0.5 up the face) and those at i = 4, 6 lie halfway between
c (x 1.25 and 1.75).
lsdyna keyword
mof pair.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 7;1 3 5;1 3;0 1 2;0 1 2;0 1
sd 1 plan 0 0 0 1 0 1
sf 1 1 1 1 2 2 sd 1
bb 1 1 1 1 2 2 1 ;
bb 2 3 1 3 3 2 1 rz 90 mx 2 my -1 ;
endpart
merge
stp 0.001
write
end
