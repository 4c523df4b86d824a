c ANSYS materials: coefficients, a temperature table, element options and
c a hardening rule are taken; the ANSYS deck writer is not built yet (the
c stored records are checked by the unit tests)
ansys
ansymats 1 stif45 ex 2.0e11 ; exl 2.0e11 1.9e11 1.8e11 ; prxy 0.3 ;
  dens 7.8e-9 ; ko3 2 reft 20 bkin 250 1000 ; rate 40 5 ;
ansymats 2 stif44 koq7a koq7c koq8b ;
end
