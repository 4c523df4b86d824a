c "pinfo" outside the merge phase: a part of 2 x 2 shells on nodes 1 to 9,
c then a part of 2 shells on nodes 10 to 15, numbered on from the first
c part's shells as 5 to 6
block 1 2 3 ; 1 2 3 ; -1 ; 0 1 2 ; 0 1 2 ; 0 ;
endpart
block 1 3 ; 1 2 ; -1 ; 0 1 ; 0 1 ; 1 ;
endpart
pinfo
end
