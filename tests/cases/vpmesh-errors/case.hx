c "readmesh" "viewpoint" of files with lines it skips: a line of two fields, a
c blank one, one whose field is no number (quietly); node numbers 0 and
c 999999999 beyond the node table and an element naming node 8, which the
c node file does not define (each with its warning); a pentagon cut into
c three triangles, a polygon on a line and a bow-tie of five corners (their
c warnings, no shells). The labels A, line and tie become materials 2, 3
c and 4; the deck holds the 12 nodes read (numbered in file order) and the 4
c shells.
lsdyna keyword
mof m.k
readmesh viewpoint pts.n polys.e
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
