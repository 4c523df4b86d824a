c Interfaces whose two sides lie in one part. Interface 1 ties the face
c i = 3 to the face i = 1 one length further along x: the node moved by "pa"
c on the first face takes its partner on the second along (node 22 at
c x = 2, y = 1.3, z = 0.8). Interface 7 ties two single nodes of a second
c part: the node (2, 2, 2) follows the moved node (1, 1, 1) to 6.1, 1.2, 1.3.
c Interface 8 of a third part has a normal offset of 0.5 on its first side
c (i = 1, towards +x): the build runs twice, and the second side's face
c takes the first face's image moved along the normal, at x = 2.5.
lsdyna keyword
mof pair.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
bb 1 1 1 1 3 3 1 ;
bb 3 1 1 3 3 3 1 v -2 0 0 ;
pa 1 2 2 yz 1.3 0.8
endpart
block 1 2;1 2;1 2;5 6;0 1;0 1
bb 1 1 1 1 1 1 7 ;
bb 2 2 2 2 2 2 7 v -1 -1 -1 ;
pa 1 1 1 xyz 5.1 0.2 0.3
endpart
block 1 2 3;1 2 3;1 2 3;0 1 2;10 11 12;0 1 2
bb 1 1 1 1 3 3 8 normal 0.5 ;
bb 3 1 1 3 3 3 8 v -2 0 0 ;
endpart
merge
stp 0.001
write
end
