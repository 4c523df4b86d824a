c The concrete damage, foam, viscoelastic and rubber models in the keyword
c deck, and the tensor pore collapse equation of state: each model's cards
c from the values typed (the viscoelastic terms one a card after a blank card
c or the fit card, the orthotropic axes by option, the rubbers' specimen or
c coefficient cards and their terms, the Ogden keyword); the typed EOS curves
c as curve tables numbered after the model's load curves, a curve given by
c number named by it, a curve without points warned of
lsdyna keyword
mof foam.k
lcd 1 0 0 0.1 1e6 ;
lcd 2 0 0 0.2 2e6 ;
lsdymats 1 72 rho 2400 pr 0.19 ft 3.5 a0 1.2 a1 0.45 a2 0.002 b1 1.6 omega 0.5 a1f 0.44 sl 100
  nout 2 edrop 1 rsize 0.039 ucf 145 lcrate 2 locwid 2.5 npts 13 l01 0 l02 8.6e-6 l13 1e10
  b3 1.15 a0y 0.6 a1y 0.9 n01 0 n02 0.85 n13 0.5 b2 1.35 a2f 0.0035 a2y 0.01 ;
lsdymats 2 75 rho 30 e 1e6 ld1 1 ld2 2 visc 0.05 pcut 1e3 vpcut 1 tcut 10 vtcut 0.5 lcrate 1 pcoef 0.1 ;
lsdymats 3 83 rho 50 e 1e6 ed 1e5 tc 1e4 fail 1 damp 0.05 tbid 1 bvflag 1 sflag 1 rflag 0 tflag 1
  pvid 2 sraf 1 d0 1 n0 2 n1 3 n2 4 n3 5 c0 6 c1 7 c2 8 c3 9 c4 10 c5 11 aij 12 sij 13
  ratemin 0.01 ratemax 1000 ;
lsdymats 4 76 rho 1100 k 2e9 pcf ef 1 g1 1e6 beta1 10 g2 5e5 beta2 100 k1 2e6 betak1 5 ;
lsdymats 5 76 rho 1100 k 2e9 lcid2 1 nt 6 bstart 0.01 tramp 0.1 ;
lsdymats 6 86 rho 1500 ea 1e10 eb 5e9 ec 5e9 vf 0.4 k 3e9 g0 1e9 ginf 5e8 b 0.2 prba 0.3 prca 0.3
  prcb 0.25 gab 2e9 gbc 1.5e9 gca 2e9 aopt 3 beta 30 vx 0 vy 0 vz 1 ;
lsdymats 7 86 rho 1500 ea 1e10 eb 5e9 ec 5e9 k 3e9 g0 1e9 aopt 2 ax 1 ay 0 az 0 dx 0 dy 1 dz 0 ;
lsdymats 8 86 rho 1500 ea 1e10 eb 5e9 ec 5e9 k 3e9 g0 1e9 aopt 1 xp 1 yp 2 zp 3 ;
lsdymats 9 77 rho 1200 pr 0.495 n 2 g 1e6 sigf 10 sgl 0.1 sw 0.01 st 0.002 lcid1 1 data 1
  tramp 0.01 bstart 0.5 g1 1e5 beta1 10 g2 5e4 beta2 100 ;
lsdymats 10 77 rho 1200 pr 0.499 formf 1 lcid2 2 mu1 1e6 mu2 2e5 mu3 3e4 mu4 4e3 mu5 500 mu6 60
  mu7 7 mu8 0.8 alpha1 2 alpha2 -2 alpha3 3 alpha4 -3 alpha5 4 alpha6 -4 alpha7 5 alpha8 -5 ;
lsdymats 11 77 rho 1200 pr 0.499 c10 1e6 c01 2e5 c20 3e4 g3 300 beta3 3 ;
lsdymats 12 87 rho 20 pr 0 n 2 sgl 0.1 sw 0.02 st 0.01 lcid 1 p0 1e5 phi 0.1 ivs 0.02 g 1e4 b 1 ;
lsdymats 13 87 rho 20 c10 1e5 c01 2e4 c11 300 c20 40 c02 5 p0 1e5 phi 0.05 ivs 0.01 g 1e4 b 2 ;
lsdymats 14 9 rho 1800 ;
lsdyeos 14 11 virgin 0 0 0.1 1e6 0.2 3e6 ; crushed 0 0 0.05 2e6 0.1 5e6 0.2 1e7 ;
  mu1 0.05 mu2 0.2 e0 0 mu0 0.01 ;
lsdymats 15 9 rho 1800 ;
lsdyeos 15 11 lcvir 2 crushed ; mu1 0.05 mu2 0.2 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 1
endpart
block 1 2;1 2;1 2;0 1;0 1;2 3
mate 2
endpart
block 1 2;1 2;1 2;0 1;0 1;4 5
mate 3
endpart
block 1 2;1 2;1 2;0 1;0 1;6 7
mate 4
endpart
block 1 2;1 2;1 2;0 1;0 1;8 9
mate 5
endpart
block 1 2;1 2;1 2;0 1;0 1;10 11
mate 6
endpart
block 1 2;1 2;1 2;0 1;0 1;12 13
mate 7
endpart
block 1 2;1 2;1 2;0 1;0 1;14 15
mate 8
endpart
block 1 2;1 2;1 2;0 1;0 1;16 17
mate 9
endpart
block 1 2;1 2;1 2;0 1;0 1;18 19
mate 10
endpart
block 1 2;1 2;1 2;0 1;0 1;20 21
mate 11
endpart
block 1 2;1 2;1 2;0 1;0 1;22 23
mate 12
endpart
block 1 2;1 2;1 2;0 1;0 1;24 25
mate 13
endpart
block 1 2;1 2;1 2;0 1;0 1;26 27
mate 14
endpart
block 1 2;1 2;1 2;0 1;0 1;28 29
mate 15
endpart
merge
write
end
