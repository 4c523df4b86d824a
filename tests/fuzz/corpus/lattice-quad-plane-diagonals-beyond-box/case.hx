c a square lattice with diagonals and two intermediate points an edge inside
c a square of side 2, its row planes leaning: a diagonal's crossing took the
c slot of a cell's row crossing, the row's edge ended there, off its line,
c and its points lay beyond the square (found by the fuzzer, seed 4204); a
c diagonal whose cell holds the row's crossing has no edge there
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
-1.0 -1.0 0.0
0.0 -1.0 0.0
1.0 -1.0 0.0
1.0 0.0 0.0
1.0 1.0 0.0
0.0 1.0 0.0
-1.0 1.0 0.0
-1.0 0.0 0.0
-1.0 -1.0 0.0
;;
lattice 2 1 0 1 90 0.0 0.0 0.0 1.1390392974368022 -0.2827911096581489 -0.5957472021000225 1 0.6666666666666666 2
endpart
merge
write
end
