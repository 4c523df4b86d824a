nastran
block 1 2 3 ; 1 2 3 ; 1 2 ; 0 1 2 0 1 2 0 1
lb 1 1 1 1 3 2 92233720368547758 dx 1 ;
merge
write
