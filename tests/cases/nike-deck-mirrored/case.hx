c A block whose x runs backwards (its bricks come inside out of the
c block) and one given the right way beside it, as the four NIKE-family
c decks and the NE/NASTRAN deck of the same mesh: every deck writes each
c brick right-handed, its two layers exchanged where it came inside out
c (ENIKE3D and LS-NIKE3D wrote the mirrored bricks as they came).
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 2 ; 1 2 ; 1 0 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
endpart
merge
nike3d
mof m.n
write
onike3d
mof m.on
write
enike3d
mof m.en
write
lsnike3d
mof m.ls
write
ne/nastran
mof m.bdf
write
end
