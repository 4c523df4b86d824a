c A local system 2 defined alone: the NE/NASTRAN deck wrote a CORD2R of
c zeros for the undefined system 1, which every reader refuses; it writes
c the defined systems only.
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
ne/nastran
lsys 2 ;
write
end
