c a PATRAN material type of nineteen digits in the 8-column IV field of its packet 03 header
neutral
fluemats 1 4611686018427387904 ;
merge
write
end
