ne/nastr
nensmats 12 1 pcomp pcmat 3 -2147483649 ; ;
merge
write