c Point nets whose rows or columns run out of order fold back over one
c another. Nets that turn sharply but do not fold back are taken: a tube of
c three sides (cells meeting at 60 degrees) and a fin whose two cells meet
c at 10 degrees. The rows at x = 0, 2, 1 lay the second row's cells over
c the first's: refused where it is read, naming the first point of the
c line the two cells share (row, column). (Columns out of order: the fuzz
c corpus.)
sd 3 mesh 2 4
0 0 0  0 0 1
1 0 0  1 0 1
0.5 0.8660254037844386 0  0.5 0.8660254037844386 1
0 0 0  0 0 1 ;
sd 4 mesh 2 3
1 0 0  1 0 1
0 0 0  0 0 1
0.984807753012208 0.17364817766693 0  0.984807753012208 0.17364817766693 1 ;
sd 2 mesh 3 2
0 0 0  2 0 0  1 0 0
0 1 0  2 1 0  1 1 0 ;
end
