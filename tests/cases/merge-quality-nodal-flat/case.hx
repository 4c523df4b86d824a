c A brick flattened to the plane z = 0: its relative Jacobian fails at
c every point, and "jacobian" reports the failed-point marker -1e10 for it;
c the nodal measures of the relative Jacobian and the stiffness report the
c same marker at each of its nodes, where no value is left, rather than
c that there is nothing to measure
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 0 ;
endpart
merge
measure jacobian
measure annjac
measure anstif
measure wannjac
end
