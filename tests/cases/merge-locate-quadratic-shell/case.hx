c "la loc2dq" on one 8-node shell (quadratic through the ICFEP code) whose
c corner at (1, 1) is moved to (3, 2): the view centre and the printed point
c are the mean of its four corners, (1, 0.75), not of the record's first,
c third, fifth and seventh nodes
icfep
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; -1 ; 0 1 ; 0 1 ; 0 ;
pb 2 2 1 2 2 1 xy 3 2
endpart
merge
la loc2dq 1
la loc2dq 2
end
