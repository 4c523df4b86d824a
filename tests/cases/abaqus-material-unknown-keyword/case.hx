c a keyword "abaqmats" does not know ends the command
abaqus
abaqmats 2 aqdens 2.7e-9 aqdensity 3 ;
