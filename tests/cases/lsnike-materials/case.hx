c One LS-NIKE material of every type with its values and the common
c keywords; "head" takes the next line as the title; the brick-only and
c shell-only types are set back with their warnings; the file ends on a
c type without a reader
lsnike3d
lsnkmats 1 1 shell ;
lsnkmats 2 1 e 2.0e5 pr 0.3 rho 7800 head
Structural steel
;
lsnkmats 3 2 ea 1 eb 2 ec 3 aopt 2 ax 3 dz 1 ;
lsnkmats 4 3 e 2e5 sigy 250 beta 0.5 eps 0 0.1 ; es 250 300 ; ;
lsnkmats 5 4 temp 20 400 ; e 2e5 1.5e5 ; ;
lsnkmats 6 5 g 1 vs 0 0.1 ; ps 0 10 ; shell ;
lsnkmats 7 6 k 10 go 2 ;
lsnkmats 8 7 ea 1 alpb 1e-5 ;
lsnkmats 9 8 temp 20 ; b 5 ; ;
lsnkmats 10 9 n 0.2 ;
lsnkmats 11 0 7 p71 4 ;
lsnkmats 12 11 b 2 ;
lsnkmats 13 19 sig0 3 shfor 2 ;
lsnkmats 14 20 dz 1 ;
lsnkmats 15 23 ea 1 2 ; beta ; brfor 1 ;
lsnkmats 16 33 m 8 beta 0 90 ; ;
lsnkmats 17 37 lcnes 7 ;
lsnkmats 18 12 ;
