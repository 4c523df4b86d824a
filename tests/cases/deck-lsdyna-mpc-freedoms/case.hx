c Multiple point constraints on two node sets of a block of 2 x 2 x 2
c bricks: the top nodes share their x displacement, the bottom nodes their
c y and z displacements. "mpcinfo" lists the freedoms of each set, and the
c deck gives each node set its degree-of-freedom code: 1 (x) and 5 (y, z).
lsdyna keyword
mof mpc.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
nset 1 1 1 3 3 1 or bot
endpart
merge
mpc top dx ;
mpc bot dy dz ;
mpcinfo
write
end
