c The LS-DYNA models 29 to 40: the limited-force beam with its moment
c lists (two warned short and of different lengths), the shape memory
c shell with typed values, the rubber, glass, Barlat, fabric, plasticity
c and orthotropic models with their axes and angle lists; a refused
c exit/continue flag ends the file
lsdyna keyword
lsdymats 2 29 e 2e5 ;
lsdymats 3 29 e 2e5 pr 0.3 df 0.1 alco 1 bten 0 lpr 4 sfr 2 ymr 3 asoft 0.5
  dept 1 2 3 4 5 ; 6 7 8 9 10 ; noax dept 1 2 3 ; 6 7 8 ; lps1 1 sfs1 2 ymt2 9 ;
lsdymats 4 29 indept 7 8 dept 1 ; 2 ; ;
lsdymats 5 30 e 7e4 pr 0.33 sigy 400 etan 10 sigass 0 300 sigasf 1 7 sigsas 2
  sigsaf 0 100 epsl 0.07 alpha 0.2 ymrt 5e4 ;
lsdymats 6 31 pr 0.49 c100 1 c200 2 c300 3 c400 4 c110 5 c210 6 c010 7 c020 8
  exct 0 mxst 1 mnst -1 spgg 50 spwd 10 sptk 2 ldgl 3 ;
lsdymats 7 32 e 7e4 pr 0.2 sigy 50 etan 1 psf 0.01 pe 3 ppr 0.45 psigy 5 petan 0.1
  imt 0 2 -1 ; ;
lsdymats 8 33 e 2e5 pr 0.3 ck 500 eps0 0.01 cn 0.2 cm 8 ca 1 cb 1.1 cc 0.9 cf 1
  cg 1 ch 1 lcid 3.7 aopt 2 xp 1 yp 2 zp 3 ax 1 ay 0 az 0 dx 0 dy 1 dz 0 mangle 30
  beta 0 45 90 ; ;
lsdymats 9 33 yld96 esr0 0.02 hard 0 12 c1 1 c2 2 c3 3 alphax 1 alphay 2 alphaz0 3
  alphaz1 4 ;
lsdymats 10 34 ea 1 eb 2 ec 3 vba 0.1 vca 0.2 vcb 0.3 csflg 1 gba 4 gbc 5 gca 6
  e 7 pr 0.3 rlf 1 rla 0.05 flc 0 0.5 fac 1 3 ela 0 2 lnrc form 4 10 20
  fvopt 1 tsrfac 1 9 lca 5 lcb 6 lcab 7 lcua 8 lcub 9 lcuab 10 aopt 3 ;
lsdymats 11 34 form 2 lca 5 aopt 0 beta 15 -15 ; ;
lsdymats 12 35 e 2e5 src 40 srp 5 pr 0.3 sigy 250 etan 1000 eb 0.5 ;
lsdymats 13 36 e 7e4 pr 0.3 hr 2 tanm 1 sigy 2 ck 500 cn 0.25 lcid 4 e0 0.1
  spi 0.2 cm 8 r00 0.7 r45 0.6 r90 0.8 aopt 0 beta 30 ; ;
lsdymats 14 37 e 2e5 pr 0.3 sigy 250 etan 1000 er 1.2 ldss 6 ;
lsdymats 15 38 sm 3 ;
lsdymats 16 39 e 2e5 ldfl 5 pr 0.3 sigy 250 etan 1000 er 1.2 ldss 6 ;
lsdymats 17 40 ex0 1 ey0 2 ez0 3 vba 0.1 vca 0.2 vcb 0.3 dtm 1e-3 trmp 0.1 alpha 1e-5
  gab 4 gcb 5 gca 6 ldnsa 1 ldnsb 2 efail 0.2 dtfail 0.01 cdamp 0.05 aopt 3 ;
lsdymats 18 31 exct 2
