triquadr
block 1 3 ; 3 ; 1 3 ; 10 16 ; ; 0 6
bb 1 1 1 2 1 2 2 ;
block 1 7 ; 1 3 ; 1 5 ; 10 16 ; ; 0 6
trbb 1 2 1 2 2 2 2 ;
merge
nset fx = load b ;