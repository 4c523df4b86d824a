c "info" at the merge prompt: the counts of the merged model read from the
c mesh, on a block of 2 x 2 x 2 bricks, a plate of 2 x 2 shells, a brick
c whose top edge is moved onto the opposite one and a shell with two
c corners on one point (merged by the tolerance: a wedge and a triangle);
c then the same with a point mass on a new node and one on node 1.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 5 6 7 ; 0 1 2 ; 0 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 10 11 ; 0 1 ; 0 1 ;
pb 2 1 2 2 2 2 x 10
endpart
block 1 2 ; 1 2 ; 1 ; 15 16 ; 0 1 ; 0 ;
pb 2 2 1 2 2 1 x 15
endpart
merge
t 0.001
info
npm 1 0 0 10 1.0 ;
pm 1 2.0 ;
info
end
