c a material numbered 100000: the element lines of the MPACTA .fe file
c gave it five columns of asterisks
mpacta
mate 100000
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
