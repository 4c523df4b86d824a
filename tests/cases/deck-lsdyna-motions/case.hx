c A block of 1 x 1 x 1 bricks with a velocity along x on its face i = 1 and
c a displacement along (1, 1, 0) on its face i = 2: the velocities are
c *BOUNDARY_PRESCRIBED_MOTION_NODE cards of degree of freedom 1 on load
c curve 2, the displacements cards of degree of freedom 4 on one
c *DEFINE_VECTOR on load curve 1; neither curve is defined (warned of)
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
fv 1 1 1 1 2 2 2 1.5 1 0 0
fd 2 1 1 2 2 2 1 0.25 1 1 0
endpart
merge
write
end
