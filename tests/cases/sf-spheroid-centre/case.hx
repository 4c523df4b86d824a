c A node all but at the centre of a spheroid (semi-axes 2 along z, 1
c across) is not projected: it is reported as the sphere reports its
c centre, and keeps its place instead of going to a pole.
sd 1 er 0 0 0 0 0 1 1 2
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2; -1 0 1; -1 0 1; 1e-30 1
sf 2 2 1 2 2 1 sd 1
endpart
merge
lsdyna keyword
write
end
