c The LS-DYNA models 60 to 68: elastic with viscosity and its temperature
c lists, the Maxwell/Kelvin viscoelastic model, the viscous and crushable
c foams, power-law plasticity with its value and load-curve flags, the
c modified Zerilli/Armstrong model, the three 3D discrete beams and a
c material above 400 without a title line; an illegal strain normalization
c flag ends the file
lsdyna keyword
lsdymats 1 60 e 2e5 visc 0.1 ca 1 cb 2 cc 3 ldft 4 prs 0.3 0.31 0.32 ;
  ts 20 100 ; viscs 1 2 ; es 2e5 1.9e5 ; ctes 1e-5 1.1e-5 ; ;
lsdymats 2 61 k 1e3 g0 50 ginf 10 mdec 0.5 kdec 0.7 form 1 sopt 2 ;
lsdymats 3 62 e1 1 n1 2 v2 3 e2 4 n2 5 pr 0.2 ;
lsdymats 4 63 e 10 pr 0.1 ldyv 5 tcut 2 visc 0.3 ;
lsdymats 5 64 me 2e5 pr 0.3 mk 1 7 sm 0 0.2 sn 1 8 is 0.01 feps0 2 vp ;
lsdymats 6 65 cg 80 ceps0 1 cn 0.5 tr 293 pc -1e3 sp 3 fs 0.8 c1 1 c6 6
  b1 11 b3 13 g1 21 g4 24 vp ;
lsdymats 7 66 tsr 1 tss 2 tst 3 rsr 4 rss 5 rst 6 tvr 7 tvs 8 tvt 9
  rvr 10 rvs 11 rvt 12 ;
lsdymats 8 67 ldrr 1 ldmtt 2 ldvrr 3 ldvmtt 4 ;
lsdymats 9 68 tsr 1 rvt 2 ldyr 3 ldmt 4 fr 5 mt 6 ur 7 tr 8 ts 9 tt 10 ;
lsdymats 401 63 e 7 ;
lsdymats 10 64 vp feps0 0
