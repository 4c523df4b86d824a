c The GRD file on a full device (its name a link to /dev/full): the write
c that the system refuses is the write error, an error end, and the BCF
c file is not left.
tascflow
mof full
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
mt 1 1 1 2 2 2 2
endpart
merge
write
end
