c A plane given a point 1e300 below the origin and an outline one of whose
c points lies 9.2e18 out: the net of its tangent plane spans 1e-281 at a
c tolerance of 1e-306, and the cell counts of its node merge overflowed
c their integers ("cannot create std::vector larger than max_size()");
c the region is refused with its cause
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 [-10**300] 0 0 1
aquad 1 1 1 1 0 1 8
0
0 0 0
1 0 0
2 0 0
2 1 0
2 2 0
1 2 0
0 2 0
0 9223372036854775807 0
merge
write
end
