c The unit cube as N x N x N 8-node bricks (N = %n, set by
c bench/taskblock-bench) under CODE, built and merged
CODE
block 1 NP1 ; 1 NP1 ; 1 NP1 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
end
