lsdyna keyword
block 1 2 ; 1 2 ; 1.e+ ; 0 1 ; ; ;
merge
spwd 2 nf 9223372036854775808 tw 0.01 ;
spw 2 spwd 2 loc 1 1 0 1 loc 1 1 0.1 1 ;
write