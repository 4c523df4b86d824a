c The nodes near a sphere drawn coarsely ("getol 10": its picture samples
c each circle of latitude every 36 degrees, never at y = 1 or y = -1, so
c the box of the samples stops short of the sphere there): "nset" and "fset"
c still find the nodes on the sphere outside that box. The block's node 6
c at (0, 1, 0) lies on the sphere; no other node lies within 0.01 of it.
c "fset" takes the faces with one node near it: the 12 brick faces at node
c 6 (an inner face from each of its two bricks).
lsdyna keyword
mof near.k
getol 10
sd 1 sphe 0 0 0 1
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2; 1 2 3; -1 0 1; 1 2; -1 0 1
endpart
merge
nset near = surf 1 0.01
fset near = surf 1 0.01 1
write
end
