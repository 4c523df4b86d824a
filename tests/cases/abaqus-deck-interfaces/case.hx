c Three blocks of 2 x 1 x 1 bricks in a row along x, written as an ABAQUS
c deck with interface elements: interface 1 joins the coincident faces at
c x = 2 (its master side the second block's) with a friction coefficient
c and a shear stress limit: "*FRICTION" with a blank field between them and
c a trailing comma; the halves stay master first. Interface 2 joins the
c second block's face at x = 4 (slave) to the third block's at x = 4.1
c (master) with two coefficients: "*FRICTION,ANISOTROPIC"; the slave face
c lies behind the master face's normal, so the element lists the slave
c corners first. Interface 3 has no master side and is passed over with
c its warning; interface 4, a sliding interface of another kind, without
c one. Interface 5 has one master face and two slave faces far from it:
c the warning names both counts, master first, and both slave faces take
c that master face. The INTER4 elements are numbered on after the six
c bricks, in a set IF and the interface number in five digits, their nodes
c from 101.
abaqus
mof iface.inp
offset nodes 100 ;
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sid 1 inter fric 0.3 essl 5 ;
sid 2 inter fric 0.1 fric2 0.2 ;
sid 3 inter ;
sid 4 sl ;
sid 5 inter ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
si 3 1 1 3 2 2 1 s ;
si 1 1 2 3 2 2 5 s ;
endpart
block 1 2 3; 1 2; 1 2; 2 3 4; 0 1; 0 1
si 1 1 1 1 2 2 1 m ;
si 3 1 1 3 2 2 2 s ;
si 1 1 1 1 2 2 3 s ;
endpart
block 1 2 3; 1 2; 1 2; 4.1 5.1 6.1; 0 1; 0 1
si 1 1 1 1 2 2 2 m ;
si 3 1 1 3 2 2 4 s ;
si 1 1 2 2 2 2 5 m ;
endpart
merge
write
end
