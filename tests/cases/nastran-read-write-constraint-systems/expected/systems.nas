$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
BEGIN BULK
CORD2R         1       0     0.0     0.0     0.0     0.0     0.0     1.0
+       .8660253.5000002     0.0
MAT1*                  1   210000000000.                             0.3
*                  7850.
PSOLID*                1               1                                
*                                                  SMECH                
CHEXA          1       1       1       2       3       4       5       6
+              7       8
CORD2R         2       0     1.0     1.0     0.0     1.6     1.8     0.0
+            1.0     1.0     1.0
GRID*                  1                             0.0             0.0        
*                    0.0               1               1
GRID*                  2                              1.             0.0        
*                    0.0                                
GRID*                  3                              1.              1.        
*                    0.0               2               3
GRID*                  4                             0.0              1.        
*                    0.0               1               1
GRID*                  5                             0.0             0.0        
*                     1.                                
GRID*                  6                              1.             0.0        
*                     1.                                
GRID*                  7                              1.              1.        
*                     1.                                
GRID*                  8                             0.0              1.        
*                     1.                                
ENDDATA
