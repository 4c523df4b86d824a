c The aquad part hands its surface to the quad mesher as polygon surfaces
c first: a composite whose second member lies apart from the first is
c refused with that member's line; a point net alone is taken, and the
c part's square of four points becomes one shell.
sd 1 mesh 3 3
0 0 0  1 0 0  2 0 0
0 1 0  1 1 0  2 1 0
0 2 0  1 2 0  2 2 0 ;
sd 2 mesh 2 2
10 0 0  11 0 0
10 1 0  11 1 0 ;
sd 3 sds 1 2 ;
aquad 3 1 1 1 0 1 4 0 0.5 0.5 0 1.5 0.5 0 1.5 1.5 0 0.5 1.5 0
aquad 1 1 1 1 0 1 4 0 0.5 0.5 0 1.5 0.5 0 1.5 1.5 0 0.5 1.5 0
merge
end
