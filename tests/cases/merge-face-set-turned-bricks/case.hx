c "fset" near the plane z = 0 of a block of 2 x 2 x 2 bricks made with z
c falling along k, whose bricks the orientation check turns: the faces are
c tested and stored as the turned bricks give them, so the four stored
c faces are those whose corners all lie on the plane.
lsdyna keyword
mof turned.k
sd 1 plan 0 0 0 0 0 1
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 2 1 0
endpart
merge
fset low = surf 1 0.01 4
fsetinfo
write
end
