c The COSIM files named in a folder that cannot be written: the ".fe" file
c cannot be made, the write error ends the run as an error, and no file
c is left.
cosim
mof /proc/hexmaker
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
write
end
