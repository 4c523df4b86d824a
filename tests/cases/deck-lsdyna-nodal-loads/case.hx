c A block of 2 x 2 x 2 bricks with a force on its top face and a
c temperature region: the force on each of the nine top nodes is a
c *LOAD_NODE_POINT card naming load curve 1, which is not defined (warned of
c for each card); the temperature of each of the nine nodes of the region
c is a *LOAD_THERMAL_CONSTANT_NODE card
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
fc 1 1 3 3 3 3 1 5.0 0 0 1
te 1 1 1 1 3 3 300
endpart
merge
write
end
