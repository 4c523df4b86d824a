c A NIKE3D deck written to a full device: the write error of the deck's
c unit is reported, no output file is counted and the run ends with an
c error status.
nike3d
mof /dev/full
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
