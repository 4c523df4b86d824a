c The square lattice with diagonals and two intermediate nodes an edge:
c every edge a chain of beams; an inner triangle has nine points round it,
c which no quadrilaterals fill, and is left without shells (said once);
c the boundary faces are filled along their edges' points
lsdyna keyword
mof lat.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ;;
lattice 2 1 0 1 90 0 0 0 1 0 0 1 1.0 2
endpart
merge
write
end
