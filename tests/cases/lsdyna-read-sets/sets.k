$ two bricks sharing a face, a shell on the top of the first (reversed), a
$ beam; node, solid, shell, beam and segment sets, one with a title, and a
$ generated node set that is passed over
*KEYWORD
*NODE
       1             0.0             0.0             0.0
       2             1.0             0.0             0.0
       3             1.0             1.0             0.0
       4             0.0             1.0             0.0
       5             0.0             0.0             1.0
       6             1.0             0.0             1.0
       7             1.0             1.0             1.0
       8             0.0             1.0             1.0
       9             2.0             0.0             0.0
      10             2.0             1.0             0.0
      11             2.0             0.0             1.0
      12             2.0             1.0             1.0
*ELEMENT_SOLID
     101       1       1       2       3       4       5       6       7       8
     102       1       2       9      10       3       6      11      12       7
*ELEMENT_SHELL
     201       2       5       8       7       6
*ELEMENT_BEAM
     301       3       1       9
*SET_NODE_LIST
         1
         1         2                   5
*SET_NODE_LIST_TITLE
the left nodes
         2
1,4,5,8
*SET_NODE_GENERAL
         3
BOX, 1
*SET_SOLID
         3
       102
*SET_SHELL_LIST
         4
       201
*SET_BEAM
         5
       301
*SET_SEGMENT
         6
         5         6         7         8
         2         9        11         6
         1         9        11         5
