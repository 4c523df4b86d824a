c a level word that is none of aqexis, aqexor, aqexan ends "abaqmats"
abaqus
abaqmats 2 aqdens 2.7e-9 aqconc 30 0 ; aqtherm aqnpm aqexiso 1e-5 ; ;
