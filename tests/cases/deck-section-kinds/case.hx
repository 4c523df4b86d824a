c Every section kind of the keyword deck, each under its own keyword line:
c solid, solid ALE, shell, thick shell, and the SPH forms (plain, tensor,
c user, and a formulation word of the bricks given to an SPH material).
c Headings that begin with "$" or "*" are written after one blank.
lsdyna keyword
mof sections.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 head $Steel
;
lsdymats 2 1 struct elfob aleb e 2.1e11 pr 0.3 rho 7800 head *Steel
;
lsdymats 3 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct tshe e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct sph e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 6 1 struct sph elfob csb e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 7 1 struct sph sphuser e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 8 1 struct sph elfob aleb e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
title $ a title, not a comment
endpart
merge
write
end
