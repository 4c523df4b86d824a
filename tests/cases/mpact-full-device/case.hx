c The ".dat" file on a full device (its name a link to /dev/full): the
c write that the system refuses is the write error, an error end, and
c neither the ".fe" nor the ".geo" file is left.
mpact
mof full
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
write
end
