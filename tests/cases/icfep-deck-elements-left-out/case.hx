c The ICFEP deck takes 20-node bricks and 8-node shells (in the plane,
c 8-node shells and 3-node beams): the 3-node beams of the part's beam
c line and the 2-node beams of the merge phase's beam command are left
c out of this one, and the run says how many.
icfep
mof out
block 1 3;1 2;1 2;0 2;0 1;0 1
ibm 1 1 1 2 1 1 1 1 2 none 5
endpart
merge
bm n1 1 n2 2 nbms 2 mate 3 ;
write
end
