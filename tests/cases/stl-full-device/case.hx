c A binary STL file that lands on a full device (the output name's side
c file is a link to /dev/full): the failed write is reported with its
c unit and status, and the run ends with an error status.
stl 4
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
