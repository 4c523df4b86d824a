c Joint nodes, point masses, spot welds and rigid elements given at the
c merge prompt on a block of 2 x 2 x 2 bricks: "jt" puts merged node 17 in
c a slot and makes a new node at (0, 2, 5) constrained in rz, which the
c deck writes as node 28 (no joint is defined, so each "jt" warns); "pminfo" lists both point-mass tables;
c a spot-weld definition with its flags; three welds, the first given its
c nodes again, a node used twice warned of; two rigid elements; a
c generated spot weld of material 2 on a new node between material 1 and
c itself after the deck, shown by the condition display. A weld number 0 ends the run.
lsdyna keyword
mof joints.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
jtinfo
pminfo
jt 3 2 n 17 ;
jt 1 1 cy 2 90 5 1 rz ;
pm 5 3.0 ;
npm 2 1 1 3 0.5 dx ;
pminfo
spwd 2 dx rz sn 100 ;
spw 1 node 1 node 2 spwd 2 ;
spw 3 ann 12 node 27 ;
spw 1 node 3 node 4 node 27 ;
spotinfo 1
spotinfo 2
spotinfo 3
rbe 5 rrod node 10 mdx mdy ; node 11 mdz ;
rbe 6 rbe3 node 1 mdx ; node 2 mdx ; 0.5 node 3 ; ;
write
spwf rt 1 1 2.5 2 mat 1 mat 1
co spwf 1
spotinfo 0
end
