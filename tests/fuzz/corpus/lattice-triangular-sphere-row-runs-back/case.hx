c a triangular lattice at edge 2.74 on a sphere of radius 10 inside four
c chords whose corners lie 75 degrees from the centre: the rows of apexes
c drew together as they ran from the centre until, beyond the boundary, one
c fell back beside the row's last node inside, 0.48 from it; the row's
c extension stepped on a whole edge from those two and ran back across the
c region, and the rows built on it lay over the lattice as a second piece
c of 17 shells that met the other 47 at no edge, written with NORMAL
c TERMINATION
lsdyna keyword
sd 1 sphe 0 0 0 10
curd 1 lp3
-9.378851279234961 -3.2217562232393657 1.2874142767622017
-7.230269478572866 -0.240319081705747 -6.9040169471247514
-3.425320074562709 0.6579513163606294 -9.371994582376637
9.65953995482254 -2.431115364749784 -0.8848536288361427
; ;
lattice 1 1 0 1 90 -3.1689716860072302e-15 -9.396926207859085 -3.420201433256686 0.0 -0.9396926207859084 -0.3420201433256687 1 2.7397460093877295 0
endpart
merge
write
end
