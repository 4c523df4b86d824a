c A flat block of 2 x 2 shells written as a dynain deck: its 9 nodes and
c 4 shells under *ELEMENT_SHELL_THICKNESS, no *KEYWORD and no *END
dynain
mof flat.dyn
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
endpart
merge
write
end
