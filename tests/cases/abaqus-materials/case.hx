c ABAQUS materials: a density, an element type and a table of each
c family are taken; no listing word shows them and the ABAQUS deck
c writer is not built yet (the stored records are checked by the unit tests)
abaqus
abaqmats 4 aqdens 2.7e-9 ;
abaqmats 5 aqeltyp c3dr aqdens 7.8e-9 hourglas enhanced
  aqtherm aqnpm aqexor 1e-5 2e-5 3e-5 aqotmp 20 aqofv 1 2 ; ; ;
  aqcond aqcdis 45 aqotmp 20 ; 40 aqotmp 100 ; ;
  aqspec 460 aqotmp 20 ; ;
  aqelas aqelis 200e9 0.3 aqotmp 20 ; 190e9 0.3 aqotmp 300 ; ;
  aqplas aqishrd 250 0 ; 300 0.1 ; ;
  aqcree aqhscre 1 2 3 4 5
  aqvisco aqvisc3 aqprny1 0.5 aqprny2 0.4 1.0 aqprny1 0.2 2.0 ;
  aqorient coor 0 0 0 1 0 0 1 30 ;
end
