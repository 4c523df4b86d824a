c Bars with no orientation along the edges of a brick whose corner (2, 1,
c 1) is moved to (1, 0.2, 0.3): each CBAR gets a vector normal to its own
c axis, the one along i too, which runs along no axis (each bar warned
c of as having no orientation).
nastran
mof bars.bdf
nastmats 7 1 e 2e11 nu 0.3 rho 7800 psolid ;
bsd 1 bna5 area 1 iyy 1 izz 2 ixx 3 ; ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
mate 7
pb 2 1 1 2 1 1 xyz 1 0.2 0.3
ibm 1 1 1 2 1 1 1 1 7 none 1
jbm 1 1 1 1 2 1 1 1 7 none 1
kbm 1 1 1 1 1 2 1 1 7 none 1
endpart
merge
write
end
