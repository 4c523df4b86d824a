c The TOPAZ3D options at the control prompt, with the two warnings of
c conductance and equilibrium steps no longer used and the temperature
c units this deck does not take; a time step factor past 1 then ends the
c run
tz3dopts
timin 0 timend 100 iunit kelvin iunit fahrenheit solver 3 flux phase bwmo 1
delt 0.5 step variable dctol 0.01 iprt 5 iplt 6 tipar 0.5 nbsr 5 nbei 6
nibsr 7 msrf 8 sbrf 9 radiatio faexchng transien steady dtmin 0.1 dtmax 2
dcmx 3 mfts 0.5 linear nonlinea tzrelax 0.7 nssd 4 sbc 5.67e-8 rctol 0.001
mrdi 20 rband 1 2 3 ; emissivi 10 0.1 0.2 ; emissivi 3 0.3 ; cgtol 1e-6
tzmem 4
mfts 1.5
