c The body loads, integration rules and constraints of the NIKE3D and
c LS-NIKE3D decks: a base acceleration in z of curve 1 and an angular
c velocity about x ("nikeopts" grav and xvel), a user-defined beam rule and
c a shell rule, a constrained node pair of shared x and z ("jd" 1 and its
c "jt" nodes 1 and 27), and a spherical joint of nodes 3 and 25, which
c the LS-NIKE3D deck alone writes among its rigid body joint cards; the
c counts on the control cards those of the cards. The NE/NASTRAN deck of
c the same mesh for the column readers' check.
nike3d
mof bl.n
lcd 1 0 0 1 1 ;
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
nikemats 2 1 shell e 2.1e11 pr 0.3 rho 7800 thick 0.01 ;
nikemats 3 1 beam e 2.1e11 pr 0.3 rho 7800 ;
nikeopts grav 0 0 -9.81 1 xvel 10 1 ;
bind 1 1.0 0 0 1 0.5 0.5 1 ;
sind 2 y 5
jd 1 dx dz ry ;
jd 2 sj pnlt 2.5 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
jt 1 1 n 1 1 1 ;
jt 1 2 n 3 3 3 ;
endpart
merge
jt 2 1 n 3 ;
jt 2 2 n 25 ;
write
lsnike3d
mof bl.ls
write
ne/nastran
mof bl.bdf
write
end
