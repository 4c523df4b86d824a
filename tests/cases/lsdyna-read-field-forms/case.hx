c The field forms of an LS-DYNA deck: the ten-column integers of "*NODE %"
c and of "*KEYWORD I10=Y", the twenty-column fields of "*NODE +",
c "*ELEMENT_SOLID +", "*ELEMENT_SHELL +" and of "*KEYWORD LONG=Y" (whose
c included file, of a plain "*KEYWORD", is read in the deck's form), and an
c include found through "*INCLUDE_PATH": the five decks of one model read
c alike, their nodes merged into one part's 36. An include found neither
c beside its deck nor in the path is refused with its line (the command
c file is left there, the terminal goes on).
errmod 2
readmesh lsdyna kw-node-i10-percent.k endpart
readmesh lsdyna kw-long-plus.k endpart
readmesh lsdyna kw-keyword-i10.k endpart
readmesh lsdyna kw-keyword-long.k endpart
readmesh lsdyna kw-include-path.k endpart
readmesh lsdyna path-missing.k endpart
