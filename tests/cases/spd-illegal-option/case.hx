c "spd" takes no ";": after a modifier it is an illegal option
spd 1 le 250
spd 1 dmf 2 ;
