c A raster resolution past the largest, 16384, in the part phase and at
c " merge>": each is warned of, the size stays as it was and the run goes
c on; 600 is then taken in both phases
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
reso 1000000
reso 9223372036854775807
reso 600
endpart
merge
reso 16385
reso 600
end
