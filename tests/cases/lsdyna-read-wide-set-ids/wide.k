$ two bricks sharing a face and a beam, with sets whose ids do not fit
$ the names of their kinds (node and segment sets 8 digits, element sets
$ 6 beside their prefix) and sets whose ids fit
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
*ELEMENT_BEAM
     301       3       1       9
*SET_NODE_LIST
1234567890
         1         2
*SET_NODE_LIST
         7
         3
*SET_SOLID
   1000000
       102
*SET_BEAM
    999999
       301
*SET_SOLID
   1000000
       101
*SET_SEGMENT
9999999999
         5         6         7         8
*END
