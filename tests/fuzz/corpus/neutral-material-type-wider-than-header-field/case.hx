c a FLUENT material whose header word of nineteen digits (its cell type) is no PATRAN material type: the NEUTRAL deck is written, no packet 03 of it
neutral
fluemats 1 4611686018427387904 ;
merge
write
end
