c A triangular lattice of edge 0.25 inside a triangle: the node beside its
c corner at -0.854 0.520 has its neighbours inside along neither direction
c of the lattice's edges, the rows and one slanted one; and a square lattice
c with one intermediate point an edge, its row planes leaning, whose node
c beside a corner of its hexagon moves onto the boundary, so that the
c crossing of its column beyond on the other side has no edge to it. Each
c point was written as a node that no beam or shell holds, with NORMAL
c TERMINATION; a point that no edge holds is no node of the part (the test
c lattice.plane-points-of-no-edge-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
0.877583 0.479426 0
-0.853986 0.520296 0
-0.023597 -0.999722 0
0.877583 0.479426 0
;;
lattice 1 0 0 1 0 0.1 0.1 0 0 0 1 1 0.25 0
endpart
curd 2 lp3
4.980785280403 0.195090322016 0
4.0 1.0 0
3.804909677984 0.980785280403 0
3.019214719597 -0.195090322016 0
3.168530387697 -0.55557023302 0
4.0 -1.0 0
; ;
lattice 2 0 0 1 22.5 4.5 0.5 0.0 0.5834848765353066 -0.5279439907531502 0.7821505039526468 2 0.8 1
endpart
merge
write
end
