c an LS-DYNA standard section of a type outside 1 to 7
bsd 1 lsd 7 10 2 1 ;
bsd 1 lsd 8 10 2 1 ;
