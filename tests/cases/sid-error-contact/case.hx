c A word that is no option of the ABAQUS contact family.
sid 1 nts fric 0.1 ;
