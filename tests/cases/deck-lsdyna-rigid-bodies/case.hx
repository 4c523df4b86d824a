c Two rigid materials written to the LS-DYNA keyword deck: five prescribed
c motions on the first (one about a vector), inertia with three motions on
c the second, which makes its part an inertia part
lsdyna keyword
mof rigid.k
lcd 1 0 0 1 1 ;
lcd 2 0 0 1 2 ;
lsdymats 1 20 e 2e5 pr 0.3 rho 7.8e-9 bpm dof 3 vad 2 lcid 1 sf -1.5 birth 0 death 1 ;
  rbv 1 1 0 0 1 rbd 2 1 1 0 0 bpm dof 7 lcid 2 ; bpm dof 4 lcid 1 v 0 1 0 ; ;
lsdymats 2 20 e 2e5 pr 0.3 rho 7.8e-9 rbv 1 1 1 0 0 rbv 2 1 0 1 0 rbd 1 1 0 0 1
  xc 0 yc 0 zc 2.5 tm 12.5 ircs 0 ixx 1 iyy 2 izz 3 vtx 1 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 1
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 2 3 ;
mate 2
endpart
merge
write
end
