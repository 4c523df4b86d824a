c A node set of a NASTRAN deck's case control whose name in hx's own
c "$ Node set" comment takes all of its 8 characters ("endnodes"): read
c under that name, it holds the end x = 2 of the bar of two bricks, which
c "b nset endnodes" fixes in x (PS 1 of grid points 9 to 12 in the
c NASTRAN deck written back), as a name of fewer characters is.
readmesh nastran bar.dat endpart
merge
b nset endnodes dx 1 ;
nastran
mof bar.bdf
write
end
