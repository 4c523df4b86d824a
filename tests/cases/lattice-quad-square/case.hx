c A square lattice of edge 1 on the plane z = 0 inside the square of
c half-width 2.5: 25 interior nodes, 20 crossings on the boundary, 60
c edges as beams, 16 faces in "dome.hx" and 36 shells in the deck
lsdyna keyword
mof lat.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ;;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0
endpart
merge
write
end
