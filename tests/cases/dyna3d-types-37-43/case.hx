c The DYNA3D materials of types 37 to 43 with their values; the fabric's
c angles go to the side lists at once; "m" is no keyword of type 38 and
c ends the file
dyna3d
dynamats 37 37 g 1e9 k 2e9 gratio 0.1 sp 1.2 ipres 0 alpha 1e6 theta 0.2 gamma 0 beta 0
  tcp -1e5 trmm 1 n 0 cbar 0 r0 4 x0 1e8 irock 0 secp 0 w 0.05 d1 1e-9 d2 0 nplot 1 msi 0.01
  q1 1 q2 0.8 deltab 0 delta 0 vpfp 0 nform 0 ;
dynamats 38 38 e 2e11 pr 0.3 t0 300 hc 0.9 c1 1 c2 2 c13 13 c18 18 axx 0 axy 1 ayy 2 k0 0.5 ;
dynamats 39 39 e 2e11 axy 1 ayy 2 m 3 d0 0.01 ;
dynamats 40 40 e 1e10 a 1 k 2 pr 0.2 aopt 2 ax 1 vy 1 dz 1 ;
dynamats 41 41 ea 1e9 eb 1e9 ec 1e8 kf 1e6 soft 0.1 filrad 0.01 aopt 0 beta 0 90 ; gab 1e8 ;
dynamats 42 42 mn1 1 mn2 2 mn12 12 mn47 47 ;
dynamats 43 43 c1 1 c2 2 lambda 1.05 lcid 3 g4 0.1 aopt 0 node1 11 node2 12 node3 13 dz 1 ;
dynamats 44 38 m 3 ;
