c The GEMINI deck has no card for a material: its elements give their
c numbers alone. A block of an LS-DYNA material, a block of material 3,
c which no command defines, and a read NASTRAN plate of a MAT1: the run
c names the two materials that a command and the reader defined as left
c out, with the decks they were defined for (the build before left them
c out unsaid), and not material 3, which has no definition to leave out.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 3
endpart
readmesh nastran plate.bdf endpart
merge
gemini
mof g.gem
write
end
