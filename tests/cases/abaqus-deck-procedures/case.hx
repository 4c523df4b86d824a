c The procedure cards of ABAQUS steps, each in a step of its own on a deck
c of one brick: buckle (live, its data line apart by commas), coupled
c temperature-displacement, frequency, geostatic, heat transfer, modal
c dynamic, random response (its keyword spelt *RANDOM RESPONSE, as the deck
c format reads it) with two frequency ranges, soils and visco; steps 3 and
c 5 are never defined and write nothing.
abaqus
mof proc.inp
abaqmats 1 aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
abstep 1 buckle live 4 100.0 nvecs 2 ; ;
abstep 2 ctd 0.01 0.5 0.1 1.0 explicit ; ;
abstep 4 frequenc 10 500.0 shift 2.0 ; ;
abstep 6 geostati 0.01 ; ;
abstep 7 heat 0.5 0.1 1.0 0.01 deltmx 5.0 ; ;
abstep 8 moddyn 0.01 1.0 ; ;
abstep 9 random 1 10 20 1.0 1 2 50 10 2.0 2 ; ;
abstep 10 soils 0.01 0.1 1.0 consolid ; ;
abstep 11 visco 0.01 0.1 1.0 cetol 0.001 ; ;
write
end
