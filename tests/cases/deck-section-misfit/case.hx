c Elements whose material's section does not fit them: the shells of a
c plate of 2 x 2 of a solid material (a *SECTION_SOLID part) are warned
c of as the brick of a shell material is; the shells of a plate of a
c shell material are not
lsdyna keyword
mof misfit.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0;
endpart
mate 2
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 1;
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1;
endpart
merge
write
end
