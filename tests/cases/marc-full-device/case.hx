c A MARC deck written to a full device: the write error of the deck's unit
c is reported, no output file is counted and the run ends with an error
c status.
marc
mof /dev/full
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
