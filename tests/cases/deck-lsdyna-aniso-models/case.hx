c The Barlat, fabric, orthotropic, user-defined, Bamman and closed-cell foam
c models in the keyword deck, each with its cards: the material-axes pairs by
c option (the angle as a seventh field, the Barlat option card with the first
c angle of its list), the fabric's curve card of form 4 and its angle-list
c warning of form 3, the integer fields, the user-defined flags, axes and
c constants rows with their warnings; undefined load curves warn
lsdyna keyword
mof aniso.k
lsdymats 1 33 rho 7800 e 2e5 pr 0.3 ck 500 eps0 0.01 cn 0.2 cm 8 ca 1 cb 1.1 cc 0.9
  cf 1 cg 1 ch 1 aopt 2 xp 1 yp 2 zp 3 dx 0 dy 1 dz 0 ;
lsdymats 2 33 yld96 rho 7800 e 2e5 pr 0.3 ck 500 eps0 0.01 cn 0.2 cm 8 ca 6 esr0 0.02
  hard 1 c1 1 c2 2 c3 3 alphax 1 alphay 2 alphaz0 3 alphaz1 4 aopt 3 vx 1 vy 1
  vz 0 mangle 30 beta 45 90 ; ;
lsdymats 3 34 rho 1000 ea 1 eb 2 ec 3 vba 0.1 vca 0.2 vcb 0.3 csflg 1 gba 4 gbc 5
  gca 6 e 7 pr 0.3 rlf 1 rla 0.05 lnrc form 4 10 20
  fvopt 1 lca 1 lcb 2 lcab 3 lcua 4 lcub 5 lcuab 6 aopt 1 xp 1 yp 2
  zp 3 ;
lsdymats 4 34 rho 1000 ea 1 form 3 5 -5 lca 1 aopt 0 beta 15 -15 ; ;
lsdymats 5 34 rho 1000 ea 1 form 2 lca 1 aopt 3 vx 0 vy 0 vz 1 mangle 10 ;
lsdymats 6 35 rho 7800 e 2e5 src 40 srp 5 pr 0.3 sigy 250 etan 1000 eb 0.5 ;
lsdymats 7 36 rho 2700 e 7e4 pr 0.3 hr 2 ck 500 cn 0.25 lcid 7 e0 0.1 spi 0.2 cm 8
  r00 0.7 r45 0.6 r90 0.8 aopt 3 vx 1 vy 0 vz 0 mangle 30 ;
lsdymats 8 37 rho 7800 e 2e5 pr 0.3 sigy 250 etan 1000 er 1.2 ldss 6 ;
lsdymats 9 38 rho 50 sm 3 ;
lsdymats 10 39 rho 7800 e 2e5 ldfl 5 pr 0.3 sigy 250 etan 1000 er 1.2 ldss 6 ;
lsdymats 11 40 rho 1500 ex0 1 ey0 2 ez0 3 vba 0.1 vca 0.2 vcb 0.3 dtm 1e-3 trmp 0.1
  alpha 1e-5 gab 4 gcb 5 gca 6 ldnsa 1 ldnsb 2 efail 0.2 dtfail 0.01 cdamp 0.05
  aopt 0 ;
lsdymats 12 41 rho 7800 nhv 3 iortho ibulk 1 ig 2 ivect ifail ieos ithermal
  card1 1 2 3 ; card2 4 5 6 7 8 ; aopt 4 mopt 2 p1 1 p2 2 p3 3 xp 5 yp 6 zp 7 ;
lsdymats 13 47 rho 7800 ihyper -1 card3 1 2 3 4 5 6 7 8 ; ;
lsdymats 14 45 rho 7800 ihyper 2 iortho aopt 3 vx 1 vy 0 vz 0 mangle 20
  card1 1 2 3 4 5 6 7 8 ; card2 1 ; card3 1 ; card4 1 ; card5 1 ; card6 1 ; ;
lsdymats 15 51 rho 7800 e 2e5 pr 0.3 t 293 hc 0.9 c1 1 c2 2 c3 3 c4 4 c5 5 c6 6 c7 7
  c8 8 c9 9 c10 10 c11 11 c12 12 c13 13 c14 14 c15 15 c16 16 c17 17 c18 18 al1 0.1
  al2 0.2 al4 0.4 al5 0.5 al6 0.6 kap 2 ;
lsdymats 16 52 rho 7800 e 2e5 c9 9 c11 11 c13 13 exp 2 por 0.01 efs 0.5 ;
lsdymats 17 53 rho 30 e 10 ca 1 cb 2 cc 3 p0 0.1 phi 0.05 g0 0.01 lcid 3.7 ;
lsdymats 18 42 rho 1 iortho aopt 0 mopt 1 card1 1 ; ;
lsdymats 19 43 rho 1 iortho aopt 1 xp 1 yp 2 zp 3 card2 5 ; ;
lsdymats 20 44 rho 1 iortho aopt 2 xp 1 yp 2 zp 3 dx 4 dy 5 dz 6 card1 1 2 ; ;
lsdymats 21 46 rho 1 ibulk 3 ig 4 card10 1 ; ;
lsdymats 22 48 rho 1 nhv 2 ;
lsdymats 23 49 rho 1 ivect ;
lsdymats 24 50 rho 1 ifail ithermal ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
merge
write
end
