c The quality measures of a part whose elements are all alike: the volumes,
c Jacobians and aspect ratios of 27 unit cubes, the smallest edges and the
c point volumes of a block spaced by 0.1, differ only by the rounding of
c their kernels, and their standard deviation is 0
block 1 2 3 4;1 2 3 4;1 2 3 4;0 1 2 3;0 1 2 3;0 1 2 3
mea 1 1 1 4 4 4 volume
mea 1 1 1 4 4 4 jacobian
mea 1 1 1 4 4 4 aspect
endpart
block 1 2 3 4;1 2 3 4;1 2 3 4;0 0.1 0.2 0.3;0 0.1 0.2 0.3;0 0.1 0.2 0.3
mea 1 1 1 4 4 4 smallest
mea 1 1 1 4 4 4 pointvol
endpart
end
