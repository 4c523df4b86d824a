$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
BEGIN BULK
MAT1*                  1   210000000000.                             0.3
*                  7850.
PSHELL*                1               1            0.01               1
CQUAD4         1       1      11      15      16      14           0.003
CQUAD8         2       1       1       3       9       7       2       6
+              8       4                                     0.0   0.005
CTRIA6         3       1       3      11      14      10      13       6
+            0.0  -0.002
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
GRID*                  7                             0.0              2.        
*                    0.0                                
GRID*                  8                              1.              2.        
*                    0.0                                
GRID*                  9                              2.              2.        
*                    0.0                                
GRID*                 10                              3.             0.0        
*                    0.0                                
GRID*                 11                              4.             0.0        
*                    0.0                                
GRID*                 12                              3.              1.        
*                    0.0                                
GRID*                 13                              4.              1.        
*                    0.0                                
GRID*                 14                              4.              2.        
*                    0.0                                
GRID*                 15                              5.             0.0        
*                    0.0                                
GRID*                 16                              5.              2.        
*                    0.0                                
ENDDATA
