block 1 2 ; 1 2 ; 1 1001 ; 0 1 ; 0 1 ; 0 1000 ;
merge
nekton3d
write
