c The LS-DYNA models with material axes: type 21, the layer angles of
c type 22, the property tables of type 23 (a table of one value after
c tables of five is warned of twice); an unknown tropic type ends the file
lsdyna keyword
lsdymats 1 21 ea 1 eb 2 ec 3 prba 0.1 prca 0.2 prcb 0.3 alpa 1e-5 alpb 2e-5 alpc 3e-5 gab 4
  gbc 5 gca 6 aopt 2 xp 0 yp 0 zp 0 ax 1 ay 0 az 0 dx 0 dy 1 dz 0 beta 30 ;
lsdymats 2 22 ea 1 eb 2 ec 3 k 4 prba 0.1 gba 5 aopt 0 axes 1 sc 6 xt 7 yt 8 yc 9 alpha 0.1
  sn 10 syz 11 szx 12 mangle 1 beta 0 45 -45 90 ; ;
lsdymats 3 23 ea 1 2 3 4 5 ; t 10 20 30 40 50 ; eb 1 ; aopt 3 v1 1 v2 0 v3 0 beta 0 90 ; ;
lsdymats 4 2 iso
