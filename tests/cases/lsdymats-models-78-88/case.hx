c The LS-DYNA models 78 to 88: soil/concrete with its load curves (the
c von Mises curve negated, the yield curve in the same word as read),
c hysteretic soil, Ramberg-Osgood plasticity, plasticity with damage and
c its curve lists, Fu-Chang's foam, the orthotropic viscoelastic model with
c its axes, the cellular rubber, the mechanical threshold stress model and
c a material above 400 without a title line; a material axes option of 5
c ends the file
lsdyna keyword
lsdymats 1 78 g 1e3 k 2e3 lcpv 1 lcvm 4 lcfp 2 lcrp 3 pc -5 out 1
  b 0.2 fail 1 ;
lsdymats 2 78 lcvm 4 lcyp 5 ;
lsdymats 3 79 k0 1e4 p0 -1 b 0.5 a0 1 a1 2 a2 3 df 0.1 rp 100
  gam1 0.001 gam5 0.05 tau1 10 tau5 50 lcid 7 sfld 2 ;
lsdymats 4 80 gy 0.01 ty 100 a 1.5 r 3 k 5e4 ;
lsdymats 5 81 e 2e5 cc 40 p 5 pr 0.3 sigy 250 lcss 6 etan 1e3 eppf 0.2
  tdel 1e-6 lcsr 7 eppfr 0.5 vp lcdm 8.7 numint 5
  eps 0 0.1 0.2 ; es 250 300 350 400 450 ; eps 0 0.5 ; ;
lsdymats 6 83 e 10 ed 20 tc 1 fail 0 damp 0.05 tbid 9 bvflag 1 sflag 1
  rflag 2 tflag 1 pvid 3 sraf 4 d0 1 n0 2 n3 5 c0 6 c2 8 c5 11 aij 12
  sij 13 ratemin 1e-4 ratemax 1e4 ;
lsdymats 7 86 ea 1 eb 2 ec 3 vf 0.5 k 4 g0 5 ginf 6 b 7 prba 0.1
  prca 0.2 prcb 0.3 gba 8 gbc 9 gca 10 aopt 2 xp 1 ax 2 yp 3 vz 4
  dx 5 beta 30 dz 6 ;
lsdymats 8 87 pr 0.4 n 2 sgl 50 sw 10 st 2 lcid 11 c10 1 c02 5 p0 0.1
  phi 0.05 ivs 0.01 g 3 b 0.2 ;
lsdymats 9 88 siga 50 sigi 1 sigs 2 sig0 3 hf0 4 hf2 6 sigs0 7
  edots0 8 burg 9 capa 10 boltz 11 sm0 12 sm2 14 edot0 15 g0 16
  qinv 18 g0i 20 edots 23 qinvs 26 rhocpr 27 temprf 28 bulk 29
  alpha 30 eps0 31 ;
lsdymats 401 80 gy 1 ;
lsdymats 10 86 ea 5 aopt 5
