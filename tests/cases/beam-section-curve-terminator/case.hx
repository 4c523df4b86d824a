c a list of points ended by a word other than the semicolon
bsd 1 marc79 cscrv 1 2 3 4 : ; ;
