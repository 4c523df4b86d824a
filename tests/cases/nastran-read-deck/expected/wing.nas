$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
SUBCASE    1
SUBTITLE=FORCE, LOADCASE    1 SET        1
LOAD=       1
SUBCASE    2
SUBTITLE=PLOAD, LOADCASE    2 SET        9
LOAD=       9
SUBCASE    3
SUBTITLE=MOMENT, LOADCASE    3 SET        2
LOAD=       2
BEGIN BULK
MAT1*                  1   210000000000.                             0.3
*                  7800.
PSOLID*                1               1                                
*                                                  SMECH                
MAT1*                  2    70000000000.                            0.33
*                  2700.
PSHELL*                2               2             0.5
MAT1*                  3   210000000000.                             0.3
*                  7800.
MAT1*                  4   210000000000.                             0.3
*                  7800.
PBAR           5       3 0.01000 1.0E-06 2.0E-06 3.0E-06                        
PROD           6       4 0.02000                                                
CBAR           1       5       1       2     0.0     0.0 1.00000                
CROD           2       6       4       5                                        
CHEXA          3       1       1       2       5       4       7       8
+             10       9
CQUAD4         4       2       2       3       6       5                
+                                            0.6     0.6
CTRIA3         5       2       7       8      10                
PELAS          7  1000.0                
CELAS1         6       7       3       3       6       3
RBE2           7       9  123456      10       6
FORCE          1       6       0    50.0     0.0     0.6     0.8
MOMENT         2       5       0     1.0     2.0     0.0     0.0
GRID*                  1                             0.0             0.0        
*                    0.0                                
GRID*                  2                              1.             0.0        
*                    0.0                                
GRID*                  3                              2.             0.0        
*                    0.0                                
GRID*                  4                             0.0              1.        
*                    0.0                                
GRID*                  5                              1.              1.        
*                    0.0                                
GRID*                  6                              2.              1.        
*                    0.0                                
GRID*                  7                             0.0             0.0        
*                     1.                                
GRID*                  8                              1.             0.0        
*                     1.                             321
GRID*                  9                             0.0              1.        
*                     1.                                
GRID*                 10                              1.              1.        
*                     1.                                
PLOAD4         9       4     5.0     5.0     5.0     5.0
ENDDATA
