*KEYWORD
*NODE
       1             0.0             0.0             0.0
       2             1.0             x.0             0.0
