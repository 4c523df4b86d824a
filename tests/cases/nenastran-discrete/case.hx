c The point masses, springs and rigid elements of an NE/NASTRAN deck (node
c offset 1000) after the brick: CMASS2 cards of each mass, one per freedom,
c the mass on the translations and the inertias given on the rotations,
c none where none was given (the mass at a node fixed in z takes z too,
c its mass the model's; the one excluding the rotation about x leaves that
c out), a mass of 0 writes
c nothing; PELAS cards of the
c definitions numbered from 1 (linear elastic, dashpot, and the damping of
c "lv" alone), CELAS1 cards of the part springs (three freedoms on each
c end give three cards, x coupled with z one card) and of the numbered
c springs (one to a mass point, whose end is the point's node; one whose
c definition does not exist, warned of and written all the same). The rigid
c elements numbered from 1 on their own: an RBE2 of seven dependent nodes
c (five on its first line), an RROD to the node nearest a point (both ends
c with freedoms: a warning and the second field blank), an RBAR and an
c RBE3 of one group of three nodes.
ne/nastran
mof disc.bdf
offset nodes 1000 ;
spd 1 le 250
spd 2 dhpt 100 5
spd 3 lv 0.5
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
b 1 1 2 1 1 2 dz 1 ;
spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;
spdp 2 2 1 2 2 1 1 s dx dy dz ;
spdp 2 1 1 2 1 1 2 m 1 dx ;
spdp 2 1 2 2 1 2 2 s dz ;
endpart
merge
npm 1 2 0 0 5.0 ;
pm 2 2.5 ;
pm 3 2.5 ixx 1.2345678 iyy 2.3456789e-3 izz 3.4567891 mrx ;
pm 4 0 ;
spring 1 n1 1 n2 8 dx1 dx2 dy1 dy2 dz1 dz2 sddn 1 ;
spring 2 n1 2 pm2 1 dx1 dx2 sddn 2 ;
spring 3 n1 3 n2 4 dy1 dy2 sddn 9 ;
rbe 1 rbe2 node 1 mdx mdy ; node 2 node 3 node 4 node 5 node 6 node 7 node 8 ;
rbe 2 rrod node 5 mdx ; rt 1.1 1 1 mdy ;
rbe 3 rbar node 1 mdx ndy ; node 2 mdz nrx ;
rbe 4 rbe3 node 1 mdx ; node 2 mdx ; 0.5 node 3 node 4 node 5 ; ;
write
lsdyna keyword
mof disc.k
write
end
