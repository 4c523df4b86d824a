c "co grtol" lists the grid gluings of the merged mesh (the grids of the
c CFX4 code), grid by grid: two blocks of 2 x 2 x 2 bricks, the second on
c the first's last k face with its i direction turned, share that face
c whole once the tolerance merges it; a third block apart from them is
c glued to nothing
cfx4
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 2 1 0 ; 0 1 2 ; 2 3 4 ;
endpart
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 5 6 7 ; 0 1 2 ; 0 1 2 ;
endpart
merge
t 0.001
co grtol 1 1
end
