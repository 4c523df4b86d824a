c the beam section listing: an empty table, then one section of each kind
c (the cable and the beam of three stations get no line, nor does a
c number never named); the full report of a number never named, of a
c generic section, of 0 and of one past the last
lsbsd
bsinfo 2
bsd 1 sthi 0.5 ;
bsd 2 cstype 7 ; ;
bsd 3 cstype 8 ; ;
bsd 4 cstype 9 ; ;
bsd 5 cstype 10 ; ;
bsd 6 cstype 11 ; ;
bsd 7 cstype 12 ; ;
bsd 8 cstype 13 ; ;
bsd 9 cstype 14 ; ;
bsd 10 cstype 15 ; ;
bsd 11 cstype 16 ; ;
bsd 12 marc13 ; ;
bsd 13 marc14 ; ;
bsd 14 marc25 ; ;
bsd 15 marc31 ; ;
bsd 16 marc52 ; ;
bsd 17 marc76 ; ;
bsd 18 marc79 ; ;
bsd 19 marc98 ; ;
bsd 20 bna1 ; ;
bsd 21 bna2 ; ;
bsd 22 bna3 ; ;
bsd 23 bna4 ; ;
bsd 24 bna5 ; ;
bsd 25 bna6 ; ;
bsd 26 bna7 ; ;
bsd 27 bna8 ; ;
bsd 28 bna9 ; ;
bsd 29 ban4 ; ;
bsd 30 ban8 ; ;
bsd 31 ban10 ; ;
bsd 32 ban24 ; ;
bsd 33 ban33 ; ;
bsd 34 ban44 ; ;
bsd 35 lsd 1 1 2 3 4 ;
bsd 36 lsd 2 1 2 3 4 ;
bsd 37 lsd 3 1 2 3 4 ;
bsd 38 lsd 4 1 2 3 4 ;
bsd 39 lsd 5 1 2 3 4 ;
bsd 40 lsd 6 1 2 3 4 ;
bsd 41 lsd 7 1 3 4 ;
bsd 43 ;
lsbsd
bsinfo 42
bsinfo 1
bsinfo 0
bsinfo 44
