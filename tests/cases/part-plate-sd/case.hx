c "sd" in a plate part names the surface it defines by its number or by
c the name of a surface named already: "top" (number 3) is defined again
c by its name, keeping the name, and number 4 by its number.
sd top 3 plan 0 0 1 0 0 1
plate 1 3;1 3;0 1;0 1;
sd top top plan 0 0 2 0 0 1
sd (none) 4 plan 0 0 5 0 0 1
sdinfo
endpart
