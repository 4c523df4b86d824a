c The DYNA3D materials of types 21, 22 and 24 to 27 with their values; the
c angles of type 22 go to the side lists at once; a curve of type 24 of
c nine values is refused and ends the file
dyna3d
dynamats 21 21 ea 1 eb 2 ec 3 prba 0.1 prca 0.2 prcb 0.3 alpa 1e-5 alpb 2e-5 alpc 3e-5 gab 4
  gbc 5 gca 6 aopt 2 xp 0 ay 1 vz 0 dx 1 dy 0 dz 0 beta 30 ;
dynamats 22 22 ea 1 eb 2 ec 3 k 4 sn 5 sbc 6 sca 7 prba 0.1 gab 8 aopt 0 axes 1 sc 9 xt 10
  yt 11 yc 12 alpha 0.1 beta 0 45 -45 90 ; ;
dynamats 24 24 e 2e5 pr 0.3 sigy 250 sc 1 n 0.2 e0 0 et 1000 efp 0.5 dtcrit 0 lc 3 edf 1
  eps 0 0.1 0.2 ; es 250 300 320 ; ;
dynamats 25 25 k 1e9 g 5e8 alpha 1 theta 0 gamma 0 beta 0 r 2 d 1e-3 w 0.1 x0 1e6 cbar 0
  n 0 nplot 1 ltype 1 ivec 1 t -1e5 ;
dynamats 26 26 e 70e9 pr 0.3 sigy 1e8 sigaa 1 sigbb 2 sigcc 3 ssrv 4 crv 0.2 ea 1e6 eb 2e6
  ec 3e6 gab 1e5 gbc 2e5 gca 3e5 ;
dynamats 27 27 a 0.5 b 0.1 pr 0.495 ;
dynamats 28 24 eps 1 2 3 4 5 6 7 8 9 ;
