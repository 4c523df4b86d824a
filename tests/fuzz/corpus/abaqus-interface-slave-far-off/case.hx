abaqus
sid 5 inter ;
block 1 2 3 ; 1 2 ; 1 2 ; [2**32] 1 2 ; ; 0 1
si 1 1 2 3 2 2 5 s
block 1 2 3 ; 1 2 ; 1 2 ; 4.1 5.1 6.1 ; ; 0 1
si 1 1 2 2 2 2 5 m
merge
write