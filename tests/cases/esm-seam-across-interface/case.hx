c The model of the case relax-seam-across-interface smoothed by "esm"
c (alpha, beta 0): the node where the seam across the interface ends moves
c too, with its copy (it stayed, with a warning).
lsdyna keyword
mof helix.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2;1 2 3 4 5;1 2 3 5;0 1;0 1 2 3 4;0 1 2 4
pa 1 1 1 xyz 1 0 0
pa 1 1 2 xyz 1 0 1
pa 1 1 3 xyz 1 0 2
pa 1 1 4 xyz 1 0 4
pa 1 2 1 xyz 0 1 0.5
pa 1 2 2 xyz 0 1 1.5
pa 1 2 3 xyz 0 1 2.8
pa 1 2 4 xyz 0 1 4.5
pa 1 3 1 xyz -1 0 1
pa 1 3 2 xyz -1 0 2
pa 1 3 3 xyz -1 0 3
pa 1 3 4 xyz -1 0 5
pa 1 4 1 xyz 0 -1 1.5
pa 1 4 2 xyz 0 -1 2.5
pa 1 4 3 xyz 0 -1 3.5
pa 1 4 4 xyz 0 -1 5.5
pa 1 5 1 xyz 1 0 2
pa 1 5 2 xyz 1 0 3
pa 1 5 3 xyz 1 0 4
pa 1 5 4 xyz 1 0 6
pa 2 1 1 xyz 2 0 0
pa 2 1 2 xyz 2 0 1
pa 2 1 3 xyz 2 0 2
pa 2 1 4 xyz 2 0 4
pa 2 2 1 xyz 0 2 0.5
pa 2 2 2 xyz 0 2 1.5
pa 2 2 3 xyz 0 2 2.8
pa 2 2 4 xyz 0 2 4.5
pa 2 3 1 xyz -2 0 1
pa 2 3 2 xyz -2 0 2
pa 2 3 3 xyz -2 0 3
pa 2 3 4 xyz -2 0 5
pa 2 4 1 xyz 0 -2 1.5
pa 2 4 2 xyz 0 -2 2.5
pa 2 4 3 xyz 0 -2 3.5
pa 2 4 4 xyz 0 -2 5.5
pa 2 5 1 xyz 2 0 2
pa 2 5 2 xyz 2 0 3
pa 2 5 3 xyz 2 0 4
pa 2 5 4 xyz 2 0 6
bb 1 1 3 2 1 4 1 ;
bb 1 5 1 2 5 3 1 ;
esm 2 1 3 2 3 4 & 2 3 1 2 5 2 & 2 3 2 2 5 3 20 0 1 0 0
endpart
merge
stp 0.001
write
end
