c The models with material axes, the temperature tables, the cap, shape
c memory, rubber and glass models in the keyword deck: each card from the
c values typed; the axes cards by option (a point, the vectors a and d, the
c vector v with its angle or without, the point p with v, none for option 3
c of the honeycomb); two laminates each with the tables of its own block;
c the rubber's exit flag as stored; the glass list eight entries a card and
c none without a list; the Mooney-Rivlin rubber by its constants (an empty
c second card) and by its specimen; the undefined curves of the honeycomb
c (9) and of the shape memory (7) warn, its typed value of 300 is no curve
lsdyna keyword
mof axes.k
lcd 1 0 0 1 1 ;
lcd 2 0 0 1 2 ;
lsdymats 1 21 ea 1e5 eb 2e4 ec 3e4 prba 0.1 prca 0.2 prcb 0.3 gab 5e3 gbc 4e3 gca 6e3
  alpa 1e-5 alpb 2e-5 alpc 3e-5 aopt 3 vx 0 vy 0 vz 1 beta 30 rho 1.6e-9 ;
lsdymats 2 21 ea 1e5 aopt 2 ax 1 ay 0 az 0 dx 0 dy 1 dz 0 rho 1.6e-9 ;
lsdymats 3 22 ea 1e5 eb 2e4 ec 3e4 prba 0.1 prca 0.2 prcb 0.3 gab 5e3 gbc 4e3 gca 6e3 k 2e3
  aopt 3 axes 1 vx 1 vy 1 vz 0 mangle 30 sc 10 xt 20 yt 30 yc 40 alpha 0.5 sn 60 syz 70 szx 80
  rho 1.5e-9 ;
lsdymats 4 22 ea 1e5 aopt 4 p1 1 p2 2 p3 3 vx 0 vy 1 vz 0 beta 0 90 ; rho 1.5e-9 ;
lsdymats 5 23 ea 1e5 1.1e5 1.2e5 ; eb 2e4 2.1e4 2.2e4 ; ec 3e4 3.1e4 3.2e4 ; vba 0.1 0.11 0.12 ;
  vca 0.2 0.21 0.22 ; vcb 0.3 0.31 0.32 ; aa 1e-5 2e-5 3e-5 ; ab 4e-5 5e-5 6e-5 ;
  ac 7e-5 8e-5 9e-5 ; gab 5e3 5.1e3 5.2e3 ; gbc 4e3 4.1e3 4.2e3 ; gca 6e3 6.1e3 6.2e3 ;
  t 20 100 200 ; aopt 3 v1 1 v2 0 v3 0 rho 1.7e-9 ;
lsdymats 6 23 ea 7 8 ; t 10 50 ; aopt 2 a1 0 a2 1 a3 0 d1 0 d2 0 d3 1 mangle 45 rho 1.7e-9 ;
lsdymats 7 25 k 1e4 g 5e3 alpha 0.1 theta 0.2 gamma 0.3 beta 0.4 r 5 d 1e-3 w 0.1 x0 10
  cbar 11 n 12 nplot 13 ltype 14 ivec 15 t 16 rho 2.4e-9 ;
lsdymats 8 26 e 7e4 pr 0.3 sigy 300 crv 0.2 mu 0.05 bulk 1 sigaa 1 sigbb 2 ssrv 2 sigca 9
  sre 1 ea 10 eb 11 ec 12 gab 13 gbc 14 gca 15 aopt 2 ax 1 ay 0 az 0 dx 0 dy 1 dz 0
  tsf 0.5 ssf 0.6 rho 1e-10 ;
lsdymats 9 30 e 7e4 pr 0.33 sigass 0 300 sigasf 1 7 sigsas 1 2 sigsaf 0 100 epsl 0.07
  alpha 0.2 ymrt 5e4 rho 6.5e-9 ;
lsdymats 10 31 pr 0.49 c100 1 c200 2 c300 3 c400 4 c110 5 c210 6 c010 7 c020 8
  exct 0 mxst 1 mnst -1 spgg 50 spwd 10 sptk 2 ldgl 1 rho 1.1e-9 ;
lsdymats 11 31 pr 0.49 c100 1 exct 1 rho 1.1e-9 ;
lsdymats 12 32 e 7e4 pr 0.2 sigy 50 etan 1 psf 0.01 pe 3 ppr 0.45 psigy 5 petan 0.1
  imt 1 0 1 0 1 0 1 0 2 ; rho 2.5e-9 ;
lsdymats 13 32 e 7e4 pr 0.2 rho 2.5e-9 ;
lsdymats 14 26 e 7e4 aopt 3 vx 1 vy 0 vz 0 dx 0 dy 1 dz 0 tsf 0.5 ssf 0.6 rho 1e-10 ;
lsdymats 15 27 a 0.5 b 0 pr 0.49 sgl 10 m1 rho 1.2e-9 ;
lsdymats 16 27 a 0.5 pr 0.49 sgl 10 sw 5 st 1 lcid 1 m2 rho 1.2e-9 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 2 ;
mate 9
endpart
merge
write
end
