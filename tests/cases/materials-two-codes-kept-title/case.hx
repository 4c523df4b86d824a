c A material number that DYNA3D's command defined with a title, then
c ABAQUS's: the DYNA3D deck takes the definition kept aside, its title
c with it (the build before: its title card blank, the slot's title
c emptied for the ABAQUS command), and the ABAQUS deck its own.
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 head
plate steel of seven figures 1.234567
;
abaqmats 1 aqelas aqelis 2.1e11 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
dyna3d
mof kept.d3
write
abaqus
mof kept.inp
write
end
