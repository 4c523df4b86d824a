block 1 77960 ; 1 2 ; 1 2 ; ; 0 1 0 1
merge
stp 0.0001