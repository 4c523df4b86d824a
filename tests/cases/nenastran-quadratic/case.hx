c 20-node bricks and 8-node shells as NE/NASTRAN, NIKE3D and older NIKE3D
c decks: a plain brick (CHEXA of 20 nodes on three lines: corners, then
c the bottom, vertical and top mid-side nodes), one whose top back corners
c fall onto the front ones while their mid-side nodes stay (ill-conditioned:
c a warning and the CHEXA of its stored nodes), one whose top face falls
c into a point (a pyramid of 13 nodes: no card and no element number), four
c CQUAD8 and a CTRIA6 of a shell whose fourth corner falls onto the third.
c The NIKE decks write every 20-node brick in its reduced shape, the older
c deck's control card counting them among its bricks.
quadratic
ne/nastran
mof q.bdf
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
pb 2 1 2 2 2 2 y 0
endpart
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 4.5 0.5 1
endpart
block 1 3 ; 1 3 ; 1 ; 6 8 ; 0 2 ; 0 ;
mate 2
endpart
block 1 2 ; 1 2 ; 1 ; 9 10 ; 0 1 ; 0 ;
mate 2
pb 2 2 1 2 2 1 xyz 10 0 0
endpart
merge
stp 0.0001
write
nike3d
mof q.n
write
onike3d
mof q.on
write
end
