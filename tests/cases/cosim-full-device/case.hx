c The ".geo" file on a full device (its name a link to /dev/full): the
c write that the system refuses is the write error, an error end, and the
c ".fe" file is not left either.
cosim
mof full
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
write
end
