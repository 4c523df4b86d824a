c a constraint equation numbered beyond 64 bits: "CE,********"
ansys
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
nset 1 1 2 2 2 2 or top
endpart
merge
mpce 1e38 rt 0 0 0 ; dy nsets top dy ; ;
write
end
