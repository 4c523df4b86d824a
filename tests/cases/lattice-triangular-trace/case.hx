c A triangular lattice from a centre off the middle: the rows traced on
c the terminal, rhombic faces of two triangles
lsdyna keyword
mof lat.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ;;
lattice 1 0 0 1 0 0.1 0.2 0 0 0 1 1 1.0 0
endpart
merge
write
end
