c The DYNA3D materials of types 0 to 9 with their values and the common
c keywords; "head" takes the next line as the title, "mhead" columns 7 to
c 80 of its own line (the next words on the next line); material 401 has no title line, which is warned of; a
c hardening parameter above 1 is refused and ends the file
dyna3d
dynamats 1 0 15 p31 1.0 p41 7.5 p88 2 ;
dynamats 2 1 e 2.0e11 pr 0.3 rho 7800 head
Structural steel, grade S355
;
dynamats 3 2 ea 1 eb 2 ec 3 prba 0.1 prca 0.2 prcb 0.3 gab 4 gbc 5 gca 6 aopt 2
  xp 0 yp 0 zp 0 a1 1 a2 0 a3 0 d1 0 d2 1 d3 0 beta 30 shell shth 0.5 tsti 3 ;
dynamats 4 3 e 2e5 pr 0.3 sigy 250 etan 1000 beta 1 ;
dynamats 5 4 temp 20 400 ; e 2e5 1.5e5 ; pr 0.3 0.32 ; alpha 1e-5 1.2e-5 ;
  sigy 250 120 ; etan 1000 500 ; ;
dynamats 6 5 g 1 ku 2 a0 3 a1 4 a2 5 pc -1 ul 0 vs 0 0.1 0.2 ; ps 0 10 30 ; ;
dynamats 7 6 k 10 go 2 gi 1 beta 0.5 mflag 0 mhead Viscous Rubber
;
dynamats 8 7 g 9 beam elfom truss carea 2 iss 3 itt 4 irr 5 sarea 6 ;
dynamats 9 8 d 8000 pcj 3e10 bqt 1 bqq 1.5 bql 0.06 hgqt 2 hgq 0.1 ;
dynamats 10 9 pc -10 mu 1e-3 tshell ltmx grav ;
dynamats 401 1 e 1 titl
title past the table
;
dynamats 11 3 beta 0.5 beta 1.5 ;
