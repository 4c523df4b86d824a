c A DYNA3D deck written to a full device: the failed write is reported
c with its unit and status, and the run ends with an error status
dyna3d
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
