c The measures of 9-node shells at merge (a triquadratic mesh): two unit
c squares side by side, the far corner of the second lifted to z 1, as in
c the 8-node case. With their centre nodes at the centres of the bilinear
c surfaces the areas, warps and corner angles are those of the 8-node
c shells; the Jacobians are those of the 27-node solids they stand for.
lsdyna keyword
triquadr
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 2 ;
block 1 2 3 ; 1 2 ; 1 ; 0 1 2 ; 0 1 ; 0 ;
pb 3 2 1 3 2 1 z 1
endpart
merge
measure volume
measure jacobian
measure warp
measure orthogon
end
