c a MARC option value of six digits in an I5 field: "HARMONIC      0*****"
marc
harm nelx 100000
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
