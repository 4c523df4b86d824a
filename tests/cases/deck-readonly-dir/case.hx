c a deck whose directory cannot be written: an error, and no file left
lsdyna keyword
merge
write
