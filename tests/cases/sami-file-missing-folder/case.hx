c A SAMI file whose output name lies in a folder that is not there: the
c temporary file beside the name cannot be made, which is reported
c through the write-error report, and the run ends with an error status.
sami
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
