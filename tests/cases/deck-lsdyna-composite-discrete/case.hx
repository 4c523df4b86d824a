c The composite, foam, viscous and discrete beam models in the keyword
c deck: the composite damage models with their material axes, the
c composite failure model on bricks, shells and thick shells (its keyword
c and cards from the elements, shell options on thick shells warned of),
c the foams with the viscoelastic terms, the viscous and rate-dependent
c models with a load curve given by its number, the discrete beams on beam
c elements and the damper with its orifices; the curves not defined (4, 5,
c 6 and 12) are warned of, the value of a load curve word is not
lsys 2 mx 1 ;
lsdyna keyword
mof comp.k
lcd 7 0 0 1 250 ;
lsdymats 1 54 rho 1.6e-9 ex 1.4e5 ey 9e3 ez 9e3 vba 0.02 vca 0.02 vcb 0.4 gab 5e3 gbc 3e3
  gca 5e3 aopt 2 xp 1 yp 0 zp 0 dx 0 dy 1 dz 0 dfailm 0.1 dfails 0.2 tfail 1e-9 ns 0.5
  soft 0.9 frbt 0.5 ycfac 2 dfailt 0.02 dfailc -0.02 efs 0.3 xc 1200 xt 2000 yc 200 yt 50
  sc 80 bt 0.5 ;
lsdymats 2 55 rho 1.6e-9 ex 1.4e5 ey 9e3 ez 9e3 aopt 3 mangle 30 xp 0 yp 1 zp 0 ;
lsdymats 3 59 rho 1.6e-9 ea 1.4e5 eb 9e3 ec 9e3 kf 2e4 vba 0.02 vca 0.02 vcb 0.4 gab 5e3
  gbc 3e3 gca 5e3 aopt 4 mopt 1 xp 0 yp 0 zp 1 p1 1 p2 2 p3 3 sba 10 sca 20 scb 30
  xc 1200 yc 200 zc 210 xt 2000 yt 50 zt 60 ;
lsdymats 4 59 shel rho 1.6e-9 ea 1.4e5 eb 9e3 ec 9e3 kf 2e4 aopt 1 xp 1 yp 0 zp 0
  tsize 1e-9 alp 0.1 soft 0.9 fbrt 0.5 sr 0.4 sf 0.6 xcs 1200 xts 2000 ycs 200 yts 50
  sc 80 ;
lsdymats 5 59 tshe rho 1.6e-9 ea 1.4e5 shll aopt 0 ;
lsdymats 6 57 rho 1e-10 e 10 ldns 7 tcut 1e3 hunl 0.5 beta 0.5 vc 0.1 sf 2 fopt 1 kflg 0
  oe 2 obeta 0.2 sc 0.3 ;
lsdymats 7 62 rho 1e-10 e1 1 n1 2 v2 3 e2 4 n2 5 pr 0.2 ;
lsdymats 8 63 rho 1e-10 e 10 pr 0.1 ldyv 7 tcut 2 visc 0.3 ;
lsdymats 9 73 rho 1e-10 e 1e3 lcid 7 tc 1e10 hu 1 beta 0.1 damp 0.05 shape 2 fail 1
  bvflag 1 kcon 20 bstart 0.01 tramp 0.5 nt 2 g1 3 beta1 0.2 g4 1 beta4 0.4 ;
lsdymats 10 60 rho 7.8e-9 e 2e5 visc 0.1 ca 1 cb 2 cc 3 ldft 7 prs 0.3 0.31 0.32 ;
  ts 20 100 ; viscs 1 2 ; es 2e5 1.9e5 ; ctes 1e-5 1.1e-5 ; ;
lsdymats 11 61 rho 1e-9 k 1e3 g0 50 ginf 10 mdec 0.5 form 1 sopt 2 ;
lsdymats 12 64 rho 7.8e-9 me 2e5 pr 0.3 mk 1 7 sm 0 0.2 sn 0 350 is 0.01 feps0 2 vp ;
lsdymats 13 65 rho 7.8e-9 cg 80 ceps0 1 cn 0.5 tr 293 pc -1e3 sp 3 fs 0.8 c1 1 c6 6
  b1 11 b3 13 g1 21 g4 24 vp ;
lsdymats 14 66 beam elfom dis1 cablcid 2 rho 7.8e-9 tsr 1 tss 2 tst 3 rsr 4 rss 5 rst 6 tvr 7
  tvs 8 tvt 9 rvr 10 rvs 11 rvt 12 ;
lsdymats 15 67 beam elfom dis1 cablcid 2 rho 7.8e-9 ldrr 7 ldmtt 7 ldvrr 7 ;
lsdymats 16 68 beam elfom dis1 cablcid 2 rho 7.8e-9 tsr 1 rvt 2 ldyr 7 ldmt 7 fr 5 mt 6 ur 7 tr 8
  ts 9 tt 10 ;
lsdymats 17 69 beam elfom dis1 cablcid 2 rho 7.8e-9 st 10 cd 2 cr 0.5 ch 3 ck 1 12 cc 0.6 ckk 7
  cds 1 2 3 ; crs 0.1 0.2 0.3 ; rhof 1e-9 c1 11 c2 12 ldfd 4 lddd 5 d0 0.25 c3 13
  lvdc 0.8 ;
lsdymats 18 70 beam elfom dis1 cablcid 2 rho 7.8e-9 c0 100 cn 1.4 p0 0.2 pa 0.1 ap 30 kh 2 ldn 6
  fr 0.5 sclf 2 clr 1 ;
lsdymats 19 71 beam elfom dis1 cablcid 2 rho 7.8e-9 e 2e5 ldn 7 f0 50 ;
lsdymats 20 69 beam elfom dis1 cablcid 2 rho 7.8e-9 st 4 ck 0 0.5 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 3
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 2 3 4 ; 0 1 2 ; 0
mate 4
endpart
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 4 5 ;
ibm 1 1 1 2 1 1 1 1 17 none csarea 0.01 1
ibm 2 1 1 3 1 1 1 1 19 none csarea 0.01 2
endpart
merge
write
end
