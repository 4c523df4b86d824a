c The caps of the warnings: twelve bricks of a shell material in a NIKE3D
c deck (ten warnings of an incorrect material, then the count of 12), the
c twelve bars along them with a material of no beam class and no
c orientation node (five of each kind of warning, then the count of 24),
c and the same bars in an NE/NASTRAN deck without an orientation (ten
c warnings, then "There were 12 warnings writing 1D elements"), G0 -1 on
c each card. The same mesh as a keyword deck beside it, for the readers'
c check.
nike3d
mof c.n
nikemats 2 1 shell e 2.1e11 pr 0.3 rho 7800 thick 0.01 ;
bsd 1 bna5 area 3 iyy 1 izz 2 ixx 4 ; ;
block 1 13 ; 1 2 ; 1 2 ; 0 12 ; 0 1 ; 0 1 ;
mate 2
ibm 1 1 1 2 1 1 1 1 1 none csarea 0.01 1
endpart
merge
write
ne/nastran
mof c.bdf
write
lsdyna keyword
lsdymats 1 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
mof c.k
write
end
