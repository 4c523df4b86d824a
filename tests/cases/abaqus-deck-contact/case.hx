c Two blocks of 2 x 1 x 1 bricks, the second on top of the first, written
c as an ABAQUS deck with contact pairs. Interface 1, surface to surface:
c the lower block's top faces the slave surface CPRS0001, the upper
c block's bottom faces the master surface CPRM0001 (S1 after the brick
c offset of 1000), the pair without an adjust set ("ADJUST=0.0"), its
c interaction with a pad thickness and an out-of-plane thickness, and the
c standard controls with the master and slave names and the stabilisation
c spelt STABILIZE, its data line of the damping coefficient alone.
c Interface 2, node to surface of the explicit form: its slave side four
c of the lower block's top nodes given at the merge prompt (the node
c surface CPRN0002), the pair without a type and without controls.
c Interface 3, node to surface with a stabilisation answered "none": the
c card carries no STABILIZE and no data line (only the penetration
c tolerance), its node surface without nodes. A type-5 interface
c (discrete nodes impacting a surface) is written as 202 without any of
c the contact options, its option words never given.
abaqus
mof contact.inp
offset bricks 1000 ;
abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
sid 1 sts pad 0.01 outpla 2 stablize 0.05 apt 0.001 ; ;
sid 2 ntse ; ;
sid 3 nts stablize none apt 0.002 ; ;
sid 4 dni ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
si 1 1 2 3 2 2 1 s ;
endpart
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 1 2
si 1 1 1 3 2 1 1 m ;
si 1 1 1 3 2 1 2 m ;
si 1 1 1 3 2 1 3 m ;
si 1 1 1 3 2 1 4 m ;
endpart
merge
si n 2 2 s
si n 6 2 s
si n 10 2 s
si n 12 2 s
write
end
