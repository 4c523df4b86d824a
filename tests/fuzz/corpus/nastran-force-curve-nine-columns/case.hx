nastran
block 3 ; 1 2 ; 1 2 ; ; 0 1 ; ;
merge
fc n 1 -10000000 1.0 1 0 0
write