c The top face of a block put with "sf" on a spheroid of semi-axes 2 along
c its axis z and 1 across it (x^2 + y^2 + z^2/4 = 1): each corner (+-1,
c +-1, 3) goes along its ray from the centre to t (+-1, +-1, 3) with
c t = 2/sqrt(17), that is (+-0.4850713, +-0.4850713, 1.455214); the lower
c face stays.
lsdyna keyword
mof spheroid.k
sd 1 er 0 0 0 0 0 1 1 2
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; -1 1; -1 1; 1 3
sf 1 1 2 2 2 2 sd 1
endpart
merge
write
end
