c The LS-DYNA models 41 to 59: user-defined models with their cards and
c angles after the card block, the plasticity and damage models, the foams,
c the composite damage models and the plasticity based composite with its
c shell and solid forms; a refused material axes change flag, which still
c marks the solid form, ends the file
lsdyna keyword
lsdymats 1 41 nhv 3 iortho ibulk 1 ig 2 ivect ifail ihyper 1 ieos ithermal
  card1 1 2 3 ; card2 4 5 6 ; aopt 4 mopt 2 p1 1 p2 2 p3 3 xp 5 beta 10 20 ; ;
lsdymats 2 50 ;
lsdymats 3 51 e 2e5 pr 0.3 t 293 hc 0.9 c1 1 c18 18 al1 0.1 al6 0.6 kap 2 ;
lsdymats 4 52 e 2e5 c13 13 exp 2 por 0.01 efs 0.5 ;
lsdymats 5 53 e 10 ca 1 cb 2 cc 3 p0 0.1 phi 0.05 g0 0.01 lcid 4.6 ;
lsdymats 6 54 ex 1 ey 2 ez 3 bt 0.5 ycfac 2 dfailm 0.1 dfails 0.2 efs 0.3 vba 0.1
  vca 0.2 vcb 0.3 gba 4 gbc 5 gca 6 tfail 1e-9 ns 0.5 soft 0.9 frbt 0.5
  dfailt 0.02 dfailc -0.02 xc 1 xt 2 yc 3 yt 4 sc 5 aopt 2 mangle 15 beta 0 90 ; ;
lsdymats 7 55 ex 1 aopt 3 ;
lsdymats 8 57 e 1 ldns 3 tcut 1e3 hunl 0.5 beta 0.5 vc 0.1 sf 2 fopt 1 kflg 0
  oe 2 obeta 0.2 sc 0.3 ;
lsdymats 9 59 ea 1 eb 2 ec 3 kf 4 sr 0.5 vba 0.1 sba 1 gab 2 xt 7 xcs 8 aopt 3
  dy 2 p3 4 beta 30 betal 0 45 ; ;
lsdymats 10 59 xc 5 mopt 7
