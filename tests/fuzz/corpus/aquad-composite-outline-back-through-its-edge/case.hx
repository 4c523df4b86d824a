c A composite of a square mesh and a skewed one lying over part of it: the
c square outline crosses the skewed mesh's edges with no node of it between
c the crossings, so its piece and the square's meet along no seam: refused,
c with that cause.
sd 1 mesh 3 3
0 0 0 1 0 0 2 0 0
0 1 0 1 1 0 2 1 0
0 2 0 1 2 0 2 2 0 ;
sd 2 mesh 2 2
10 0 0 11 0 0
0 1 0 11 1 0 ;
sd 3 sds 1 2 ;
aquad 3 1 1 1 0 1 4 0 0.5 0.5 0 1.5 0.5 0 1.5 1.5 0 0.5 1.5 0