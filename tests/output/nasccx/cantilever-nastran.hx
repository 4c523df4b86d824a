c A cantilever of four bars, 4 long, of a bar section of area 0.02 and
c second moments 1.6666667e-5 and 6.6666667e-5 (0.2 wide, 0.1 deep), held
c at x = 0 and pushed up at its tip, written as a NASTRAN deck.
nastran
nastmats 1 1 e 1e+07 nu 0.3 ;
bsd 1 bna5 area 0.02 iyy 1.6666667e-5 izz 6.6666667e-5 ixx 4.58e-5 ; ;
beam
rt 0 0 0 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
rt 4 0 0 ;
rt 0 0 1 ;
bm 1 2 4 1 1 3
endpart
merge
lcd 1 0 0 1 1 ;
fc n 2 1 1.0 0 0 1
mof beam.bdf
write
end
