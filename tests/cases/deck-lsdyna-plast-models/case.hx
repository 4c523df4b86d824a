c The soil, plasticity, acoustic, brittle damage, spot weld, anisotropic
c viscoplastic and modified honeycomb models in the keyword deck, each with
c its cards: the soil/concrete curves with "lcvm" negated, the damage
c model's lists and its integer point count, the anisotropic model's third
c card by element kind and variant and its axes cards by option, the
c honeycomb's axes; a viscoelastic fabric has no data cards and its slot is
c left out with a warning; undefined load curves warn
lsdyna keyword
mof plast.k
lcd 1 0 0 1 1 ;
lsdymats 1 78 rho 2400 g 1e4 k 2e4 lcpv 1 lcvm 2 lcfp 1 lcrp 1 pc -5 out 1 b 0.2
  fail 1 ;
lsdymats 2 78 rho 2400 g 1e4 k 2e4 lcyp 1 ;
lsdymats 3 79 rho 1800 k0 5e3 p0 -1 b 0.5 a0 1 a1 2 a2 3 df 0.1 rp 100 gam1 0.01
  gam2 0.02 gam3 0.03 gam4 0.04 gam5 0.05 tau1 10 tau2 20 tau3 30 tau4 40 tau5 50
  lcid 1 sfld 2 ;
lsdymats 4 80 rho 7800 gy 0.002 ty 150 a 1.5 r 4 k 1.6e5 ;
lsdymats 5 81 rho 7800 e 2e5 cc 40 p 5 pr 0.3 sigy 250 lcss 1 etan 1000 eppf 0.3
  tdel 1e-6 lcsr 1 eppfr 0.4 vp lcdm 1 numint 2.6 eps 0 0.1 0.2 ;
  es 250 260 270 280 290 ; ;
lsdymats 6 88 rho 7800 siga 50 sigi 1 sigs 2 sig0 3 hf0 4 hf1 5 hf2 6 sigs0 7
  edots0 8 burg 9 capa 10 boltz 11 sm0 12 sm1 13 sm2 14 edot0 15 g0 16 pinv 17
  qinv 18 edoti 19 g0i 20 pinvi 21 qinvi 22 edots 23 g0s 24 pinvs 25 qinvs 26
  rhocpr 27 temprf 28 bulk 29 alpha 30 eps0 31 ;
lsdymats 7 90 rho 1000 ss 1480 b 0.1 cf 1 atmos 0.1 grav 9.81 fsp 1 2 3
  fsn 0 0 1 ;
lsdymats 8 96 rho 2500 e 3e4 frarf 0.1 erf 2e5 ysrf 400 ehrf 100 fsrf 0.2
  sigy 30 pr 0.2 tlimit 3 slimit 5 ftough 0.1 sreten 0.03 visc 100 ;
lsdymats 9 100 rho 7800 e 2e5 pr 0.3 es 250 etan 1000 tsms 1e-6 fs 0.5 nrrf 1
  nrsf 2 nrtf 3 mrrf 4 mssf 5 trrf 6 ;
lsdymats 10 103 rho 7800 e 2e5 pr 0.3 sigy 250 flag 2 1 alpha 0.5 qr1 1 cr1 2
  qr2 3 cr2 4 qx1 5 cx1 6 qx2 7 cx2 8 vk 9 vm 10 r00 1.1 r45 1.2 r90 1.3 l 1.4
  m 1.5 n 1.6 aopt 1 xp 1 yp 2 zp 3 ;
lsdymats 11 103 shel plas rho 7800 e 2e5 pr 0.3 sigy 250 lcss 1 qr1 1 cr1 2
  qr2 3 cr2 4 r00 1.1 r45 1.2 r90 1.3 s11 250 s22 260 s33 270 s12 140 aopt 3
  vx 1 vy 0 vz 0 beta 30 ;
lsdymats 12 103 shel rho 7800 e 2e5 pr 0.3 sigy 250 vk 9 vm 10 r00 1.1 r45 1.2
  r90 1.3 aopt 2 ax 1 ay 0 az 0 dx 0 dy 1 dz 0 ;
lsdymats 13 103 tshe rho 7800 e 2e5 pr 0.3 sigy 250 vk 9 vm 10 f 1.1 g 1.2 h 1.3
  l 1.4 m 1.5 n 1.6 aopt 4 xp 1 yp 2 zp 3 p1 4 p2 5 p3 6 ;
lsdymats 14 103 sph rho 7800 e 2e5 pr 0.3 sigy 250 vk 9 aopt 0 ;
lsdymats 15 126 rho 100 e 7e4 pr 0.3 sigy 10 lca 1 lcb 1 lcc 1 lcs 1 vf 0.1
  eaau 1 ebbu 2 eccu 3 gabu 4 gbcu 5 gcau 6 mu 0.05 bulk 1 lcab 1 lcbc 1 lcca 1
  lcsr 1 tsef 0.5 ssef 0.6 aopt 2 ax 1 ay 0 az 0 dx 0 dy 1 dz 0 ;
lsdymats 16 126 rho 100 e 7e4 pr 0.3 sigy 10 tsef 0.5 ssef 0.6 aopt 1 xp 1 yp 2
  zp 3 ;
lsdymats 17 126 rho 100 e 7e4 tsef 0.5 ssef 0.6 ;
lsdymats 18 134 rho 1000 k 100 cs 1 g1 2 beta1 3 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
merge
write
end
