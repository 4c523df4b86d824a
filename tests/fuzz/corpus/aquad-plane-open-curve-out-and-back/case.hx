c an open curve (kind 1) in a 4 x 4 square on the plane z = 0 whose middle point
c lies beyond the square's side: only the curve's first point was looked for
c inside the outline, and the region was given up with no cause
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 2 2 1 2 16 3
0
0 0 0 1 0 0 2 0 0 3 0 0
4 0 0 4 1 0 4 2 0 4 3 0
4 4 0 3 4 0 2 4 0 1 4 0
0 4 0 0 3 0 0 2 0 0 1 0
1
1 2 0 5 2 0 3 2.5 0
merge
write
end
