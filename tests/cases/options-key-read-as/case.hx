c "bogus=1" is the journal option s=1 (the key of an option is the last
c letter before "="), and the warning says so: the journal is the file 1.
end
