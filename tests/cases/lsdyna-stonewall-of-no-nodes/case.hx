c Two stone walls in the LS-DYNA keyword deck: wall 1 under the face
c x = 0, its four nodes put on it by "sw", and wall 2 over the face x = 1,
c which no node is put on. A *RIGIDWALL_PLANAR of no node set would take
c every node of the model (NSID 0): wall 1 is written on its node set,
c wall 2 is left out and the run says so (the build before wrote its
c heading alone and named it nowhere).
lsdyna keyword
mof walls.k
lsdymats 1 1 struct e 2.0567891e11 pr 0.3 rho 7812.345 ;
plane 1 0 0 0 1 0 0 0.001 ston ;
plane 2 1 0 0 -1 0 0 0.001 ston ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
sw 1 1 1 1 2 2 1
endpart
merge
write
end
