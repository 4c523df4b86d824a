
SOL 1
CEND
TITLE=                                                                                
BEGIN BULK
$
$----------     BRICK ELEMENTS      ----------
$
CHEXA          1       1       1       5       7       3       2       6
+              8       4
CHEXA          2       1       2       6       8       4       9      11
+             12      10
CHEXA          3       1       3       7      15      13       4       8
+             16      14
CHEXA          4       1       4       8      16      14      10      12
+             18      17
CHEXA          5       1       5      19      21       7       6      20
+             22       8
CHEXA          6       1       6      20      22       8      11      23
+             24      12
CHEXA          7       1       7      21      25      15       8      22
+             26      16
CHEXA          8       1       8      22      26      16      12      24
+             27      18
GRID           1             0.0     0.0     0.0                
GRID           2             0.0     0.0     1.0                
GRID           3             0.0     1.0     0.0                
GRID           4             0.0     1.0     1.0                
GRID           5             1.0     0.0     0.0                
GRID           6             1.0     0.0     1.0                
GRID           7             1.0     1.0     0.0                
GRID           8             1.0     1.0     1.0                
GRID           9             0.0     0.0     2.0                
GRID          10             0.0     1.0     2.0                
GRID          11             1.0     0.0     2.0                
GRID          12             1.0     1.0     2.0                
GRID          13             0.0     2.0     0.0                
GRID          14             0.0     2.0     1.0                
GRID          15             1.0     2.0     0.0                
GRID          16             1.0     2.0     1.0                
GRID          17             0.0     2.0     2.0                
GRID          18             1.0     2.0     2.0                
GRID          19             2.0     0.0     0.0                
GRID          20             2.0     0.0     1.0                
GRID          21             2.0     1.0     0.0                
GRID          22             2.0     1.0     1.0                
GRID          23             2.0     0.0     2.0                
GRID          24             2.0     1.0     2.0                
GRID          25             2.0     2.0     0.0                
GRID          26             2.0     2.0     1.0                
GRID          27             2.0     2.0     2.0                
$
$----------     TABULAR FUNCTIONS     ----------
$
TABLEM1        3                
$ yield stress against strain
             0.01.234567     1.02.345678   ENDT 
ENDDATA
