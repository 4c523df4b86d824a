c Beams of two commands on a 4 x 4 x 2 block join the element set of the
c whole block in the order they are made: its beam card lists them in the
c order of the set's tree, as adding them one by one makes it (1, 2, 4, 8,
c 6, 3, 5, 7), and its solid card every brick
lsdyna keyword
mof beamsets.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 5 ; 1 2 3 4 5 ; 1 3 ; 0 1 2 3 4 ; 0 1 2 3 4 ; 0 2 ;
ibm 1 1 1 5 5 1 1 1 2 none csarea 0.01 1
jbm 1 1 2 5 5 2 1 1 2 none csarea 0.01 1
eset 1 1 1 5 5 2 or all
endpart
merge
write
end
