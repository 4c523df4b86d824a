c An NE/NASTRAN deck written to a full device: the write error of the deck's
c unit is reported, no output file is counted and the run ends with an
c error status.
ne/nastran
mof /dev/full
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
