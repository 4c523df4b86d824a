c One brick of each true shape as the four NIKE-family decks and the
c NE/NASTRAN deck of the same mesh: a brick whose top back edge falls onto
c the front one (a wedge), one whose top face falls into a point (a
c pyramid: written as read with a warning; the NE/NASTRAN deck leaves it
c out), one whose top face and one bottom corner fall onto others (a
c tetrahedron), and a plain brick; each in the arrangement of its shape.
nike3d
mof shapes.n
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 2 2 2 2 2 y 0
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 2.5 0.5 1
endpart
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 4 0 1
pb 2 2 1 2 2 1 xyz 5 0 0
endpart
block 1 2 ; 1 2 ; 1 2 ; 6 7 ; 0 1 ; 0 1 ;
endpart
merge
stp 0.0001
write
onike3d
mof shapes.on
write
enike3d
mof shapes.en
write
lsnike3d
mof shapes.ls
write
ne/nastran
mof shapes.bdf
write
end
