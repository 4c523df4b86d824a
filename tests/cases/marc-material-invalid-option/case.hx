c A MARC keyword that is none of its type's: the list read before it is
c kept, the error ends the file
marc
marcmats 1 stm hypoelas anexp rho 7.8e-9 temp syldtemp 1 20 ; ; vm ;
