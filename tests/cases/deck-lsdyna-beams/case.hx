c Beams along the lower edge of a block written to the LS-DYNA keyword
c deck: two truss beams of cross-section area 0.01 under
c *ELEMENT_BEAM_THICKNESS, each naming its ends among the block's nodes
lsdyna keyword
mof beams.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 1
endpart
merge
write
end
