c A point mass given inertias (pm 9 2.5 ixx 1 iyy 2 izz 3) and one given
c none: the mass cards of the DYNA3D, fixed-format LS-DYNA, NIKE3D,
c ENIKE3D and LS-NIKE3D decks hold a mass alone, and each deck names the
c inertias of the one mass as left out (the build before dropped them
c without a word); the older NIKE3D deck, of no mass card, names both
c masses.
block 1 3;1 3;1;0 2;0 2;0;
th 1 1 1 2 2 1 0.1
mate 1
endpart
merge
pm 9 2.5 ixx 1 iyy 2 izz 3 ;
pm 1 4.0 ;
dyna3d
dynamats 1 1 shell e 2.1e11 pr 0.3 rho 7800 ;
mof deck.d3
write
lsdyna fixed
mof deck.lsf
write
nike3d
mof deck.n
write
onike3d
mof deck.on
write
enike3d
mof deck.en
write
lsnike3d
mof deck.ls
write
end
