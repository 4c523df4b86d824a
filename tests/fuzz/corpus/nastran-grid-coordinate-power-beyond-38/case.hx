nastran
block 3 ; 1 2 ; 1 2 ; ; [10**100] 1e15 ; ;
merge
write