block 1 2 ; 1 1001 ; 1 ; 0 1 ; 0 1000 ; 0 ;
merge
nekton2d
write
