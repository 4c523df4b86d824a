*KEYWORD
$ A unit brick, a shell beside it that two coincident nodes tie until
$ they fail, a triangle beyond, a spot weld beam of one node and a beam
$ of the brick's part; its segments each begin at another corner of the
$ face they name.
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
      11             1.0             1.0             0.0
      12             0.5             0.5             1.0
      13             3.0             0.5             0.0
*ELEMENT_SOLID
       1       1       1       2       3       4       5       6       7       8
*ELEMENT_SHELL
       1       2       2       9      10      11
       2       2       9      13      10      10
*SET_NODE_LIST
         7
         3        11
*CONSTRAINED_TIED_NODES_FAILURE
         7      0.25         0
*ELEMENT_BEAM
       1       3      12
       2       1       5       6
*SET_SEGMENT
         1
         1         4         3         2
         6         5         8         7
         7         3         2         6
         8         4         3         7
         5         8         4         1
        10        11         2         9
        10         9        13        13
