c Every LS-DYNA thermal material with its values: the type the reader
c writes (9 runs type 1), the lists with the count of the last, the
c load-curve numbers checked against the curves defined (type 1 by their
c magnitude, the others as given, 0 or less never looked up), "endmat"
c ending the command; the file ends at a structural keyword
lsdyna keyword
lcd 1 0 0 1 1 ;
lcd 3 0 0 1 1 ;
lsdythmt 1 9 tro 7800 tgrlc 1 tgmult 2 hc 460 tc 45 ;
lsdythmt 2 2 hc 1 k1 2 k2 3 k3 4 aopt 2 xp 1 a2 2 zp 3 d1 4 d2 5 d3 6 tgrlc 2 ;
lsdythmt 3 3 temp 20 100 200 300 ; hc 1 2 3 4 ; k 5 6 7 ; tgrlc -1 ;
lsdythmt 4 4 temp 20 100 ; hc 1 2 ; k1 3 4 ; k2 5 6 ; k3 7 8 ; a1 1 d3 2 ;
lsdythmt 5 5 temp 1 2 ; solt 3 liqt 4 lh 5 ; lsdythmt 6 6 hclc 3 tclc -4 endmat
lsdythmt 7 1 tgrlc -4 ; lsdythmt 8 6 hclc 0 tclc -1 ;
lsdythmt 9 5 rho 7.8 ;
