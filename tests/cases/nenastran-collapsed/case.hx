c One brick of each true shape in an NE/NASTRAN deck: a brick whose top
c back edge falls onto the front one (CPENTA), one whose top face falls
c into a point (a pyramid, which the deck leaves out: no card and no
c element number, the next card numbered on), one whose top face and one
c bottom corner fall onto others (CTETRA), and a plain brick (CHEXA); each
c card lists the distinct nodes of its shape in NASTRAN order,
c right-handed.
ne/nastran
mof shapes.bdf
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
lsdyna keyword
mof shapes.k
write
end
