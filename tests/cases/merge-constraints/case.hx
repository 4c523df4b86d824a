c Multiple point constraints, a rigid body and constraint equations on a
c block of 2 x 2 x 2 bricks: "mpc" with a set id and the x and z
c displacements of the top set (listed by "mpcinfo"), a rigid body of the
c bottom set with its centre and mass, an equation between node sets and
c one of node lists whose dependent node is new at (0, 0, 5) and fixed in
c z; the deck writes the node set's constraint, the rigid body and the
c interpolation. A node number no node carries ends the run.
lsdyna keyword
mof constr.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
nset 1 1 1 3 3 1 or bot
endpart
merge
mpcinfo
mpc top sid 4 dx dz ;
rigid bot com 1 1 0 trm 5.0 ;
mpcinfo
mpce 1 n 27 dy nsets top dy bot ; ;
mpce 2 rt 0 0 5 dz ; dx c0 2.5 nlists 9 10 ; dx 1.0 ; ;
write
mpce 3 n 999
end
