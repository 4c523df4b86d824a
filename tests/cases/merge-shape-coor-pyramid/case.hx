c "la loc3dqc" on a 20-node brick whose top face is drawn into one point
c (its four corners and mid-side nodes merged by the tolerance) writes the
c 13 nodes of the pyramid it is to shape.coor: the base corners, the apex,
c the base mid-side nodes, then the slanted ones
icfep
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 0.5 0.5 1
endpart
merge
stp 0.0001
la loc3dqc 1
end
