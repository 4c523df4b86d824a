c The LS-DYNA models 90 to 134: the acoustic material with a point and the
c normal of its free surface, brittle damage, the spot weld, anisotropic
c viscoplasticity with its load curve flag, its axes, its single angle and
c its angle list, the metallic honeycomb and the viscoelastic fabric; a
c refused flag of the viscoplastic model, which keeps the value typed, ends
c the file
lsdyna keyword
lsdymats 1 90 ss 1500 b 0.1 cf 1 atmos 0.101 grav 9.81 fsp 1 2 3 fsn 0 0 1 ;
lsdymats 2 96 e 3e4 frarf 0.3 erf 200000 ysrf 40 ehrf 2e3 fsrf 0.05 sigy 35
  pr 0.2 tlimit 3 slimit 5 ftough 0.1 sreten 0.03 visc 1e-4 ;
lsdymats 3 100 e 2e5 pr 0.3 es 300 etan 1e3 tsms 1e-6 fs 0.2 nrrf 1 nrsf 2
  nrtf 3 mrrf 4 mssf 5 trrf 6 ;
lsdymats 4 103 e 2e5 pr 0.3 sigy 250 flag 2 7 alpha 0.5 qr1 1 cr1 2 qr2 3
  cr2 4 qx1 5 cx1 6 qx2 7 cx2 8 vk 9 vm 10 r00 1.1 r45 1.2 r90 1.3 l 1.4
  m 1.5 n 1.6 aopt 2 xp 1 dy 2 p3 4 beta 30 betal 10 20 30 ; plas s12 9 ;
lsdymats 5 103 flag 1 3 aopt 3 f 0.9 ;
lsdymats 6 126 e 7e4 pr 0.3 sigy 200 lca 1 lcb 2 lcc 3 lcs 4 vf 0.2 eaau 11
  ebbu 12 eccu 13 gabu 14 gbcu 15 gcau 16 mu 0.05 bulk 1 lcab 5 lcbc 6
  lcca 7 lcsr 8 tsef 0.1 ssef 0.2 aopt 2 vx 1 dz 1 ;
lsdymats 7 134 k 1e3 cs 5 g1 1 beta1 0.1 g6 6 beta6 0.6 lcid2 10 nt 3
  bstart 0.01 tramp 1 lcidk 11 ntk 4 bstartk 0.02 trampk 2 k1 1 bk1 0.1
  k6 6 bk6 0.6 ;
lsdymats 8 103 e 1 flag 5 7
