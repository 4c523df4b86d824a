c The soil, foam, concrete, cap and honeycomb models of LS-DYNA; the
c crushing-option refusal of type 5 has no leading blank, and is counted as
c the error that ends the file
lsdyna keyword
lsdymats 1 5 g 1e3 ku 2e3 a0 0 a1 0 a2 0.3 pc -1 vcr 1 vs 0 -0.1 -0.2 ; ps 0 10 20 ; ;
lsdymats 2 14 g 1e3 ku 2e3 vs 0 -0.1 ; ps 0 10 20 ; vcr 0 ;
lsdymats 3 16 g 1.5e4 sigy 4 a0 3 a1 0.3 a2 0.01 b1 1 a0f 1 a1f 0.2 r 10 emr 2e5 prr 0.3
  sigma0 400 tm 10 lc 1 lcr 2 eps 0 0.1 ; es 20 30 ; ps 1 ; opt 2 ;
lsdymats 4 25 k 1e4 g 5e3 alpha 0.1 theta 0.2 gamma 0.3 beta 0.4 r 5 d 1e-3 w 0.1 x0 10
  cbar 0 n 0 nplot 1 ltype 1 ivec 0 t -1 ;
lsdymats 5 26 e 7e4 pr 0.3 sigy 300 crv 0.2 mu 0.05 bulk 1 sigaa 1 sigbb 2 ssrv 3 sigab 4
  sre 5 ea 10 eb 11 ec 12 gab 13 gbc 14 gca 15 aopt 2 xp 0 yp 0 zp 0 d1 1 d2 0 d3 0
  tsf 0.8 ssf 0.9 ;
lsdymats 6 5 vcr 2 ;
