c A first-level word is no LS-DYNA option.
sid 1 lsdsi 3 fric 0.1 ;
