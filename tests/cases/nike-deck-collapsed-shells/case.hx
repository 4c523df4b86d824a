c Four shells each collapsed at one pair of neighbouring corners (1-2,
c 2-3, 3-4, 4-1; a node moved onto its neighbour and merged) and a plain
c one, all facing +z, as a NIKE3D deck and an NE/NASTRAN deck: NIKE3D
c writes each collapsed shell turned so that its pair stands in corners 3
c and 4, its corners still counterclockwise; NE/NASTRAN writes a CTRIA3 of
c the three distinct corners in their order round the shell.
nike3d
mof sh.n
nikemats 1 1 shell e 2.1e11 pr 0.3 rho 7800 thick 0.01 ;
block 1 2 ; 1 2 ; 1 ; 0 1 ; 0 1 ; 0 ;
pb 2 1 1 2 1 1 xyz 0 0 0
endpart
block 1 2 ; 1 2 ; 1 ; 2 3 ; 0 1 ; 0 ;
pb 2 2 1 2 2 1 xyz 3 0 0
endpart
block 1 2 ; 1 2 ; 1 ; 4 5 ; 0 1 ; 0 ;
pb 2 2 1 2 2 1 xyz 4 1 0
endpart
block 1 2 ; 1 2 ; 1 ; 6 7 ; 0 1 ; 0 ;
pb 1 2 1 1 2 1 xyz 6 0 0
endpart
block 1 2 ; 1 2 ; 1 ; 8 9 ; 0 1 ; 0 ;
endpart
merge
stp 0.0001
write
ne/nastran
mof sh.bdf
write
end
