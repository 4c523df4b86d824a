a card before the first keyword
*KEYWORD
*Title
what the reader passes over
*Node
       1             0.0             0.0             0.0
       2             1.0             0.0             0.0
       3             1.0             1.0             0.0
       4             0.0             1.0             0.0
       5             0.0             2.0             0.0
*NODE +
                   6                 9.0                 9.0                 9.0
*Element_Shell
       1       1       1       2       3       4
*ELEMENT_BEAM_ELBOW
       2       2       4       5       0       0       0       0       0       0
       3
*SET_NODE_GENERAL
       1
     ALL
*PART
shell
       1       1       1
*END
