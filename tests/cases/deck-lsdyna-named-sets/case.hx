c A block of 2 x 2 x 2 bricks with named sets: the nodes of the face x = 0
c in the walk order of their region (k outermost, i innermost), the same
c region with reversed bounds, a set from which a second command takes
c the nodes of a line away; the faces of the top in their corner order,
c and turned by "orpt -"
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 1 1 3 3 or left
nset 1 3 3 1 1 1 or back
nset 1 1 1 3 3 1 or bottom
nset 1 1 1 3 1 1 - bottom
fset 1 1 3 3 3 3 or top
orpt - 1 1 10
fset 1 1 3 3 3 3 or toprev
endpart
merge
write
end
