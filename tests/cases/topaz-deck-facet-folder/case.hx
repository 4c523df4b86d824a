c The FACET file of an older TOPAZ3D deck whose name a folder holds: it
c cannot be made, which is said as the file is opened (" error - cannot
c create mesh output file" and the report of why); the deck, complete
c before it, is counted as written.
otopaz3d
mof out/f.ot
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
re 1 1 1 2 2 1 1 no
endpart
merge
write
end
