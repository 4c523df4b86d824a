c an ANSYS contact option of five digits in its 4-column KEYOPT field
ansys
ansymats 1 stif45 ex 1e9 ; ;
sid 1 ansts antmpc 10000 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
si 1 1 2 2 2 2 1 s ;
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
si 1 1 1 2 2 1 1 m ;
endpart
merge
write
end
