*KEYWORD
*ELEMENT_SHELL
       1       1       1       2       3       4
*SECTION_SHELL
       1
     0.1
*END
