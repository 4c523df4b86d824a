c a REFLEQS user integer of 2**62: its IUSER line gave it eight columns of
c asterisks
refleqs
para iuser12 [2**62] ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
endpart
merge
write
end
