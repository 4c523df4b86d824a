c NASTRAN's free-field large form: "GRID*,1,,0.000,0.000" continued by
c "*,0.000" (large-free-field.bdf), and by a label ("+G1" then "*G1",
c labels.bdf), read as the large fields they stand for: two unit bricks
c side by side, written as a NASTRAN deck, which meshio and gmsh read
c beside its keyword deck (the test nastran.readers).
readmesh nastran large-free-field.bdf
endpart
readmesh nastran labels.bdf
endpart
merge
stp 0.001
nastran
mof bricks.bdf
write
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7850 ;
mof bricks.k
write
end
