c A nodal distributed load on the face theta = 0 of two like quarters of a
c cylinder, each oriented by "orpt +" towards one point below that face,
c whose angle is typed once as 300 and once as -60 degrees: the point is
c the same, and both faces' nodes get the same forces
lsdyna keyword
mof cyl.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
cylinder 1 2; 1 2; 1 2; 1 2; 0 90; 0 1
orpt + 1.5 300 0.5
ndl 1 1 1 2 1 2 1 10.0
endpart
cylinder 1 2; 1 2; 1 2; 1 2; 0 90; 0 1
orpt + 1.5 -60 0.5
ndl 1 1 1 2 1 2 1 10.0
endpart
merge
write
end
