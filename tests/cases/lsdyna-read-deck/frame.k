$ an LS-DYNA deck of fixed and free-format cards: eight corner nodes under
$ their own ids, a brick, a tetrahedron on a second card, a thick shell,
$ shells with thicknesses and an offset, a beam with its section
*KEYWORD
*TITLE
frame
*NODE
      10             0.0             0.0             0.0      0.      0.
      20             1.0             0.0             0.0      0.      0.
      30             1.0             1.0             0.0      0.      0.
      40             0.0             1.0             0.0      0.      0.
      50             0.0             0.0             1.0      0.      0.
      60             1.0             0.0             1.0      0.      0.
      70             1.0             1.0             1.0      0.      0.
      80             0.0             1.0             1.0      0.      0.
$ a node of free-format values, every freedom fixed
90, 2.0, 0.0, 0.0, 7, 7
*node
      99             5.0             5.0             5.0
*ELEMENT_SOLID
       1       5      10      20      30      40      50      60      70      80
       2       5       0
      10      20      30      50      50      50      50      50
*ELEMENT_TSHELL
       3       8      10      20      30      40      50      60      70      80
*ELEMENT_SHELL_THICKNESS
       4       5      50      60      70      80
1.0, 1.0, 2.0, 2.0
*ELEMENT_SHELL_OFFSET
       5       6      10      20      60      50
             0.5
*ELEMENT_BEAM_THICKNESS
       6       7      80      90       0       0       0       0       0       0
             0.1             0.2             0.3             0.4
*END
