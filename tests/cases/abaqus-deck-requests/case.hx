c The output requests of the case abaqus-output-requests, written in the
c steps of an ABAQUS deck of one brick: the field requests with their
c sub-requests, key lists and VARIABLE=ALL or PRESELECT, the history
c requests with their mode list of 1, 2 and 5 to 7, then *END STEP ("fielo
c all" and "histo all" store no request, so they write nothing).
abaqus
mof req.inp
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
abaqstep
abstep 1 static 0.1 1 ;
  fielo oni 3 tim yes cnew ;
  fielo cadd list
    cont cpset p1 contact nset cn1 master m1 slave s1 cstress cstatus ;
    elem elset e1 position integ rebar r1 s e ;
    node nset n1 tracer t1 u rf ;
    radi cavity c1 elset re1 surface rs1 rad ;
  ;
  fielo crepl tim no list cont all ; node preselect ; elem all position nodes ; ;
  fielo all
  histo freq 2.5 cnew lmod 1 2 5 : 7 ; ;
  histo cadd list
    cont cpset p1 nset cn1 master m1 slave s1 cstress ;
    elem elset e1 tracer et1 rebar r1 s ;
    node nset n1 tracer nt1 u ;
    radi cavity c1 elset re1 surface rs1 rad ;
    moda gu ;
    ener elset en1 allse ;
  ;
  histo crepl list cont preselec ; elem all ; node all ; radi preselec ; moda all ; ener all ; ;
  histo all
;
write
end
