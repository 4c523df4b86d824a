c the NASTRAN deck of 2.7 million nodes written to /dev/full: after the write
c error the card makers went on reading the scratch files the end had closed
nastran
mof /dev/full
block 1 140; 1 140; 1 140; 0 1; 0 1; 0 1
endpart
merge
write
end
