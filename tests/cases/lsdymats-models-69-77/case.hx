c The LS-DYNA models 69 to 77: the side impact dummy damper with its
c damping load curve and orifice lists, the hydraulic/gas damper, the cable
c (element formulation 6 at ";"), the concrete damage model with its two
c numbered series, the low density viscoelastic foam and the general
c viscoelastic model with their terms, the Bilkhu/Dubois foam, the Ogden
c rubber with its terms capped at six and a material above 400 without a
c title line; an invalid damping option ends the file
lsdyna keyword
lsdymats 1 69 st 10 cd 2 cr 0.5 ch 3 ck 1 12 cc 0.6 ckk 7 cds 1 2 3 4 5 ;
  crs 0.1 0.2 ; rhof 1e-9 c1 11 c2 12 ldfd 4 lddd 5 d0 0.25 c3 13 sf 1.5
  lvdc 0.8 ;
lsdymats 2 70 c0 100 cn 1.4 p0 0.2 pa 0.1 ap 30 kh 2 ldn 6 fr 0.5 sclf 2
  clr 1 ;
lsdymats 3 71 e 2e5 ldn 7 f0 50 ;
lsdymats 4 72 pr 0.2 ft 3 a0 10 a1 0.4 a2 0.001 b1 1.6 omega 0.5 a1f 0.44
  lcrate 8 npts 13 l01 0 l13 1e3 b3 1.15 a0y 6 a1y 0.6 n01 0 n13 0.5 b2 1.35
  a2f 0.002 a2y 0.005 ;
lsdymats 5 73 e 1e3 lcid 9 tc 1e10 hu 1 beta 0.1 damp 0.05 shape 2 fail 1
  bvflag 1 kcon 20 lcid2 10 bstart 0.01 tramp 0.5 nt 2 g1 3 beta1 0.2 g4 1
  beta4 0.4 ;
lsdymats 6 75 e 5e3 ld1 11 ld2 12 visc 0.1 pcut 1 vpcut 2 tcut 3 vtcut 4
  lcrate 13 pcoef 0.05 ;
lsdymats 7 76 k 1e4 pcf ef 1 g1 100 beta1 0.1 g2 50 beta2 0.2 lcid2 14
  bstart 0.01 tramp 2 lcidk 15 ntk 1 bstartk 0.02 trampk 3 k3 30 betak3 0.3 ;
lsdymats 8 77 pr 0.49 n 2 formf 2.7 g 1e3 sigf 5 sgl 25 sw 10 st 2 lcid1 16
  data 1 lcid2 17 tramp 0.1 c10 0.5 c01 0.2 mu3 7 alpha1 2 alpha8 -2 nv 8
  g1 10 beta1 0.01 bstart 0.001 ;
lsdymats 9 77 nv 8 g2 20 beta2 0.02 ;
lsdymats 401 71 e 3e5 ;
lsdymats 10 69 st 4 ck 0 40 ck 2
