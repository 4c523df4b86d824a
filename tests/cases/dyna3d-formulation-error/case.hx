c A shell formulation cut to "membran" is not "membrane": word 120 := 0
c and the error ends the file
dyna3d
dynamats 1 1 elfor membrane elfor membran ;
