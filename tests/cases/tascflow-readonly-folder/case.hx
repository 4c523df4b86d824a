c The TASCflow files named in a folder that cannot be written: the GRD file
c cannot be opened, the library reports it, the write fails and leaves no
c file, an error end.
tascflow
mof /proc/hexmaker
block 1 3;1 3;1 3;0 2;0 2;0 2
endpart
merge
write
end
