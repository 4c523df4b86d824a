c An EXODUS II file named in a folder that cannot be written: the file
c cannot be made, the run ends with the write error and an error status.
exodusii
mof /proc/hexmaker.exo
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
