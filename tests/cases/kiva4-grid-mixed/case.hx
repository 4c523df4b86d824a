c A KIVA-4 grid file of four merged blocks of four classes: a block of
c 3 x 2 x 2 cells of material 1 with KIVA faces on its sides and one
c inside it, a row of material 2 (class 0) collapsed to a wedge at its
c end, with an axis, a brick of material 11 with a corner moved onto
c another and one of material 20 collapsed to a pyramid. The faces shared
c by cells of different classes are made to agree (warned of where they
c disagree), the collapsed cells take their written forms.
kiva
title kiva mixed
block 1 3 5 7; 1 3 5; 1 3 4; 0 1 2 3; 0 1 2; 0 1 2
kivabc 1 1 1 1 3 3 inflow
kivabc 4 1 1 4 3 3 outflow
kivabc 1 1 1 4 1 3 solid
kivabc 2 1 1 2 3 3 fluid
kivabc 1 1 3 4 3 3 presout
kivabc 1 3 1 4 3 3 moving
endpart
block 1 3 5; 1 3; 1 3; 3 4 5; 0 1; 0 1
mate 2
kivabc 1 1 1 1 2 2 solidh
kivabc 1 1 1 3 2 1 axis
pb 3 1 2 3 2 2 z 0
endpart
block 1 3; 1 3 ; 1 3; 3 4; 1 2; 0 1
mate 11
kivabc 1 1 1 2 2 1 fluid
pb 2 2 2 2 2 2 xyz 4 2 0
endpart
block 1 3; 1 3; 1 3; 0 1; 2 3; 0 1
mate 20
kivabc 1 1 1 2 1 2 outflow
pb 1 1 2 2 2 2 xyz 0.5 2.5 1
endpart
merge
stp 0.0001
write
end
