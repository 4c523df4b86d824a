c "dc" at " merge>" after a write: a sum, an expression that runs past
c column 80 of its line, and one with an error; "cd" into a directory and
c into none (an input error that ends the command file), the deck written
c where the run began
lsdyna keyword
mof cd.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
dc 2*3
dc 1 +                                                                        2 + 3
dc (2*
cd out
pwd
cd nowhere
end
