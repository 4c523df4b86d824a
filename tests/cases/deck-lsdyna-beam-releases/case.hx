c Beam section 2 releases the rotation about x at the first end, and y
c and the rotation about z at the second: the beams of the section carry
c the three release codes in the LS-DYNA keyword deck
bsd 2 bna1 rx1 dy2 rz2 ; ;
lsdyna keyword
mof beams.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 2
endpart
merge
write
end
