$ NASTRAN bulk data deck written by Hexmaker VERSION on DATE
SOL     1
CEND
TITLE=                                                                                
SUBCASE    1
SUBTITLE=PLOAD, LOADCASE    1 SET        1
LOAD=       1
SUBCASE    2
SUBTITLE=PLOAD, LOADCASE    2 SET        9
LOAD=       9
BEGIN BULK
MAT1*                  1           1000.                             0.3
*                  7850.
PSOLID*                1               1                                
*                                                  SMECH                
MAT1*                  2           1000.                             0.3
*                  7850.
PSOLID*                2               2                                
*                                                  SMECH                
MAT1*                  4   210000000000.                             0.3
*                  7850.
PSHELL*                4               4             0.1               4
CHEXA          1       1       1       2       3       4       5       6
+              7       8
CPENTA         2       1       9      10      11      12      13      14
CTETRA         3       1      15      16      17      18
CHEXA          4       3      64      65      66      67      68      69
+             70      71
CHEXA          5       3      65      72      73      66      69      74
+             75      70
CHEXA          6       2      19      20      21      22      23      24
+             25      26      27      28      29      30      31      32
+             33      34      35      36      37      38
CPENTA         7       2      39      40      41      42      43      44
+             45      46      47      48      49      50      51      52
+             53
CTETRA         8       2      54      55      56      57      58      59
+             60      61      62      63
CQUAD4         9       4      76      77      78      79                
CQUAD8        10       4      80      81      82      83      84      85
+             86      87                                     0.0
GRID*                  1                             0.0             0.0        
*                    0.0                                
GRID*                  2                              1.             0.0        
*                    0.0                                
GRID*                  3                              1.              1.        
*                    0.0                                
GRID*                  4                             0.0              1.        
*                    0.0                                
GRID*                  5                             0.0             0.0        
*                     1.                                
GRID*                  6                              1.             0.0        
*                     1.                                
GRID*                  7                              1.              1.        
*                     1.                                
GRID*                  8                             0.0              1.        
*                     1.                                
GRID*                  9                              3.             0.0        
*                    0.0                                
GRID*                 10                              4.             0.0        
*                    0.0                                
GRID*                 11                              3.              1.        
*                    0.0                                
GRID*                 12                              3.             0.0        
*                     1.                                
GRID*                 13                              4.             0.0        
*                     1.                                
GRID*                 14                              3.              1.        
*                     1.                                
GRID*                 15                              6.             0.0        
*                    0.0                                
GRID*                 16                              7.             0.0        
*                    0.0                                
GRID*                 17                              6.              1.        
*                    0.0                                
GRID*                 18                              6.             0.0        
*                     1.                                
GRID*                 19                             0.0             0.0        
*                    0.0                                
GRID*                 20                              1.             0.0        
*                    0.0                                
GRID*                 21                              1.              1.        
*                    0.0                                
GRID*                 22                             0.0              1.        
*                    0.0                                
GRID*                 23                             0.0             0.0        
*                     1.                                
GRID*                 24                              1.             0.0        
*                     1.                                
GRID*                 25                              1.              1.        
*                     1.                                
GRID*                 26                             0.0              1.        
*                     1.                                
GRID*                 27                             0.5             0.0        
*                    0.0                                
GRID*                 28                              1.             0.5        
*                    0.0                                
GRID*                 29                             0.5              1.        
*                    0.0                                
GRID*                 30                             0.0             0.5        
*                    0.0                                
GRID*                 31                             0.0             0.0        
*                    0.5                                
GRID*                 32                              1.             0.0        
*                    0.5                                
GRID*                 33                              1.              1.        
*                    0.5                                
GRID*                 34                             0.0              1.        
*                    0.5                                
GRID*                 35                             0.5             0.0        
*                     1.                                
GRID*                 36                              1.             0.5        
*                     1.                                
GRID*                 37                             0.5              1.        
*                     1.                                
GRID*                 38                             0.0             0.5        
*                     1.                                
GRID*                 39                              3.             0.0        
*                    0.0                                
GRID*                 40                              4.             0.0        
*                    0.0                                
GRID*                 41                              3.              1.        
*                    0.0                                
GRID*                 42                              3.             0.0        
*                     1.                                
GRID*                 43                              4.             0.0        
*                     1.                                
GRID*                 44                              3.              1.        
*                     1.                                
GRID*                 45                             3.5             0.0        
*                    0.0                                
GRID*                 46                             3.5             0.5        
*                    0.0                                
GRID*                 47                              3.             0.5        
*                    0.0                                
GRID*                 48                              3.             0.0        
*                    0.5                                
GRID*                 49                              4.             0.0        
*                    0.5                                
GRID*                 50                              3.              1.        
*                    0.5                                
GRID*                 51                             3.5             0.0        
*                     1.                                
GRID*                 52                             3.5             0.5        
*                     1.                                
GRID*                 53                              3.             0.5        
*                     1.                                
GRID*                 54                              6.             0.0        
*                    0.0                                
GRID*                 55                              7.             0.0        
*                    0.0                                
GRID*                 56                              6.              1.        
*                    0.0                                
GRID*                 57                              6.             0.0        
*                     1.                                
GRID*                 58                             6.5             0.0        
*                    0.0                                
GRID*                 59                             6.5             0.5        
*                    0.0                                
GRID*                 60                              6.             0.5        
*                    0.0                                
GRID*                 61                              6.             0.0        
*                    0.5                                
GRID*                 62                             6.5             0.0        
*                    0.5                                
GRID*                 63                              6.             0.5        
*                    0.5                                
GRID*                 64                             0.0             0.0        
*                    0.0                                
GRID*                 65                              1.             0.0        
*                    0.0                                
GRID*                 66                              1.              1.        
*                    0.0                                
GRID*                 67                             0.0              1.        
*                    0.0                                
GRID*                 68                             0.0             0.0        
*                     1.                                
GRID*                 69                              1.             0.0        
*                     1.                                
GRID*                 70                              1.              1.        
*                     1.                                
GRID*                 71                             0.0              1.        
*                     1.                                
GRID*                 72                              2.             0.0        
*                    0.0                                
GRID*                 73                              2.              1.        
*                    0.0                                
GRID*                 74                              2.             0.0        
*                     1.                                
GRID*                 75                              2.              1.        
*                     1.                                
GRID*                 76                             0.0             0.0        
*                    0.0                                
GRID*                 77                              1.             0.0        
*                    0.0                                
GRID*                 78                              1.              1.        
*                    0.0                                
GRID*                 79                             0.0              1.        
*                    0.0                                
GRID*                 80                              2.             0.0        
*                    0.0                                
GRID*                 81                              3.             0.0        
*                    0.0                                
GRID*                 82                              3.              1.        
*                    0.0                                
GRID*                 83                              2.              1.        
*                    0.0                                
GRID*                 84                             2.5             0.0        
*                    0.0                                
GRID*                 85                              3.             0.5        
*                    0.0                                
GRID*                 86                             2.5              1.        
*                    0.0                                
GRID*                 87                              2.             0.5        
*                    0.0                                
PLOAD4         9       1     5.0                               2       7
PLOAD4         9       2     6.0                              12
PLOAD4         9       2     7.0                               9      14
PLOAD4         9       3     8.0                              15      17
PLOAD4         1       4    10.0                              67      65
PLOAD4         9       9     1.0     2.0     3.0     4.0
PLOAD4         9       6     5.0                              20      25
PLOAD4         9       7     6.0                              42
PLOAD4         9       7     7.0                              39      44
PLOAD4         9       8     8.0                              54      56
PLOAD4         9      10     7.0     7.0     7.0     7.0
ENDDATA
