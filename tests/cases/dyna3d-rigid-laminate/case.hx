c The rigid material with prescribed motions and the laminate with its
c property tables and angles; a seventh motion is refused and ends the file
dyna3d
dynamats 1 20 e 2e11 pr 0.3 rho 7800 rbv 1 1 0 0 -1 bpm dof 3 lcid 2 sf 1.5 v 1 0 0 ; ;
dynamats 2 23 ea 1e9 2e9 ; eb 1e9 2e9 ; ec 1e9 2e9 ; vba 0.3 0.3 ; t 20 200 ; aopt 2 a1 1 d2 1
  beta 0 90 0 ; ;
dynamats 3 20 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1 rbv 1 1 0 0 1
  rbv 1 1 0 0 1 rbv 1 1 0 0 1 ;
