c A shell edge tied to the fibres of a solid: the solid's line along i at
c j = 1, k = 2 gives fibres along k (one node before, one after); the
c shells' edge at y = 0 lies on them half-way up the first brick.
lsdyna keyword
mof tie.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2;1 2;1 2 3;0 1;0 1;0 1 2
shtoso 1 1 2 2 1 2 1 k 1 1
endpart
block 1 2;1 2;1;0 1;-1 0;0.5
mate 2
shtoso 1 2 1 2 2 1 1 edge
endpart
merge
write
end
