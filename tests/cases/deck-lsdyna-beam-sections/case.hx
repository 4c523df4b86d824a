c Beams of each section kind: the general layout with a "bind" rule and
c with a "bsd" section of an LS-DYNA shape, the resultant, the truss with a
c rule never defined (a warning), spot weld beams, and discrete beams naming
c a system defined, one not defined and none (warnings)
bsd 4 lsd 3 0.1 0.05 0.01 0.01 ;
bind 2 1 0 0 1 ;
lsys 2 mx 1 ;
lsdyna keyword
mof beams.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom hl shear 0.833 sthi 0.1 tthi 0.2 sloc 0.5 tloc -0.5 bmcross 1 userrl 2 e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct beam elfom bsi stcs 4 e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct beam elfom bs carea 0.01 iss 1e-5 itt 2e-5 irr 3e-5 sarea 0.008 userrl 7 e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct beam elfom truss carea 0.02 userrl 5 e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 6 1 struct beam elfom dis1 vold 0.5 lump 0.1 cablcid 3 cabarea 0.01 caboff 0.2 cabrx e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 7 1 struct beam elfom dis1 cablcid 2 e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 8 1 struct beam elfom spw quad 3 e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 9 1 struct beam elfom dis1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 5 6 7 8 9 ; 1 2 ; 1 2 ; 0 1 2 3 4 5 6 7 8 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 2
ibm 2 1 1 3 1 1 1 1 2 none csarea 0.01 3
ibm 3 1 1 4 1 1 1 1 2 none csarea 0.01 4
ibm 4 1 1 5 1 1 1 1 2 none csarea 0.01 5
ibm 5 1 1 6 1 1 1 1 2 none csarea 0.01 6
ibm 6 1 1 7 1 1 1 1 2 none csarea 0.01 7
ibm 7 1 1 8 1 1 1 1 2 none csarea 0.01 8
ibm 8 1 1 9 1 1 1 1 2 none csarea 0.01 9
endpart
merge
write
end
