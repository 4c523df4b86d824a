c blank commands and comments before an end word
;
  ; ;

adios
blox
