c an unknown word at the LS-DYNA section's own prompt gives the type's
c message
bsd 1 lsd 1 10 1 20 0.5 sref 0.5 cabarea 2 ;
