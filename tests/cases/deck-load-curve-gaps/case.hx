c Load curves 1, 4 and 6 alone: curves 2 and 3 and curve 5 are written as
c the default ramp, one warning for each run of numbers without points
c (NIKE3D, TOPAZ3D). Then a curve numbered 100000, past the five columns of
c the curve cards: the 99,999 numbers below it are one warning, then each
c deck of the families that number every curve is refused, none written.
nike3d
mof gaps.n
lcd 1 0 0 1 1 ;
lcd 4 0 0 1 2 ;
lcd 6 0 0 1 3 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
topaz3d
mof gaps.t
write
ne/nastran
mof gaps.bdf
write
lcd 100000 0 0 1 1 ;
nike3d
mof wide.n
write
onike3d
mof wide.on
write
enike3d
mof wide.en
write
lsnike3d
mof wide.ls
write
topaz3d
mof wide.t
write
otopaz3d
mof wide.ot
write
topaz3d2
mof wide.t2
write
dyna3d
mof wide.d3
write
lsdyna fixed
mof wide.lsf
write
end
