c a nodal force on load curve 99999999: the combined set line of the MPACT
c data file gave the curve six columns of asterisks
mpact
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
fc 3 1 1 3 1 1 99999999 1.0 1 0 0
endpart
merge
write
end
