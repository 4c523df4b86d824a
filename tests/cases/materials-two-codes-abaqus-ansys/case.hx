c A material number defined by the material commands of two codes, the
c decks of both written in one run: each deck takes its own code's
c definition. Material 1 of ABAQUS then of ANSYS, material 2 of ANSYS then
c of ABAQUS: the ABAQUS deck holds both of its elastic materials, the
c ANSYS deck both of its own (the build before wrote the first code's deck
c with MATERIAL=unknown and " material 1 not defined").
abaqmats 1 aqeltyp c3d aqdens 7.812345e-9 aqelas aqelis 2.0567891e5 0.3123457 ; ; ;
ansymats 1 stif45 ex 1.9876543e5 ; prxy 0.2876543 ; ;
ansymats 2 stif45 ex 1.2345678e5 ; prxy 0.2234567 ; ;
abaqmats 2 aqeltyp c3d aqdens 2.712345e-9 aqelas aqelis 7.0123456e4 0.3345678 ; ; ;
mate 1
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
mate 2
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
endpart
merge
abaqus
mof two.inp
write
ansys
mof two.ans
write
end
