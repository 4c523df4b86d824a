sap2000
block 3 ; 1 2 ; 1 2 ; ; 1e-300 [10**100] ; ;
merge
write