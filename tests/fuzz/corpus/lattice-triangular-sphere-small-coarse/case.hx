c a triangular lattice at edge 1.13 on a sphere of radius 2 inside a
c triangle of chords 3.4 long: its rows ran round the sphere past the
c region, which its map set aside within half a chord of the boundary, and
c the lattice was written in two pieces, with NORMAL TERMINATION
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 sphe 0 0 0 2
curd 1 lp3
1.9501315060190099 -0.15179958636103383 0.41706593580949236
-0.9750657530095045 1.435212911563599 0.9946912464625118
-0.9750657530095058 -1.7388120842856658 -0.1605593748435269
1.9501315060190099 -0.15179958636103383 0.41706593580949236
;;
lattice 1 0 0 1 22.5 -6.670525651326373e-16 -0.6840402866513361 1.8793852415718173 0.0 -0.3420201433256687 0.9396926207859084 1 1.125908949955246 0
endpart
merge
write
end
