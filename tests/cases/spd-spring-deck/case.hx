c Springs, dampers and spot welds of a 2 x 2 x 2 block through a merge and
c a deletion, written to the LS-DYNA keyword deck. Property 1 is a linear
c elastic spring, 2 a spring and damper (a part for its spring and one for
c its dashpot). The part gives two elements by their ends: the first of
c property 2 from (0,0,0) with scale 1.5 and an x orientation, the second
c of property 1 from (2,0,0) with scale 2; each takes the nearest second
c end of its property, and the elements are written property by property,
c each with its own scale and orientation. At the merge prompt a spring of
c property 1 joins nodes 2 and 27, and spot weld 1 gets its nodes again
c after weld 2 was given, one more than before. Deleting the corner brick
c at (0,0,0) keeps node 1, which the element from (0,0,0) uses; giving weld 1 its
c nodes again warns of each node it had.
lsdyna keyword
mof spd.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
spd 1 le 250
spd 2 dhpt 100 5
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
spdp 1 1 1 1 1 1 2 m 1.5 orop 1 xco 1 ;
spdp 3 1 1 3 1 1 1 m 2.0 dx ;
spdp 3 3 3 3 3 3 2 s ;
spdp 1 3 1 1 3 1 1 s ;
endpart
merge
spring 1 n1 2 n2 27 sddn 1 ;
spwd 1 sn 100 ;
spw 1 spwd 1 node 3 node 25 ;
spw 2 node 5 node 23 ;
spw 1 spwd 1 node 3 node 21 node 25 ;
spotinfo 1
spotinfo 2
delem lb 1 ;
write
end
