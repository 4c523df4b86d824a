*KEYWORD
*INCLUDE
nodes.inc
*ELEMENT_SHELL_COMPOSITE
      11       1       2       9      10       3
*END
