c the full report of each ANSYS kind (the tapered beam with both ends of
c each pair, the plastic beam with its thickness curve) and of each
c LS-DYNA standard section, whose lines are printed only for the words
c given: the area of "carea", the trapezoid without a flange thickness
bsd 1 ban4 area 2 ixx 3 iyy 1 izz 2 height 4 width 2 theta 30 instr 0.01
sheary 1.2 shearz 1.3 ; ;
bsd 2 ban8 area 2 instr 0.1 ; ;
bsd 3 ban10 area 3 ; ;
bsd 4 ban24 rxoff1 0.1 sheary 1 shearz 2 cscrv 0 0 1 0 1 1 ; cssth 0.1 0.3 ; ; ;
bsd 5 ban33 area 5 ; ;
bsd 6 ban44 area1 2 area2 3 ixx 4 iyy1 1 izz 2 yb 1 ya 1 zb 1 za1 2
xoff1 1 yoff1 0 zoff1 0 xoff2 0 yoff2 1 zoff2 0 sheary 1 shearz 2 ; ;
bsd 7 lsd 1 10 1 20 0.5 sref 0.5 tref -0.5 ;
bsd 8 lsd 2 8 0.8 16 0.4 ;
bsd 9 lsd 3 5 0.5 5 0.5 ;
bsd 10 lsd 4 6 0.6 12 0.6 ;
bsd 11 carea 30 lsd 5 4 0.3 4 0.3 ;
bsd 12 lsd 6 7 0.7 14 0.7 ;
bsd 13 lsd 7 10 2 1 ;
bsinfo 1
bsinfo 2
bsinfo 3
bsinfo 4
bsinfo 5
bsinfo 6
bsinfo 7
bsinfo 8
bsinfo 9
bsinfo 10
bsinfo 11
bsinfo 12
bsinfo 13
