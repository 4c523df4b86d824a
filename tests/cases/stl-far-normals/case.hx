c A flat block of 1e10 by 1e300 written as ASCII STL files, the 3D
c Print form and the surface form: each facet's normal is made of its
c edges scaled first, so that their product, 1e310, does not overflow to
c a normal of NaN.
stl 1
mof print
block 1 2;1 2;1;0 1e10;0 [10**300];0;
endpart
merge
write
stl 3
mof surface
write
end
