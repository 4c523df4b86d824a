c Cohesive zones of shells written to the LS-DYNA keyword deck: in the
c first flat block every edge of its four shells is marked with material 2,
c in the second only the line across its middle. Around a node of a marked
c edge the faces joined by edges that no cohesive shell cuts keep one node:
c the first group the node itself, each other group a copy of it (written
c after the mesh's nodes), so the two shells on one side of the line stay
c joined; and each marked edge two faces share becomes a material 2
c shell between their copies, numbered after the shells under a
c "*ELEMENT_SHELL" of its own: four in the first block, two in the second
lsdyna keyword
mof coh.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 1.0e9 pr 0.3 rho 1000 ;
block 1 2 3 ; 1 2 3 ; 1 ; 0 0.5 1 ; 0 0.5 1 ; 0 ;
chz 1 1 1 3 3 1 2
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 5 5.5 6 ; 0 0.5 1 ; 0 ;
chz 1 2 1 3 2 1 2
endpart
merge
write
end
