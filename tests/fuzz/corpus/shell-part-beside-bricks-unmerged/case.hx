lsdyna keyword
block 1 9 ; 1 9 ; 1 2 ; 0 2 0 2 1 2
block 1 5 ; 5 ; 1 3 ; 0 2 ; ; 0 1
merge
write