c The NIKE3D directional, melt and laminate types, one material of each:
c an orthotropic shell (set back to a brick, with its warnings), a thermal
c orthotropic material, the compliance matrix of the general anisotropic
c type and the stiffness triangle of the foundation spring, a beam of the
c transversely isotropic hyperelastic type (set back to a brick), a melt
c with a load curve and a Gurson parameter of one record word (a warning),
c a laminate given as a beam (set back to a shell) with its tables and two
c angle lists; then a melt whose flow strength model is out of range,
c which ends the file
nike3d
nikemats 1 2 shell ea 2e11 eb 1e10 ec 1e10 prba 0.3 gab 5e9 aopt 2 a1 1 a2 0 a3 0 d1 0 d2 1 d3 0 ;
nikemats 2 7 ea 2e11 eb 1e10 alpa 1e-5 alpb 2e-5 xp 1 yp 2 zp 3 ;
nikemats 3 13 matrix 1 0 0 0 0 0 1 0 0 0 0 1 0 0 0 2 0 0 2 0 2 alpha1 1e-5 aopt 1 xp 0 yp 0 zp 1 ;
nikemats 4 17 matrix 1e6 0 0 0 0 0 1e6 0 0 0 0 1e6 0 0 0 1e3 0 0 1e3 0 1e3 ;
nikemats 5 18 beam c1 1e3 c2 2e2 k 1e6 isf 4 aopt 0 nodes 1 2 3 altol 0.01 ;
nikemats 6 16 lcyt 1 fsm 3 vgm 2 lsm 5 bulk 1e9 lcist 4 lctpt 5 g1 1.5 cemf 2 ;
nikemats 7 23 beam ea 1e11 1.1e11 ; t 20 200 ; gab 4e9 ; aopt 0 beta 0 90 ; beta 0 45 90 ; ;
nikemats 8 16 vgm 2 fsm 4 ;
