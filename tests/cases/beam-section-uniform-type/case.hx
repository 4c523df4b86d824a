c a cross section type of the offset rods outside 0 to 5
bsd 1 bna2 cstype 6 ; ; ;
