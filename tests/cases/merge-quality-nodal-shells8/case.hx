c The nodal measures of flat 8-node shells: a unit square and a 2 x 1
c rectangle side by side, 13 nodes, 3 of them on the shared side. Each
c stands for a brick as thick as its mean edge: the square's determinant
c 1/8, relative Jacobian and stiffness 1; the rectangle's 3/8 (half edges 1,
c 1/2, thickness 3/4), 8/9 (3/8 over (3/4)^3) and 2. "anjac" 1/8 to 3/8,
c mean 1/4, deviation sqrt(10/13)/8; "annjac" 8/9 to 1, mean 17/18,
c deviation sqrt(10/13)/18; "anstif" 1 to 2, mean 3/2, deviation
c sqrt(10/13)/2; "wannjac" the shared nodes (1 + 2 * 8/9)/3 = 25/27, mean
c 110/117
lsdyna keyword
quadratic
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 2 ;
block 1 2 3 ; 1 2 ; 1 ; 0 1 3 ; 0 1 ; 0 ;
endpart
merge
measure anjac
measure annjac
measure anstif
measure wannjac
end
