c A word that is no option of the ANSYS contact family.
sid 1 annts apt 0.1 ;
