*KEYWORD
$ node 1 in this deck and in the file it includes
*NODE
       1             0.0             0.0             0.0
*INCLUDE
kinc-nodes.k
*END
