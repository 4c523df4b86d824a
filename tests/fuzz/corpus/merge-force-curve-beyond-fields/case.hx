c a merge-phase nodal force on load curve 1e12: the NEUTRAL force packet
c gave its load set eight columns of asterisks
neutral
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
fc n 1 1e12 1.0 1 0 0 ;
write
end
