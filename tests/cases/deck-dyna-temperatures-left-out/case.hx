c A 20-node brick against an 8-node brick read from a keyword deck, merged
c at their shared face, written as the DYNA3D, fixed-format LS-DYNA and
c LS-NIKE3D decks, which take 8-node bricks only: the 20-node brick is left
c out with the 16 nodes no other element holds and the 12 nodal conditions
c on them, as the run says. Its temperatures (te) on the shared face reach
c the four corners the 8-node brick holds in the DYNA3D and LS-DYNA decks,
c under the thermal effects option -2 (temperature data option II); its
c temperature profiles (tepro) lie on the far face, on nodes left out
c alone, and announce no option I there, whose cards would all hold zeros
c in place of the temperatures, nor give the LS-NIKE3D deck a section of
c temperature profiles of zeros alone
quadrati
dyna3d
readmesh lsdyna brick.k endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
te 2 1 1 2 2 2 123.4567
tepro 1 1 1 1 2 2 0 234.5678 ; 345.6789 ;
endpart
merge
stp 1e-6
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
mof temps.d3
write
lsdyna fixed
mof temps.lsf
write
lsnike3d
mof temps.lsn
write
end
