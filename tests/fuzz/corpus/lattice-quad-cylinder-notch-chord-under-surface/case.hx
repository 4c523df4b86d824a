c a square lattice with diagonals and three intermediate points an edge on a
c cylinder of radius 10 inside a square of side 6, a chord of which lies 0.45
c under the surface, with a notch narrower than a cell: a boundary face along
c the chord, filled through its points (the side's on the surface, the
c crossings on the chord), stood on its edge, a shell whose corners lay on a
c line about the surface's normal, with NORMAL TERMINATION; a shell flat about
c the surface's normal at its middle is refused as one flat about its own
lsdyna keyword
sd 1 cy 0 0 0 0 0 1 10
curd 1 lp3
-2.9552020666133956 9.55336489125606 -3.0
2.9552020666133956 9.55336489125606 -3.0
2.9552020666133956 9.55336489125606 3.0
-0.7610767827704112 9.970996045066302 3.0
-0.7610767827704112 9.970996045066302 0.0
-1.3576081269464448 9.907416422743568 0.0
-1.3576081269464448 9.907416422743568 3.0
-2.9552020666133956 9.55336489125606 3.0
-2.9552020666133956 9.55336489125606 -3.0
;;
lattice 2 1 0 1 30 0.001670484608312542 9.999999860474059 0.0013074712797741452 1 0 0 1 2.1213203435596424 3
endpart
merge
write
end
